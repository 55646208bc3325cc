// Mods and the stat sums built from them. A Mod is a mod id with one or more values; Stats records mods by id;
// TotalStats turns each mod into its named stat field and derives bonuses and totals. The hero's stats are
// built afresh by HeroesGroup::GetCurHeroStats for the battle and the screens; nothing here is saved.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/event.h"

namespace harrow {

struct ModDefinition;
struct EnemyDefinition;

struct Mod {
    Mod() = default;
    Mod(int modId, float v) : id(modId), values{v} {}
    Mod(int modId, std::vector<float> vs) : id(modId), values(std::move(vs)) {}

    // Throws std::out_of_range for a mod without values.
    float value() const { return values.at(0); }
    const ModDefinition* GetDescription() const;

    int id = 0;
    std::vector<float> values;
};

class Stats {
public:
    virtual ~Stats() = default;

    virtual void AddMods(const std::vector<Mod>& list, bool sendEvent, bool record);
    virtual bool AddMod(const Mod& mod, bool sendEvent, bool record);
    virtual void RemoveMods(const std::vector<Mod>& list, bool sendEvent, bool record);
    virtual bool RemoveMod(const Mod& mod, bool sendEvent, bool record);

    // Every recorded mod id with its values summed element by element.
    std::map<int, std::vector<float>> mods;
    Event<const Mod&> onModChanged;
    Event<const std::vector<Mod>&> onModsChanged;

protected:
    void Record(const Mod& mod, bool sendEvent, bool record, float sign);
};

class TotalStats : public Stats {
public:
    static constexpr int MOD_ATK_MULTIPLIER_FROM_WEAPON = 1000;

    using Stats::AddMods;
    // Each with an event and recorded.
    void AddMods(const std::vector<Mod>& list);
    // True for a mod id that has a field.
    bool AddMod(const Mod& mod, bool sendEvent, bool record) override;
    bool RemoveMod(const Mod& mod, bool sendEvent, bool record) override;

    float MaximumHPBonus() const { return maximumHPBase * maximumHPInc / 100.0f; }
    float MaximumHPTotal() const { return maximumHPBase + MaximumHPBonus(); }
    float AtkBonus() const { return atkBase * atkInc / 100.0f; }
    float AtkBonusWithinRange() const { return atkBase * atkIncWithinRange[0] / 100.0f; }
    float AtkBonusWhenFullHP() const { return atkBase * atkIncWhenFullHP / 100.0f; }
    float CritChanceBonus() const { return critChanceBase * critChanceInc / 100.0f; }
    float CritChanceTotal() const { return critChanceBase + CritChanceBonus(); }
    float CritMultiplierBonus() const { return critMultiplierBase * critMultiplierInc / 100.0f; }
    float CritMultiplierTotal() const { return critMultiplierBase + CritMultiplierBonus(); }
    float MoveSpeedBonus() const { return moveSpeedBase * moveSpeedInc / 100.0f; }
    float MoveSpeedTotal() const { return moveSpeedMultiplier * (moveSpeedBase + MoveSpeedBonus()); }
    float AttackSpeedBonus() const { return attackSpeedBase * attackSpeedInc / 100.0f; }
    float AttackSpeedTotal() const { return attackSpeedBase + AttackSpeedBonus(); }
    float DroneAtkBonus() const { return droneAtk * droneAtkInc / 100.0f; }
    float DroneAtkTotal() const { return droneAtk + DroneAtkBonus(); }
    float AttackRangeBonus() const { return attackRange * attackRangeInc / 100.0f; }
    float AttackRangeTotal() const { return attackRange + AttackRangeBonus(); }
    float FireRateBonus() const { return fireRate * fireRateInc / 100.0f; }
    float FireRateTotal() const { return fireRate + FireRateBonus(); }
    float AccuracyBonus() const { return accuracy * accuracyInc / 100.0f; }
    float AccuracyTotal() const { return accuracy + AccuracyBonus(); }
    // A faster reload takes its share off the time: the screens show the time the fight uses.
    float ReloadTimeBonus() const { return reloadTime * reloadTimeInc / 100.0f; }
    float ReloadTimeTotal() const { return reloadTime - ReloadTimeBonus(); }
    // Nearest integer, a half to the even neighbour.
    int MagazineBonus() const;
    // Any magazine increase adds at least one round, in the fight and on the screens.
    int MagazineTotal() const;
    // Integer arithmetic.
    int PeleetBonus() const { return pellet * pelletInc / 100; }
    int PeleetTotal() const { return pellet + PeleetBonus(); }

