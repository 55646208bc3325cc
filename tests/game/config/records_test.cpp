/*
 * Checks the lookup rules of the config record tables and the loading of one table from disk. A
 * lookup by id takes the first matching row and answers a missing id with a zeroed record instead
 * of an error. Most tests fill a table in memory, while the last writes a JSON asset into a
 * temporary folder and points the resource root there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/storage/files.h"
#include "game/config/config_assets.h"
#include "game/config/info/info_attack_unit.h"
#include "game/config/info/info_gun.h"
#include "game/config/rows/stage_definition_rows.h"
#include "game/config/rows/unit_definition_rows.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

InfoGun Gun(int id, int clipSize) {
    InfoGun gun;
    gun.id = id;
    gun.clipSize = clipSize;
    return gun;
}

TEST(Records, GunLookupCopiesTheFirstRowOrGivesZeros) {
    AllInfoGuns table;
    // Id 18 occurs twice; the clip size tells which row was found, 6 for the first and 99 for the
    // last.
    table.arrInfoGuns = {Gun(18, 6), Gun(19, 30), Gun(18, 99)};
    InfoGun revolver = table.GetInfo(18);
    EXPECT_EQ(revolver.clipSize, 6);
    // The result is a copy, so writing to it must leave the row in the table at 0.
    revolver.indexBullet = 5;
    EXPECT_EQ(table.arrInfoGuns[0].indexBullet, 0);
    // An unknown id can only be told from a real row by its zeroed fields, such as id 0.
    InfoGun none = table.GetInfo(404);
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.clipSize, 0);
}

TEST(Records, AnAttackBuiltFromTheZeroAttackHasNoFactors) {
    InfoAttackUnitData data(InfoAttackUnit::defauntData(), Vector3{1, 2, 3}, 0.5f, Vector2{1, 0}, 1, 2, 3, 4, 5);
    EXPECT_EQ(data.posStart, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(data.atkToBossUnit, 5.0f);
    InfoAttackUnitData zero = InfoAttackUnitData::defauntData();
    for (float f : {zero.rateDamBonus, zero.atkToMeleeUnit, zero.atkToRangedUnit, zero.atkToFlyUnit,
                    zero.atkToNomralUnit, zero.atkToBossUnit, zero.baseData.damAttack}) {
        EXPECT_EQ(f, 0.0f);
    }
}

TEST(Records, DepthTableLooksUpTheFirstEntry) {
    AllMoreInfoVT table;
    table.arrInfoVT = {{3, 1.5f}, {4, 2.0f}, {3, 9.0f}};
    EXPECT_FLOAT_EQ(table.GetMoreInfo(3).zVatThe, 1.5f);
    EXPECT_EQ(table.GetMoreInfo(7).id, 0);
    // The map follows the same rule as the direct lookup: ids 3, 4, 3 make two keys, and key 3
    // keeps 1.5 and not the later 9.0.
    EXPECT_FLOAT_EQ(table.GetDicMoreInfo().at(3).zVatThe, 1.5f);
    EXPECT_EQ(table.GetDicMoreInfo().size(), 2u);
}

TEST(Records, DesignerRowsSortById) {
    std::vector<InfoWaveDefinition> rows(3);
    rows[0].id = 5;
    rows[1].id = 1;
    rows[2].id = 3;
    // CompareTo gives a three-way result, and std::sort needs a strict less-than, hence the test
    // for a negative value. Ids 5, 1, 3 end as 1, 3, 5.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    EXPECT_EQ(rows[0].ID(), 1);
    EXPECT_EQ(rows[2].ID(), 5);
    EXPECT_EQ(rows[0].CompareTo(rows[0]), 0);
    InfoUnitDefinition a, b;
    a.id = 2;
    b.id = 9;
    EXPECT_EQ(a.CompareTo(b), -1);
    EXPECT_EQ(b.CompareTo(a), 1);
}

TEST(Records, TheGunTableLoadsAsADataAssetByItsPath) {
    TempFolder temp;
    // The root is shared by the whole test program, so it is kept here and put back below; later
    // tests would otherwise look in this temporary folder.
    std::filesystem::path oldRoot = Resources::Root();
    MakeFolders(temp / "Datas/DataInfoGuns");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the load.
    std::ofstream(temp / "Datas/DataInfoGuns/InfoGuns.asset.json")
        << R"({"allInfoGun":{"arrInfoGuns":[{"id":18,"typeGun":5,"clipSize":6,"accuracy":0.1}]}})";
    Resources::SetRoot(temp.Path());
    RegisterConfigTypes();
    // The path is relative to the root and leaves out the .asset.json ending of the file written
    // above.
    Ref<SetInfoGunScriptable> asset = Resources::Load<SetInfoGunScriptable>("Datas/DataInfoGuns/InfoGuns");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->allInfoGun.GetInfo(18).typeGun, 5);
    EXPECT_FLOAT_EQ(asset->allInfoGun.GetInfo(18).accuracy, 0.1f);
    Resources::SetRoot(oldRoot);
    Resources::UnloadAll();
}

}  // namespace
}  // namespace harrow
