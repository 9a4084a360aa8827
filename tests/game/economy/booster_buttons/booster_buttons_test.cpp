// Booster offers, their queue, burial under gem boxes, withdrawal, digging out, the pop-up
// and the launch. The hero is a stand-in object whose place the tests set; the ground is a
// slab whose surface the tests lower, read by the button's own dig sensors.
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "ov_test/module_container.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/physics/physics_world.h"
#include "game/world/layers.h"
#include "default_balance.h"
#include "game/boosters/booster_button.h"
#include "game/boosters/booster_button_spawner.h"
#include "game/boosters/booster_button_templates.h"
#include "game/hero/hero_facade.h"
#include "game/signals/scene_signals.h"
#include "platform/motion/timers.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Ostrivale::Game;
using namespace Ostrivale::Game::Boosters;
using platform::Vector2Int;
using platform::Vector3;
using State = BoosterButton::State;

namespace {

constexpr float kFrame = 1.0f / 64.0f;   // binary-exact, so the clocks add up without drift

class StandInHero final : public Wexmoorly::Interfaces::ICurrent<HeroFacade> {
public:
    HeroFacade* hero = nullptr;
    HeroFacade* Current() const override { return hero; }
};

BoosterConfig config(BoosterTag tag, float delay, float frequency, bool allowed = true) {
    BoosterConfig c;
    c.Tag = tag;
    c.StartOfferDelayInSecond = delay;
    c.OfferFrequencyInSecond = frequency;
    c.Allowed = allowed;
    c.BoosterButtonTemplate.Name = "TestButton" + std::to_string(static_cast<int>(tag));
    return c;
}

struct SpawnerScene {
    ov_test::UiTestScene t;
    ov_test::DefaultBalance b;
    platform::SignalBus bus;
    BoosterConfigCollection configs;
    StandInHero currentHero;
    HeroFacade* hero = nullptr;
    std::unique_ptr<GemBoxManager> gemBoxes;
    platform::RandomSource placementRandom{7};  // the placement draws from the run's one source
    std::unique_ptr<TreasurePositionManager> treasures;
    std::unique_ptr<BoosterButtonSpawner> spawner;
    std::vector<BoosterTag> launched;
    platform::Connections connections;
    platform::SceneObject* ground = nullptr;

    // The defaults the booster config gives: first offer after 60 s, then every 60 s.
    explicit SpawnerScene(std::vector<BoosterConfig> list = {config(BoosterTag::Magnet, 0, 60)},
                          std::vector<StorageData::TreasureProgress::TreasurePositionData> placed = {})
        : configs(10.0f, std::move(list)) {
        bus.DeclareSignal<RequestToLaunchBoosterSignal>();
        // The gem boxes are triggers in the physics world and hear the hero and the save.
        bus.DeclareSignal<Signals::SignalHeroInZoneGemBox>();
        bus.DeclareSignal<SignalNeedToStorageData>();
        t.Engine().AddModule<platform::PhysicsWorld>();
        t.Engine().SetProjectContainer(ov_test::ModuleContainer<platform::ui::UiModule, platform::PhysicsWorld>(t.Engine()));
        connections += bus.Subscribe<RequestToLaunchBoosterSignal>(
            [this](const RequestToLaunchBoosterSignal& s) { launched.push_back(s.BoosterTag); });
        for (const BoosterConfig* c : configs.GetCopyOfBoosterConfigList())
            t.Engine().GetTemplates().Register(c->BoosterButtonTemplate.Name, [tag = c->Tag](platform::SceneObject& root) {
                BuildBoosterButton(root, tag, "IconBoosterMagnet");
            });
        // The hero's facade takes the timers; the interface scene binds only the interface module.
        t.Engine().AddModule<platform::Timers>(t.Engine().GetTime());
        platform::BindModule<platform::Timers>(*t.Engine().ProjectContainer());
        hero = &t.Scene().CreateObject("Hero").AddComponent<HeroFacade>();
        currentHero.hero = hero;
        b.progress.TreasureProgress().SetPositionDataList(placed);
        gemBoxes = std::make_unique<GemBoxManager>(bus, b.data, b.progress, t.Engine());
        const auto& s = b.settings;
        treasures = std::make_unique<TreasurePositionManager>(b.data, s.ChestCollection, b.island.ArtifactCollection(), b.progress,
                                                             placementRandom);
        spawner = std::make_unique<BoosterButtonSpawner>(configs, bus, currentHero, *gemBoxes, *treasures, t.Engine());
        spawner->Initialize();
        groundAt(0.0f);
    }
    // The ground's surface everywhere: what the hero's shovel has left.
    void groundAt(float top) {
        if (ground) t.Engine().DestroyImmediate(*ground);
        ground = &t.Scene().CreateObject("Ground");
        ground->SetLayer(Layers::Ground);
        ground->GetTransform().SetPosition({0.0f, top - 1.0f, 0.0f});
        ground->AddComponent<platform::BoxCollider>().SetSize({200.0f, 2.0f, 200.0f});
    }
    // One frame as the loop runs it: components, then the container's tick.
    void frame() {
        t.Frame(kFrame);
        spawner->Tick();
    }
    void seconds(double s, std::vector<Vector2Int> reachedEachFrame = {}) {
        for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i) {
            for (Vector2Int cell : reachedEachFrame) gemBoxes->OnHeroStartedToDigGemBox.Invoke(cell);
            frame();
        }
    }
    void heroAt(Vector3 position, float yawDegrees = 0.0f) {
        hero->GetTransform().SetPosition(position);
        hero->GetTransform().SetEulerAngles(Vector3{0.0f, yawDegrees, 0.0f});
    }
    BoosterButton* buried() {
        auto spawned = spawner->SpawnedButtons();
        return spawned.empty() ? nullptr : spawned.front().second;
    }
    static DiggingSensorsController& sensors(BoosterButton& button) { return *button._diggingSensorsController; }
};

}  // namespace

