#pragma once
// Turns the three haptic signals into the device's patterns: light for small pickups and
// taps, success for achievements and payments, warning for a refusal.
#include "platform/di/hooks.h"
#include "platform/haptics/haptics.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game::Other {

enum class HapticTag { Light = 1, Fine = 2 };

class HapticManager final : public platform::di::IInitializable {
public:
    // No plain vibration where a device lacks haptics; every game controller rumbles.
    static constexpr platform::HapticOptions Options{false, true, true};

    HapticManager(platform::SignalBus& signalBus, platform::IHaptics& haptics);
    // Declares each haptic signal unless another part already did, then listens to it.
    void Initialize() override;

    void RunHapticLight();
    void RunHapticFine();
    void RunHapticBad();

private:
    platform::SignalBus& _signalBus;
    platform::IHaptics& _haptics;
    platform::Connections _connections;   // for the whole run, like the manager
};

}  // namespace Ostrivale::Game::Other
