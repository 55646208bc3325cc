// Which field of TotalStats each mod adds to: a float, a list of floats or a whole-number count.
#include <utility>
#include <vector>

#include "game/meta/meta_ids.h"
#include "game/meta/records/stats.h"

namespace harrow {
namespace {

// A mod's id and the field it adds to.
template <class T>
using FieldOf = std::pair<int, T TotalStats::*>;

// Walks the table from the top and returns the address of the matching field inside `stats`, so
// writing through the pointer changes that object. If an id stood in a table twice, the first row
// would win. N is deduced from the array, so a new row needs no count to be kept up to date.
template <class T, size_t N>
T* Find(TotalStats& stats, const FieldOf<T> (&fields)[N], int id) {
    for (const auto& [key, field] : fields) {
        // The table holds member pointers, which name a field but no object; `stats.*field` joins
        // the two. The MOD_ATK row, for example, yields the address of this object's atkBase.
        if (key == id) return &(stats.*field);
    }
    return nullptr;
}

}  // namespace

// Null is a normal answer here: Apply then goes on to the outlaw, list and count mods. As this
// table is asked first, an id listed here would hide a row for the same id in the other two.
float* TotalStats::ScalarField(int id) {
    // Built once, on the first call, and shared by all TotalStats objects. The last row's id,
    // 1000, is declared in TotalStats and not in IDs, so no other mod may use that number.
    static const FieldOf<float> kFields[] = {
        {IDs::MOD_MAXIMUM_HP, &TotalStats::maximumHPBase},
        {IDs::MOD_MAXIMUM_HP_INC, &TotalStats::maximumHPInc},
        {IDs::MOD_ATK, &TotalStats::atkBase},
        {IDs::MOD_ATK_INC, &TotalStats::atkInc},
        {IDs::MOD_CRITICAL_CHANCE, &TotalStats::critChanceBase},
        {IDs::MOD_CRITICAL_CHANCE_INC, &TotalStats::critChanceInc},
        {IDs::MOD_CRITICAL_ATK, &TotalStats::critMultiplierBase},
        {IDs::MOD_CRITICAL_ATK_INC, &TotalStats::critMultiplierInc},
        {IDs::MOD_MOVE_SPEED, &TotalStats::moveSpeedBase},
        {IDs::MOD_MOVE_SPEED_INC, &TotalStats::moveSpeedInc},
        {IDs::MOD_DODGE_CHANCE, &TotalStats::dogeChance},
        {IDs::MOD_ATTACK_SPEED, &TotalStats::attackSpeedBase},
        {IDs::MOD_ATTACK_SPEED_INC, &TotalStats::attackSpeedInc},
        {IDs::MOD_ATK_PLUS_TO_MELEE_UNITS, &TotalStats::atkPlusToMeleeUnit},
        {IDs::MOD_ATK_PLUS_TO_RANGED_UNITS, &TotalStats::atkPlusToRangedUnit},
        {IDs::MOD_ATK_PLUS_TO_FLYING_UNITS, &TotalStats::atkPlusToFlyUnit},
        {IDs::MOD_ATK_PLUS_TO_NORMAL_UNITS, &TotalStats::atkPlusToNomralUnit},
        {IDs::MOD_ATK_PLUS_TO_BOSS, &TotalStats::atkPlusToBossUnit},
        {IDs::MOD_ATK_PLUS_BY_SHOTGUN, &TotalStats::atkPlusWithShotgun},
        {IDs::MOD_ATK_PLUS_BY_ASS_RIFLE, &TotalStats::atkPlusWithAssRifle},
        {IDs::MOD_ATK_PLUS_BY_REVOLVER, &TotalStats::atkPlusWithRevolver},
        {IDs::MOD_RESIST_DMG, &TotalStats::dmgResistance},
        {IDs::MOD_COIN_DROP_INC, &TotalStats::coinDropInc},
        {IDs::MOD_HEALING_EFFIENCY, &TotalStats::healingEffency},
        {IDs::MOD_DRONE_ATK, &TotalStats::droneAtk},
        {IDs::MOD_DRONE_ATK_INC, &TotalStats::droneAtkInc},
        {IDs::MOD_AOE_OF_ATTACK_INC, &TotalStats::aoeAtkInc},
        {IDs::MOD_SLOWED_UNIT_TAKE_MORE_DAMAGE, &TotalStats::slowedTargetDmgResistanceReduced},
        {IDs::MOD_ATTACK_RANGE, &TotalStats::attackRange},
        {IDs::MOD_ATTACK_RANGE_INC, &TotalStats::attackRangeInc},
        {IDs::MOD_FIRE_RATE, &TotalStats::fireRate},
        {IDs::MOD_FIRE_RATE_INC, &TotalStats::fireRateInc},
        {IDs::MOD_ACCURACY, &TotalStats::accuracy},
        {IDs::MOD_ACCURACY_INC, &TotalStats::accuracyInc},
        {IDs::MOD_VELOCITY, &TotalStats::velocity},
        {IDs::MOD_MAGAZINE_INC, &TotalStats::magazineInc},
        {IDs::MOD_RELOAD_TIME, &TotalStats::reloadTime},
        {IDs::MOD_RELOAD_TIME_INC, &TotalStats::reloadTimeInc},
        {IDs::MOD_BURST_COOLDOWN, &TotalStats::burstCooldown},
        {IDs::MOD_ATK_INC_WHEN_FULL_HP, &TotalStats::atkIncWhenFullHP},
        {IDs::MOD_INSTANT_RELOAD_WHEN_NO_SHOOT, &TotalStats::instantReloadWhenNoShoot},
        {IDs::MOD_ARMOR_MELEE, &TotalStats::meleeArmor},
        {IDs::MOD_STAGE_RECOVER, &TotalStats::stageRecover},
        {IDs::MOD_ITEM_RECOVER, &TotalStats::itemRecover},
        {IDs::MOD_EQUIPMENT_STATS_INC, &TotalStats::baseEquipmentModInc},
        {IDs::MOD_COIN_OFFLINE, &TotalStats::coinOffline},
        {IDs::MOD_STARTING_COIN, &TotalStats::startingCoin},
        {IDs::MOD_REVIVED_HP, &TotalStats::revivedHp},
        {IDs::MOD_ATK_PLUS, &TotalStats::atkPlus},
        {IDs::MOD_MOVE_SPEED_MULTIPLIER, &TotalStats::moveSpeedMultiplier},
        {TotalStats::MOD_ATK_MULTIPLIER_FROM_WEAPON, &TotalStats::atkMultiplierFromWeapon},
    };
    return Find(*this, kFields, id);
}

// The returned list must not be empty, as ApplyArray reads its first element. Its size decides how
// many values a mod needs: three for burn and theRampage, two for the others in this table.
std::vector<float>* TotalStats::ArrayField(int id, bool& warnWhenStacked) {
    // Set before the lookup, so it is true for an id without a list as well; it means something
    // only when the result is not null. The two mods named here add up without a log line.
    warnWhenStacked = id != IDs::MOD_FREZEE && id != IDs::MOD_RELOAD_TIME_INC_WHEN_HP_UNDER;
    static const FieldOf<std::vector<float>> kFields[] = {
        {IDs::MOD_ATK_INC_WITHIN_RANGE, &TotalStats::atkIncWithinRange},
        {IDs::MOD_SHOCKWAVE_STRIKE_BACK, &TotalStats::shockwaveStrikeBack},
        {IDs::MOD_LIGHTNING_STRIKE_RANDOM, &TotalStats::lightningStrikeRandom},
        {IDs::MOD_ATTACK_SPEED_INC_WHEN_CRIT, &TotalStats::attackSpeedIncWhenCrit},
        {IDs::MOD_BURN, &TotalStats::burn},
        {IDs::MOD_FREZEE, &TotalStats::frezee},
        {IDs::MOD_BURN_THE_GROUND, &TotalStats::burnTheGround},
        {IDs::MOD_RELOAD_TIME_INC_WHEN_HP_UNDER, &TotalStats::reloadTimeIncWhenHpUnder},
        {IDs::MOD_RAMPAGE, &TotalStats::theRampage},
        {IDs::MOD_ROADBORN, &TotalStats::theRoadborn},
    };
    return Find(*this, kFields, id);
}

// Apply asks this table last, so null here is what makes AddMod and RemoveMod return false.
int* TotalStats::CountField(int id, bool& truncates) {
    // The two ways of rounding differ only for negative fractions: -1.5 becomes -1 when cut and -2
    // when floored, while 1.5 becomes 1 either way.
    truncates = id == IDs::MOD_EXPLODE_ONE_MORE_TIME || id == IDs::MOD_EXCHANGE_PELETS_FOR_MORE_ATK;
    // The pellet increase is a percentage kept as a whole number, unlike the magazine increase,
    // which is a float: a mod of 12.7 adds 12.
    static const FieldOf<int> kFields[] = {
        {IDs::MOD_MAGAZINE, &TotalStats::magazine},
        {IDs::MOD_PELLET, &TotalStats::pellet},
        {IDs::MOD_PELLET_INC, &TotalStats::pelletInc},
        {IDs::MOD_BURST, &TotalStats::burst},
        {IDs::MOD_EXPLODE_ONE_MORE_TIME, &TotalStats::explodeOneMoreTime},
        {IDs::MOD_EXCHANGE_PELETS_FOR_MORE_ATK, &TotalStats::exchangePelletsForAtk},
    };
    return Find(*this, kFields, id);
}

}  // namespace harrow