TEST(BoosterSpawnTimer, OffersAtTheStartDelayOrFrequencyThenAfterEachOffer) {
    struct Case {
        float delay, frequency;
        std::vector<double> offers;   // seconds at which the kind is queued
    };
    // The queue is emptied right after each offer, so every offer is taken at once.
    const Case cases[] = {
        {0, 60, {60, 120}},
        {20, 60, {20, 80, 140}},   // the first offer resets the clock
        {90, 60, {90, 150}},
    };
    for (const Case& c : cases) {
        const BoosterConfig cfg = config(BoosterTag::Magnet, c.delay, c.frequency);
        BoosterButtonSpawner::BoosterSpawnTimer timer(cfg);
        std::vector<double> offers;
        for (int i = 1; i <= static_cast<int>(160 / kFrame); ++i) {
            timer.Tick(kFrame);
            if (timer.NeedToSpawn) {
                offers.push_back(i * kFrame);
                timer.Reset();
            }
        }
        EXPECT_EQ(offers, c.offers) << c.delay << "/" << c.frequency;
    }
}

TEST(BoosterButtonSpawner, NothingIsBuriedInTheFirstMinuteThenAButtonGoesUnderTheReachedGemBox) {
    SpawnerScene s;
    s.heroAt({0, 0, 0});
    EXPECT_EQ(s.spawner->Pool(BoosterTag::Magnet).size(), 10u);
    s.seconds(60.0 - kFrame, {{0, 1}});
    EXPECT_EQ(s.buried(), nullptr);
    EXPECT_TRUE(s.spawner->Queue().empty());
    s.seconds(kFrame, {{0, 1}});
    EXPECT_EQ(s.spawner->Queue(), std::vector<BoosterTag>{BoosterTag::Magnet});
    BoosterButton* button = s.buried();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->CurrentState(), State::UnderGround);
    EXPECT_TRUE(button->IsSpawned());
    const Vector3 p = button->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.y, -0.6f);
    EXPECT_FLOAT_EQ(p.z, 1.0f);
    EXPECT_TRUE(s.sensors(*button).UpdatingSensors);
    EXPECT_TRUE(s.sensors(*button).CanMeasure());
}

TEST(BoosterButtonSpawner, TheNearerOfTwoGemBoxesToAStepAheadOfTheHeroGetsTheButton) {
    SpawnerScene s({config(BoosterTag::Magnet, 0.5f, 60)});
    s.heroAt({0, 0, 0}, 90.0f);   // facing +x: the point ahead is (1, 0)
    s.seconds(1.0);
    ASSERT_EQ(s.spawner->Queue().size(), 1u);
    s.seconds(kFrame, {{3, 0}, {1, 1}});
    ASSERT_NE(s.buried(), nullptr);
    EXPECT_EQ(s.spawner->SpawnedButtons().front().first, (Vector2Int{1, 1}));
}

TEST(BoosterButtonSpawner, ATreasureCellGetsNoButton) {
    SpawnerScene s({config(BoosterTag::Magnet, 0.5f, 60)}, {{2, 2001, 0, {0, 1}}});
    s.heroAt({0, 0, 0});
    s.seconds(2.0, {{0, 1}});
    EXPECT_EQ(s.buried(), nullptr);
    s.seconds(kFrame, {{1, 1}});
    EXPECT_NE(s.buried(), nullptr);
}

