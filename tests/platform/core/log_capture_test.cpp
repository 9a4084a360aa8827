// Captures nest, so a scenario harness and the test inside it both see every line.
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

using platform::Log;
using platform::LogCapture;

TEST(LogCapture, NestedCapturesEachSeeEveryLineWhileTheyLive) {
    LogCapture outer;
    Log::Info("before");
    {
        LogCapture inner;
        Log::Error("ERROR#nest1; inside");
        EXPECT_EQ(inner.Lines().size(), 1u);
        EXPECT_TRUE(inner.Contains("ERROR#nest1"));
    }
    Log::Info("after");
    EXPECT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.Errors(), (std::vector<std::string>{"ERROR#nest1; inside"}));
}

TEST(LogCapture, CapturesMayEndInAnyOrder) {
    LogCapture outer;
    auto inner = std::make_unique<LogCapture>();
    LogCapture sibling;
    inner.reset();   // not the newest: the others keep capturing
    Log::Info("line");
    EXPECT_EQ(outer.Count("line"), 1);
    EXPECT_EQ(sibling.Count("line"), 1);
}
