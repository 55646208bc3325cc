/*
 * Covers the event dispatcher, the guarded callback call and the JSON helpers. EventDispatcher is
 * static, so each dispatcher test removes its listeners before the views they point to go out of
 * scope. The JSON list tests use CoreTest because a failed read is checked through the recorded
 * log.
 */
#include <gtest/gtest.h>

#include "framework/core/events/event_dispatcher.h"
#include "framework/core/helpers/json_helper.h"
#include "framework/core/helpers/misc_extension.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

struct CurrencyChanged : BaseEvent {
    int amount = 0;
};
struct GoldChanged : CurrencyChanged {};

struct View {
    // Not owned; the test's vector must outlive the view.
    std::vector<std::string>* log;
    std::string name;
    View* other = nullptr;
    void OnCurrency(const CurrencyChanged& e) {
        log->push_back(name + std::to_string(e.amount));
        // Removes the other view while the raise that called this one is still running.
        if (other) EventDispatcher::RemoveListener(other, &View::OnCurrency);
    }
    void OnGold(const GoldChanged&) { log->push_back(name + "gold"); }
};

TEST(EventDispatcherTest, ARaiseReachesExactlyItsClassOnceAListener) {
    std::vector<std::string> log;
    View a{&log, "a"};
    EventDispatcher::AddListener(&a, &View::OnCurrency);
    // Adding the same object and method again has no effect, so one raise logs "a3" once.
    EventDispatcher::AddListener(&a, &View::OnCurrency);
    EXPECT_EQ(EventDispatcher::DelegateLookupCount(), 1);
    GoldChanged gold;
    gold.amount = 5;
    EventDispatcher::Raise(gold);
    EXPECT_TRUE(log.empty()) << "a listener of the base class is not called for a derived event";
    CurrencyChanged currency;
    currency.amount = 3;
    EventDispatcher::Raise(currency);
    EXPECT_EQ(log, (std::vector<std::string>{"a3"}));
    EventDispatcher::RemoveListener(&a, &View::OnCurrency);
    // OnGold was not added, and removing it changes nothing.
    EventDispatcher::RemoveListener(&a, &View::OnGold);
    EventDispatcher::Raise(currency);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(EventDispatcher::DelegateLookupCount(), 0);
}

TEST(EventDispatcherTest, AListenerRemovedDuringARaiseIsStillCalledByThatRaise) {
    std::vector<std::string> log;
    View second{&log, "second"};
    View first{&log, "first", &second};
    EventDispatcher::AddListener(&first, &View::OnCurrency);
    EventDispatcher::AddListener(&second, &View::OnCurrency);
    CurrencyChanged e;
    EventDispatcher::Raise(e);
    EventDispatcher::Raise(e);
    // The first raise still reaches second although first has just removed it. The removal shows
    // from the next raise on.
    EXPECT_EQ(log, (std::vector<std::string>{"first0", "second0", "first0"}));
    EventDispatcher::RemoveListener(&first, &View::OnCurrency);
}

TEST(MiscExtensionTest, AnEmptyCallbackIsNotCalled) {
    std::function<void(int)> none;
    // Calling an empty std::function directly would throw std::bad_function_call.
    MiscExtension::Raise(none, 1);
    int got = 0;
    std::function<void(int)> some = [&](int v) { got = v; };
    MiscExtension::Raise(some, 4);
    EXPECT_EQ(got, 4);
}

struct Entry {
    // The order given here is the order of the members in the written JSON.
    FIELDS(k, v)
    std::string k;
    std::string v;
    bool operator==(const Entry&) const = default;
};

using JsonHelperTest = CoreTest;

TEST_F(JsonHelperTest, BareArraysReadAndWriteThroughTheWrapper) {
    EXPECT_EQ(JsonHelper::GetJsonList<int>("[1,2,3]"), (std::vector<int>{1, 2, 3}));
    // An empty array reads as an empty list, which is not the same as the missing list that a
    // failed read returns.
    EXPECT_EQ(JsonHelper::GetJsonArray<int>("[]"), std::vector<int>{});
    EXPECT_EQ(JsonHelper::ListToJson(std::vector<int>{}), "[]");
    // The quote inside a key must be escaped on writing and come back unchanged; the empty value
    // is still written.
    std::vector<Entry> entries{{"1.2", "300"}, {"a\"b", ""}};
    std::string text = JsonHelper::ListToJson(entries);
    EXPECT_EQ(text, R"([{"k":"1.2","v":"300"},{"k":"a\"b","v":""}])");
    EXPECT_EQ(JsonHelper::GetJsonList<Entry>(text), entries);
    EXPECT_EQ(JsonHelper::ArrayToJson(std::vector<std::string>{"x"}), R"(["x"])");
}

TEST_F(JsonHelperTest, TextThatDoesNotReadIsNoListAndNamesTheElementType) {
    // Empty text, text that is not JSON, a cut-off array, and valid JSON whose element has the
    // wrong type.
    for (const char* bad : {"", "x", "[1,", "[\"a\"]"}) {
        // Without this, the message of an earlier case would satisfy the log check of the next.
        entries.clear();
        EXPECT_FALSE(JsonHelper::GetJsonList<int>(bad)) << bad;
        EXPECT_TRUE(Logged("Int32")) << bad;
    }
}

TEST(JsonNodeExtTest, LookupsFallBackToTheDefault) {
    JsonValue node;
    ASSERT_TRUE(JsonValue::Parse(R"({"n":3,"s":"t","b":true,"f":1.5})", node));
    EXPECT_EQ(JSONNodeExt::GetInt(&node, "n", 9), 3);
    EXPECT_EQ(JSONNodeExt::GetInt(&node, "missing", 9), 9);
    // A member of another type counts as missing: "t" is no number, so the default 9 comes back. A
    // null node does the same below.
    EXPECT_EQ(JSONNodeExt::GetInt(&node, "s", 9), 9);
    EXPECT_EQ(JSONNodeExt::GetString(&node, "s", "d"), "t");
    EXPECT_EQ(JSONNodeExt::GetBoolean(nullptr, "b", true), true);
    EXPECT_EQ(JSONNodeExt::GetFloat(&node, "f", 0), 1.5f);
}

}  // namespace
}  // namespace harrow
