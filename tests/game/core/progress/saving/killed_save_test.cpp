#include "game/progress/progress_text.h"
#include "platform/storage/atomic_file.h"
#include "progress_samples.h"
#include "saving_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace saving_test;
using namespace Ostrivale::Game::StorageData;

// The child saves a sizeable island again and again, one coin more each time, until
// it is killed.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& directory) {
    platform::SaveStore store(directory);
    GameRun run(store);
    IslandProgress& island = run.manager.PlayerProgress().IslandCurrentProgress().IslandProgress();
    for (int cell = 0; cell < 12; ++cell) island.GroundMeshStoredData().StorageMesh({cell, 0}, std::vector<uint8_t>(20000, 200));
    CurrencyProgress& coins = run.manager.PlayerProgress().CurrencyProgressCont().General();
    for (;;) {
        coins.SetValue(coins.Value() + 1.0);
        run.Pause(true);
    }
}

// A save killed at any moment leaves the file on disk a complete save: the one
// before or the one being written.
TEST(KilledSave, TheFileOnDiskIsAlwaysACompleteSave) {
    TempDirectory directory;
    platform::SaveStore store(directory.Path());
    std::mt19937 random(4);
    std::uniform_int_distribution<int> killAfterMs(1, 150);
    double lastCoins = 0.0;
    int completeSavesSeen = 0;
    for (int kill = 0; kill < 50; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(directory.Path());
        // The first child is left to finish one save, however slow the build.
        for (int waited = 0; kill == 0 && !store.Exists(progressFile) && waited < 60000; waited += 5) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (!store.Exists(progressFile)) {
            FAIL() << "kill " << kill << ": the save on disk has gone";
        }
        auto text = store.Load(progressFile, progressFile);
        ASSERT_TRUE(text) << text.Error().message;
        auto progress = ReadProgressText(text.Value());
        ASSERT_TRUE(progress) << "kill " << kill << ": " << progress.error;
        const double coins = progress.progress->CurrencyProgressCont().General().Value();
        EXPECT_GE(coins, lastCoins);
        EXPECT_TRUE(progress.progress->IslandCurrentProgress().IslandProgress().GroundMeshStoredData().AreAllPositionsStored(
            {{0, 0}, {11, 0}}));
        lastCoins = coins;
        ++completeSavesSeen;
    }
    EXPECT_EQ(completeSavesSeen, 50);
}

}  // namespace
