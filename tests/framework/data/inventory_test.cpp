/*
 * Tests how an inventory list hands out ids, refuses clashing ones, sorts and reports changes. The
 * fixture gives each test an empty bag loaded on the "main" saver; a test inserts Gear and reads
 * the resulting order back through Ids(). Id 0 on a new item asks for an automatic id, any other
 * number is explicit. Expectations build on the state left by earlier lines of the same test, so
 * the order of the calls matters.
 */
#include <memory>
#include <vector>

#include "tests/framework/data/example_tree.h"
#include "tests/framework/data/save_fixture.h"

namespace harrow {
namespace {

class Inventory : public SaveTest {
protected:
    void SetUp() override {
        // The base set-up empties the saver registry, so "main" can only be created after it, and
        // before the bag names that saver in Load.
        SaveTest::SetUp();
        DataSaverContainer::CreateSaver("main");
        bag->Load("", "main");
    }
    static std::shared_ptr<Gear> Item(int id = 0, int level = 0) {
        auto g = std::make_shared<Gear>();
        g->id = id;
        g->l = level;
        return g;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (int i = 0; i < bag->Count(); i++) ids.push_back(bag->Item(i)->Id());
        return ids;
    }
    std::shared_ptr<InventoryData<Gear>> bag = std::make_shared<InventoryData<Gear>>(1);
};

TEST_F(Inventory, IdsComeFromTheCounterOrTheNewestFreedId) {
    auto a = Item(), b = Item(), c = Item(), d = Item();
    bag->Insert(a);
    bag->Insert(b);
    bag->Delete(a);
    bag->Insert(c);
    // Giving freed id 1 to c still moved the counter from 2 to 3, so d gets 4.
    bag->Insert(d);
    bag->Insert(Item(10));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 4, 10}));
    EXPECT_EQ(bag->LastItemId(), 10);
    EXPECT_TRUE(bag->Buzzed(1));
    EXPECT_FALSE(bag->Buzzed(10));
    bag->RemoveBuzzId(1);
    EXPECT_TRUE(bag->Buzzed(1));  // 1 was buzzed twice: once for a, once for c
    EXPECT_EQ(bag->GetItemById(0), nullptr);
    EXPECT_EQ(bag->GetItemById(4), d);
    EXPECT_FALSE(bag->Delete(77));
    EXPECT_EQ(log.Errors(), "Could not delete item, because Id is not found!\n");
}

TEST_F(Inventory, AHeldIdIsNeverHandedOutAgain) {
    bag->Insert(Item());   // 1
    bag->Insert(Item());   // 2
    bag->Delete(2);        // freed: [2]
    bag->Insert(Item(2));  // held again by an explicit insert
    auto next = Item();
    ASSERT_TRUE(bag->Insert(next));
    EXPECT_EQ(next->Id(), 4);  // freed 2 is held, so it is skipped; each try still advances the counter
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 4}));
}

TEST_F(Inventory, ABatchIsRefusedWholeForAnyRepeatedId) {
    bag->Insert(Item(5));
    // The clash is with held id 5, within the batch, or behind an item that still needs an id.
    // Count() stays 1, so no part of a refused batch gets in.
    const std::vector<std::vector<int>> refused = {{0, 5}, {7, 7}, {0, 8, 8}};
    for (const auto& ids : refused) {
        std::vector<std::shared_ptr<Gear>> batch;
        for (int id : ids) batch.push_back(Item(id));
        log.entries.clear();
        EXPECT_FALSE(bag->Insert(batch));
        EXPECT_EQ(log.Errors(), "Id of inventory item must be unique!\n");
        EXPECT_EQ(bag->Count(), 1);
    }
    auto first = Item(), second = Item();
    ASSERT_TRUE(bag->Insert({first, Item(7), second}));
    EXPECT_NE(first->Id(), 7);  // 7 belongs to the batch already
    EXPECT_NE(second->Id(), 7);
    EXPECT_NE(first->Id(), second->Id());
    EXPECT_EQ(bag->Count(), 4);
    auto same = Item();
    EXPECT_FALSE(bag->Insert({same, same}));
}

TEST_F(Inventory, ExchangeSortOrdersByTheChosenKey) {
    // Levels run against ids: id 3 has level 1 and id 1 has level 3, so ascending level gives 3,
    // 2, 1.
    for (int id : {3, 1, 2}) bag->Insert(Item(id, 4 - id));
    bag->SortyById();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
    bag->SortyById(true);
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
    bag->SortByLevel();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
    // This call takes up the pending changes. A direct write to an item's field then goes
    // unnoticed until InternalChange() marks the list.
    bag->Stage();
    bag->Item(0)->l = 9;
    EXPECT_FALSE(bag->Stage());
    bag->InternalChange();
    EXPECT_TRUE(bag->Stage());
}

}  // namespace
}  // namespace harrow
