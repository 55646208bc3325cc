/*
 * Checks how an attribute's number is worked out from level, unlock level, growth and cap, how it
 * is rounded and described, and how collections find and sum attributes by id. The formula is
 * tested on the parsed form and on a BaseAttribute made from it, which must agree. Collections are
 * filled once from JSON and once in code.
 */
#include <gtest/gtest.h>

#include "engine/core/text/json.h"
#include "framework/data/attributes/attributes_collection.h"

namespace harrow {
namespace {

// One row of the growth table: the four settings, the level asked for and the exact value due. A
// max of 0 means no cap.
struct LevelCase {
    float value, increase;
    int unlock;
    float max;
    int level;
    float expected;
};

TEST(Attributes, ValueGrowsFromTheUnlockLevelAndTheCapLimitsOnlyTheGrowth) {
    // Growth counts levels past the unlock level, and an unlock of 0 acts like 1: level 5 gives 10
    // + 2 * 4 = 18. Below the unlock level the value is 0. With a cap of 5, level 9 would grow by
    // 16 but stops at 10 + 5 = 15. Negative growth is not capped: 5 - 3 = 2, although the cap is
    // 2.
    const LevelCase cases[] = {
        {10, 2, 0, 0, 0, 0},  {10, 2, 0, 0, 1, 10}, {10, 2, 0, 0, 5, 18}, {10, 2, 3, 0, 2, 0}, {10, 2, 3, 0, 3, 10},
        {10, 2, 3, 0, 4, 12}, {10, 2, 0, 5, 3, 14}, {10, 2, 0, 5, 9, 15}, {5, -1, 0, 2, 4, 2}, {10, 2, 1, 0, 2, 12},
    };
    for (const LevelCase& c : cases) {
        AttributeParse parse;
        parse.value = c.value, parse.increase = c.increase, parse.unlock = c.unlock, parse.max = c.max;
        EXPECT_EQ(parse.GetValue(c.level), c.expected) << c.value << "+" << c.increase << " L" << c.level;
        EXPECT_EQ(BaseAttribute(parse).GetValue(c.level), c.expected);
    }
}

TEST(Attributes, RoundingIndicesAndDescriptions) {
    AttributeParse half;
    half.value = 2.5f;
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The bool does not use that
    // rounding, since 0.99 would then be true.
    EXPECT_EQ(half.GetIntValue(), 2);
    half.value = 3.5f;
    EXPECT_EQ(half.GetIntValue(), 4);
    half.value = 0.99f;
    EXPECT_FALSE(half.GetBoolValue());

    AttributeParse picked;
    picked.values = {4, 7};
    EXPECT_EQ(picked.GetValue(1, 1), 7.0f);
    EXPECT_EQ(picked.GetValue(1, 5), 0.0f);  // an index past the table's array is ignored
    // A non-zero single value takes precedence over the indexed array, so index 1 no longer yields
    // 7.
    picked.value = 3;
    EXPECT_EQ(picked.GetValue(1, 1), 3.0f);

    AttributeParse grow;
    grow.value = 1.5f, grow.increase = 0.25f;
    // The bracket shows the growth from the first level to the second, and is left out when the
    // levels are equal or the growth is negative. BaseAttribute writes it without colour.
    EXPECT_EQ(grow.GetDescription(1, 2), "1.5 (<color=#299110>+0.25</color>)");
    EXPECT_EQ(grow.GetDescription(2, 2), "1.75");
    EXPECT_EQ(BaseAttribute(7, 1.5f, 0, 0.25f).GetDescription(1, 3), "1.5 (+0.5)");
    EXPECT_EQ(BaseAttribute(7, 1.5f, 0, -0.25f).GetDescription(1, 3), "1.5");
}

// The macro adds the base's fields to its own, so one JSON object fills both name and Attributes.
struct Perk : AttributesCollection<AttributeParse> {
    FIELDS_WITH_BASE(AttributesCollection<AttributeParse>, name)
    std::string name;
};

TEST(Attributes, ACollectionReadFromATableLooksUpAndSumsById) {
    Perk perk;
    ASSERT_TRUE(
        JsonRead(R"J({"name":"p","Attributes":[{"id":4,"value":1},{"id":4,"value":2},{"id":1,"value":2.5}]})J", perk));
    // Id 4 occurs twice: a lookup returns the first entry, while assembling adds both, 1 + 2 = 3.
    // For an absent id the fallback argument comes back.
    EXPECT_EQ(perk.GetAttValue(4), 1.0f);
    EXPECT_EQ(perk.GetAttValue(9, 3.0f), 3.0f);
    EXPECT_EQ(perk.GetAttValue(9, 2, 6.0f), 6.0f);
    EXPECT_EQ(perk.GetAttIntValue(1), 2);
    EXPECT_EQ(perk.AssembleAtts(1).at(4), 3.0f);
    EXPECT_EQ(perk.LogValues(), "Id:4, Value:1/Id:4, Value:2/Id:1, Value:2.5");
    EXPECT_EQ(AttributeParseExtenstion::GetValueOf(perk.Attributes, 1), 2.5f);
    EXPECT_EQ(AttributeParseExtenstion::Find(perk.Attributes, 8), nullptr);

    AttributesContainer<BaseAttribute> built;
    built.Add(std::make_shared<BaseAttribute>(4, 1.0f));
    built.Add({std::make_shared<BaseAttribute>(4, 2.0f)});
    EXPECT_EQ(built.AssembleAtts(1).at(4), 3.0f);
    EXPECT_EQ(built.GetAttByIndex(2), nullptr);
    EXPECT_EQ(built.GetAttValue(4), 1.0f);
}

}  // namespace
}  // namespace harrow
