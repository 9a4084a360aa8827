/*
 * Drives the save manager through whole runs of the game. StartRun builds a bus, a container and a
 * manager over the fixture's store; a test then changes the progress tree, fires pause or quit,
 * and reads the saved text back or starts another run. The store and its directory belong to the
 * fixture, so they outlive each run and are what carries state to the next one. The last suite
 * writes unreadable bytes under the save's name before the run starts.
 */
#include "game/progress/progress_text.h"
#include "platform/runtime/log.h"
#include "platform/storage/atomic_file.h"
#include "progress_samples.h"
#include "saving_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace saving_test;
using namespace Ostrivale::Game;
using namespace Ostrivale::Game::StorageData;

// A failed listing comes back as an empty list, the same as a directory with no files.
std::vector<std::string> filesIn(const platform::SaveStore& store) {
    auto files = store.ListFiles();
    return files ? files.Value() : std::vector<std::string>{};
}

// Addresses are compared, not values: whoever resolves a part from the container must change the
// very object the manager saves, or the change would miss the file.
TEST_F(SavingTest, FirstStartGivesDefaultsBindsTheTreesOwnPartsAndWritesNothing) {
    auto run = StartRun();
    PlayerProgress& progress = run->manager.PlayerProgress();
    EXPECT_EQ(&run->container.Resolve<IslandCurrentProgress>(), &progress.IslandCurrentProgress());
    EXPECT_EQ(&run->container.Resolve<CurrencyProgressCont>(), &progress.CurrencyProgressCont());
    EXPECT_EQ(&run->container.Resolve<InventoryProgress>(), &progress.InventoryProgress());
    EXPECT_EQ(&run->container.Resolve<StoredBoosterData>(), &progress.StoredBoosterData());
    EXPECT_EQ(progress_samples::TextOf(progress), progress_samples::NewPlayerText);
    // Neither pause nor quit has fired yet, so starting a run must not write by itself.
    EXPECT_TRUE(filesIn(store).empty());
}

TEST_F(SavingTest, QuitSavesAndTheNextRunLoadsIt) {
    auto run = StartRun();
    run->manager.PlayerProgress().InventoryProgress().SetShovelLevel(4);
    run->manager.PlayerProgress().CurrencyProgressCont().General().SetValue(250.75);
    run->Quit();
    // Destroys the first run's manager and tree, so the values checked below can only have come
    // from the file.
    run.reset();

    auto next = StartRun();
    EXPECT_EQ(next->container.Resolve<InventoryProgress>().ShovelLevel(), 4);
    EXPECT_EQ(next->container.Resolve<CurrencyProgressCont>().General().Value(), 250.75);
}

// The subscriber plays a service that copies its state in when asked. The first Pause(true) makes
// copies 1 and stores position {1, 0}, Pause(false) asks for nothing, and the second Pause(true)
// makes it 2 and stores {2, 0}. Finding {2, 0} in the file shows that the request is fired before
// the text is written.
TEST_F(SavingTest, PauseSavesOnlyWhenGoingToTheBackgroundAndAfterTheServicesCopiedTheirState) {
    auto run = StartRun();
    int copies = 0;
    // Declared after run, so the subscription goes out of scope before the bus it was made on.
    auto copyIn = run->bus.Subscribe<SignalNeedToStorageData>([&] {
        ++copies;
        run->manager.PlayerProgress().IslandCurrentProgress().IslandProgress().GroundMeshStoredData().StorageMesh(
            {copies, 0}, {1, 2, 3});
    });
    run->Pause(true);
    run->Pause(false);
    run->manager.PlayerProgress().CurrencyProgressCont().General().SetValue(9.0);
    run->Pause(true);
    EXPECT_EQ(copies, 2);

    auto saved = ReadProgressText(SavedText());
    ASSERT_TRUE(saved) << saved.error;
    EXPECT_EQ(saved.progress->CurrencyProgressCont().General().Value(), 9.0);
    GroundMeshStoredData& meshes = saved.progress->IslandCurrentProgress().IslandProgress().GroundMeshStoredData();
    EXPECT_TRUE(meshes.AreAllPositionsStored({{1, 0}, {2, 0}}));
}

// The pause has already saved once when the counter rises to 1, so the quit must save again for
// that 1 to reach the file.
TEST_F(SavingTest, PauseThenQuitSavesTheChangesInBetween) {
    auto run = StartRun();
    run->Pause(true);
    run->manager.PlayerProgress().StoredBoosterData().IncreaseBoosterLaunchCounter(50);
    run->Quit();
    auto saved = ReadProgressText(SavedText());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.progress->StoredBoosterData().GetBoosterLaunchCounter(50), 1);
}

