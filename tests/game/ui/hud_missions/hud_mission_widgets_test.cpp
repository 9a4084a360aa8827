// The HUD's mission button and progress line over a mission manager fed by signals.
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/signals/signal_declarations.h"
#include "game/ui/hud_mission_templates.h"
#include "game/ui/ui_hud_mission_button.h"
#include "game/ui/ui_hud_mission_progress_display.h"
#include "game/ui/ui_window_missions.h"
#include "mission_fixtures.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_driver.h"
#include "platform/ui/ui_builder.h"
#include "ov_test/module_container.h"
#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using namespace Ostrivale::Game::UI;
using Testing::Mission;

namespace {

// A mission met once `amount` gems are collected. The id is what AcceptMissionReward is later
// called with.
MissionComponentData gems(std::string id, int amount) {
    auto m = Mission(MissionType::CollectGems, std::move(id));
    m._gemsAmount = amount;
    return m;
}

// Holds just the mission part of the HUD, with its own container and canvas. The tests drive it
// from both ends: gems arrive as signals on the bus, rewards are claimed on the manager, and the
// widgets have to follow both.
struct HudMissionsScene {
    ov_test::UiTestScene t;
    Testing::MissionEconomy island;
    StorageData::CurrencyProgressCont currencies;
    IslandSettingsCollection islands;
    MissionCommonSettings icons;
    platform::SignalBus* bus = nullptr;
    MissionManager* missions = nullptr;
    platform::SceneObject* corner = nullptr;
    std::vector<std::any> requests;
    platform::Connections connections;

    explicit HudMissionsScene(const std::vector<MissionComponentData>& list) {
        // One island whose missions are the given list. It is filled before the container is
        // built, so the mission manager finds the missions in place when it is made.
        islands = Testing::IslandsWithMissions({list});
        // There is no parent container here, so the UI module has to be bound into this one
        // directly.
        platform::di::Container& c = t.Scene().CreateContainer(nullptr);
        ov_test::BindModules<platform::ui::UiModule>(c, t.Engine());
        bus = &platform::di::InstallSignalBus(c);
        DeclareProjectSignals(*bus);
        DeclareSceneSignals(*bus);
        c.Bind<StorageData::IslandProgress>().FromInstance(island.Progress());
        c.Bind<StorageData::CurrencyProgressCont>().FromInstance(currencies);
        c.Bind<BalanceEconomy>().FromInstance(const_cast<BalanceEconomy&>(island.Economy()));
        c.Bind<IslandSettingsCollection>().FromInstance(islands);
        c.Bind<MissionCommonSettings>().FromInstance(icons);
        c.Bind<MissionManager>().FromNew();
        c.Build();
        missions = &c.Resolve<MissionManager>();
        // Takes the place of the window system: it keeps the data of each request for the test to
        // look at, and a request for any other window fails the test on the spot.
        connections += bus->Subscribe<SignalRequestToShowWindowWithData>([this](const SignalRequestToShowWindowWithData& s) {
            EXPECT_EQ(s.WindowId, WindowId::MissionList);
            requests.push_back(s.Data);
        });
        auto& canvas = platform::ui::CreateCanvas(t.Scene(), "HUD");
        BuildHudMissions(canvas);
        corner = canvas.FindChild("Missions");
        t.Frame();   // the widgets start
    }
    // The tests also ask for the badge while it is hidden, so the lookup has to find inactive
    // children too.
    platform::SceneObject& badge() { return *corner->FindChild("MissionButton/Badge"); }
    std::string badgeText() { return corner->FindChild("MissionButton/Badge/Count")->GetComponent<platform::ui::Text>()->GetText(); }
    std::string progressText() { return corner->FindChild("MissionProgress/Counter")->GetComponent<platform::ui::Text>()->GetText(); }
    float progressFill() { return corner->FindChild("MissionProgress/Fill")->GetComponent<platform::ui::Image>()->FillAmount(); }
};

TEST(HudMissionWidgets, TheBadgeCountsClaimableMissionsAndHidesAtNone) {
    HudMissionsScene s({gems("a", 1), gems("b", 2), gems("c", 9)});
    EXPECT_FALSE(s.badge().ActiveSelf());
    // One gem counts towards all three missions at once. It meets "a", which needs 1; the second
    // one below brings the total to 2 and meets "b" as well. "c" needs 9 and stays open
    // throughout.
    s.bus->Fire(Signals::SignalCollectedGems(0, 1));
    EXPECT_TRUE(s.badge().ActiveSelf());
    EXPECT_EQ(s.badgeText(), "1");
    s.bus->Fire(Signals::SignalCollectedGems(0, 1));
    EXPECT_EQ(s.badgeText(), "2");
    s.missions->AcceptMissionReward("a");
    // A claimed mission leaves the count, so only "b" is left. Claiming that one too brings the
    // count to none, and the badge hides instead of showing "0".
    EXPECT_EQ(s.badgeText(), "1");
    s.missions->AcceptMissionReward("b");
    EXPECT_FALSE(s.badge().ActiveSelf());
}

TEST(HudMissionWidgets, ProgressIsClaimedOverAll) {
    HudMissionsScene s({gems("a", 1), gems("b", 2), gems("c", 9), gems("d", 9)});
    EXPECT_EQ(s.progressText(), "0 / <color=yellow>4");
    EXPECT_EQ(s.progressFill(), 0.0f);
    // Two gems in one signal meet both "a" and "b", but only "a" is claimed below. The progress
    // line then reads 1 of 4, a fill of 0.25: a mission that is met but not claimed does not count
    // yet.
    s.bus->Fire(Signals::SignalCollectedGems(0, 2));
    s.missions->AcceptMissionReward("a");
    EXPECT_EQ(s.progressText(), "1 / <color=yellow>4");
    EXPECT_EQ(s.progressFill(), 0.25f);
}

TEST(HudMissionWidgets, WithoutMissionsZeroOverZeroAndAnEmptyBar) {
    HudMissionsScene s({});
    EXPECT_EQ(s.progressText(), "0 / <color=yellow>0");
    // Zero of zero must not be divided. Unlike the island progress, where a target of zero reads
    // as done with a full bar, an empty mission list leaves the bar empty.
    EXPECT_EQ(s.progressFill(), 0.0f);
    EXPECT_FALSE(s.badge().ActiveSelf());
}

TEST(HudMissionWidgets, ATapAsksForTheMissionsWindowWithItsRecord) {
    HudMissionsScene s({gems("a", 1)});
    platform::ui::PointerDriver touch(s.t.Ui());
    ASSERT_TRUE(touch.Tap(*s.corner->FindChild("MissionButton")));
    // The frame gives the tap time to take effect before the requests are counted. Exactly one is
    // expected, so a tap must not ask twice.
    s.t.Frame();
    ASSERT_EQ(s.requests.size(), 1u);
    // The pointer form of any_cast returns null when the payload is of another type, where the
    // value form would throw. The ASSERT below can then stop the test with a plain failure.
    const auto* data = std::any_cast<UIWindowMissions::Data>(&s.requests[0]);
    ASSERT_NE(data, nullptr);
    // These compare addresses: the window must get the very objects this scene bound or resolved,
    // not copies of them.
    EXPECT_EQ(data->MissionManager, s.missions);
    EXPECT_EQ(data->SignalBus, s.bus);
    EXPECT_EQ(data->BalanceEconomy, &s.island.Economy());
    EXPECT_EQ(data->MissionCommonSettings, &s.icons);
}

}  // namespace
