/*
 * Turns on-screen controls into hero input. The joystick is switched off while a UI window is
 * shown and comes back at its starting place, with a zero push to its listeners, once all windows
 * are hidden. The mode buttons and the drop button lead to one state change, which redraws the
 * panel, stores the state and then raises the change event other hero code listens to. A separate
 * subscription keeps the two level labels in step with inventory progress.
 */
#include "game/hero/hero_control_panels.h"

#include "game/signals/scene_signals.h"
#include "platform/di/container.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

#include <string>

namespace Ostrivale::Game::UI {

void JoystickInput::Start() {
    if (_signalBus) {
        _connections += _signalBus->Subscribe<Signals::SignalUIWindowShown>([this] { onWindowShown(); });
        _connections += _signalBus->Subscribe<Signals::SignalUIAllWindowsHidden>([this] { onAllWindowsHidden(); });
    }
    platform::VirtualJoystick* joystick = _joystickScript.Get();
    if (!joystick) return;
    // Remembered here because onAllWindowsHidden puts the stick back at this place.
    _startLp = joystick->GetTransform().LocalPosition();
    joystick->Object().SetActive(false);
    joystick->Reset();
    joystick->Object().SetActive(true);
}

// A missing or hidden joystick reads as no movement, so the hero does not keep walking on an old
// amount behind a window.
platform::Vector2 JoystickInput::Axis() const {
    platform::VirtualJoystick* joystick = _joystickScript.Get();
    if (!joystick || !joystick->Object().ActiveInHierarchy()) return platform::Vector2(0.0f);
    return joystick->Amount();
}

void JoystickInput::onWindowShown() {
    platform::VirtualJoystick* joystick = _joystickScript.Get();
    if (!joystick) return;
    joystick->Reset();
    joystick->Object().SetActive(false);
}

void JoystickInput::onAllWindowsHidden() {
    platform::VirtualJoystick* joystick = _joystickScript.Get();
    if (!joystick) return;
    joystick->GetTransform().SetLocalPosition(_startLp);
    joystick->CallListeners(platform::Vector2(0.0f));
    joystick->Object().SetActive(true);
}

}  // namespace Ostrivale::Game::UI

namespace Ostrivale::Game {

void HeroModeInput::HeroModeInputItem::SetActive(bool active) const {
    if (platform::SceneObject* on = RootActive.Get()) on->SetActive(active);
    if (platform::SceneObject* off = RootInactive.Get()) off->SetActive(!active);
}

void HeroModeInput::SetTemplateParts(std::vector<HeroModeInputItem> buttons, platform::SceneObject* modePanelRoot,
                                     Wexmoorly::UI::OVCustomButton* dropButton, platform::ui::Text* shovelLevelTxt,
                                     platform::ui::Text* detectorLevelTxt) {
    _buttons = std::move(buttons);
    _modePanelRoot = modePanelRoot;
    _dropButton = dropButton;
    _shovelLevelTxt = shovelLevelTxt;
    _detectorLevelTxt = detectorLevelTxt;
}

void HeroModeInput::Start() {
    for (const HeroModeInputItem& item : _buttons) {
        Wexmoorly::UI::OVCustomButton* button = item.Button.Get();
        if (!button) continue;
        // Copied by value for the lambda, which outlives this loop's item reference.
        const HeroState state = item.State;
        _buttonConnections += button->OnDown.Subscribe([this, state] { updateState(state); });
    }
    if (Wexmoorly::UI::OVCustomButton* drop = _dropButton.Get())
        _buttonConnections += drop->OnClick.Subscribe([this] { updateState(HeroState::Nothing); });
    // Starts from a known look: the panel is shown, the drop button hidden, and listeners
    // subscribed by now hear the state once.
    updateState(HeroState::Nothing);
    if (_inventoryProgress) {
        _levelConnections += _inventoryProgress->OnDetectorProgressChanged.Subscribe([this] { updateInventoryLevel(); });
        _levelConnections += _inventoryProgress->OnShovelProgressChanged.Subscribe([this] { updateInventoryLevel(); });
    }
    updateInventoryLevel();
}

void HeroModeInput::OnDestroy() {
    _levelConnections.Clear();
    _buttonConnections.Clear();
}

void HeroModeInput::updateState(HeroState state) {
    platform::SceneObject* panel = _modePanelRoot.Get();
    platform::SceneObject* drop = _dropButton ? &_dropButton->Object() : nullptr;
    if (state == HeroState::Carrying) {
        // While carrying, the buttons give way to the drop button and keep their last look; the
        // next other state redraws them.
        if (panel) panel->SetActive(false);
        if (drop) drop->SetActive(true);
    } else {
        if (panel) panel->SetActive(true);
        if (drop) drop->SetActive(false);
        for (const HeroModeInputItem& item : _buttons) item.SetActive(item.State == state);
    }
    // Stored before the event, since handlers read the new value back through CurrentState.
    // Pressing the same mode again raises the event again.
    _currentState = state;
    OnStateChanged();
}

void HeroModeInput::updateInventoryLevel() {
    if (!_inventoryProgress) return;
    // Levels count from zero in progress and from one on screen: level 0 shows as "lvl. 1".
    if (platform::ui::Text* t = _shovelLevelTxt.Get()) t->SetText("lvl. " + std::to_string(_inventoryProgress->ShovelLevel() + 1));
    if (platform::ui::Text* t = _detectorLevelTxt.Get())
        t->SetText("lvl. " + std::to_string(_inventoryProgress->DetectorLevel() + 1));
}

}  // namespace Ostrivale::Game
