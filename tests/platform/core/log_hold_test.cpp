/*
 * Checks that a LogHold keeps the lines logged on its own thread away from the log until Take
 * hands them over.
 */
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {
// Reduces lines to their text, so a comparison ignores the level.
std::vector<std::string> texts(const std::vector<LogLine>& lines) {
    std::vector<std::string> out;
    for (const LogLine& line : lines) out.push_back(line.text);
    return out;
}
}  // namespace

TEST(LogHold, KeepsOnlyItsOwnThreadsLinesUntilTheyAreWrittenWhereTheCallerChooses) {
    LogCapture log;
    std::vector<LogLine> kept;
    std::thread worker([&] {
        LogHold hold;
        Log::Error("ERROR#held1; from the worker");
        Log::Info("held 2");
        kept = hold.Take();
        Log::Info("dropped with the hold");
    });
    // Joined before kept is read, since the worker fills it without a lock.
    worker.join();
    Log::Info("main before");
    EXPECT_EQ(texts(log.Lines()), std::vector<std::string>{"main before"});
    // Written back from the main thread, the lines land between the two main ones and keep their
    // level.
    for (const LogLine& line : kept) Log::Write(line);
    Log::Info("main after");
    EXPECT_EQ(texts(log.Lines()), (std::vector<std::string>{"main before", "ERROR#held1; from the worker", "held 2", "main after"}));
    EXPECT_EQ(log.Count("ERROR#held1"), 1);
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Error);
}

TEST(LogHold, NestedHoldsKeepInTheNewestAndTheOuterOneKeepsAgainOnceItEnds) {
    LogCapture log;
    LogHold outer;
    Log::Info("outer 1");
    std::vector<LogLine> inner;
    {
        LogHold hold;
        Log::Info("inner");
        inner = hold.Take();
    }
    Log::Info("outer 2");
    EXPECT_EQ(texts(inner), std::vector<std::string>{"inner"});
    // "inner" is missing here: while both holds were active, the newer one alone took the line.
    EXPECT_EQ(texts(outer.Take()), (std::vector<std::string>{"outer 1", "outer 2"}));
    EXPECT_TRUE(log.Lines().empty());
}
