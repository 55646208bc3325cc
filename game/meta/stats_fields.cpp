// Which field of TotalStats each mod adds to: a float, a list of floats or a whole-number count.
#include "game/meta/meta_ids.h"
#include "game/meta/stats.h"

namespace harrow {

// Gives the address of the member itself, so the caller can add to it directly; the pointer
// belongs to this object and must not outlive it. Null means that the id is not a single-float
// mod, and ArrayField or CountField may know it. A new mod needs a case in the method that fits
// its field's type.
float* TotalStats::ScalarField(int id) {
    switch (id) {
        case IDs::MOD_MAXIMUM_HP:
            return &maximumHPBase;
        // A base amount and its increase go to separate fields, here and in the similar pairs
        // below, so adding to one leaves the other as it was.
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
        // Bonuses against a kind of target each have their own field and are not merged into
        // atkBase or atkInc; the same holds for the weapon bonuses further down.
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
        // This mod speaks of more damage taken, but it is kept as a reduction of the slowed
        // target's resistance.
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
        // The magazine increase is a float, while the magazine size itself is a whole number and
        // is found through CountField.
        case IDs::MOD_MAGAZINE_INC:
            return &magazineInc;
        case IDs::MOD_RELOAD_TIME:
            return &reloadTime;
        case IDs::MOD_RELOAD_TIME_INC:
            return &reloadTimeInc;
        case IDs::MOD_BURST_COOLDOWN:
            return &burstCooldown;
        // This conditional bonus needs one number and so is a plain float; other conditional mods,
        // such as the one for critical hits, are lists in ArrayField.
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
        // GeneralAPI reads this field as the rate for offline rewards and replaces a total of 0 by
        // a constant.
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
        // This id is declared by TotalStats and not by IDs. Its value must differ from the other
        // cases here, since a switch with two equal cases does not compile.
        case TotalStats::MOD_ATK_MULTIPLIER_FROM_WEAPON:
            return &atkMultiplierFromWeapon;
        default:
            return nullptr;
    }
}

// Gives the list that a mod with several values is kept in, or null when the id has none. The
// pointer has the same lifetime rule as in ScalarField. The flag is an output and whatever it held
// before is overwritten.
std::vector<float>* TotalStats::ArrayField(int id, bool& warnWhenStacked) {
    // Set before the lookup, so an unknown id gives true together with null: check the pointer
    // before using the flag. MOD_BURN gives true, MOD_FREZEE gives false.
    warnWhenStacked = id != IDs::MOD_FREZEE && id != IDs::MOD_RELOAD_TIME_INC_WHEN_HP_UNDER;
    switch (id) {
        case IDs::MOD_ATK_INC_WITHIN_RANGE:
            return &atkIncWithinRange;
        case IDs::MOD_SHOCKWAVE_STRIKE_BACK:
            return &shockwaveStrikeBack;
        case IDs::MOD_LIGHTNING_STRIKE_RANDOM:
            return &lightningStrikeRandom;
        // The unconditional MOD_ATTACK_SPEED_INC is a float in ScalarField; this variant is a
        // separate mod with its own list.
        case IDs::MOD_ATTACK_SPEED_INC_WHEN_CRIT:
            return &attackSpeedIncWhenCrit;
        case IDs::MOD_BURN:
            return &burn;
        case IDs::MOD_FREZEE:
            return &frezee;
        case IDs::MOD_BURN_THE_GROUND:
            return &burnTheGround;
        case IDs::MOD_RELOAD_TIME_INC_WHEN_HP_UNDER:
            return &reloadTimeIncWhenHpUnder;
        case IDs::MOD_RAMPAGE:
            return &theRampage;
        case IDs::MOD_ROADBORN:
            return &theRoadborn;
        default:
            return nullptr;
    }
}

// Gives the whole-number member for a mod, or null when the id has none. The flag marks the two
// mods listed in the next line and is false for the rest, unknown ids included. No value is
// converted here; the flag just tells the caller about the id.
int* TotalStats::CountField(int id, bool& truncates) {
    truncates = id == IDs::MOD_EXPLODE_ONE_MORE_TIME || id == IDs::MOD_EXCHANGE_PELETS_FOR_MORE_ATK;
    switch (id) {
        case IDs::MOD_MAGAZINE:
            return &magazine;
        case IDs::MOD_PELLET:
            return &pellet;
        // Unlike the magazine increase, the pellet increase is an int, so a fraction cannot be
        // kept in it.
        case IDs::MOD_PELLET_INC:
            return &pelletInc;
        case IDs::MOD_BURST:
            return &burst;
        case IDs::MOD_EXPLODE_ONE_MORE_TIME:
            return &explodeOneMoreTime;
        case IDs::MOD_EXCHANGE_PELETS_FOR_MORE_ATK:
            return &exchangePelletsForAtk;
        default:
            return nullptr;
    }
}

}  // namespace harrow
