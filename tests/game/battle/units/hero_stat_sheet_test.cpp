// What a fight takes from the meta-game's stats: the hero's sheet. Which mods it reads is found from the code
// itself, and every mod that gear, a perk or a talent gives must be one of them, or the screens would promise a
// number that changes nothing in a fight.
#include <set>
#include <string>

#include "engine/core/text/text.h"
#include "game/units/stats/set_info_into_unit.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// Far past the last mod id of the tables, so that a mod added later is probed too.
constexpr int kLastProbedMod = 199;

class HeroStatSheetTest : public MetaTest {
protected:
    // The hero's stats as the game builds them: the hero row, then the probed mod as a talent would give it, then
    // the weapon's mods with the equipment bonus reached so far.
    TotalStats HeroWith(int weaponRow, const Mod* probe) {
        const HeroDefinition& hero = BuiltinData::Instance().GetHero(1);
        TotalStats stats;
        stats.AddMods({Mod(IDs::MOD_ATK, static_cast<float>(hero.atk)),
                       Mod(IDs::MOD_MAXIMUM_HP, static_cast<float>(hero.hp)),
                       Mod(IDs::MOD_MOVE_SPEED, static_cast<float>(hero.moveSpeed))});
        if (probe) stats.AddMods({*probe});
        auto weapon = data->EquipmentsGroup().CreateNewEquipmentItem(weaponRow, 1, 1);
        stats.AddMods(weapon->GetMods(0, 0, stats.baseEquipmentModInc));
        return stats;
    }
    // Every mod id that the stats' own table gives a field, and that changes the sheet of a hero holding one of the
    // weapons; and the coin a minute that the offline earnings read (their own tests hold that reading).
    std::set<int> ModsTheGameReads() {
        std::set<int> read = {IDs::MOD_COIN_OFFLINE};
        std::vector<int> ids;
        for (int id = 1; id <= kLastProbedMod; id++) ids.push_back(id);
        ids.push_back(TotalStats::MOD_ATK_MULTIPLIER_FROM_WEAPON);
        for (int id : ids) {
            Mod probe(id, std::vector<float>{50.0f, 50.0f, 50.0f});
            TotalStats fields;
            if (!fields.AddMod(probe, false, false)) continue;
            for (int weapon : {IDs::WP_REVOLVER, IDs::WP_ASS_RIFLE, IDs::WP_SHOTGUN}) {
                if (SetInfoIntoUnit::SheetOf(HeroWith(weapon, &probe), weapon) !=
                    SetInfoIntoUnit::SheetOf(HeroWith(weapon, nullptr), weapon))
                    read.insert(id);
            }
        }
        return read;
    }
    void SetUp() override {
        MetaTest::SetUp();
        data = &Start();
    }
    GameData* data = nullptr;
};

TEST_F(HeroStatSheetTest, GearPerksAndTalentsGiveOnlyWhatTheGameReads) {
    const std::set<int> read = ModsTheGameReads();
    // The sheet itself: health, attack and the gun's numbers are read.
    for (int id : {IDs::MOD_MAXIMUM_HP, IDs::MOD_ATK, IDs::MOD_MAGAZINE, IDs::MOD_PELLET, IDs::MOD_FIRE_RATE})
        EXPECT_TRUE(read.count(id)) << "mod " << id;
    BuiltinData& tables = BuiltinData::Instance();
    auto check = [&](int mod, const std::string& file, size_t row) {
        EXPECT_TRUE(read.count(mod)) << file << " row " << row + 1 << ": mod " << mod
                                     << " is shown but nothing reads it";
    };
    for (size_t i = 0; i < tables.equipments.size(); i++) {
        check(tables.equipments[i].baseMod, "Data/Equipments", i);
        for (const AttributeParse& a : tables.equipments[i].Attributes) check(a.id, "Data/Equipments", i);
    }
    for (size_t i = 0; i < tables.weaponPerks.size(); i++)
        for (const AttributeParse& a : tables.weaponPerks[i].Attributes) check(a.id, "Data/WeaponPerks", i);
    for (size_t i = 0; i < tables.talents.size(); i++) check(tables.talents[i].mod, "Data/Talents", i);
}

