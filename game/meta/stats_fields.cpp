// The single-value mods of TotalStats: which float field each one adds its first value to.
#include "game/meta/meta_ids.h"
#include "game/meta/stats.h"

namespace harrow {

float* TotalStats::ScalarField(int id) {
    switch (id) {
        case IDs::MOD_MAXIMUM_HP:
            return &maximumHPBase;
        case IDs::MOD_MAXIMUM_HP_INC:
            return &maximumHPInc;
        case IDs::MOD_ATK:
            return &atkBase;
        case IDs::MOD_ATK_INC:
            return &atkInc;
        case IDs::MOD_CRITICAL_CHANCE:
            return &critChanceBase;
        case IDs::MOD_CRITICAL_CHANCE_INC:
            return &critChanceInc;
        case IDs::MOD_CRITICAL_ATK:
            return &critMultiplierBase;
        case IDs::MOD_CRITICAL_ATK_INC:
            return &critMultiplierInc;
        case IDs::MOD_MOVE_SPEED:
            return &moveSpeedBase;
        case IDs::MOD_MOVE_SPEED_INC:
            return &moveSpeedInc;
        case IDs::MOD_DODGE_CHANCE:
            return &dogeChance;
        case IDs::MOD_ATTACK_SPEED:
            return &attackSpeedBase;
        case IDs::MOD_ATTACK_SPEED_INC:
            return &attackSpeedInc;
        case IDs::MOD_ATK_PLUS_TO_MELEE_UNITS:
            return &atkPlusToMeleeUnit;
        case IDs::MOD_ATK_PLUS_TO_RANGED_UNITS:
            return &atkPlusToRangedUnit;
        case IDs::MOD_ATK_PLUS_TO_FLYING_UNITS:
            return &atkPlusToFlyUnit;
        case IDs::MOD_ATK_PLUS_TO_NORMAL_UNITS:
            return &atkPlusToNomralUnit;
        case IDs::MOD_ATK_PLUS_TO_BOSS:
            return &atkPlusToBossUnit;
        case IDs::MOD_ATK_PLUS_BY_SHOTGUN:
            return &atkPlusWithShotgun;
        case IDs::MOD_ATK_PLUS_BY_ASS_RIFLE:
            return &atkPlusWithAssRifle;
        case IDs::MOD_ATK_PLUS_BY_REVOLVER:
            return &atkPlusWithRevolver;
        case IDs::MOD_RESIST_DMG:
            return &dmgResistance;
        case IDs::MOD_COIN_DROP_INC:
            return &coinDropInc;
        case IDs::MOD_HEALING_EFFIENCY:
            return &healingEffency;
        case IDs::MOD_DRONE_ATK:
            return &droneAtk;
        case IDs::MOD_DRONE_ATK_INC:
            return &droneAtkInc;
        case IDs::MOD_AOE_OF_ATTACK_INC:
            return &aoeAtkInc;
        case IDs::MOD_SLOWED_UNIT_TAKE_MORE_DAMAGE:
            return &slowedTargetDmgResistanceReduced;
        case IDs::MOD_ATTACK_RANGE:
            return &attackRange;
        case IDs::MOD_ATTACK_RANGE_INC:
            return &attackRangeInc;
        case IDs::MOD_FIRE_RATE:
            return &fireRate;
        case IDs::MOD_FIRE_RATE_INC:
            return &fireRateInc;
        case IDs::MOD_ACCURACY:
            return &accuracy;
        case IDs::MOD_ACCURACY_INC:
            return &accuracyInc;
        case IDs::MOD_VELOCITY:
            return &velocity;
        case IDs::MOD_MAGAZINE_INC:
            return &magazineInc;
        case IDs::MOD_RELOAD_TIME:
            return &reloadTime;
        case IDs::MOD_RELOAD_TIME_INC:
            return &reloadTimeInc;
        case IDs::MOD_BURST_COOLDOWN:
            return &burstCooldown;
        case IDs::MOD_ATK_INC_WHEN_FULL_HP:
            return &atkIncWhenFullHP;
        case IDs::MOD_INSTANT_RELOAD_WHEN_NO_SHOOT:
            return &instantReloadWhenNoShoot;
        case IDs::MOD_ARMOR_MELEE:
            return &meleeArmor;
        case IDs::MOD_STAGE_RECOVER:
            return &stageRecover;
        case IDs::MOD_ITEM_RECOVER:
            return &itemRecover;
        case IDs::MOD_EQUIPMENT_STATS_INC:
            return &baseEquipmentModInc;
        case IDs::MOD_COIN_OFFLINE:
            return &coinOffline;
        case IDs::MOD_STARTING_COIN:
            return &startingCoin;
        case IDs::MOD_REVIVED_HP:
            return &revivedHp;
        case IDs::MOD_ATK_PLUS:
            return &atkPlus;
        case IDs::MOD_MOVE_SPEED_MULTIPLIER:
            return &moveSpeedMultiplier;
        case TotalStats::MOD_ATK_MULTIPLIER_FROM_WEAPON:
            return &atkMultiplierFromWeapon;
        default:
            return nullptr;
    }
}

}  // namespace harrow
