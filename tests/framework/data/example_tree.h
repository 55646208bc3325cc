// The tree that the saved-game format is shown with, plus a group holding every other kind of node.
#pragma once

#include <memory>
#include <string>

#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/inventory_data.h"
#include "framework/data/nodes/list_data.h"
#include "framework/data/nodes/object_data.h"
#include "framework/data/nodes/value_data.h"

namespace harrow {

// A small record for object leaves; the listed fields are the ones that go into its JSON.
struct Banner {
    FIELDS(title, weight)
    std::string title;
    int weight = 0;
    // Tells equal from different only: it gives 1 whichever side is larger, so it cannot be used
    // for sorting.
    int CompareTo(const Banner& o) const { return title == o.title && weight == o.weight ? 0 : 1; }
};

struct Gear : InventoryItem {
    FIELDS_WITH_BASE(InventoryItem, slot)
    int slot = 0;
};

// Builds three separate top groups and keeps direct handles to their leaves, so tests can change a
// leaf without walking the tree. Load must run before values are staged.
struct ExampleTree {
    ExampleTree() {
        one = std::make_shared<DataGroup>(1);
        auto inner = one->AddData(std::make_shared<DataGroup>(1));
        auto innermost = inner->AddData(std::make_shared<DataGroup>(1));
        number = innermost->AddData(std::make_shared<IntegerData>(0, 0));
        flag = innermost->AddData(std::make_shared<BoolData>(1, false));
        big = one->AddData(std::make_shared<LongData>(2, 0));
        two = std::make_shared<DataGroup>(2);
        list = two->AddData(std::make_shared<ListData<int>>(1, std::vector<int>{0, 0, 0}));
        date = two->AddData(std::make_shared<DateTimeData>(2));
        three = std::make_shared<DataGroup>(3);
        ratio = three->AddData(std::make_shared<FloatData>(0, 1.5f));
        name = three->AddData(std::make_shared<StringData>(1, std::string("nobody")));
        banner = three->AddData(std::make_shared<ObjectData<Banner>>(2));
        gear = three->AddData(std::make_shared<InventoryData<Gear>>(3));
    }
    void Load(const std::string& saver) {
        // The empty parent path makes each group's own id the first part of its keys.
        for (auto& g : {one, two, three}) g->Load("", saver);
    }
    // The single | is needed: || would stop at the first group that reports a change and leave the
    // others unstaged.
    bool Stage() { return one->Stage() | two->Stage() | three->Stage(); }

    // The groups share ownership of the same nodes that the handles below point to, so a change
    // through a handle is seen when its group is staged.
    std::shared_ptr<DataGroup> one, two, three;
    std::shared_ptr<IntegerData> number;
    std::shared_ptr<BoolData> flag;
    std::shared_ptr<LongData> big;
    std::shared_ptr<ListData<int>> list;
    std::shared_ptr<DateTimeData> date;
    std::shared_ptr<FloatData> ratio;
    std::shared_ptr<StringData> name;
    std::shared_ptr<ObjectData<Banner>> banner;
    std::shared_ptr<InventoryData<Gear>> gear;
};

}  // namespace harrow
