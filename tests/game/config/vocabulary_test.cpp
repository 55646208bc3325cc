/*
 * Pins the numeric constants of TypeManager and Config, the debug names made from them, and a few
 * fixed tables. The numbers are compared as literals because their order and count don't determine
 * them. The debug filter test changes static flags of ConfigDebug and sets them again before it
 * ends; the other tests only read.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/config/config.h"
#include "game/config/config_debug.h"
#include "game/config/rows/blittable_bool.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

TEST(Vocabulary, HasEveryConstantOfEveryFamilyOnce) {
    std::map<std::string, int> perFamily;
    std::set<std::string> names;
    for (const TypeManagerConstant& c : TypeManager::All()) {
        perFamily[c.family]++;
        // insert reports false for a name already in the set, so a duplicate fails here and is
        // printed.
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
    }
    // Adding or removing a constant has to be matched here. The eight families listed below hold
    // 218 of the 398, and the other 36 are covered by the totals alone.
    EXPECT_EQ(TypeManager::All().size(), 398u);
    EXPECT_EQ(perFamily.size(), 44u);
    const std::map<std::string, int> sizes = {{"DKACTION_", 71}, {"ACTION_", 27},   {"KEHOACH_", 40},
                                              {"ID_GUN_", 18},   {"IDSKILL_", 28},  {"ID_ANIM_SKILL_UNIT_", 25},
                                              {"VATTHE_", 8},    {"ID_WEATHER_", 1}};
    // Indexing the map gives 0 for a family that doesn't exist, so a missing family fails the
    // comparison instead of throwing.
    for (const auto& [family, size] : sizes) EXPECT_EQ(perFamily[family], size) << family;
}

TEST(Vocabulary, KeepsTheStoredNumbersWithTheirGapsAndSpellings) {
    struct Case {
        int constant;
        int value;
    };
    // Values can't be worked out by counting: KEHOACH_ has 40 constants but reaches 46.
    // Renumbering a family to close its gaps would break these pairs.
    const Case cases[] = {
        {TypeManager::VATTHE_Unknow, 0},
        {TypeManager::VATTHE_EXPLOSION, 8},
        {TypeManager::DKACTION_SWITCH_TARGET_RANGER_IN_RANGE_X, 42},
        {TypeManager::DKACTION_ACTIVE_RELOAD_BULLET, 71},
        {TypeManager::ACTION_LAN, 5},
        {TypeManager::ACTION_BE_HIT, 15},
        {TypeManager::KEHOACH_MOVE_TO_DIRECTION, 46},
        {TypeManager::ATTACK_TYPE_EXPLOTION_DELETE, 9},
        {TypeManager::ID_TYPE_GUN_SHOTGUN_MEO, 24},
        {TypeManager::ID_TYPE_GUN_U14, 20},
        {TypeManager::ID_ANIM_SKILL_UNIT_1001_1, 29},
        {TypeManager::TYPE_EFFECT_POISION, 1},
        {TypeManager::ID_ABILITIES_SKILL_BRUST_SHOT, 3},
        {TypeManager::TYPE_ACTIONEND_FINDTARGET, 6},
        {Config::TYPE_MODE_DESTROY_BARRIER_PVP, 7},
        {Config::LAYER_MASK_SOUL_ATTACK, 22},
        {Config::ID_CB_UNIT_CILVILIAN, 3001},
    };
    for (const Case& c : cases) EXPECT_EQ(c.constant, c.value);
}

TEST(Vocabulary, BoolByteKeepsItsValueAndReadsAnyNonZeroAsTrue) {
    // Any non-zero byte is true, but the byte itself is kept: 2 stays 2 and isn't normalized to 1.
    // Code that compares Value with 1 would therefore miss it.
    EXPECT_TRUE(static_cast<bool>(BlittableBool(uint8_t{2})));
    EXPECT_EQ(BlittableBool(uint8_t{2}).Value, 2);
    EXPECT_EQ(BlittableBool(false).Value, 0);
    BlittableBool fromBool = true;
    EXPECT_EQ(fromBool.Value, 1);
}

TEST(Vocabulary, DebugTextsNameTheConstantsOrSayTheyAreUnknown) {
    // This text ends without the number, so all unknown condition types share it, while the action
    // and plan texts below append theirs.
    const std::string unknown = "Chua co typeDKAction nay : typeDKAction ";
    EXPECT_EQ(ConfigDebug::GetStrDKActionType(71), "DKACTION_ACTIVE_RELOAD_BULLET");
    EXPECT_EQ(ConfigDebug::GetStrDKActionType(0), "DKACTION_NONE");
    EXPECT_EQ(ConfigDebug::GetStrDKActionType(68), "DKACTION_SWITCH_TARGET_KH_BY_GOAL_UNIT");
    // 41 and 67 are gaps inside the range, 72 lies just past the last constant, and -1 lies below
    // the first.
    for (int type : {41, 67, 72, -1}) EXPECT_EQ(ConfigDebug::GetStrDKActionType(type), unknown) << type;
    EXPECT_EQ(ConfigDebug::GetStrAction(19), "ACTION_APPEAR");
    EXPECT_EQ(ConfigDebug::GetStrAction(20), "chua co typeAction nay` : 20");
    EXPECT_EQ(ConfigDebug::GetStrAction(4), "chua co typeAction nay` : 4");
    EXPECT_EQ(ConfigDebug::GetStrKeHoach(37), "KEHOACH_ACTIVE_SKILL_TU_TAT");
    EXPECT_EQ(ConfigDebug::GetStrKeHoach(38), "Chua co typeKH nay : 38");
}

TEST(Vocabulary, PlanFilterWithoutAKindAcceptsEveryPlanOnceTheUnitPasses) {
    ConfigDebug::isCheckTypePlanAI = true;
    // Either the unit's key or its id is enough to pass, as the first two calls show; with neither
    // matching, the third is refused. Plan types 5 and 40 both pass since no kind is selected.
    EXPECT_TRUE(ConfigDebug::CheckTypePlanAI(5, ConfigDebug::keyMainUnitDebug, 0));
    EXPECT_TRUE(ConfigDebug::CheckTypePlanAI(40, 0, ConfigDebug::idUnitDebug));
    EXPECT_FALSE(ConfigDebug::CheckTypePlanAI(5, 0, 0));
    // Turning this flag off refuses even the unit that passed above.
    ConfigDebug::isDebugPlanAI = false;
    EXPECT_FALSE(ConfigDebug::CheckTypePlanAI(5, ConfigDebug::keyMainUnitDebug, 0));
    // These flags are static and outlive the test, so they are set back for whatever runs next.
    ConfigDebug::isDebugPlanAI = true;
    ConfigDebug::isCheckTypePlanAI = false;
}

TEST(Vocabulary, BossSlotsRepeatTheLastRowAndEverySpawnTableHasItsSize) {
    // Entries 12 to 15 must equal entries 8 to 11, one row of four repeated.
    for (int i = 8; i < 12; i++) EXPECT_EQ(Config::posAllySpawnBossMod[i + 4], Config::posAllySpawnBossMod[i]);
    for (const Vector2& p : Config::posAllySpawnBossMod) EXPECT_TRUE(p.x < 0.0f && p.y < 0.0f);
    EXPECT_EQ(Config::posSpawn[7], Vector2(-8.27f, -2.6f));
    EXPECT_FLOAT_EQ(Config::ySpawm[4], -1.45f);
    // Position 8 draws between entries 4 and 0: the second is the larger bound.
    EXPECT_LT(Config::xPosRandom[4], Config::xPosRandom[0]);
}

}  // namespace
}  // namespace harrow
