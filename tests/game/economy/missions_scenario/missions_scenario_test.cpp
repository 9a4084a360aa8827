// Missions in the running game on the first shipped island: counted from the signals the
// coins, stalls and upgrades fire, claimed from the HUD and the missions window, saved
// across a restart, and only the current island's counted after moving on.
#include "game/missions/mission_manager.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_current_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/ui/ui_window_missions.h"
#include "game/ui/window_manager.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include "game_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

using namespace Ostrivale::Game;

namespace {

// The helpers resolve their service on each call instead of keeping it, so they still work after a
// restart or a move to another island, when the scene and its manager are new.
struct MissionsScenario : ::testing::Test {
    ov_test::GameHarness game;

    MissionManager& missions() { return game.Scene().Resolve<MissionManager>(); }
    platform::SignalBus& projectBus() { return game.Project().Resolve<platform::SignalBus>(); }
    StorageData::CurrencyProgress& coins() { return game.Project().Resolve<StorageData::CurrencyProgressCont>().General(); }
    // The reference belongs to the current scene's manager and must not be kept across Quit or an
    // island change. An unknown id throws, which fails the test at once.
    const Missions::IMissionInfo& mission(const std::string& id) {
        for (const auto* info : missions().GetMissionInfoList())
            if (info->MissionId() == id) return *info;
        throw std::runtime_error("no mission " + id);
    }
    platform::SceneObject* hud(const std::string& path) { return game.Engine().ActiveScene()->Find("HUD/SafeArea/Missions/" + path); }
    // Looks at the front of the window queue alone, and gives null both for an empty queue and for
    // a front window of another type.
    UI::UIWindowMissions* shownWindow() {
        const auto windows = dynamic_cast<UI::WindowManager&>(game.Project().Resolve<UI::IWindowManager>()).QueuedWindows();
        return windows.empty() ? nullptr : dynamic_cast<UI::UIWindowMissions*>(windows.front());
    }
    // Completes the island's coin mission with a last coin that goes past the target.
    double completeCoins() {
        const double target = std::stod(mission("sandy_cove_coins").TargetValue());
        // With a target of 100 this counts 95, still short, and the next signal makes it 115. The
        // counter thus always ends 15 past the target.
        projectBus().Fire(Signals::SignalCollectedCurrency(CurrencyTag::General, target - 5));
        projectBus().Fire(Signals::SignalCollectedCurrency(CurrencyTag::General, 20));
        // Gives the HUD a frame before a test reads the badge.
        game.RunFrames(1);
        return target;
    }
};

TEST_F(MissionsScenario, CoinsCompleteTheCoinMissionWhichIsClaimedOnceFromTheWindow) {
    game.Boot();
    // Recording starts before the claim, so that the haptic signal it fires can be counted below.
    game.Signals().Record<Other::SignalHapticLight>();
    ASSERT_EQ(missions().GetMissionInfoList().size(), 6u);
    // The badge is hidden while no mission has a reward to claim.
    EXPECT_FALSE(hud("MissionButton/Badge")->ActiveInHierarchy());
    const double target = completeCoins();
    const auto& coinMission = mission("sandy_cove_coins");
    EXPECT_TRUE(coinMission.MissionCompleted());
    // The surplus stays visible: the counter is not cut off at the target.
    EXPECT_EQ(coinMission.CurrentValue(), std::to_string(static_cast<long long>(target + 15)));
    ASSERT_TRUE(hud("MissionButton/Badge")->ActiveInHierarchy());
    EXPECT_EQ(hud("MissionButton/Badge/Count")->GetComponent<platform::ui::Text>()->GetText(), "1");

    game.Tap("MissionButton");
    UI::UIWindowMissions* window = shownWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown());
    const auto rows = window->Rows();
    ASSERT_EQ(rows.size(), 6u);
    // Rows() does not follow the order on screen: the coin mission is at index 3 here while its
    // object is already the first sibling.
    UI::UIWindowMissionItem& coinRow = *rows[3];
    EXPECT_EQ(coinRow.Object().SiblingIndex(), 0);   // the claimable row rose to the top

    const double before = coins().Value();
    // Taken before the claim, because the row then switches to its Completed state and this button
    // is needed again for the stray click.
    platform::SceneObject& claim = coinRow.ButtonCont->TryGetButton(UI::UIButtonStateSwitcher::State::Active)->Object();
    game.Tap("ClaimButton");   // the one claim button shown
    EXPECT_EQ(coins().Value(), before + coinMission.RewardValue());
    EXPECT_GT(coinMission.RewardValue(), 0);
    EXPECT_EQ(game.Signals().Count<Other::SignalHapticLight>(), 1);
    // Last of the six rows, as a claimed mission sinks to the bottom.
    EXPECT_EQ(coinRow.Object().SiblingIndex(), 5);
    EXPECT_TRUE(coinRow.FadeRoot->ActiveSelf());
    EXPECT_EQ(coinRow.ButtonCont->CurrentState(), UI::UIButtonStateSwitcher::State::Completed);
    EXPECT_FALSE(hud("MissionButton/Badge")->ActiveInHierarchy());
    // One mission claimed out of six; the colour tag is part of the text.
    EXPECT_EQ(hud("MissionProgress/Counter")->GetComponent<platform::ui::Text>()->GetText(), "1 / <color=yellow>6");

