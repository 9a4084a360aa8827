#pragma once
// A booster button buried under a gem box: dug out like a treasure, it spins, shows its
// pop-up while the hero stands at it, and a tap on the pop-up launches its booster.
#include "game/boosters/booster.h"
#include "game/services/camera_controller.h"
#include "game/treasures/digging_sensors_controller.h"
#include "game/ui/ui_button_state_switcher.h"
#include "game/ui/ui_progress_bar_in_game.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game {
class HeroFacade;
}

namespace Ostrivale::Game::Boosters {

// The small pop-up over a dug-out button; its Free-state button raises OnClick.
class UiHudBoosterButtonPopup final : public platform::Component {
public:
    static constexpr double RefreshSeconds = 0.1;

    // Designer data.
    platform::Weak<UI::UIButtonStateSwitcher> _buttonCont;

    platform::Event<> OnClick;
    bool IsShown() const;

    // Its canvas is tapped through the current camera.
    void Inject(Other::ICurrentCameraGetter* cameraGetter) { _cameraGetter = cameraGetter; }
    void Initialize(BoosterTag boosterTag);
    void Show();
    void Hide();

private:
    platform::Routine doUpdate();

    BoosterTag _boosterTag = BoosterTag::Unknown;
    Other::ICurrentCameraGetter* _cameraGetter = nullptr;
    platform::Connections _connections;
};

class BoosterButton final : public platform::Component {
public:
    enum class State { InPool = 0, UnderGround = 1, StartToDig = 2, DugOut = 3 };

    static constexpr float ProgressBarDistance = 0.7f;   // the bar shows while the hero is this near
    static constexpr float PopupDistance = 1.0f;
    static constexpr float PopupMaxZAhead = 0.3f;         // the hero may stand at most this far along +z
    static constexpr double PopupRefreshSeconds = 0.2;
    static constexpr float SpinDegreesPerSecond = 180.0f; // the "BonusRotationLoop" clip

    // Designer data.
    BoosterTag _boosterTag = BoosterTag::Unknown;
    platform::Weak<DiggingSensorsController> _diggingSensorsController;
    platform::Weak<UiHudBoosterButtonPopup> _popup;
    platform::Weak<UI::UIProgressBarInGame> _diggingProgressBar;

    void Initialize(platform::SignalBus& signalBus, Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero);
    void Spawn(const platform::Vector3& worldPos);
    void Revoke();

    State CurrentState() const { return _state; }
    BoosterTag GetBoosterTag() const { return _boosterTag; }
    bool IsSpawned() const;
    bool IsSpinning() const { return _spinning; }

    void Update(float dt) override;

private:
    void setState(State state);
    void launch();
    platform::Routine doUpdatePopup();
    // Horizontal distance to the hero and how far the hero stands along +z; none without a hero.
    bool heroOffset(float& distance, float& zAhead) const;

    platform::SignalBus* _signalBus = nullptr;
    Wexmoorly::Interfaces::ICurrent<HeroFacade>* _currentHero = nullptr;
    State _state = State::InPool;
    bool _spinning = false;
    float _spinAngle = 0.0f;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::Boosters