    float GetAtk(int enemyType, int enemyCombatType, int enemyMovementType, int weaponId) const;
    float GetTotalAtkToDisplay(int weaponId) const;

    float maximumHPBase = 0, maximumHPInc = 0, atkBase = 0, atkInc = 0, atkPlus = 0;
    float atkPlusToMeleeUnit = 0, atkPlusToRangedUnit = 0, atkPlusToFlyUnit = 0, atkPlusToNomralUnit = 0;
    float atkPlusToBossUnit = 0, atkPlusWithShotgun = 0, atkPlusWithAssRifle = 0, atkPlusWithRevolver = 0;
    std::vector<float> atkIncWithinRange = std::vector<float>(2);
    float atkIncWhenFullHP = 0, atkMultiplierFromWeapon = 0;
    float critChanceBase = 0, critChanceInc = 0, critMultiplierBase = 0, critMultiplierInc = 0;
    float moveSpeedBase = 0, moveSpeedInc = 0, moveSpeedMultiplier = 0;
    float attackSpeedBase = 0, attackSpeedInc = 0, dogeChance = 0, dmgResistance = 0, coinDropInc = 0;
    float healingEffency = 0, velocity = 0, droneAtk = 0, droneAtkInc = 0, attackRange = 0, attackRangeInc = 0;
    float fireRate = 0, fireRateInc = 0, accuracy = 0, accuracyInc = 0;
    int magazine = 0;
    float magazineInc = 0, reloadTime = 0, reloadTimeInc = 0;
    int pellet = 0;
    int pelletInc = 0;
    std::vector<float> shockwaveStrikeBack = std::vector<float>(2);
    std::vector<float> lightningStrikeRandom = std::vector<float>(2);
    std::vector<float> attackSpeedIncWhenCrit = std::vector<float>(2);
    float aoeAtkInc = 0;
    std::vector<float> burn = std::vector<float>(3);
    std::vector<float> frezee = std::vector<float>(2);
    int explodeOneMoreTime = 0;
    std::vector<float> burnTheGround = std::vector<float>(2);
    float slowedTargetDmgResistanceReduced = 0, burstCooldown = 0;
    int burst = 0;
    int exchangePelletsForAtk = 0;
    float instantReloadWhenNoShoot = 0;
    std::vector<float> theOutlaw = std::vector<float>(2);
    std::vector<float> reloadTimeIncWhenHpUnder = std::vector<float>(2);
    std::vector<float> theRampage = std::vector<float>(3);
    std::vector<float> theRoadborn = std::vector<float>(2);
    float meleeArmor = 0, stageRecover = 0, itemRecover = 0, baseEquipmentModInc = 0;
    // Coin per offline minute.
    float coinOffline = 0;
    float startingCoin = 0, revivedHp = 0;

private:
    // Applies the mod to its field with the sign (+1 adding, -1 removing); false for an id without a field.
    bool Apply(const Mod& mod, float sign);
    bool ApplyArray(const Mod& mod, std::vector<float>& field, float sign, bool warn);
    bool ApplyOutlaw(const Mod& mod, float sign);
    bool ApplyCount(const Mod& mod, float sign);
    // The field each kind of mod adds to, or null. A list mod may warn when stacked; a count takes whole steps of
    // its first value, floored or (with `truncates`) cut toward zero.
    float* ScalarField(int id);
    std::vector<float>* ArrayField(int id, bool& warnWhenStacked);
    int* CountField(int id, bool& truncates);
};

class HeroStats : public TotalStats {};

class EnemyStats : public TotalStats {
public:
    explicit EnemyStats(const EnemyDefinition& row);

    int combatType = 0, movementType = 0, enemyType = 0;
    float attackCooldownBase = 0;
    std::vector<float> attackRanges;
};

}  // namespace harrow
