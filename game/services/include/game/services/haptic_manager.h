#pragma once
// Turns the three haptic signals into the device's patterns: light for small pickups and
// taps, success for achievements and payments, warning for a refusal.
#include "platform/di/container.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game::Other {

enum class HapticTag { Light = 1, Fine = 2 };

// The device side of haptics; a desktop has none, tests record.
class IHapticsDevice {
public:
    enum class Pattern { Selection, Success, Warning };
    virtual ~IHapticsDevice() = default;
    virtual void Play(Pattern pattern) = 0;
};

class NoHapticsDevice final : public IHapticsDevice {
public:
    void Play(Pattern) override {}
};

class HapticManager final : public platform::di::IInitializable {
public:
    HapticManager(platform::SignalBus& signalBus, IHapticsDevice& device);
    void Initialize() override;

    void RunHapticLight();
    void RunHapticFine();
    void RunHapticBad();

private:
    platform::SignalBus& _signalBus;
    IHapticsDevice& _device;
    platform::Connections _connections;   // for the whole run, like the manager
};

}  // namespace Ostrivale::Game::Other