TEST_F(SavingTest, NextIslandThenPauseSavesOnlyTheNewIslandAndKeepsCoinsLevelsAndBoosters) {
    auto run = StartRun();
    PlayerProgress& progress = run->manager.PlayerProgress();
    // Gems go to the old island before the reset, so a saved total of 0 instead of 5 shows that
    // they did not follow the player to island 1.
    progress.IslandCurrentProgress().IslandProgress().GemProgress().AddGems(1, 5);
    progress.CurrencyProgressCont().General().SetValue(40.0);
    progress.InventoryProgress().SetBackpackLevel(2);
    progress.StoredBoosterData().IncreaseBoosterLaunchCounter(10);
    progress.IslandCurrentProgress().ResetCurrentIsland(1);
    run->Pause(true);

    auto saved = ReadProgressText(SavedText());
    ASSERT_TRUE(saved);
    IslandProgress& island = saved.progress->IslandCurrentProgress().IslandProgress();
    EXPECT_EQ(island.IslandIndex(), 1);
    EXPECT_EQ(island.GemProgress().TotatGems(), 0);
    EXPECT_EQ(saved.progress->CurrencyProgressCont().General().Value(), 40.0);
    EXPECT_EQ(saved.progress->InventoryProgress().BackpackLevel(), 2);
    EXPECT_EQ(saved.progress->StoredBoosterData().GetBoosterLaunchCounter(10), 1);
}

TEST_F(SavingTest, ResetLeavesOnlyANewPlayersSaveThatTheFollowingQuitKeeps) {
    // Two files for the reset to tell apart: an unreadable save kept from before, which must go,
    // and a file of another name, which must stay.
    ASSERT_TRUE(platform::WriteFileAtomically(directory.Path() / "player_progress_v1.corrupt-1", "old"));
    ASSERT_TRUE(platform::WriteFileAtomically(directory.Path() / "notes.txt", "not the game's"));
    auto run = StartRun();
    run->manager.PlayerProgress().CurrencyProgressCont().General().SetValue(500.0);
    run->Quit();

    platform::LogCapture log;
    run->manager.ResetData();
    EXPECT_TRUE(log.Contains("REMOVE player_progress_v1"));
    EXPECT_TRUE(log.Contains("REMOVE player_progress_v1.corrupt-1"));
    EXPECT_EQ(filesIn(store), (std::vector<std::string>{"notes.txt", "player_progress_v1"}));
    EXPECT_EQ(SavedText(), progress_samples::NewPlayerText);

    // After a reset the tree in memory no longer reaches the file: 600 is set here, yet neither
    // the pause nor the quit may replace the new player's text.
    run->manager.PlayerProgress().CurrencyProgressCont().General().SetValue(600.0);
    run->Pause(true);
    run->Quit();
    EXPECT_EQ(SavedText(), progress_samples::NewPlayerText);
    // The run goes on with the tree it had, still bound.
    EXPECT_EQ(run->container.Resolve<CurrencyProgressCont>().General().Value(), 600.0);
}

struct UnreadableCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    std::string fileBytes;
};

// The bytes of a save-store file that holds `value` under `key`.
std::string StoreFileWith(std::string_view key, std::string_view value) {
    // Writing through a real store gives a well-formed file, so a case built on it fails only for
    // its key or its value. The directory goes on return; the bytes are handed back by value.
    TempDirectory directory;
    platform::SaveStore store(directory.Path());
    if (!store.Save(progressFile, key, value)) return {};
    return platform::ReadWholeFile(directory.Path() / progressFile).Value();
}

class UnreadableSave : public SavingTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSave, IsKeptAsideAndTheGameStartsFreshWithoutSavingOverIt) {
    const std::string bytes = GetParam().fileBytes;
    ASSERT_TRUE(platform::WriteFileAtomically(directory.Path() / progressFile, bytes));
    platform::LogCapture log;
    auto run = StartRun();
    EXPECT_TRUE(log.Contains("ERROR#sl6load41bad")) << testing::PrintToString(log.Errors());
    EXPECT_TRUE(log.Contains("ERROR#sl6kept42old; the unreadable save is kept as player_progress_v1.corrupt-1"));
    EXPECT_EQ(progress_samples::TextOf(run->manager.PlayerProgress()), progress_samples::NewPlayerText);

    // Quitting writes a new save under the usual name. The old bytes must by then be under the
    // .corrupt-1 name, unchanged, or this write would destroy them.
    run->Quit();
    EXPECT_EQ(FileBytes("player_progress_v1.corrupt-1"), bytes);
    EXPECT_EQ(SavedText(), progress_samples::NewPlayerText);
}


// The cases fail at successive depths: bytes that are no save file, an empty file, a good file
// without the key, and values that do not read as progress. NotASaveFile passes its length, 9 (two
// control bytes and seven letters), because a string built from the literal alone would end at the
// leading zero byte. BrokenDictionary has one key and no value to pair with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSave,
    testing::Values(UnreadableCase{"NotASaveFile", std::string("\x00\x01garbage", 9)},
                    UnreadableCase{"Empty", ""},
                    UnreadableCase{"NoProgressKey", StoreFileWith("other", "x")},
                    UnreadableCase{"ValueNotAProgress", StoreFileWith(progressFile, "[1,2,3]")},
                    UnreadableCase{"ValueCutShort", StoreFileWith(progressFile, R"({"_inventoryProgress":{"_shov)")},
                    UnreadableCase{"BrokenDictionary",
                                   StoreFileWith(progressFile,
                                                 R"({"_storedBoosterData":{"_dicBoosterTagToLaunchCounter":{"keys":[1],"values":[]}}})")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
