#include "game/services/haptic_manager.h"

#include "game/signals/scene_signals.h"

namespace Ostrivale::Game::Other {

HapticManager::HapticManager(platform::SignalBus& signalBus, IHapticsDevice& device) : _signalBus(signalBus), _device(device) {}

void HapticManager::Initialize() {
    if (!_signalBus.IsDeclared<SignalHapticLight>()) _signalBus.DeclareSignal<SignalHapticLight>();
    _connections += _signalBus.Subscribe<SignalHapticLight>([this] { RunHapticLight(); });
    if (!_signalBus.IsDeclared<SignalHapticFine>()) _signalBus.DeclareSignal<SignalHapticFine>();
    _connections += _signalBus.Subscribe<SignalHapticFine>([this] { RunHapticFine(); });
    if (!_signalBus.IsDeclared<SignalHapticBad>()) _signalBus.DeclareSignal<SignalHapticBad>();
    _connections += _signalBus.Subscribe<SignalHapticBad>([this] { RunHapticBad(); });
}

void HapticManager::RunHapticLight() { _device.Play(IHapticsDevice::Pattern::Selection); }
void HapticManager::RunHapticFine() { _device.Play(IHapticsDevice::Pattern::Success); }
void HapticManager::RunHapticBad() { _device.Play(IHapticsDevice::Pattern::Warning); }

}  // namespace Ostrivale::Game::Other
