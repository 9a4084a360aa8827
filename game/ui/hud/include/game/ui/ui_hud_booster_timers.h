#pragma once
// Ring timers of the running boosters on the HUD: the booster's icon and a ring that
// empties as its time runs out, one pooled timer per running booster.
#include "game/boosters/booster_manager.h"
#include "game/settings/booster_settings.h"
#include "platform/motion/tweens.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/ui/image.h"

#include <string>
#include <vector>

namespace Ostrivale::Game::UI {

class UiHudBoosterTimer final : public platform::Component {
public:
    static constexpr float ScaleInSeconds = 0.5f;

    // Designer data.
    platform::Weak<platform::ui::Image> _timeAmount;
    platform::Weak<platform::ui::Image> _boosterIcon;
    platform::Weak<platform::SceneObject> _root;   // scaled in when shown

    Boosters::BoosterTag BoosterTag = Boosters::BoosterTag::Unknown;
    bool IsShown() const;

    void Inject(platform::Tweens& tweens) { _tweens = &tweens; }

    void Show(Boosters::BoosterTag tag, const std::string& icon);
    void Hide();
    void SetTimeAmount01(float time01);

private:
    platform::Tweens* _tweens = nullptr;
};

class UiHudBoosterTimersController final : public platform::Component {
public:
    static constexpr int TimerCount = 10;

    // Designer data: the timer template and the layout the timers go in.
    std::string _boosterTimerTemplate = "UiHudBoosterTimer";
    platform::Weak<platform::SceneObject> _timersLayout;

    void Inject(Boosters::BoosterManager& boosterManager, const Boosters::BoosterConfigCollection& boosterConfigCollection);
    void Start() override;
    void Update(float dt) override;

    // The ring's fill for a booster: what is left of its time, 0..1; none left when it has no time.
    static float TimeLeft01(const Boosters::IBoosterInfo& info);
    std::vector<UiHudBoosterTimer*> Timers() const;

private:
    UiHudBoosterTimer* shownTimerOf(Boosters::BoosterTag tag) const;

    Boosters::BoosterManager* _boosterManager = nullptr;
    const Boosters::BoosterConfigCollection* _boosterConfigCollection = nullptr;
    bool _initialized = false;
    platform::ObjectPool _timersPool;
    std::vector<const Boosters::BoosterConfig*> _boosterConfigs;
};

}  // namespace Ostrivale::Game::UI