// The mods as the tables give them, each on every weapon it can go with (as a talent would add it, before the
// weapon's own mods): each changes what the fight reads. The fight reads luck only as whole points of crit
// chance, so a mod that moves luck by less than a point promises a crit chance the hero never gets.
TEST_F(HeroStatSheetTest, EveryModAsShippedChangesWhatTheFightReads) {
    auto reading = [](HeroStatSheet sheet) {
        sheet.luck /= 4;
        return sheet;
    };
    BuiltinData& tables = BuiltinData::Instance();
    auto probe = [&](const Mod& mod, int weapon, const std::string& where) {
        // Read by the offline earnings, not by the fight; and a share of the other items' base stats, felt across a
        // whole outfit rather than on a bare weapon.
        if (mod.id == IDs::MOD_COIN_OFFLINE || mod.id == IDs::MOD_EQUIPMENT_STATS_INC) return;
        EXPECT_NE(reading(SetInfoIntoUnit::SheetOf(HeroWith(weapon, &mod), weapon)),
                  reading(SetInfoIntoUnit::SheetOf(HeroWith(weapon, nullptr), weapon)))
            << where << ": mod " << mod.id << " of " << mod.value() << " changes nothing in a fight with weapon "
            << weapon;
    };
    for (int weapon : {IDs::WP_REVOLVER, IDs::WP_ASS_RIFLE, IDs::WP_SHOTGUN}) {
        const EquipmentDefinition& gun = tables.equipments.at(static_cast<size_t>(weapon - 1));
        for (size_t i = 0; i < tables.equipments.size(); i++) {
            const EquipmentDefinition& row = tables.equipments[i];
            const bool own = static_cast<int>(i) + 1 == weapon;
            if (row.slot == IDs::EQ_SLOT_WEAPON && !own) continue;
            for (const AttributeParse& a : row.Attributes) {
                // A weapon's first-rarity mods are the gun itself; what it unlocks later is a bonus on it.
                if (own && a.unlock <= 1) continue;
                probe(Mod(a.id, a.value), weapon, Format("Data/Equipments row {0}", i + 1));
            }
        }
        for (size_t i = 0; i < tables.weaponPerks.size(); i++) {
            const WeaponPerkDefinition& perk = tables.weaponPerks[i];
            if (perk.weaponType != 0 && perk.weaponType != gun.type) continue;
            for (const Mod& mod : perk.GetMods()) probe(mod, weapon, Format("Data/WeaponPerks row {0}", i + 1));
        }
        for (const auto& [group, levels] : tables.GetTalents())
            if (!levels.empty())
                probe(Mod(levels.front()->mod, static_cast<float>(levels.front()->value)), weapon,
                      Format("Data/Talents group {0}, level 1", group));
    }
}

// The gun numbers the equipment screens show (the stats' totals) are the ones the fight is given, with each
// percent mod the tables use: a faster reload shows a shorter time, a small magazine increase a round more.
TEST_F(HeroStatSheetTest, TheScreensShowTheGunTheFightUses) {
    const std::vector<Mod> probes = {Mod(IDs::MOD_ATTACK_RANGE_INC, 20.0f), Mod(IDs::MOD_FIRE_RATE_INC, 20.0f),
                                     Mod(IDs::MOD_MAGAZINE_INC, 5.0f),      Mod(IDs::MOD_MAGAZINE_INC, 50.0f),
                                     Mod(IDs::MOD_RELOAD_TIME_INC, 15.0f),  Mod(IDs::MOD_PELLET_INC, 40.0f)};
    for (int weapon : {IDs::WP_REVOLVER, IDs::WP_ASS_RIFLE, IDs::WP_SHOTGUN}) {
        for (const Mod& probe : probes) {
            TotalStats shown = HeroWith(weapon, &probe);
            HeroStatSheet fight = SetInfoIntoUnit::SheetOf(shown, weapon);
            std::string what = Format("weapon {0}, mod {1}", weapon, probe.id);
            EXPECT_FLOAT_EQ(fight.range, shown.AttackRangeTotal()) << what;
            EXPECT_FLOAT_EQ(1.0f / fight.attackDelay, shown.FireRateTotal()) << what;
            EXPECT_EQ(fight.clip, shown.MagazineTotal()) << what;
            EXPECT_FLOAT_EQ(fight.reloadTime, shown.ReloadTimeTotal()) << what;
            EXPECT_EQ(fight.pellets, shown.PeleetTotal()) << what;
        }
        TotalStats plain = HeroWith(weapon, nullptr);
        Mod faster(IDs::MOD_RELOAD_TIME_INC, 15.0f);
        EXPECT_LT(HeroWith(weapon, &faster).ReloadTimeTotal(), plain.ReloadTimeTotal()) << "weapon " << weapon;
    }
}

// The weapons trade hit size, rate, magazine and reload, but at one power none deals much more than another over
// a magazine and its reload: which weapon a chest gave must not decide how long a fight lasts.
TEST_F(HeroStatSheetTest, WeaponsOfOnePowerDealLikeDamage) {
    std::vector<std::pair<int, float>> dealt;
    for (int weapon : {IDs::WP_REVOLVER, IDs::WP_ASS_RIFLE, IDs::WP_SHOTGUN}) {
        HeroStatSheet h = SetInfoIntoUnit::SheetOf(HeroWith(weapon, nullptr), weapon);
        float crit = 1.0f + static_cast<float>(h.luck) / 400.0f * (h.critDmg - 1.0f);
        float cycle = static_cast<float>(h.clip) * h.attackDelay + h.reloadTime;
        dealt.emplace_back(weapon, static_cast<float>(h.atk * h.pellets * h.clip) / cycle * crit);
    }
    for (const auto& [a, da] : dealt)
        for (const auto& [b, db] : dealt)
            EXPECT_LE(da, 1.2f * db) << "weapon " << a << " deals " << da << " a second, weapon " << b << " " << db;
}

}  // namespace
}  // namespace harrow
