// The door popup's rows work on the door's own lists: a stage row takes only positive ids, a condition row finds
// its very condition in the open list first and then in the close list.
#include <gtest/gtest.h>

#include "game/config/info/info_stage.h"
#include "tools/editor/screens/stage/door_popups.h"

namespace harrow {
namespace {

TEST(DoorRows, AStageRowTakesOnlyAPositiveWholeNumber) {
    struct Case {
        const char* text;
        int kept;
    };
    for (const Case c :
         {Case{"205", 205}, Case{"0", 101}, Case{"-3", 101}, Case{"x", 101}, Case{"", 101}, Case{"2.5", 101}}) {
        std::vector<int> stages = {7, 101};
        ItemDoorStageMoveTo row;
        row.SetInfo(101, 1, stages);
        row.TypeStage(c.text);
        EXPECT_EQ(row.idStage, c.kept) << c.text;
        EXPECT_EQ(stages, (std::vector<int>{7, c.kept})) << c.text;
    }
}

TEST(DoorRows, AConditionRowDeletesItsOwnConditionFromWhicheverListHoldsIt) {
    auto door = std::make_shared<InfoDoor>();
    auto open = std::make_shared<DKTriggerWave>();
    auto close = std::make_shared<DKTriggerWave>();
    auto twin = std::make_shared<DKTriggerWave>(*close);
    door->dkOpen = {open};
    door->dkClose = {twin, close};

    ItemDKDoorUITool row;
    row.SetInfo(close, door);
    row.Delete();
    EXPECT_EQ(door->dkClose, (std::vector<std::shared_ptr<DKTriggerWave>>{twin}));
    EXPECT_EQ(door->dkOpen.size(), 1u);

    row.SetInfo(open, door);
    row.Delete();
    EXPECT_TRUE(door->dkOpen.empty());
    row.Delete();  // held by neither list now
    EXPECT_EQ(door->dkClose.size(), 1u);
}

}  // namespace
}  // namespace harrow
