#include "game/progress/progress_text.h"
#include "platform/runtime/random.h"
#include "platform/storage/atomic_file.h"
#include "progress_samples.h"
#include "saving_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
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

// How many kills: OV_KILL_COUNT when set (the CI runs 1,000), else a quick 50.
int killCount() {
    const char* text = std::getenv("OV_KILL_COUNT");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 50;
}

// A save killed at any moment leaves the file on disk a complete save: the one
// before or the one being written. A loss is a kill after which the file is gone,
// unreadable or older than before.
TEST(KilledSave, TheFileOnDiskIsAlwaysACompleteSave) {
    TempDirectory directory;
    platform::SaveStore store(directory.Path());
    platform::RandomSource random(4);
    const int kills = killCount();
    double lastCoins = 0.0;
    int losses = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(directory.Path());
        // The first child is left to finish one save, however slow the build.
        for (int waited = 0; kill == 0 && !store.Exists(progressFile) && waited < 60000; waited += 5) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(1000, 150000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto text = store.Load(progressFile, progressFile);
        auto progress = text ? ReadProgressText(text.Value()) : ProgressTextReadResult{};
        const bool whole = progress && progress.progress->IslandCurrentProgress().IslandProgress().GroundMeshStoredData()
                                           .AreAllPositionsStored({{0, 0}, {11, 0}});
        const double coins = whole ? progress.progress->CurrencyProgressCont().General().Value() : -1.0;
        if (!whole || coins < lastCoins) {
            ++losses;
            ADD_FAILURE() << "kill " << kill << ": " << (!text ? text.Error().message : !progress ? progress.error : "older save");
            continue;
        }
        lastCoins = coins;
    }
    // Temporary files of the killed saves are left; the next start removes them.
    const size_t leftovers = store.RemoveStaleTemporaryFiles();
    std::printf("killed saves: %d kills, %d losses, %zu temporary files left and removed\n", kills, losses, leftovers);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(store.RemoveStaleTemporaryFiles(), 0u);
}

}  // namespace
