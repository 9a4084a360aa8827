// What the player's machine does to a save: files the system refuses to read, save
// folders that cannot be written, leftovers of killed saves, ground built afresh.
#include "game/progress/progress_text.h"
#include "platform/runtime/log.h"
#include "platform/storage/atomic_file.h"
#include "progress_samples.h"
#include "saving_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

using namespace saving_test;
using namespace Ostrivale::Game;
using namespace Ostrivale::Game::StorageData;

bool runningAsRoot() { return ::geteuid() == 0; }

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A save from an earlier run, with coins to lose.
std::string earlierSave(platform::SaveStore& store) {
    GameRun run(store);
    run.manager.PlayerProgress().CurrencyProgressCont().General().SetValue(777.0);
    run.Quit();
    return platform::ReadWholeFile(store.Directory() / progressFile).Value();
}

struct RefusalCase {
    const char* name;
    int error;
};

class RefusedSave : public SavingTest, public testing::WithParamInterface<RefusalCase> {};

// The file may be whole: it stays where it is, and nothing is written over it.
TEST_P(RefusedSave, IsLeftInPlaceAndNothingIsSavedOverIt) {
    const std::string bytes = earlierSave(store);
    const int error = GetParam().error;
    platform::SaveStore refusing(directory.Path(), [error](const std::filesystem::path& path) {
        if (path.filename() == progressFile) {
            errno = error;
            return -1;
        }
        return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    });
    platform::LogCapture log;
    GameRun run(refusing);
    EXPECT_EQ(log.Errors().size(), 1u) << testing::PrintToString(log.Errors());
    EXPECT_TRUE(log.Contains("ERROR#sl6load49io")) << testing::PrintToString(log.Errors());
    EXPECT_EQ(progress_samples::TextOf(run.manager.PlayerProgress()), progress_samples::NewPlayerText);

    run.manager.PlayerProgress().CurrencyProgressCont().General().SetValue(1.0);
    run.Pause(true);
    run.Quit();
    EXPECT_TRUE(run.manager.LastSaveFailed());
    EXPECT_EQ(FileBytes(progressFile), bytes);
    EXPECT_EQ(store.ListFiles().Value(), std::vector<std::string>{std::string(progressFile)});
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedSave,
                         testing::Values(RefusalCase{"PermissionDenied", EACCES}, RefusalCase{"IoError", EIO}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same with the file's real permissions, where they bind (root reads any file).
TEST_F(SavingTest, ASaveWithNoPermissionsIsLeftUntouched) {
    if (runningAsRoot()) GTEST_SKIP() << "root reads a file of mode 000; RefusedSave covers the refusal";
    const std::string bytes = earlierSave(store);
    ASSERT_EQ(::chmod((directory.Path() / progressFile).c_str(), 0), 0);
    platform::LogCapture log;
    {
        GameRun run(store);
        EXPECT_TRUE(log.Contains("ERROR#sl6load49io")) << testing::PrintToString(log.Errors());
        run.Quit();
        EXPECT_TRUE(run.manager.LastSaveFailed());
    }
    ASSERT_EQ(::chmod((directory.Path() / progressFile).c_str(), 0644), 0);
    EXPECT_EQ(FileBytes(progressFile), bytes);
    EXPECT_EQ(store.ListFiles().Value(), std::vector<std::string>{std::string(progressFile)});
}

TEST_F(SavingTest, TemporaryFilesOfKilledSavesVanishAtStart) {
    earlierSave(store);
    const auto dir = directory.Path();
    writeFile(dir / ".player_progress_v1.tmp-a1B2c3", std::string(4096, 'x'));   // a killed save
    writeFile(dir / ".wexmoorly_storage_data.txt.tmp-Zz09Qq", "x");              // a killed data-store write
    // A save being written by another running game: its writer holds the file locked.
    writeFile(dir / ".player_progress_v1.tmp-Run123", "being written");
    const int writer = ::open((dir / ".player_progress_v1.tmp-Run123").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    // Not ours: other names, and ours on what is not a regular file.
    writeFile(dir / ".player_progress_v1.tmp-short", "x");
    writeFile(dir / "player_progress_v1.tmp-a1B2c3", "x");
    writeFile(dir / ".other.swp", "x");
    std::filesystem::create_directory(dir / ".player_progress_v1.tmp-Dir999");
    std::filesystem::create_symlink(dir / ".other.swp", dir / ".player_progress_v1.tmp-Link99");

    GameRun run(store);
    ::close(writer);
    EXPECT_FALSE(std::filesystem::exists(dir / ".player_progress_v1.tmp-a1B2c3"));
    EXPECT_FALSE(std::filesystem::exists(dir / ".wexmoorly_storage_data.txt.tmp-Zz09Qq"));
    for (const char* kept : {".player_progress_v1.tmp-Run123", ".player_progress_v1.tmp-short", "player_progress_v1.tmp-a1B2c3",
                             ".other.swp", ".player_progress_v1.tmp-Dir999", ".player_progress_v1.tmp-Link99"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / kept))) << kept;
    }
    EXPECT_EQ(run.manager.PlayerProgress().CurrencyProgressCont().General().Value(), 777.0);
}

// A save folder that cannot be written is said at start, and the quit's failed save
// is reported (the app turns it into a non-zero exit).
TEST_F(SavingTest, ASaveFolderThatCannotBeWrittenIsReportedAtStartAndAtQuit) {
    // A file where the folder should be stops root as well as anyone.
    writeFile(directory.Path() / "taken", "a file");
    platform::SaveStore blocked(directory.Path() / "taken" / "saves");
    platform::LogCapture log;
    GameRun run(blocked);
    EXPECT_EQ(log.Count("ERROR#sl6dir50ro"), 1) << testing::PrintToString(log.Errors());
    EXPECT_FALSE(run.manager.LastSaveFailed());
    run.Quit();
    EXPECT_TRUE(run.manager.LastSaveFailed());
    EXPECT_EQ(log.Count("ERROR#sl6dir50ro"), 1);
}

TEST_F(SavingTest, AReadOnlySaveFolderIsReportedAtStartAndAtQuit) {
    if (runningAsRoot()) GTEST_SKIP() << "root writes in a read-only folder; the folder blocked by a file covers it";
    earlierSave(store);
    ASSERT_EQ(::chmod(directory.Path().c_str(), 0555), 0);
    platform::LogCapture log;
    bool failed = false;
    {
        GameRun run(store);
        EXPECT_EQ(log.Count("ERROR#sl6dir50ro"), 1) << testing::PrintToString(log.Errors());
        EXPECT_EQ(run.manager.PlayerProgress().CurrencyProgressCont().General().Value(), 777.0);
        run.Quit();
        failed = run.manager.LastSaveFailed();
    }
    ASSERT_EQ(::chmod(directory.Path().c_str(), 0755), 0);
    EXPECT_TRUE(failed);
}

TEST_F(SavingTest, AWritableFolderIsCreatedAtStartAndSaysNothing) {
    platform::SaveStore fresh(directory.Path() / "new" / "saves");
    platform::LogCapture log;
    GameRun run(fresh);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_TRUE(std::filesystem::is_directory(directory.Path() / "new" / "saves"));
    EXPECT_TRUE(fresh.ListFiles().Value().empty());
    run.Quit();
    EXPECT_FALSE(run.manager.LastSaveFailed());
}

// Before the first save that replaces ground meshes built afresh, the file is copied;
// the copy stays as it was through later saves, and one copy is made.
TEST_F(SavingTest, TheSaveIsCopiedBeforeGroundBuiltAfreshReplacesIt) {
    const std::string bytes = earlierSave(store);
    auto run = StartRun();
    run->manager.PlayerProgress().IslandCurrentProgress().IslandProgress().GroundMeshStoredData().MarkSavedMeshesReplaced();
    run->manager.PlayerProgress().CurrencyProgressCont().General().SetValue(1.0);
    platform::LogCapture log;
    run->Pause(true);
    EXPECT_TRUE(log.Contains("ERROR#sl6kept51ground; the ground was built afresh over saved digs; the save from before is "
                             "kept as player_progress_v1.before-new-ground-1"));
    run->Pause(true);
    run->Quit();
    EXPECT_EQ(FileBytes("player_progress_v1.before-new-ground-1"), bytes);
    EXPECT_EQ(store.ListFiles().Value(),
              (std::vector<std::string>{std::string(progressFile), "player_progress_v1.before-new-ground-1"}));
    EXPECT_EQ(ReadProgressText(SavedText()).progress->CurrencyProgressCont().General().Value(), 1.0);

    // A reset removes the copies with the save.
    run->manager.ResetData();
    EXPECT_EQ(store.ListFiles().Value(), std::vector<std::string>{std::string(progressFile)});
}

}  // namespace
