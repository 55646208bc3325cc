// Every id that a screen shows with a picture (currencies, equipment, offers, chests, talent groups, perk groups,
// maps and the run's abilities) finds a picture file, and no two of them show the same one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/battle/world/world_info_gameplay.h"
#include "game/meta/builtin_data.h"
#include "game/meta/definitions.h"
#include "game/meta/general_assets.h"
#include "game/meta/meta_ids.h"
#include "tests/game/battle/battle_picture_fixture.h"

namespace harrow {
namespace {

class IconContent : public BattlePictureFixture {
protected:
    void SetUp() override {
        BattlePictureFixture::SetUp();
        BuiltinData::ResetInstance();
        GeneralAssets::ResetInstance();
    }
    void TearDown() override {
        BuiltinData::ResetInstance();
        GeneralAssets::ResetInstance();
        BattlePictureFixture::TearDown();
    }

    // Records what `who` shows; a missing picture or one already shown by another id is a failure naming both.
    void Shows(const std::string& who, const Sprite* icon) {
        if (!icon) {
            ADD_FAILURE() << who << " has no picture";
            return;
        }
        std::string path = Resources::PathOf(icon);
        auto [it, fresh] = owners_.emplace(path, who);
        if (!fresh) ADD_FAILURE() << who << " shows " << path << ", already shown by " << it->second;
    }

    std::map<std::string, std::string> owners_;
};

TEST_F(IconContent, EveryShownIdHasAPictureOfItsOwn) {
    BuiltinData& data = BuiltinData::Instance();
    GeneralAssets& assets = GeneralAssets::Instance();
    // Money is shown as a price text, never as a picture.
    for (int id : {IDs::CURRENCY_GOLD, IDs::CURRENCY_GEM, IDs::CURRENCY_STAMINA, 5, 6, 7, 8})
        Shows("currency " + std::to_string(id), assets.currencyIcons.GetAsset(id - 1).TryGet());
    for (const EquipmentDefinition& row : data.equipments)
        Shows("equipment " + std::to_string(row.id) + " " + row.name, row.GetIcon().TryGet());
    Shows("a random equipment piece", assets.equipmentIcons.defaultAsset.TryGet());
    for (const ShopItemDefinition& row : data.shopItems)
        Shows("offer " + std::to_string(row.id) + " " + row.name, row.Icon().TryGet());
    for (const ChestDefinition& row : data.chests)
        Shows("chest " + std::to_string(row.id) + " " + row.name, row.Icon().TryGet());
    for (const TalentGroupDefinition& row : data.talentGroups)
        Shows("talent group " + row.name, assets.talentIcons.GetAsset(row.group - 1).TryGet());
    std::set<int> perkGroups;
    for (const WeaponPerkDefinition& row : data.weaponPerks) perkGroups.insert(row.group);
    for (int group : perkGroups)
        Shows("perk group " + std::to_string(group), assets.perkGroupIcons.GetAsset(group - 1).TryGet());
    for (const MapDefinition& row : data.maps)
        Shows("map " + std::to_string(row.id), assets.mapIcons.GetAsset(row.id - 1).TryGet());

    WorldInfoGameplay tables;
    tables.Init();
    GPAssetsCollection* battle = GPAssetsCollection::instance();
    ASSERT_TRUE(battle);
    int abilities = 0;
    for (int id = 1; const AbilitiesSkillDefinition* row = tables.GetAbilitySkill(id); ++id, ++abilities)
        Shows("ability " + std::to_string(id) + " " + row->name, battle->GetIconAbilitiesSkill(id));
    EXPECT_EQ(abilities, 15);
}

}  // namespace
}  // namespace harrow
