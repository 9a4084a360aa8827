// The missions window over a mission manager fed by signals: rows, texts, order, content
// height and the claim.
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/signals/signal_declarations.h"
#include "game/ui/ui_window_missions.h"
#include "mission_fixtures.h"
#include "wexmoorly/utils/text_format.h"
#include "window_scene.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using namespace Ostrivale::Game::UI;
using Testing::Mission;
using ov_test::WindowScene;

namespace {

// Builds a gem mission that is complete once amount gems have been collected. Tests that check the
// order of rows give each one its own short text.
MissionComponentData gems(std::string id, int amount, std::string text = "Collect gems") {
    auto m = Mission(MissionType::CollectGems, std::move(id));
    m._gemsAmount = amount;
    m._missionText = std::move(text);
    return m;
}

// The mission manager works on the economy, currencies, bus and islands of this scene. It is
// declared after them, so it is destroyed first.
struct MissionsScene : WindowScene {
    Testing::MissionEconomy island;
    StorageData::CurrencyProgressCont currencies;
    platform::SignalBus bus;
    IslandSettingsCollection islands;
    std::unique_ptr<MissionManager> missions;
    MissionCommonSettings icons;
    int haptics = 0;

    explicit MissionsScene(const std::vector<MissionComponentData>& list) {
        // The signals are declared first, before the manager that reacts to them is created and
        // initialised.
        DeclareProjectSignals(bus);
        DeclareSceneSignals(bus);
        // Filled before the manager is built, because the manager receives this collection in its
        // constructor.
        islands = Testing::IslandsWithMissions({list});
        missions = std::make_unique<MissionManager>(island.Progress(), currencies, bus, island.Economy(), islands);
        missions->Initialize();
        // Only gem missions have an icon here, which leaves the other types to show the case of a
        // missing one.
        icons.MissionIconsList = {{MissionType::CollectGems, SpriteRef{"IconMissionCollectGems"}}};
    }
    // Only the claim test calls this. In the other tests the counter stays 0.
    void declareHaptics() {
        bus.DeclareSignal<Other::SignalHapticLight>();
        connections += bus.Subscribe<Other::SignalHapticLight>([this] { ++haptics; });
    }
    // The cast is unchecked, so the id must stay the one that the manager builds a
    // UIWindowMissions for.
    UIWindowMissions* open(std::any data) {
        return static_cast<UIWindowMissions*>(manager->PushWindow(WindowId::MissionList, std::move(data)));
    }
    UIWindowMissions* open() { return open(UIWindowMissions::Data{&bus, &island.Economy(), missions.get(), &icons}); }
    static std::string text(const platform::Weak<platform::ui::Text>& t) { return t->GetText(); }
    // Reads the texts in the order of the content's children, which is how the rows are stacked.
    // Sorting is visible here.
    static std::vector<std::string> order(UIWindowMissions& w) {
        std::vector<std::string> texts;
        platform::SceneObject& content = w._content->Object();
        for (std::size_t i = 0; i < content.ChildCount(); ++i)
            texts.push_back(text(content.Child(i)->GetComponent<UIWindowMissionItem>()->MissionTxt));
        return texts;
    }
    // Works only while the Active state still has its button, whether or not that state is the one
    // on show.
    platform::SceneObject& claimButton(UIWindowMissionItem& row) {
        return row.ButtonCont->TryGetButton(UIButtonStateSwitcher::State::Active)->Object();
    }
};

TEST(UIWindowMissions, OneRowPerMissionWithIconTextsRewardAndState) {
    auto upgrade = Mission(MissionType::Upgrade, "u");
    upgrade._missionText = "Buy";
    MissionsScene s({gems("g", 1000), upgrade});
    // 15 of 1000 gems give the counter 15/1000 and a fill of 15 / 1000 = 0.015. The row stays
    // Inactive because the mission is not complete.
    s.bus.Fire(Signals::SignalCollectedGems(0, 15));
    UIWindowMissions* w = s.open();
    const auto rows = w->Rows();
    ASSERT_EQ(rows.size(), 2u);
    const auto infos = s.missions->GetMissionInfoList();
    EXPECT_EQ(rows[0]->MissionIcon->SpriteId(), "IconMissionCollectGems");
    EXPECT_EQ(rows[1]->MissionIcon->SpriteId(), "");   // no icon row for upgrades
    EXPECT_EQ(MissionsScene::text(rows[0]->MissionTxt), "Collect gems");
    EXPECT_EQ(MissionsScene::text(rows[0]->ValueCounterTxt), "15/<color=yellow>1000");
    EXPECT_FLOAT_EQ(rows[0]->ProgressBarFill->FillAmount(), 0.015f);
    EXPECT_EQ(MissionsScene::text(rows[0]->RewardValueTxt[0]),
              Wexmoorly::Utils::TextFormat::Number(infos[0]->RewardValue(), "0"));
    EXPECT_EQ(rows[0]->ButtonCont->CurrentState(), UIButtonStateSwitcher::State::Inactive);
    EXPECT_FALSE(rows[0]->FadeRoot->ActiveSelf());
    const float h = rows[0]->Object().GetComponent<platform::ui::RectTransform>()->LocalRect().size.y;
    // Every row adds its height plus 10, the last one included: two rows 100 high would make 220.
    EXPECT_EQ(w->_content->SizeDelta().y, (h + 10) * 2);
}

TEST(UIWindowMissions, ClaimableRowsRiseLastVisitedFirst) {
    MissionsScene s({gems("a", 5, "A"), gems("b", 1, "B"), gems("c", 2, "C")});
    // With two gems A stands at 2 of 5, while B needed 1 and C needed 2. Rows are visited in list
    // order and each completed one goes to the top: B gives B, A, C and then C gives C, B, A.
    s.bus.Fire(Signals::SignalCollectedGems(0, 2));   // B and C completed
    UIWindowMissions* w = s.open();
    EXPECT_EQ(MissionsScene::order(*w), (std::vector<std::string>{"C", "B", "A"}));
}

TEST(UIWindowMissions, AClaimPaysOnceAndTheRowSinksUnderItsCoverAsCompleted) {
    MissionsScene s({gems("a", 1, "A"), gems("b", 9, "B")});
    s.declareHaptics();
    auto& coins = s.currencies.General();
    // One gem completes A and leaves B at 1 of 9, so A is claimable and on top.
    s.bus.Fire(Signals::SignalCollectedGems(0, 1));
    UIWindowMissions* w = s.open();
    EXPECT_EQ(MissionsScene::order(*w), (std::vector<std::string>{"A", "B"}));
    // The reference is used again after the claim, so the window has to move this row and not
    // build a new one.
    UIWindowMissionItem& row = *w->Rows()[0];
    EXPECT_EQ(row.ButtonCont->CurrentState(), UIButtonStateSwitcher::State::Active);
    // Fetched before the tap, while Active is still the state on show, and needed again for the
    // stray click.
    platform::SceneObject& claim = s.claimButton(row);
    ASSERT_TRUE(s.tap(claim));
    const double reward = s.missions->GetMissionInfoList()[0]->RewardValue();
    EXPECT_EQ(coins.Value(), reward);
    EXPECT_EQ(s.haptics, 1);
    EXPECT_EQ(MissionsScene::order(*w), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(row.FadeRoot->ActiveSelf());
    EXPECT_EQ(row.ButtonCont->CurrentState(), UIButtonStateSwitcher::State::Completed);
    // The claim button is hidden now; a stray click still pays nothing more.
    claim.GetComponent<Wexmoorly::UI::OVCustomButton>()->OnClick.Invoke();
    EXPECT_EQ(coins.Value(), reward);
}

TEST(UIWindowMissions, WithoutMissionsNoRowsAndTheContentKeepsItsHeight) {
    MissionsScene s({});
    UIWindowMissions* w = s.open();
    EXPECT_TRUE(w->Rows().empty());
    EXPECT_EQ(w->_content->SizeDelta().y, 0.0f);
}

// Without its record the window cannot fill, but it must still close.
TEST(UIWindowMissions, AWrongRecordIsReportedAndCloseStillWorks) {
    MissionsScene s({gems("a", 1)});
    platform::LogCapture log;
    // The window expects its own Data type inside the std::any, so a string cannot be read as the
    // record.
    UIWindowMissions* w = s.open(std::string("not the record"));
    EXPECT_EQ(log.Count("ERROR#fdsff90dfsdds"), 1);
    EXPECT_TRUE(w->Rows().empty());
    ASSERT_TRUE(s.tap(w->_closeBtn->Object()));
    EXPECT_TRUE(s.manager->QueuedWindows().empty());
}

TEST(UIWindowMissions, RowsFollowEveryChangeWhileOpenAndStopWithTheWindow) {
    MissionsScene s({gems("a", 3, "A")});
    UIWindowMissions* w = s.open();
    UIWindowMissionItem* row = w->Rows()[0];
    // The text read next belongs to the row fetched before this signal, so the refresh must update
    // rows in place.
    s.bus.Fire(Signals::SignalCollectedGems(0, 2));
    EXPECT_EQ(MissionsScene::text(row->ValueCounterTxt), "2/<color=yellow>3");
    ASSERT_TRUE(s.tap(w->_closeBtn->Object()));
    s.frames(2);
    // After the window is gone nobody may still be subscribed, or the next change would call into
    // a destroyed window.
    EXPECT_EQ(s.missions->OnMissionDataChanged.SubscriberCount(), 0u);
    s.bus.Fire(Signals::SignalCollectedGems(0, 1));   // no window to refresh
}

}  // namespace