    // A second claim, from a stray click or straight through the manager, pays nothing.
    claim.GetComponent<Wexmoorly::UI::OVCustomButton>()->OnClick.Invoke();
    missions().AcceptMissionReward("sandy_cove_coins");
    EXPECT_EQ(coins().Value(), before + coinMission.RewardValue());

    game.Tap("CloseButton");
    game.RunFrames(2);
    EXPECT_EQ(shownWindow(), nullptr);
}

TEST_F(MissionsScenario, ABoughtUpgradeAndSoldArtifactCountAndEverythingComesBackAfterARestart) {
    game.Boot();
    // One upgrade and one sale are enough to complete these two missions on the first island.
    projectBus().Fire(Signals::SignalUpgraded(UpgradeType::Detector));
    projectBus().Fire(Signals::SignalSellArtifact(0));
    // Gems are fired on the scene's bus, unlike the upgrade, sale and coin signals, which go to
    // the project bus.
    game.Scene().Resolve<platform::SignalBus>().Fire(Signals::SignalCollectedGems(1, 7));
    completeCoins();
    missions().AcceptMissionReward("sandy_cove_coins");
    EXPECT_TRUE(mission("sandy_cove_upgrade").MissionCompleted());
    EXPECT_TRUE(mission("sandy_cove_artifact").MissionCompleted());
    // Upgrade and artifact wait for their claim. The coin mission is finished but claimed, and the
    // gem mission is still short of its target, so neither counts here.
    EXPECT_EQ(hud("MissionButton/Badge/Count")->GetComponent<platform::ui::Text>()->GetText(), "2");

    // No save is requested by hand, so what the checks below find must have been stored by the
    // running game or on quitting.
    game.Quit();
    game.Boot();
    EXPECT_TRUE(mission("sandy_cove_upgrade").MissionCompleted());
    EXPECT_FALSE(mission("sandy_cove_upgrade").RewardAccepted());
    EXPECT_TRUE(mission("sandy_cove_coins").RewardAccepted());
    EXPECT_EQ(mission("sandy_cove_gems").CurrentValue(), "7");
    EXPECT_FALSE(mission("sandy_cove_gems").MissionCompleted());
    EXPECT_EQ(hud("MissionButton/Badge/Count")->GetComponent<platform::ui::Text>()->GetText(), "2");
    EXPECT_EQ(hud("MissionProgress/Counter")->GetComponent<platform::ui::Text>()->GetText(), "1 / <color=yellow>6");
}

TEST_F(MissionsScenario, AfterTwoMovesOnlyTheCurrentIslandsMissionsCountAndSave) {
    game.Boot();
    for (int move = 0; move < 2; ++move) {
        projectBus().Fire(Signals::SignalRequestToLoadNextIsland{});
        // The next island's scene needs some frames to load before its services can be resolved.
        game.RunFrames(10);
        ASSERT_EQ(game.Engine().ActiveSceneName(), "Game");
    }
    auto& current = game.Project().Resolve<StorageData::IslandCurrentProgress>();
    // Play starts on island 0, so two moves lead to index 2.
    ASSERT_EQ(current.SharedIslandProgress()->IslandIndex(), 2);
    // A search fixed to position 0 tests for the prefix: "stone_crown_upgrade" gives 0, an id of
    // another island gives npos.
    for (const auto* info : missions().GetMissionInfoList()) EXPECT_EQ(info->MissionId().rfind("stone_crown_", 0), 0u);
    // One upgrade mission of one island listens; the earlier scenes' executors are gone.
    EXPECT_EQ(projectBus().SubscriberCount(typeid(Signals::SignalUpgraded)), 1u);
    projectBus().Fire(Signals::SignalUpgraded(UpgradeType::Shovel));
    // Exactly 1: the new island's counter starts from zero and a single executor counts the
    // signal.
    EXPECT_EQ(mission("stone_crown_upgrade").CurrentValue(), "1");

    game.Quit();
    game.Boot();
    EXPECT_EQ(mission("stone_crown_upgrade").CurrentValue(), "1");
    // The restart builds one executor for this island again, and none for the two islands already
    // left.
    EXPECT_EQ(projectBus().SubscriberCount(typeid(Signals::SignalUpgraded)), 1u);
}

}  // namespace
