/*
 * Checks the order in which an event calls its handlers, what happens when handlers are added or
 * removed during a raise, and how long a subscription lasts. Handlers write to a local list or
 * counter that is compared after each raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;

TEST(Event, RaisesInOrderAndRemovesOneRegistration) {
    Event<int> e;
    std::vector<std::string> calls;
    e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_TRUE(e.Remove(b));
    EXPECT_FALSE(e.Remove(b));
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(Event, ChangesDuringRaiseAreSafe) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared before the first handler so that its lambda can capture it by reference. The id is
    // filled in when the second Add returns, before the raise.
    engine::EventId second = 0;
    e.Add([&] {
        calls.push_back("first");
        e.Remove(second);                         // removed before it runs: not called
        e.Add([&] { calls.push_back("late"); });  // added during the raise: next raise
    });
    second = e.Add([&] { calls.push_back("second"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first handler adds another "late" here too, but that one waits for the next raise, so
    // just one is seen.
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, SubscriptionEndsWithOwnerAndMayOutliveEvent) {
    int count = 0;
    engine::Subscription keep;
    {
        Event<> e;
        {
            // This subscription ends with the inner block, so the raise after it leaves the count
            // at 1.
            engine::Subscription s = e.Subscribe([&] { ++count; });
            e.Raise();
        }
        e.Raise();
        EXPECT_EQ(count, 1);
        keep = e.Subscribe([&] { ++count; });
        EXPECT_TRUE(keep.Active());
    }
    EXPECT_FALSE(keep.Active());
    keep.Reset();  // the event is gone: nothing to do, no crash
}
