/*
 * Exercises the tree of saved values: groups pass an id path down to their leaves, leaves parse
 * their text from a saver on load, and staging writes changed leaves back as key and text entries.
 * Most tests build a tree, load it against the saver named main, change values, stage, and compare
 * the entry list or the stored text. Loading comes first because it gives nodes their keys and
 * their saver. Leaves remember entry positions, so several tests shift or clear the entries
 * between stagings.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time/date_time.h"
#include "framework/data/nodes/big_number_data.h"
#include "tests/framework/data/example_tree.h"
#include "tests/framework/data/save_fixture.h"

namespace harrow {
namespace {

class DataNodes : public SaveTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the saver is created in the environment that it prepares.
        SaveTest::SetUp();
        saver = DataSaverContainer::CreateSaver("main");
    }
    DataSaver* saver = nullptr;
};

TEST_F(DataNodes, KeysFollowTheIdPathFromTheTopGroup) {
    auto top = std::make_shared<DataGroup>(5);
    auto child = top->AddData(std::make_shared<DataGroup>(1));
    auto leaf = child->AddData(std::make_shared<IntegerData>(0));
    auto negative = child->AddData(std::make_shared<IntegerData>(-3));
    // Loading only the top group with an empty parent path is enough: each group hands its own key
    // down, giving 5, 5.1 and 5.1.0. A negative id keeps its sign.
    top->Load("", "main");
    EXPECT_EQ(top->Key(), "5");
    EXPECT_EQ(child->Key(), "5.1");
    EXPECT_EQ(leaf->Key(), "5.1.0");
    EXPECT_EQ(negative->Key(), "5.1.-3");
}

TEST_F(DataNodes, ADuplicateChildIsRefusedLoggedAndHandedBack) {
    DataGroup group(1);
    group.AddData(std::make_shared<IntegerData>(3));
    auto second = group.AddData(std::make_shared<BoolData>(3));
    EXPECT_EQ(group.ChildCount(), 1);
    EXPECT_EQ(log.Errors(), "ID 3 is aldready exited!\n");
    // The refused node is handed back rather than null, so callers can go on using it, but it is
    // no part of the group.
    second->Value(true);  // still usable
    EXPECT_TRUE(second->Value());
    // Id 3 belongs to the integer leaf, and asking for it as another type gives null instead of a
    // wrongly typed node.
    EXPECT_EQ(group.GetData<BoolData>(3), nullptr);
    EXPECT_NE(group.GetData<IntegerData>(3), nullptr);
    EXPECT_EQ(group.GetData<IntegerData>(9), nullptr);
    EXPECT_THROW(group.GetDataByIndex<IntegerData>(1), std::out_of_range);
}

TEST_F(DataNodes, StagingWritesEveryChangedLeafAndAStructureChangeOnce) {
    ExampleTree t;
    t.Load("main");
    t.number->Value(1);
    t.big->Value(2);
    EXPECT_TRUE(t.one->Stage());
    // Two entries, not three: the flag in the same group was never changed and is left out.
    EXPECT_EQ(saver->DataList().size(), 2u);
    EXPECT_FALSE(t.one->Stage());
    // The new leaf still holds its default, so it is the change of structure that makes the next
    // Stage return true, and just once. Removal counts in the same way.
    t.two->AddDataManually(std::make_shared<IntegerData>(9));
    EXPECT_TRUE(t.two->Stage());
    EXPECT_FALSE(t.two->Stage());
    t.two->RemoveData(9);
    EXPECT_TRUE(t.two->Stage());
}

TEST_F(DataNodes, StageAsyncStagesOneLeafAFrameAndIgnoresASecondStart) {
    ExampleTree t;
    t.Load("main");
    t.number->Value(1);
    t.flag->Value(true);
    t.big->Value(3);
    int done = 0, second = 0;
    t.one->StageAsync([&] { done++; });
    t.one->StageAsync([&] { second++; });
    // The first leaf is staged inside the call itself. Frames 1 and 2 stage the other two, and
    // frame 3 finds nothing left and reports completion, so the sizes run 2, 3, 3.
    EXPECT_EQ(saver->DataList().size(), 1u);
    for (size_t frame = 1; frame <= 3; frame++) {
        Frames(1);
        EXPECT_EQ(saver->DataList().size(), std::min<size_t>(frame + 1, 3)) << frame;
        EXPECT_EQ(done, frame == 3 ? 1 : 0) << frame;
    }
    // The second call came while staging was in progress, so its callback is dropped, not queued.
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(t.one->IsStagging());
    FunDataList leaves = t.one->GetDescendant();
    ASSERT_EQ(leaves.size(), 3u);
    // Leaves come depth first in the order they were added, without the groups between them.
    EXPECT_EQ(leaves[0], t.number);
    EXPECT_EQ(leaves[2], t.big);
}

TEST_F(DataNodes, CleanDataDropsDefaultsAndOtherNodesStillFindTheirEntries) {
    ExampleTree t;
    t.Load("main");
    t.number->Value(4);
    t.big->Value(8);
    t.date->Value(DateTime(2024, 1, 2));
    t.Stage();
    t.number->Value(0);  // back to its default, entry 0 still "4" until staged
    t.one->Stage();
    // The stage before this wrote "0" over the "4", so the entry now equals the default and
    // cleaning may drop it. That leaves two of the three entries, and those behind it move up by
    // one.
    t.one->GetData<DataGroup>(1)->GetData<DataGroup>(1)->CleanData();
    EXPECT_EQ(saver->DataList().size(), 2u);
    // The date leaf of another group had position 2; it must now write to its own entry, not past the end.
    t.date->AddDays(1);
    t.big->Value(9);
    t.Stage();
    EXPECT_EQ(saver->GetCurrentData(), R"J([{"k":"1.2","v":"9"},{"k":"2.2","v":"1/3/2024 12:00:00 AM"}])J");
    EXPECT_EQ(log.Errors(), "");
    // With its entry gone, the leaf must fall back to its default instead of reading whatever now
    // sits at its old position.
    t.number->Reload(false);
    EXPECT_EQ(t.number->Value(), 0);
}

TEST_F(DataNodes, RemovingEntriesNeverLetsCachedPositionsWriteOverOtherKeys) {
    ExampleTree t;
    t.Load("main");
    t.number->Value(1);
    t.flag->Value(true);
    t.big->Value(2);
    t.Stage();
    // Dropping entry 0 moves the flag to position 0 and the large number to 1. The next write must
    // go to key 1.2, not to the remembered position 2, which is now past the end.
    saver->Remove("1.1.1.0");
    t.big->Value(5);
    t.Stage();
    EXPECT_EQ(saver->GetCurrentData(), R"J([{"k":"1.1.1.1","v":"True"},{"k":"1.2","v":"5"}])J");
    saver->RemoveAll();
    // RemoveAll reaches the storage at once, with no save call in between.
    EXPECT_EQ(Stored("main"), "[]");
    // False is the leaf's default but differs from its current true, so it is staged and gets a
    // new entry.
    t.flag->Value(false);
    t.Stage();
    EXPECT_EQ(saver->GetCurrentData(), R"J([{"k":"1.1.1.1","v":"False"}])J");
}

TEST_F(DataNodes, UnreadableStoredNumbersLogTheKeyAndGiveTheDefault) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc", "can not parse key 1.1.1.0 with value abc to int\n"},
        {"99999999999", "can not parse key 1.1.1.0 with value 99999999999 to int\n"},
        {" 12 ", ""},
        {"", ""},
    };
    for (const auto& [stored, error] : cases) {
        // Setting the same key again replaces its text, so the entry stays at position 0, where
        // the last check of the loop reads it.
        saver->Set("1.1.1.0", stored);
        log.entries.clear();
        auto top = std::make_shared<DataGroup>(1);
        auto mid = top->AddData(std::make_shared<DataGroup>(1));
        auto low = mid->AddData(std::make_shared<DataGroup>(1));
        auto held = low->AddData(std::make_shared<IntegerData>(0, 7));
        top->Load("", "main");
        EXPECT_EQ(log.Errors(), error) << stored;
        // Only " 12 " yields a number, its spaces being ignored. Empty text gives the default 7
        // without an error, and unreadable text gives 7 with one.
        EXPECT_EQ(held->Value(), error.empty() && !stored.empty() ? 12 : 7) << stored;
        EXPECT_FALSE(held->IsChanged());
        // Loading leaves the stored text as it was, even when it cannot be parsed.
        EXPECT_EQ(*saver->Get(0), stored);
    }
}

// A damaged save may hold megabytes in one value; its log line shows the key, the start and the length.
TEST_F(DataNodes, AHugeUnreadableValueIsLoggedByItsStartAndLength) {
    const std::string huge(10 * 1024 * 1024, 'x');
    // The keys belong to an integer, a bool, a list and a date leaf, so four different parsers
    // have to shorten their messages.
    for (const char* key : {"1.1.1.0", "1.1.1.1", "2.1", "2.2"}) {
        SCOPED_TRACE(key);
        saver->RemoveAll();
        saver->Set(key, huge);
        log.entries.clear();
        ExampleTree t;
        t.Load("main");
        ASSERT_FALSE(log.entries.empty());
        for (const LogEntry& e : log.entries) EXPECT_LT(e.message.size(), 1000u) << e.message.substr(0, 100);
        EXPECT_NE(log.Errors().find(key), std::string::npos);
    }
    // The log is cleared for each key, so this checks the date leaf's message; 10 * 1024 * 1024 is
    // 10485760.
    EXPECT_NE(log.Errors().find("(10485760 bytes)"), std::string::npos);
}

TEST_F(DataNodes, LeavesWriteTheirStoredTexts) {
    auto group = std::make_shared<DataGroup>(4);
    auto f = group->AddData(std::make_shared<FloatData>(0));
    auto b = group->AddData(std::make_shared<BoolData>(1));
    auto s = group->AddData(std::make_shared<StringData>(2, std::string("x")));
    auto d = group->AddData(std::make_shared<DateTimeData>(3, DateTime(2020, 5, 6)));
    auto l = group->AddData(std::make_shared<LongData>(4));
    group->Load("", "main");
    // Seven significant digits are written, so 16777216 becomes 1.677722E+07 and reads back as
    // 16777220.
    f->Value(16777216.0f);
    b->Value(true);
    s->Value(std::nullopt);
    d->Value(std::nullopt);
    l->Value(-9000000000LL);
    group->Stage();
    EXPECT_EQ(saver->GetCurrentData(), R"J([{"k":"4.0","v":"1.677722E+07"},{"k":"4.1","v":"True"},)J"
                                       R"J({"k":"4.2","v":""},{"k":"4.3","v":""},{"k":"4.4","v":"-9000000000"}])J");
    group->Reload(true);
    EXPECT_EQ(f->Value(), 16777220.0f);
    EXPECT_EQ(*s->Value(), "");                    // a text leaf reads the empty text as its value
    EXPECT_EQ(*d->Value(), DateTime(2020, 5, 6));  // a date leaf reads it as its default
    // Bool text is read without regard to case or surrounding spaces. The check below uses the
    // letter t, which occurs in "true" and not in "false".
    for (const char* text : {" true ", "FALSE", "tRuE"}) {
        saver->Set("4.1", text);
        b->Reload(false);
        EXPECT_EQ(b->Value(), std::string(text).find_first_of("tT") != std::string::npos) << text;
    }
}

TEST_F(DataNodes, SettersMarkOnlyRealChangesAndCleanableNeedsAnEntry) {
    auto group = std::make_shared<DataGroup>(1);
    auto n = group->AddData(std::make_shared<IntegerData>(0, 0));
    auto d = group->AddData(std::make_shared<DateTimeData>(1));
    group->Load("", "main");
    n->Value(0);
    EXPECT_FALSE(n->IsChanged());
    EXPECT_FALSE(n->Cleanable());
    // This date has neither a value nor a default, so adding a day changes nothing.
    d->AddDays(1);
    EXPECT_FALSE(d->IsChanged());
    n->Value(5);
    EXPECT_TRUE(n->Stage());
    EXPECT_FALSE(n->Stage());
    // Resetting from 5 to 0 is a real change and must be staged. Only when the entry itself holds
    // the default does the leaf become cleanable, and a second reset then changes nothing.
    n->Reset();
    EXPECT_TRUE(n->IsChanged());
    n->Stage();
    EXPECT_TRUE(n->Cleanable());
    n->Reset();
    EXPECT_FALSE(n->IsChanged());
}

TEST_F(DataNodes, AListWithoutStoredTextIsItsDefaultListAndAnUnreadableOneFallsBackToIt) {
    auto defaults = std::make_shared<std::vector<int>>(std::vector<int>{0, 0, 0});
    auto group = std::make_shared<DataGroup>(2);
    auto list = group->AddData(std::make_shared<ListData<int>>(1, defaults));
    auto none = group->AddData(std::make_shared<ListData<int>>(2));
    saver->Set("2.1", "[1,2");
    group->Load("", "main");
    EXPECT_EQ(list->GetValues(), defaults);
    EXPECT_NE(log.Errors().find("2.1"), std::string::npos);
    // The leaf works on the very list it was given as default, so adding to it grows defaults as
    // well, and the later reset still finds four items.
    list->Add(7);
    EXPECT_EQ(defaults->size(), 4u);
    list->Reset();
    EXPECT_EQ(list->Count(), 4);  // the default list holds the change: the stated contract
    EXPECT_EQ(none->Count(), 0);
    EXPECT_FALSE(none->Contain(5));
    // Without a stored or default list there is nothing to remove from, and that throws. The first
    // Add creates the list.
    EXPECT_THROW(none->Remove(5), std::logic_error);
    none->Add(5);
    group->Stage();
    EXPECT_EQ(*saver->Get(0), "[0,0,0,7]");
    EXPECT_EQ(*saver->Get(1), "[5]");
    // Removing a value that is not in the list does not throw, yet still marks the leaf as
    // changed.
    none->Remove(9);
    EXPECT_TRUE(none->IsChanged());
    // Four items have indices 0 to 3, so index 4 is the first one out of range.
    EXPECT_THROW(list->Item(4, 1), std::out_of_range);
}

TEST_F(DataNodes, AnUnreadableListOrRecordIsKeptAsideBeforeItsDefaultIsSaved) {
    saver->Set("2.1", "[1,2");
    saver->Set("2.2", R"J({"title":)J");
    auto group = std::make_shared<DataGroup>(2);
    auto list = group->AddData(std::make_shared<ListData<int>>(1, std::vector<int>{0}));
    auto record = group->AddData(std::make_shared<ObjectData<Banner>>(2));
    group->Load("", "main");
    list->Add(7);
    record->Value(std::make_shared<Banner>());
    // Staging replaces both damaged texts under their own keys. The originals must by then be
    // copied to names made of the saver, the key and "unreadable", or they would be lost.
    group->Stage();
    saver->Save(true);
    Restart();
    EXPECT_EQ(Stored("main.2.1.unreadable"), "[1,2");
    EXPECT_EQ(Stored("main.2.2.unreadable"), R"J({"title":)J");
    EXPECT_NE(Stored("main").find(R"J({"k":"2.1","v":"[0,7]"})J"), std::string::npos);
    EXPECT_NE(log.Errors().find("kept under \"main.2.1.unreadable\""), std::string::npos);
}

TEST_F(DataNodes, ARecordLeafWritesOnceMoreAfterLoadThenOnlyOnChange) {
    saver->Set("6.0", R"J({"title":"south","weight":1})J");
    auto group = std::make_shared<DataGroup>(6);
    auto banner = group->AddData(std::make_shared<ObjectData<Banner>>(0));
    auto empty = group->AddData(std::make_shared<ObjectData<Banner>>(1));
    group->Load("", "main");
    EXPECT_EQ(banner->Value()->title, "south");
    // Nothing was assigned since the load, yet the first Stage writes; the second finds no change.
    // The leaf without an entry has no record and writes nothing.
    EXPECT_TRUE(banner->Stage());
    EXPECT_FALSE(banner->Stage());
    EXPECT_FALSE(empty->Stage());
    empty->Value(nullptr);
    EXPECT_FALSE(empty->IsChanged());
    auto copy = ObjectData<Banner>::Clone(banner->Value());
    // Clone must give a separate object with equal fields, so that editing the copy leaves the
    // leaf's record alone.
    EXPECT_NE(copy, banner->Value());
    EXPECT_EQ(copy->title, "south");
}

TEST_F(DataNodes, ALargeNumberIsStoredAsItsMantissaAndPowerAndReadBack) {
    struct Case {
        BigNumberAlpha value;
        const char* stored;
    };
    // The number is a group whose child 0 holds the mantissa text and child 1 the remaining power
    // of ten: 1.5 with power 20 is stored as 1.5E+11 and 9, since 11 + 9 = 20. For 1234 the power
    // stays at its default 0, so it gets no entry.
    const Case cases[] = {
        {BigNumberAlpha(1234), R"([{"k":"4.1.0","v":"1234"}])"},
        {BigNumberAlpha(1.5f, 20), R"([{"k":"4.1.0","v":"1.5E+11"},{"k":"4.1.1","v":"9"}])"},
        {BigNumberAlpha(-2.5f, "AA"), R"([{"k":"4.1.0","v":"-2.5E+11"},{"k":"4.1.1","v":"4"}])"},
    };
    for (const Case& c : cases) {
        saver->RemoveAll();
        auto group = std::make_shared<DataGroup>(4);
        auto number = group->AddData(std::make_shared<BigNumberData>(1, BigNumberAlpha(0)));
        group->Load("", "main");
        number->Value(c.value);
        group->Stage();
        saver->Save(true);
        EXPECT_EQ(Stored("main"), c.stored);

        auto reread = std::make_shared<DataGroup>(4);
        auto back = reread->AddData(std::make_shared<BigNumberData>(1));
        reread->Load("", "main");
        // Seven significant digits are stored: the eighth may differ.
        BigNumberAlpha ratio = back->Value() / c.value;
        // The quotient is itself a mantissa and a power, so both are combined before comparing
        // with 1. Comparing mantissas alone could fail for equal numbers scaled differently.
        EXPECT_NEAR(ratio.readableValue * std::pow(10.0, ratio.pow), 1.0, 1e-6) << c.stored;
    }
    // Without an entry the default number comes back.
    saver->RemoveAll();
    auto fresh = std::make_shared<DataGroup>(4);
    auto withDefault = fresh->AddData(std::make_shared<BigNumberData>(1, BigNumberAlpha(7.0f, 30)));
    fresh->Load("", "main");
    EXPECT_EQ(withDefault->Value().CompareTo(BigNumberAlpha(7.0f, 30)), 0);
}

}  // namespace
}  // namespace harrow
