#pragma once
// The two interface panels of the game scene that steer the hero; they are not on the
// hero object, and the hero factory hands them to the hero's components.
#include "game/hero/hero_state.h"
#include "game/progress/inventory_progress.h"
#include "platform/input/virtual_joystick.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include <vector>

namespace platform {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace platform

namespace Ostrivale::Game::UI {

// The on-screen joystick whose amount walks the hero. While a window is shown it is put
// away, so the hero gets no movement; it comes back where it started.
class JoystickInput final : public platform::Component {
public:
    void Inject(platform::SignalBus& signalBus) { _signalBus = &signalBus; }
    void Start() override;

    // The joystick's amount while its object is active, else zero.
    platform::Vector2 Axis() const;
    platform::VirtualJoystick* Joystick() const { return _joystickScript.Get(); }

    // Template field: the touch joystick on a child object.
    void SetJoystick(platform::VirtualJoystick* joystick) { _joystickScript = joystick; }

private:
    void onWindowShown();
    void onAllWindowsHidden();

    platform::SignalBus* _signalBus = nullptr;
    platform::Weak<platform::VirtualJoystick> _joystickScript;
    platform::Vector3 _startLp{0.0f};
    platform::Connections _connections;   // end with the panel
};

}  // namespace Ostrivale::Game::UI

namespace Ostrivale::Game {

// The mode buttons (digging, detector) and the drop button: they hold the hero's state and
// announce every change, also a press of the current mode's button.
class HeroModeInput final : public platform::Component {
public:
    struct HeroModeInputItem {
        platform::Weak<platform::SceneObject> RootActive;
        platform::Weak<platform::SceneObject> RootInactive;
        platform::Weak<Wexmoorly::UI::OVCustomButton> Button;
        HeroState State = HeroState::Unknow;
        void SetActive(bool active) const;
    };

    void Inject(StorageData::InventoryProgress& inventoryProgress) { _inventoryProgress = &inventoryProgress; }
    void Start() override;
    void OnDestroy() override;

    HeroState CurrentState() const { return _currentState; }
    // Raised on every change, in the order of subscription (the hero fixes that order).
    platform::Event<> OnStateChanged;
    void ForceChangeState(HeroState state) { updateState(state); }

    // Template fields.
    void SetTemplateParts(std::vector<HeroModeInputItem> buttons, platform::SceneObject* modePanelRoot,
                          Wexmoorly::UI::OVCustomButton* dropButton, platform::ui::Text* shovelLevelTxt,
                          platform::ui::Text* detectorLevelTxt);
    const std::vector<HeroModeInputItem>& Buttons() const { return _buttons; }
    Wexmoorly::UI::OVCustomButton* DropButton() const { return _dropButton.Get(); }
    platform::SceneObject* ModePanelRoot() const { return _modePanelRoot.Get(); }
    platform::ui::Text* ShovelLevelText() const { return _shovelLevelTxt.Get(); }
    platform::ui::Text* DetectorLevelText() const { return _detectorLevelTxt.Get(); }

private:
    void updateState(HeroState state);
    void updateInventoryLevel();

    std::vector<HeroModeInputItem> _buttons;
    platform::Weak<platform::SceneObject> _modePanelRoot;
    platform::Weak<Wexmoorly::UI::OVCustomButton> _dropButton;
    platform::Weak<platform::ui::Text> _shovelLevelTxt;
    platform::Weak<platform::ui::Text> _detectorLevelTxt;
    StorageData::InventoryProgress* _inventoryProgress = nullptr;
    HeroState _currentState = HeroState::Unknow;
    platform::Connections _buttonConnections;
    platform::Connections _levelConnections;
};

// The two panels as full-screen parts of the head-up display `hud` (made before it wakes).
UI::JoystickInput& BuildJoystickPanel(platform::SceneObject& hud);
HeroModeInput& BuildHeroModePanel(platform::SceneObject& hud);

}  // namespace Ostrivale::Game
