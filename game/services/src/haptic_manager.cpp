/*
 * Plays a haptic pattern for each of three signals: light gives Selection, fine gives Success and
 * bad gives Warning. Nothing reacts until Initialize has subscribed the handlers, which share one
 * set of options.
 */
#include "game/services/haptic_manager.h"

#include "game/signals/scene_signals.h"

namespace Ostrivale::Game::Other {

HapticManager::HapticManager(platform::SignalBus& signalBus, platform::IHaptics& haptics)
    : _signalBus(signalBus), _haptics(haptics) {}

void HapticManager::Initialize() {
    // Each signal is declared only if the bus does not know it yet, and before its subscription,
    // so it makes no difference whether other code declared it earlier.
    if (!_signalBus.IsDeclared<SignalHapticLight>()) _signalBus.DeclareSignal<SignalHapticLight>();
    _connections += _signalBus.Subscribe<SignalHapticLight>([this] { RunHapticLight(); });
    if (!_signalBus.IsDeclared<SignalHapticFine>()) _signalBus.DeclareSignal<SignalHapticFine>();
    _connections += _signalBus.Subscribe<SignalHapticFine>([this] { RunHapticFine(); });
    if (!_signalBus.IsDeclared<SignalHapticBad>()) _signalBus.DeclareSignal<SignalHapticBad>();
    _connections += _signalBus.Subscribe<SignalHapticBad>([this] { RunHapticBad(); });
}

void HapticManager::RunHapticLight() { _haptics.Play(platform::HapticPattern::Selection, Options); }
void HapticManager::RunHapticFine() { _haptics.Play(platform::HapticPattern::Success, Options); }
void HapticManager::RunHapticBad() { _haptics.Play(platform::HapticPattern::Warning, Options); }

}  // namespace Ostrivale::Game::Other
