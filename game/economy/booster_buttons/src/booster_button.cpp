/*
 * Runs a buried button through its life: Spawn puts it under ground, Update follows the digging
 * sensors until it is dug out, and a tap on its pop-up sends it back to the pool and asks for its
 * booster. State changes go through setState, which also stops the pop-up polling and hides the
 * pop-up. Initialize must come first, since it stores the signal bus and the hero source and links
 * the pop-up's click to launch.
 */
#include "game/boosters/booster_button.h"

#include "game/hero/hero_facade.h"
#include "game/signals/scene_signals.h"
#include "game/ui/world_canvas_camera.h"
#include "platform/ui/canvas.h"
#include "platform/math/types.h"
#include "platform/scene/scene_object.h"

#include <cmath>

namespace Ostrivale::Game::Boosters {

using SwitcherState = UI::UIButtonStateSwitcher::State;

bool UiHudBoosterButtonPopup::IsShown() const { return Object().ActiveSelf(); }

void UiHudBoosterButtonPopup::Initialize(BoosterTag boosterTag) {
    _boosterTag = boosterTag;
    Hide();
    UI::UIButtonStateSwitcher* switcher = _buttonCont.Get();
    // Call Initialize once per pop-up: each call adds a subscription. Without a Free button the
    // pop-up still shows but raises no click.
    if (auto* button = switcher ? switcher->TryGetButton(SwitcherState::Free) : nullptr)
        _connections += button->OnClick.Subscribe([this] { OnClick.Invoke(); });
}

void UiHudBoosterButtonPopup::Show() {
    Object().SetActive(true);
    StopRoutine("doUpdate");
    StartRoutine("doUpdate", doUpdate());
}

void UiHudBoosterButtonPopup::Hide() {
    Object().SetActive(false);
    StopRoutine("doUpdate");
}

platform::Routine UiHudBoosterButtonPopup::doUpdate() {
    while (true) {
        // Repeated on each pass because the current camera can change while the pop-up is open.
        UI::FollowCurrentCamera(GetComponent<platform::ui::Canvas>(), _cameraGetter);
        if (auto* switcher = _buttonCont.Get()) switcher->SetState(SwitcherState::Free);
        co_await platform::WaitSeconds(RefreshSeconds);
    }
}

void BoosterButton::Initialize(platform::SignalBus& signalBus, Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero) {
    _signalBus = &signalBus;
    _currentHero = &currentHero;
    if (auto* popup = _popup.Get()) {
        popup->Initialize(_boosterTag);
        popup->Hide();
        _connections += popup->OnClick.Subscribe([this] { launch(); });
    }
    if (auto* bar = _diggingProgressBar.Get()) bar->SetVisible(false);
    // Ends set-up in the same condition as a withdrawn button: switched off and InPool, which is
    // the state the spawner looks for.
    Revoke();
}

bool BoosterButton::IsSpawned() const { return Object().ActiveSelf(); }

void BoosterButton::Revoke() {
    Object().SetActive(false);
    setState(State::InPool);
}

void BoosterButton::Spawn(const platform::Vector3& worldPos) {
    GetTransform().SetPosition(worldPos);
    Object().SetActive(true);
    // A pooled button may have been dug out before, so old digging progress is cleared and the
    // updating that DugOut turned off is turned on again.
    if (auto* sensors = _diggingSensorsController.Get()) {
        sensors->Reset();
        sensors->UpdatingSensors = true;
    }
    setState(State::UnderGround);
    _spinning = false;
}

void BoosterButton::setState(State state) {
    StopRoutine("doUpdatePopup");
    if (state == State::DugOut) {
        if (auto* sensors = _diggingSensorsController.Get()) sensors->UpdatingSensors = false;
        // Its first step runs now, before the pop-up is hidden below: it first shows 0.2 s later.
        if (Object().ActiveInHierarchy()) StartRoutine("doUpdatePopup", doUpdatePopup());
        _spinning = true;
    }
    if (auto* popup = _popup.Get()) popup->Hide();
    _state = state;
}

bool BoosterButton::heroOffset(float& distance, float& zAhead) const {
    HeroFacade* hero = _currentHero ? _currentHero->Current() : nullptr;
    if (!hero) return false;
    const platform::Vector3 h = hero->GetTransform().Position();
    const platform::Vector3 b = GetTransform().Position();
    // Height is left out because the button lies below the hero. With the hero at x 2.3, z 5.4 and
    // the button at x 2, z 5, distance is 0.5 and zAhead 0.4: near enough for the bar, but too far
    // along +z for the pop-up.
    distance = std::hypot(h.x - b.x, h.z - b.z);
    zAhead = h.z - b.z;
    return true;
}

void BoosterButton::Update(float dt) {
    DiggingSensorsController* sensors = _diggingSensorsController.Get();
    // The checks are separate rather than chained, so one update can carry a button from
    // UnderGround through StartToDig to DugOut.
    if (_state == State::UnderGround && sensors && sensors->IsStartedToDig()) setState(State::StartToDig);
    if (_state == State::StartToDig) {
        UI::UIProgressBarInGame* bar = _diggingProgressBar.Get();
        float distance = 0.0f, zAhead = 0.0f;
        const bool near = heroOffset(distance, zAhead) && distance < ProgressBarDistance;
        if (bar) {
            if (near) {
                if (!bar->IsVisible()) bar->SetVisible(true);
                bar->SetValue(sensors ? sensors->ProgressDiggingValue01() : 0.0f);
            } else if (bar->IsVisible()) {
                bar->SetVisible(false);
            }
        }
        // Does not depend on where the hero stands. The bar is hidden before the state changes
        // because the block that controls it runs only in StartToDig.
        if (sensors && sensors->IsDagOut()) {
            if (bar && bar->IsVisible()) bar->SetVisible(false);
            setState(State::DugOut);
        }
    }
    if (_spinning) {
        // The wrap keeps the angle small: 350 degrees plus 0.1 seconds of spin is 368, stored as
        // 8.
        _spinAngle = std::fmod(_spinAngle + SpinDegreesPerSecond * dt, 360.0f);
        GetTransform().SetEulerAngles(platform::Vector3{0.0f, _spinAngle, 0.0f});
    }
}

platform::Routine BoosterButton::doUpdatePopup() {
    while (true) {
        UiHudBoosterButtonPopup* popup = _popup.Get();
        float distance = 0.0f, zAhead = 0.0f;
        const bool atButton = heroOffset(distance, zAhead) && distance < PopupDistance && zAhead < PopupMaxZAhead;
        if (popup) {
            // Acts only on a change, so an open pop-up does not have its own routine restarted at
            // each check.
            if (atButton && !popup->IsShown()) popup->Show();
            else if (!atButton && popup->IsShown()) popup->Hide();
        }
        co_await platform::WaitSeconds(PopupRefreshSeconds);
    }
}

void BoosterButton::launch() {
    const BoosterTag tag = _boosterTag;
    // Revoked before the signal is fired, so listeners already find the button back in its pool.
    Revoke();
    if (_signalBus) _signalBus->Fire(RequestToLaunchBoosterSignal(tag));
}

}  // namespace Ostrivale::Game::Boosters
