/*
 * Tests the signal bus on its own, without an engine: each test declares a signal type, subscribes
 * handlers and fires, then compares call records or counters. Errors are observed through a
 * LogCapture, which tells the logging calls from their silent Try variants. A bus built on a
 * parent shares the parent's signals but keeps its own declarations to itself.
 */
#include "platform/signals/signal_bus.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct Ping {
    int value = 0;
};
struct Pong {};
struct Undeclared {};
}  // namespace

TEST(SignalBus, DeliversInSubscriptionOrderWithAndWithoutPayload) {
    SignalBus bus;
    bus.DeclareSignal<Ping>();
    std::vector<std::string> calls;
    Connection a = bus.Subscribe<Ping>([&](const Ping& p) { calls.push_back("a" + std::to_string(p.value)); });
    Connection b = bus.Subscribe<Ping>([&] { calls.push_back("b"); });
    bus.Fire(Ping{4});
    EXPECT_EQ(calls, (std::vector<std::string>{"a4", "b"}));
}

TEST(SignalBus, FireOfAnUndeclaredSignalLogsAndTryFireIsSilent) {
    LogCapture log;
    SignalBus bus;
    bus.Fire<Undeclared>();
    EXPECT_EQ(log.Errors().size(), 1u);
    bus.TryFire<Undeclared>();
    // Still one error, the one from Fire: TryFire added none.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(bus.IsDeclared<Undeclared>());
}

TEST(SignalBus, HandlersMaySubscribeAndUnsubscribeDuringDelivery) {
    SignalBus bus;
    bus.DeclareSignal<Ping>();
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference, and filled in only
    // after that handler is subscribed; by the time of Fire it holds the real id.
    SignalSubscriptionId second = 0;
    Connection late;
    Connection first = bus.Subscribe<Ping>([&] {
        calls.push_back("first");
        bus.Unsubscribe<Ping>(second);
        late = bus.Subscribe<Ping>([&] { calls.push_back("late"); });
    });
    second = bus.SubscribeId<Ping>([&] { calls.push_back("second"); });
    bus.Fire<Ping>();
    // The second handler was removed before its turn came, and the late one, added during this
    // delivery, is not part of it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(SignalBus, UnsubscribeOfAnUnknownIdLogsTryUnsubscribeDoesNot) {
    LogCapture log;
    SignalBus bus;
    bus.DeclareSignal<Ping>();
    EXPECT_FALSE(bus.TryUnsubscribe<Ping>(12345));
    EXPECT_TRUE(log.Errors().empty());
    bus.Unsubscribe<Ping>(12345);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(SignalBus, SceneBusReachesProjectSignalsAndItsSubscriptionsEndWithIt) {
    SignalBus project;
    project.DeclareSignal<Ping>();
    int projectCalls = 0, sceneCalls = 0;
    Connection p = project.Subscribe<Ping>([&] { ++projectCalls; });
    {
        SignalBus scene(&project);
        scene.DeclareSignal<Pong>();
        EXPECT_TRUE(scene.IsDeclared<Ping>());
        EXPECT_FALSE(project.IsDeclared<Pong>());
        scene.SubscribeId<Ping>([&] { ++sceneCalls; });   // no connection kept: ends with the scene bus
        scene.Fire<Ping>();
        project.Fire<Ping>();
        // One call came from firing on the scene bus and one from firing on the project bus.
        EXPECT_EQ(sceneCalls, 2);
    }
    project.Fire<Ping>();
    EXPECT_EQ(sceneCalls, 2);
    // All three fires reach the project's handler, including the one made through the scene bus.
    EXPECT_EQ(projectCalls, 3);
}

TEST(SignalBus, ConnectionOutlivingItsBusIsHarmless) {
    Connection c;
    {
        SignalBus bus;
        bus.DeclareSignal<Ping>();
        c = bus.Subscribe<Ping>([] {});
    }
    c.Disconnect();
    SUCCEED();
}
