/*
 * Matches pooled ring timers to running boosters on each frame. Inject stores the manager and
 * configs, Start copies the config list and fills the pool, and Update then walks the configs,
 * showing, refreshing or hiding the timer that belongs to each. A timer is tied to its booster by
 * the BoosterTag it carries while its object is active, so no separate map is kept.
 */
#include "game/ui/ui_hud_booster_timers.h"

#include "platform/motion/tweens.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game::UI {

bool UiHudBoosterTimer::IsShown() const { return Object().ActiveSelf(); }

void UiHudBoosterTimer::Show(Boosters::BoosterTag tag, const std::string& icon) {
    if (auto* image = _boosterIcon.Get()) image->SetSprite(icon);
    BoosterTag = tag;
    Object().SetActive(true);
    platform::SceneObject* root = _root.Get();
    platform::Tweens* tweens = _tweens;
    if (!root) return;
    // Set to 1 first because From() runs the tween from 1.5 to the current scale; a timer reused
    // in mid-bounce would otherwise settle at a leftover size.
    root->GetTransform().SetLocalScale(platform::Vector3{1.0f});
    if (tweens)
        tweens->Scale(root->GetTransform(), platform::Vector3{1.5f}, ScaleInSeconds).From().SetEase(platform::Ease::OutBounce);
}

// BoosterTag stays set after this, which is why lookups check that the object is active.
void UiHudBoosterTimer::Hide() { Object().SetActive(false); }

void UiHudBoosterTimer::SetTimeAmount01(float time01) {
    if (auto* ring = _timeAmount.Get()) ring->SetFillAmount(time01);
}

void UiHudBoosterTimersController::Inject(Boosters::BoosterManager& boosterManager,
                                          const Boosters::BoosterConfigCollection& boosterConfigCollection) {
    _boosterManager = &boosterManager;
    _boosterConfigCollection = &boosterConfigCollection;
}

void UiHudBoosterTimersController::Start() {
    // Without an earlier Inject this returns and _initialized stays false, so Update does nothing.
    if (_initialized || !_boosterConfigCollection) return;
    _boosterConfigs = _boosterConfigCollection->GetCopyOfBoosterConfigList();
    platform::SceneObject* layout = _timersLayout.Get();
    _timersPool.Fill(GetEngine(), _boosterTimerTemplate, layout ? *layout : Object(), TimerCount);
    _initialized = true;
}

float UiHudBoosterTimersController::TimeLeft01(const Boosters::IBoosterInfo& info) {
    // A booster without time has none left (0 / 0 would leave the ring undefined).
    if (!(info.TotalTime() > 0.0f)) return 0.0f;
    const float used = info.CurrentTime() / info.TotalTime();
    // Time 3 of 10 gives 0.7; 12 of 10 is clamped to fully used and gives 0, as does a quotient
    // that is not a number.
    return 1.0f - std::clamp(std::isnan(used) ? 1.0f : used, 0.0f, 1.0f);
}

std::vector<UiHudBoosterTimer*> UiHudBoosterTimersController::Timers() const {
    std::vector<UiHudBoosterTimer*> timers;
    for (platform::SceneObject* object : _timersPool.Objects())
        if (auto* timer = object->GetComponent<UiHudBoosterTimer>()) timers.push_back(timer);
    return timers;
}

// Looked up for every booster every frame: straight over the pool, with no list made, and
// only the shown ones asked for their timer.
UiHudBoosterTimer* UiHudBoosterTimersController::shownTimerOf(Boosters::BoosterTag tag) const {
    UiHudBoosterTimer* found = nullptr;
    _timersPool.Find([&](platform::SceneObject& object) {
        if (!object.ActiveSelf()) return false;   // a timer is shown while its object is active
        auto* timer = object.GetComponent<UiHudBoosterTimer>();
        if (!timer || timer->BoosterTag != tag) return false;
        found = timer;
        return true;
    });
    return found;
}

void UiHudBoosterTimersController::Update(float) {
    if (!_initialized) return;
    for (const Boosters::BoosterConfig* config : _boosterConfigs) {
        const Boosters::IBoosterInfo* info = _boosterManager->GetBoosterInfo(config->Tag);
        UiHudBoosterTimer* timer = shownTimerOf(config->Tag);
        // A booster the manager has no info for is treated like a finished one: its timer is
        // hidden.
        if (!info || info->Finished()) {
            if (timer) timer->Hide();
            continue;
        }
        // A timer is taken and scaled in just when none is shown yet; after that, a frame changes
        // the ring's fill alone.
        if (!timer) {
            platform::SceneObject* object = _timersPool.Take();
            timer = object ? object->GetComponent<UiHudBoosterTimer>() : nullptr;
            if (!timer) continue;   // all ten in use: this booster shows none
            timer->Show(config->Tag, config->Icon.Name);
        }
        timer->SetTimeAmount01(TimeLeft01(*info));
    }
}

}  // namespace Ostrivale::Game::UI
