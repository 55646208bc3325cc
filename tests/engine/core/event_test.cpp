/*
 * Checks how Event stores, calls and drops handlers. Handlers append to a shared log, so comparing
 * the log shows both which ones ran and in what order. The tests cover duplicate entries, changes
 * to the list while a raise is under way, and subscribers destroyed before the raise.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harrow {
namespace {

// The log must be set before a raise reaches a listener, and event as well before UnsubscribeSelf
// runs, since both are used unchecked.
struct Listener : Object {
    std::vector<std::string>* log = nullptr;
    std::string name;
    Event<int>* event = nullptr;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
    void UnsubscribeSelf(int v) {
        log->push_back(name + "-off" + std::to_string(v));
        event->Remove(this, &Listener::UnsubscribeSelf);
    }
};

TEST(Event, CallsInOrderWithDuplicatesAndRemovesTheLastEqualPair) {
    std::vector<std::string> log;
    Listener a;
    a.log = &log;
    a.name = "a";
    Event<int> e;
    e.Add(&a, &Listener::OnValue);
    e.Add([&](int v) { log.push_back("fn" + std::to_string(v)); });
    e.Add(&a, &Listener::OnValue);
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "fn1", "a1"}));
    // Taking out the last match leaves a before the function; removing the first would log "fn2"
    // ahead of "a2".
    e.Remove(&a, &Listener::OnValue);
    log.clear();
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "fn2"}));
}

TEST(Event, AHandlerThatUnsubscribesMidRaiseStillLetsTheRaiseFinish) {
    std::vector<std::string> log;
    Event<int> e;
    Listener a, b;
    a.log = b.log = &log;
    a.name = "a";
    b.name = "b";
    a.event = b.event = &e;
    e.Add(&a, &Listener::UnsubscribeSelf);
    e.Add(&b, &Listener::OnValue);
    // b is removed by a's handler during the raise, but the raise walks its snapshot.
    e.Add(0, [&](int) { e.Remove(&b, &Listener::OnValue); });
    // The first raise still reaches both listeners, and both are gone when it ends, so the second
    // logs nothing.
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a-off1", "b1"}));
}

TEST(Event, DestroyedSubscribersAreSkippedAndCopiesStartEmpty) {
    std::vector<std::string> log;
    Event<int> e;
    {
        Listener gone;
        gone.log = &log;
        gone.name = "gone";
        e.Add(&gone, &Listener::OnValue);
        // The lambda never touches gone; passing gone as its subscriber is what ties it to that
        // object's lifetime.
        e.Add(&gone, [&](int) { log.push_back("lambda of gone"); });
    }
    e.Raise(1);
    EXPECT_TRUE(log.empty());
    // Dead entries are skipped but still counted, so Count() is not the number of handlers that
    // will run.
    EXPECT_EQ(e.Count(), 2);
    Event<int> copy = e;
    EXPECT_TRUE(copy.Empty());
}

}  // namespace
}  // namespace harrow
