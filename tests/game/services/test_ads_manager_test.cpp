// The test advertisement: the template's stand and panels, the manager's event order and
// the reward callback, driven through the interface by taps on the close buttons.
#include "game/services/ads_manager.h"
#include "game/services/test_ad_stand.h"
#include "game/startup/game_templates.h"
#include "platform/ui/pointer_driver.h"

#include "game_harness.h"
#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

namespace {

// Puts an instance of the TestAdsManager template into a live interface and writes the events it
// raises into one journal, so a test can check both which events came and in what order. SetUp
// finds the manager and its stand and subscribes before a test makes its first request. Tests then
// ask the manager for a panel, close it through tapClose and compare the whole journal, to which
// the callbacks made by reward add their names. Nothing clears the journal within a test, so
// expected lists grow from the first request.
struct TestAdsManagerTest : ::testing::Test {
    ov_test::UiTestScene ui;
    TestAdsManager* manager = nullptr;
    Ostrivale::Ads::TestAdStand* stand = nullptr;
    std::vector<std::string> journal;
    platform::Connections connections;

    void SetUp() override {
        Ostrivale::Game::RegisterProjectTemplates(ui.Engine().GetTemplates());
        platform::SceneObject* instance = ui.Engine().Instantiate("TestAdsManager");
        ASSERT_NE(instance, nullptr);
        manager = instance->GetComponent<TestAdsManager>();
        ASSERT_NE(manager, nullptr);
        stand = manager->_testAdStand.Get();
        ASSERT_NE(stand, nullptr);
        connections += manager->OnAdShown().Subscribe([this] { journal.push_back("shown"); });
        connections += manager->OnAdHidden().Subscribe([this] { journal.push_back("hidden"); });
        ui.Frame();
    }
    // A tap on a panel's close button, as the player would; false when it is not on screen.
    bool tapClose(const char* panel) {
        platform::SceneObject* button = stand->Object().FindChild(std::string(panel) + "/CloseButton");
        // A button whose panel is hidden is inactive in the hierarchy, so the tap is refused here
        // instead of landing on whatever else is at that point.
        if (!button || !button->ActiveInHierarchy()) return false;
        platform::ui::PointerDriver finger(ui.Ui());
        const bool tapped = finger.Tap(*button);
        ui.Frame();
        return tapped;
    }
    // The lambda keeps the pointer, not a copy of the text, so name must outlive the callback; the
    // tests pass string literals.
    std::function<void()> reward(const char* name) {
        return [this, name] { journal.push_back(name); };
    }
};

TEST_F(TestAdsManagerTest, StartsHiddenAllowedAndNeverShowing) {
    EXPECT_FALSE(stand->InterstitialShown());
    EXPECT_FALSE(stand->RewardVideoShown());
    EXPECT_TRUE(manager->AllowedToShowInterstitial());
    EXPECT_TRUE(manager->AllowedToShowRewardVideo());
    EXPECT_FALSE(manager->IsAdShowing());
    EXPECT_EQ(manager->Object().GetScene(), &ui.Engine().PersistentScene());
}

TEST_F(TestAdsManagerTest, ClosingTheRewardPanelRaisesHiddenThenGrantsTheRewardOnce) {
    manager->RequestToShownRewardVideo(reward("reward"));
    EXPECT_TRUE(stand->RewardVideoShown());
    // Pins that IsAdShowing stays false even while a panel is up.
    EXPECT_FALSE(manager->IsAdShowing());
    platform::ui::PointerDriver finger(ui.Ui());
    // The point is read while the panel still stands, because the second tap must go to a bare
    // screen position: tapClose would stop at the inactive button and prove nothing.
    const auto closePoint = finger.ScreenPointOf(*stand->Object().FindChild("RewardVideo/CloseButton"));
    ASSERT_TRUE(closePoint);
    ASSERT_TRUE(tapClose("RewardVideo"));
    EXPECT_FALSE(stand->RewardVideoShown());
    finger.Tap(*closePoint);   // its button went with the panel
    ui.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "hidden", "reward"}));
}

TEST_F(TestAdsManagerTest, ClosingTheInterstitialRaisesHiddenOnly) {
    manager->RequestToShowInterstitial();
    EXPECT_TRUE(stand->InterstitialShown());
    ASSERT_TRUE(tapClose("Interstitial"));
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(TestAdsManagerTest, AnInterstitialOverTheRewardPanelKeepsTheRewardForALaterRewardPanel) {
    manager->RequestToShownRewardVideo(reward("first"));
    manager->RequestToShowInterstitial();
    EXPECT_FALSE(stand->RewardVideoShown());   // hidden without a hidden event
    EXPECT_TRUE(stand->InterstitialShown());
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "shown"}));
    ASSERT_TRUE(tapClose("Interstitial"));
    EXPECT_EQ(journal.back(), "hidden");

    // The later request's callback replaces the pending one: only it is called.
    manager->RequestToShownRewardVideo(reward("second"));
    ASSERT_TRUE(tapClose("RewardVideo"));
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "shown", "hidden", "shown", "hidden", "second"}));
}

TEST_F(TestAdsManagerTest, ASecondRewardRequestBeforeTheCloseReplacesTheFirstCallback) {
    manager->RequestToShownRewardVideo(reward("first"));
    manager->RequestToShownRewardVideo(reward("second"));
    ASSERT_TRUE(tapClose("RewardVideo"));
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "shown", "hidden", "second"}));
}

}  // namespace

namespace {

TEST(TestAdsManagerInTheGame, IsTheProjectsAdvertisingAndSurvivesTheSceneLoads) {
    // Made before the harness so that it also captures what is logged while the game boots.
    platform::LogCapture log;
    ov_test::GameHarness game;
    game.Boot();
    auto* manager = dynamic_cast<TestAdsManager*>(&game.Project().Resolve<IAdsManager>());
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->_testAdStand.Get(), nullptr);
    int rewards = 0;
    manager->RequestToShownRewardVideo([&] { ++rewards; });
    // The request is made before the scene change, so the count reaching 1 below shows that both
    // the open panel and its callback outlived the load.
    game.Engine().LoadScene("Game");
    game.RunFrames(3);
    ASSERT_NE(manager->_testAdStand.Get(), nullptr);
    EXPECT_TRUE(manager->_testAdStand->RewardVideoShown());
    manager->_testAdStand->HideRewardVideo();
    EXPECT_EQ(rewards, 1);
    // The message, and with it front(), is evaluated only when the expectation fails, so an empty
    // list is never asked for its first line.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
