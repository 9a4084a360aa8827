// The developer console's commands through the real game, headless, frame by frame.
#include "game/boosters/booster_manager.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/island_progress.h"
#include "game/progress/stored_booster_data.h"
#include "game/services/dev_console_controller.h"
#include "game/signals/project_signals.h"
#include "platform/console/console.h"
#include "platform/console/console_view.h"
#include "platform/input/input.h"
#include "platform/signals/signal_bus.h"
#include "platform/ui/pointer_driver.h"
#include "platform/ui/ui_module.h"

#include "game_harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Ostrivale::Game;

namespace {

// The log is declared before the game, so it captures from before the harness is built and is
// destroyed after it. The helpers hold no state: each call looks the value up again through the
// game, so a test sees the current coins, counters and island even after a scene change. They need
// a started game, so the tests call Boot or Start first.
struct DevConsoleScenario : ::testing::Test {
    platform::LogCapture log;
    ov_test::GameHarness game;

    platform::Console& console() { return *game.Engine().Module<platform::Console>(); }
    double coins() { return game.Project().Resolve<StorageData::CurrencyProgressCont>().General().Value(); }
    int launches(Boosters::BoosterTag tag) { return game.Project().Resolve<StorageData::StoredBoosterData>().GetBoosterLaunchCounter(tag); }
    int islandIndex() { return game.Project().Resolve<StorageData::IslandCurrentProgress>().IslandProgress().IslandIndex(); }
    // The iterator gives files in no fixed order and throws when the directory is missing, so a
    // caller checks the count before it relies on front().
    std::vector<std::filesystem::path> saveFiles() {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(game.SaveDir())) files.push_back(e.path());
        return files;
    }
    // Binary mode keeps the bytes as they were written. A file that can't be opened reads as an
    // empty string, so a test that looks for absent text also needs one search that must succeed.
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// The listing is nine lines, two of greeting and seven of commands. The window is opened twice: a
// second listing would make eighteen lines, so the unchanged size shows that reopening adds
// nothing, while Clear puts the same nine back.
TEST_F(DevConsoleScenario, TheFirstOpeningListsTheSevenCommandsAndEveryClearListsThemAgain) {
    game.Boot();
    console().Open();
    const std::vector<std::string> listing{"Hey!",
                                           "You can use the following commands:",
                                           "  reset.progress (app will be closed)",
                                           "  add.coins (no description)",
                                           "  load.next.island (no description)",
                                           "  booster.backpack (no description)",
                                           "  booster.shovel (no description)",
                                           "  booster.gemrush (no description)",
                                           "  booster.magnet (no description)"};
    EXPECT_EQ(std::vector<std::string>(console().Lines().begin(), console().Lines().end()), listing);
    console().Close();
    console().Open();
    EXPECT_EQ(console().Lines().size(), listing.size());   // only the first opening lists
    console().Clear();
    EXPECT_EQ(std::vector<std::string>(console().Lines().begin(), console().Lines().end()), listing);
}

TEST_F(DevConsoleScenario, TheActivateButtonOpensTheWindowWhichRunsWhatIsTyped) {
    game.Boot();
    // The cast gives null when another kind of front has claimed the console, so the assertion
    // below also checks who serves this run.
    auto* front = dynamic_cast<DevConsoleController*>(console().Front());
    ASSERT_NE(front, nullptr);
    ASSERT_NE(front->ActivateButton(), nullptr);
    platform::ui::PointerDriver finger(*game.Engine().Module<platform::ui::UiModule>());
    ASSERT_TRUE(finger.Tap(*front->ActivateButton()->FindChild("ActivateButton")));
    game.RunFrames(2);
    EXPECT_TRUE(console().IsOpen());
    ASSERT_NE(front->Console(), nullptr);
    EXPECT_TRUE(front->Console()->_window->ActiveSelf());
    auto* input = game.Engine().Module<platform::Input>();
    // Text and keys go into the input model and take effect in the next frame, hence a frame after
    // the text and another while Enter is still held down.
    input->TypeText("add.coins 3");
    game.RunFrames(1);
    EXPECT_EQ(front->Console()->InputLine(), "add.coins 3");
    input->PressKey(platform::Key::Enter);
    game.RunFrames(1);
    input->ReleaseKey(platform::Key::Enter);
    EXPECT_EQ(coins(), 3.0);
    // The echo is the last line, so a command that succeeds prints nothing after it.
    EXPECT_EQ(console().Lines().back(), "> add.coins 3");
    // A second front stays inert: the first serves the run.
    EXPECT_FALSE(console().ClaimFront(*front->Console()));
}

TEST_F(DevConsoleScenario, AddCoinsAddsAFiniteAmountAndRefusesTheRest) {
    game.ExpectErrors("ERROR#dcc2coins");   // the refused amounts
    game.Boot();
    // Counts the notifications of the coin balance. The accepted 12.5 makes it 1, and it must
    // still be 1 after the six refusals: a refused amount leaves the value alone and tells no
    // subscriber either.
    int changes = 0;
    platform::Connection c = game.Project().Resolve<StorageData::CurrencyProgressCont>().General().OnChanged.Subscribe([&] { ++changes; });
    EXPECT_TRUE(console().Run("add.coins 12.5"));
    EXPECT_EQ(coins(), 12.5);
    EXPECT_EQ(changes, 1);
    // The refusals cover both infinities, not-a-number, 1e999, which lies beyond the range of a
    // double, a decimal comma and a missing amount.
    for (const char* line : {"add.coins inf", "add.coins -inf", "add.coins nan", "add.coins 1e999", "add.coins 12,5", "add.coins"}) {
        SCOPED_TRACE(line);
        console().Run(line);
        EXPECT_EQ(coins(), 12.5);
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // line begins with the error mark.
        EXPECT_EQ(console().Lines().back().rfind("ERROR#", 0), 0u);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.Contains("ERROR#dcc2coins; value = inf"));
}

TEST_F(DevConsoleScenario, BoosterCommandsLaunchOnlyInTheGameScene) {
    // Start runs no frame, so the loading scene is still active and the commands can be tried
    // before the game scene exists.
    game.Start();
    ASSERT_EQ(game.Engine().ActiveSceneName(), "Loading");
    for (const char* line : {"booster.magnet", "booster.backpack", "booster.shovel", "booster.gemrush"}) console().Run(line);
    EXPECT_EQ(launches(Boosters::BoosterTag::Magnet), 0);
    EXPECT_EQ(launches(Boosters::BoosterTag::Backpack), 0);
    game.RunFrames(10);
    ASSERT_EQ(game.Engine().ActiveSceneName(), "Game");
    const std::pair<const char*, Boosters::BoosterTag> commands[] = {{"booster.magnet", Boosters::BoosterTag::Magnet},
                                                                     {"booster.backpack", Boosters::BoosterTag::Backpack},
                                                                     {"booster.shovel", Boosters::BoosterTag::SuperShovel},
                                                                     {"booster.gemrush", Boosters::BoosterTag::GemRush}};
    // The manager is resolved from the scene's container, so this has to wait until the game scene
    // is active.
    auto& boosters = game.Scene().Resolve<Boosters::BoosterManager>();
    for (const auto& [line, tag] : commands) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(console().Run(line));
        EXPECT_TRUE(boosters.IsBoosterLaunched(tag));
        // A count of exactly 1 also shows that the earlier try in the loading scene was not
        // counted, for all four boosters.
        EXPECT_EQ(launches(tag), 1);
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(DevConsoleScenario, ALaunchedBoosterRunsItsConfiguredTimeOnTheScenesTick) {
    game.Boot();
    const float seconds = game.Project().Resolve<Boosters::BoosterConfigCollection>().GetBoosterConfig(Boosters::BoosterTag::Magnet)->TimeInSeconds;
    auto& boosters = game.Scene().Resolve<Boosters::BoosterManager>();
    int changes = 0;
    platform::Connection c = boosters.OnLaunchedBoostersListChanged.Subscribe([&] { ++changes; });
    console().Run("booster.magnet");
    // The two runs end half a second before and half a second after the configured time, which
    // leaves room for frame rounding. The two changes counted are the launch and the end.
    game.Engine().RunSeconds(seconds - 0.5);
    EXPECT_TRUE(boosters.IsBoosterLaunched(Boosters::BoosterTag::Magnet));
    game.Engine().RunSeconds(1.0);
    EXPECT_FALSE(boosters.IsBoosterLaunched(Boosters::BoosterTag::Magnet));
    EXPECT_EQ(changes, 2);
}

TEST_F(DevConsoleScenario, ResetProgressLeavesOneFreshSaveAndQuitsWithoutWritingMore) {
    game.Boot();
    // Gives the save something to lose, a balance of 40 and a launched booster, so that the
    // searches at the end could find leftovers.
    console().Run("add.coins 40");
    console().Run("booster.magnet");
    int quits = 0;
    platform::Connection c = game.Project().Resolve<platform::SignalBus>().Subscribe<SignalApplicationQuit>([&] { ++quits; });
    console().Run("reset.progress");
    game.RunFrames(3);
    EXPECT_TRUE(game.Engine().QuitRequested());
    EXPECT_EQ(quits, 1);
    c.Disconnect();
    game.Quit();
    // The directory is read only after Quit, so anything written during shutdown would show up
    // here as well.
    const auto files = saveFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string text = read(files.front());
    // This search has to succeed, which proves that the file was read. The searches for absent
    // text below would pass on an empty string too.
    EXPECT_NE(text.find("\"_islandIndex\":0"), std::string::npos);
    EXPECT_EQ(text.find("40"), std::string::npos) << text.substr(0, 400);
    EXPECT_EQ(text.find("\"keys\":[10]"), std::string::npos);
}

TEST_F(DevConsoleScenario, ANextIslandAskedWhileTheGameLoadsBuildsTheGameOnce) {
    game.Start();
    int gameBuilds = 0, ready = 0;
    // The comparison adds 1 for a scene named "Game" and 0 for others. Both subscriptions are made
    // before the first frame, so no build is missed.
    platform::Connection built = game.Engine().SceneLoaded.Subscribe([&](platform::Scene& s) { gameBuilds += s.Name() == "Game"; });
    platform::Connection c = game.Project().Resolve<platform::SignalBus>().Subscribe<SignalSceneReady>([&] { ++ready; });
    // The loading scene asks for "Game" in its first frame; the request comes in that frame too.
    console().Run("load.next.island");
    // Thirty frames are well past the ten in which the game scene comes up elsewhere, so a second
    // build would have time to show.
    game.RunFrames(30);
    EXPECT_EQ(game.Engine().ActiveSceneName(), "Game");
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(islandIndex(), 1);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(DevConsoleScenario, LoadNextIslandMovesOnAndKeepsCoinsAndCounters) {
    game.Boot();
    console().Run("add.coins 5");
    console().Run("booster.gemrush");
    // The request replaces the scene. Coins, launch counters and the island index are read from
    // the project's container and carry over, while the booster manager below is resolved again
    // from the new scene.
    console().Run("load.next.island");
    game.RunFrames(10);
    EXPECT_EQ(islandIndex(), 1);
    EXPECT_EQ(coins(), 5.0);
    EXPECT_EQ(launches(Boosters::BoosterTag::GemRush), 1);
    // Running boosters end with their scene.
    EXPECT_FALSE(game.Scene().Resolve<Boosters::BoosterManager>().IsBoosterLaunched(Boosters::BoosterTag::GemRush));
}

}  // namespace
