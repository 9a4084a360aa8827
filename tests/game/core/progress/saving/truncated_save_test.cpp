#include "platform/runtime/log.h"
#include "platform/storage/atomic_file.h"
#include "progress_samples.h"
#include "saving_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace saving_test;

// A save file cut at any byte (a crash mid-write on a file system without atomic
// rename, a full disk) loads as fresh progress with the cut file kept, never a crash.
TEST(TruncatedSave, EveryCutOfASaveFileStartsFreshAndKeepsTheFile) {
    std::string file;
    {
        TempDirectory directory;
        platform::SaveStore store(directory.Path());
        ASSERT_TRUE(store.Save(progressFile, progressFile, progress_samples::TextOf(*progress_samples::MakePopulated())));
        file = platform::ReadWholeFile(directory.Path() / progressFile).Value();
    }
    for (size_t length = 0; length < file.size(); ++length) {
        TempDirectory directory;
        platform::SaveStore store(directory.Path());
        const std::string cut = file.substr(0, length);
        ASSERT_TRUE(platform::WriteFileAtomically(directory.Path() / progressFile, cut));
        platform::LogCapture log;
        GameRun run(store);
        EXPECT_TRUE(log.Contains("ERROR#sl6load41bad")) << length;
        EXPECT_EQ(progress_samples::TextOf(run.manager.PlayerProgress()), progress_samples::NewPlayerText) << length;
        EXPECT_EQ(platform::ReadWholeFile(directory.Path() / "player_progress_v1.corrupt-1").Value(), cut) << length;
        EXPECT_FALSE(store.Exists(progressFile)) << length;
    }
}

}  // namespace
