#include "game/progress/progress_read_ahead.h"
#include "progress_samples.h"
#include "saving_fixture.h"

#include "platform/runtime/log.h"
#include "platform/runtime/threads.h"

using namespace saving_test;
using Ostrivale::Game::ProgressReadAhead;
using Ostrivale::Game::SaveLoadDataManager;

namespace {

// A save whose shovel level is negative: its parse clamps it and logs the line.
std::string saveThatLogs() {
    std::string text = progress_samples::TextOf(*progress_samples::MakePopulated());
    const std::string from = R"("_shovelLevel":3)";
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, from.size(), R"("_shovelLevel":-3)");
}

struct ReadAheadRun {
    ReadAheadRun(platform::SaveStore& store, ProgressReadAhead& ahead) : manager(store, &ahead) {
        Ostrivale::Game::DeclareProjectSignals(bus);
        container.Bind<platform::SignalBus>().FromInstance(bus);
        manager.BindProgress(container);
    }
    platform::SignalBus bus;
    platform::di::Container container;
    SaveLoadDataManager manager;
};

}  // namespace

// The read made ahead is the one the manager would make: the same progress, and what its
// parse logged comes only when the manager takes it.
TEST_F(SavingTest, AReadMadeAheadGivesTheSameProgressAndItsLinesWhenTaken) {
    ASSERT_TRUE(store.Save(progressFile, progressFile, saveThatLogs()));
    platform::LogCapture direct;
    const auto plain = StartRun();
    const std::string expected = progress_samples::TextOf(plain->manager.PlayerProgress());
    ASSERT_EQ(direct.Count("ERROR#pp4lvl81neg"), 1);

    platform::WorkerPool workers(2);
    platform::LogCapture log;
    ProgressReadAhead ahead(store, progressFile, progressFile, workers);
    workers.WaitIdle();
    EXPECT_EQ(log.Count("ERROR#pp4lvl81neg"), 0) << "logged by the worker, before the manager asked";
    ReadAheadRun run(store, ahead);
    EXPECT_EQ(log.Count("ERROR#pp4lvl81neg"), 1);
    EXPECT_EQ(progress_samples::TextOf(run.manager.PlayerProgress()), expected);
    EXPECT_EQ(run.manager.PlayerProgress().InventoryProgress().ShovelLevel(), 0);
}

// A read the manager cannot be sure of is made again: the file replaced since, another
// store, another file. Whatever the stale read logged is never written.
TEST_F(SavingTest, AReadMadeAheadIsTakenOnlyFromTheSameStoreForAnUnchangedFile) {
    platform::WorkerPool workers(2);
    const std::string fresh = progress_samples::TextOf(*progress_samples::MakePopulated());
    struct Case {
        const char* what;
        bool replaceAfter, otherStore, otherFile;
    };
    for (const Case& c : {Case{"the file replaced after the read", true, false, false},
                          Case{"another store of the same folder", false, true, false},
                          Case{"another file", false, false, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(store.Save(progressFile, progressFile, saveThatLogs()));
        platform::LogCapture log;
        ProgressReadAhead ahead(store, c.otherFile ? "other_progress" : progressFile, progressFile, workers);
        workers.WaitIdle();
        if (c.replaceAfter) ASSERT_TRUE(store.Save(progressFile, progressFile, fresh));
        platform::SaveStore other(directory.Path());
        EXPECT_FALSE(ahead.Take(c.otherStore ? other : store, progressFile).has_value());
        EXPECT_EQ(log.Count("ERROR#pp4lvl81neg"), 0);
    }
    // Taken once only.
    ProgressReadAhead ahead(store, progressFile, progressFile, workers);
    EXPECT_TRUE(ahead.Take(store, progressFile).has_value());
    EXPECT_FALSE(ahead.Take(store, progressFile).has_value());

    // Replaced after the read: the manager loads what the file holds now.
    ASSERT_TRUE(store.Save(progressFile, progressFile, saveThatLogs()));
    ProgressReadAhead stale(store, progressFile, progressFile, workers);
    workers.WaitIdle();
    ASSERT_TRUE(store.Save(progressFile, progressFile, fresh));
    platform::LogCapture log;
    ReadAheadRun run(store, stale);
    EXPECT_EQ(log.Count("ERROR#pp4lvl81neg"), 0);
    EXPECT_EQ(progress_samples::TextOf(run.manager.PlayerProgress()), fresh);
}

TEST_F(SavingTest, AReadMadeAheadOfAMissingSaveGivesANewPlayer) {
    platform::WorkerPool workers(1);
    ProgressReadAhead ahead(store, progressFile, progressFile, workers);
    const auto taken = ahead.Take(store, progressFile);
    ASSERT_TRUE(taken.has_value());
    EXPECT_FALSE(taken->exists);
    ProgressReadAhead again(store, progressFile, progressFile, workers);
    ReadAheadRun run(store, again);
    EXPECT_EQ(progress_samples::TextOf(run.manager.PlayerProgress()), progress_samples::NewPlayerText);
}