TEST(BoosterButtonSpawner, AButtonPassedByIsWithdrawnAndItsKindWaitsTenSecondsFirstInLine) {
    SpawnerScene s({config(BoosterTag::Magnet, 0.5f, 60), config(BoosterTag::GemRush, 0.5f, 60)});
    s.heroAt({0, 0, 0});
    s.seconds(1.0);
    EXPECT_EQ(s.spawner->Queue(), (std::vector<BoosterTag>{BoosterTag::Magnet, BoosterTag::GemRush}));
    s.seconds(kFrame, {{0, 1}});
    BoosterButton* button = s.buried();
    ASSERT_NE(button, nullptr);
    // While it lies there nothing else is buried, whatever the queue holds.
    s.seconds(1.0, {{0, -1}});
    EXPECT_EQ(s.spawner->SpawnedButtons().size(), 1u);

    s.heroAt({0, 0, 3});   // more than 1.2 away
    s.frame();
    EXPECT_EQ(s.buried(), nullptr);
    EXPECT_EQ(button->CurrentState(), State::InPool);
    EXPECT_FALSE(button->IsSpawned());
    EXPECT_EQ(s.spawner->Queue().front(), BoosterTag::Magnet);
    // The clock restarts in the tick after the withdrawal.
    s.seconds(10.0 - kFrame, {{0, 4}});
    EXPECT_EQ(s.buried(), nullptr);
    s.seconds(2 * kFrame, {{0, 4}});
    ASSERT_NE(s.buried(), nullptr);
    EXPECT_EQ(s.buried()->GetBoosterTag(), BoosterTag::Magnet);
}

TEST(BoosterButton, DugOutItSpinsShowsItsPopupAtTheHeroAndATapLaunchesItsBooster) {
    SpawnerScene s({config(BoosterTag::Magnet, 0.5f, 60)});
    s.heroAt({0, 0, 0});
    s.seconds(1.0);
    s.seconds(kFrame, {{0, 1}});
    BoosterButton* button = s.buried();
    ASSERT_NE(button, nullptr);
    DiggingSensorsController& sensors = s.sensors(*button);
    auto* bar = button->_diggingProgressBar.Get();
    UiHudBoosterButtonPopup* popup = button->_popup.Get();

    s.heroAt({0, 0, 0.5f});   // the hero digs at it
    s.seconds(0.5);
    EXPECT_EQ(button->CurrentState(), State::UnderGround) << "untouched ground: digging has not started";
    // Dug below the start mark: 0.18 of the 0.45 down to the dug-out mark.
    s.groundAt(-0.18f);
    s.seconds(0.25);
    EXPECT_EQ(button->CurrentState(), State::StartToDig);
    EXPECT_TRUE(s.spawner->Queue().empty());   // its kind left the queue as digging started
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_NEAR(bar->Object().FindChild("Filling")->GetComponent<platform::ui::Image>()->FillAmount(), 0.4f, 1e-3f);
    s.heroAt({0, 0, 0.2f});   // 0.8 away: the bar hides
    s.frame();
    EXPECT_FALSE(bar->IsVisible());

    s.heroAt({0, 0, 0.5f});
    s.groundAt(-0.45f);
    for (int i = 0; i < 20 && button->CurrentState() != State::DugOut; ++i) s.frame();
    EXPECT_EQ(button->CurrentState(), State::DugOut);
    EXPECT_FALSE(sensors.UpdatingSensors);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(popup->IsShown());   // the routine's first look came before the state change hid it
    EXPECT_TRUE(button->IsSpinning());
    s.seconds(0.2 + kFrame);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->_buttonCont->CurrentState(), Ostrivale::Game::UI::UIButtonStateSwitcher::State::Free);

    s.heroAt({0, 0, 1.5f});   // more than 0.3 along +z past it: hidden within 0.2 s
    s.seconds(0.2 + kFrame);
    EXPECT_FALSE(popup->IsShown());
    s.heroAt({0.5f, 0, 1.0f});
    s.seconds(0.2 + kFrame);
    ASSERT_TRUE(popup->IsShown());

    popup->_buttonCont->TryGetButton(Ostrivale::Game::UI::UIButtonStateSwitcher::State::Free)->OnClick.Invoke();
    EXPECT_EQ(s.launched, std::vector<BoosterTag>{BoosterTag::Magnet});
    EXPECT_EQ(button->CurrentState(), State::InPool);
    EXPECT_FALSE(button->IsSpawned());
}

TEST(BoosterButtonSpawner, AKindWithNoButtonLeftIsReportedAndStaysFirst) {
    SpawnerScene s({config(BoosterTag::Magnet, 0.5f, 60)});
    s.heroAt({0, 0, 0});
    for (BoosterButton* button : s.spawner->Pool(BoosterTag::Magnet)) button->Spawn({50, -0.6f, 50});   // all out elsewhere
    platform::LogCapture log;
    s.seconds(1.0, {{0, 1}});
    EXPECT_GE(log.Count("ERROR#88fdljkfsdd879dd"), 1);
    EXPECT_EQ(s.buried(), nullptr);
    EXPECT_EQ(s.spawner->Queue(), std::vector<BoosterTag>{BoosterTag::Magnet});
}

TEST(BoosterButtonSpawner, KindsNotAllowedAreNeitherOfferedNorPooled) {
    SpawnerScene s({config(BoosterTag::Magnet, 0.5f, 60), config(BoosterTag::EpicShovel, 0.5f, 60, false)});
    s.seconds(1.0);
    EXPECT_EQ(s.spawner->Queue(), std::vector<BoosterTag>{BoosterTag::Magnet});
    EXPECT_TRUE(s.spawner->Pool(BoosterTag::EpicShovel).empty());
}
