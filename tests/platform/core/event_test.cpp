/*
 * Checks that raising an event calls its handlers in the order they subscribed, that handlers may
 * change the list during a raise, and that a Connection can be disconnected after its event is
 * gone.
 */
#include "platform/signals/event.h"

#include <gtest/gtest.h>

using platform::Connection;
using platform::Event;

TEST(Event, CallsHandlersInSubscriptionOrderAndStopsOnDisconnect) {
    Event<int> event;
    std::vector<int> calls;
    Connection a = event.Subscribe([&](int v) { calls.push_back(v * 1); });
    Connection b = event.Subscribe([&](int v) { calls.push_back(v * 10); });
    event(2);
    b.Disconnect();
    event(3);
    EXPECT_EQ(calls, (std::vector<int>{2, 20, 3}));
}

TEST(Event, HandlersMayChangeTheListWhileRaising) {
    Event<> event;
    std::vector<std::string> calls;
    // Both are declared ahead of the first handler, which captures them by reference and changes
    // them in the middle of a raise.
    Connection second;
    Connection late;
    Connection first = event.Subscribe([&] {
        calls.push_back("first");
        second.Disconnect();  // removed during the raise: not called
        late = event.Subscribe([&] { calls.push_back("late"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Without this the next raise would record "late" too. The one subscribed anew during that
    // raise is again not called.
    late.Disconnect();
    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(Event, ConnectionOutlivingItsEventIsHarmless) {
    Connection c;
    {
        Event<> event;
        c = event.Subscribe([] {});
    }
    c.Disconnect();
    SUCCEED();
}
