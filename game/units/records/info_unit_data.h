// The combat stats of one live unit: its definition plus every value derived for this battle from the wave
// entry, level scaling, abilities, mount and, for the hero, the player's meta-game stats. Embedded by value in
// the unit and copied into hit resolution. Holds the damage formula, the attack wait and the crit rules.
// Owned by the battle units; main thread only.
//
// Arithmetic trap: each product of an int with a float is computed in float and truncated on its own before it
// is added; damage results are at least 1 and attack delays at least 0.05.
#pragma once

#include <memory>

#include "game/config/info/info_gun.h"
#include "game/config/info/info_stage.h"
#include "game/units/records/info_unit.h"

namespace harrow {

struct DamageIntoUnit;

struct InfoUnitData {
    // The all-zero record.
    static InfoUnitData defaultNew() { return InfoUnitData{}; }

    InfoUnitData() = default;
    // A fresh record of a definition, for the definitions cache.
    explicit InfoUnitData(const InfoUnit& pBasedata);
    // The copy handed to one unit: keeps the definition and the designer values, resets the rest.
    static InfoUnitData CopyForUnit(const InfoUnitData& pInfoUnitData);

    // The wave entry and the level scaling; a missing entry is logged and changes nothing.
    void SetInfoUnit(const std::shared_ptr<InfoEnemyWave>& info, bool pIsStartUnit, bool isArmyPlayer);
    void SetupLevelZombie(int pLevel, int typeTag, bool isArmyPlayer);
    // Derives the effective stats; once per spawn.
    void SetupInfo();
    void RefreshSpeedAttack();
    void RefreshCrit();
    void RefreshInfoPickAbilitiesSkill();
    void RefreshAbilitiesSkill();
    void SetupPersonality();
    float GetAttackSpeed(float atkSpeedBase) const;
    int GetAtkMelee(int pAtkMeleeBase) const;
    int GetAtkRange(int pAtkRangeBase) const;
    int GetMaxHp(int hpBase) const;
    float GetRateBonusCritDmg() const;
    void CheckCrit();
    // id itself when the definition has attacks, else -1; the upper end is not checked.
    int GetIndexInfoAttackUnit(int id) const;
    void ActiveDelayAttack(int idAttack);
    void EndPlanAIReset() { isJustAtiveAttackInAnim = false; }
    void SetRateAttackBonus(float pRateDamBonus) { rateDamBonus = pRateDamBonus; }
    // The health this unit loses to a packet; at least 1.
    int GetDamPhaiNhan(const DamageIntoUnit& infoDmg) const;
    int GetDamPhaiNhan(int indexDamage, int typeRaceDamage, int typeDamage, float bonusDamage, int pDamAddMore,
                       float hesoMoreDam, float pRatePWDMG, float hesoBulletDmg) const;
    int GetHpRegenEndStage() const;
    int GetHpRegenKillEnemy(int hpEnemyBase) const;
    int GetHpRegenHPMySelfByKillEnemy() const;
    void ActiveOnMount(float pBonusOnMountAtkSpeed, float pBonusOnMountRangeAtk, float pBonusOnMountSizeBullet,
                       float pBonusOnMountAccuracy, int pBonusRideReducBulletFire);
    void SetUseGun(const InfoGun& pGunUse, int keyDicMy);
    void SetScaleStatUnit(float rateHp, float rateAtk, float rateSpeedMove, float rateSpeedAtk);
    void SetSizeUnit(float pScaleSize) { scaleSize = pScaleSize; }
    void SetKeyDicMain(int pKeyDicMain) { keyDicMainUnit = pKeyDicMain; }
    // A TypeManager TYPE_DIE_ kind drawn by the definition's weights.
    int GetTypeDieNormal() const;

    InfoUnit basedata;
    int atkMeleeBase = 0;
    int atkRangeBase = 0;
    // Wave entry values.
    int damAddAttack = 0;
    int hpAdd = 0;
    int luckAdd = 0;
    float speedAdd = 0.0f;
    float atkSpeedAdd = 0.0f;
    // Effective values.
    int atkMelee = 0;
    int atkRange = 0;
    // Read by every step (the plan rows, the target search, the attack timer): kept together.
    // Seconds left before the next attack.
    float timeWaitAttack = 0.0f;
    bool updateTimeSpeedAttack = false;
    bool isJustAtiveAttackInAnim = false;
    bool isWillCritAttack = false;
    bool isActiveReloadBullet = false;
    bool isStartUnit = false;
    int typeMoveUnit = 0;
    int rankUnit = 0;
    float maxRange = 0.0f;
    // Auto-aim window.
    float kcAutoFindX = 0.0f;
    float kcAutoFindY = 0.0f;
    // Target-search distances.
    float kcFindTargetX = 0.0f;
    float kcFindTargetY = 0.0f;
    // World units per second x 10, like the definition.
    float moveSpeed = 0.0f;
    int luck = 0;
    float critDmg = 0.0f;
    // The effective maximum health (the definition's is basedata.hp).
    int hp = 0;
    // Seconds, at least 0.05.
    float atkSpeedMelee = 0.0f;
    float atkSpeedRange = 0.0f;
    int hpLevelBonus = 0;
    int atkLevelBonus = 0;
    float sizeBonus = 0.0f;
    float sizeHpBonus = 0.0f;
    float sizeAtkBonus = 0.0f;
    int knockbackBonus = 0;
    int knockBackResist = 0;
    // Percent.
    int tileCrit = 0;
    int shield = 0;
    int level = 0;
    float rateSpeedAttack = 0.0f;
    float rateTeamDmg = 0.0f;
    float rateDamBonus = 0.0f;
    float ratePWDMG = 0.0f;
    float ratePWResDMG = 0.0f;
    int idDataUnit = 0;
    bool dataIsUnit = false;
    float rateBonusCritDmg = 0.0f;
    // 0 for none.
    int idGunUse = 0;
    float percentRegenHpEndRound = 0.0f;
    // TypeManager TYPE_PERSONALITY_UNIT_.
    int personality = 0;
    int bonusExtraShot = 0;
    float rateDmgExtraShot = 0.0f;
    int rateExtraShot = 0;
    int bonusBounce = 0;
    float rateDmgBounce = 0.0f;
    float rangeFindTargetBounce = 0.0f;
    int bonusBrustShot = 0;
    int bonusPiercing = 0;
    float rateBaseDmgPiercing = 0.0f;
    float rateDmgPiercing = 0.0f;
    float bonusAtkBoost = 0.0f;
    float bonusAtkSpeedBoost = 0.0f;
    int bonusCritChanceBoost = 0;
    float bonusCritDmgBoost = 0.0f;
    float bonusPercentMaxHp = 0.0f;
    float bonusPercentRegenHpEndRoundBoost = 0.0f;
    float bonusPercentRegenHpKillBoost = 0.0f;
    float bonusTimeInvincibleShieldBoost = 0.0f;
    int combatType = 0;
    // Flat attack added against kinds of target.
    float atkToMeleeUnit = 0.0f;
    float atkToRangedUnit = 0.0f;
    float atkToFlyUnit = 0.0f;
    float atkToNomralUnit = 0.0f;
    float atkToBossUnit = 0.0f;
    float valueRegenHpEndRound = 0.0f;
    float healingEffency = 0.0f;
    int meleeArmor = 0;
    float bonusOnMountAtkSpeed = 0.0f;
    float bonusOnMountRangeAtk = 0.0f;
    float bonusOnMountSizeBullet = 0.0f;
    float bonusOnMountAccuracy = 0.0f;
    int bonusRideReducBulletFire = 0;
    // -1 until registered.
    int keyDicMainUnit = 0;
    // Shots per burst; 0 for no bursts.
    int amountBurst = 0;
    float bonusAtkSpeedBurst = 0.0f;
    float delayBurst = 0.0f;
    int countBurst = 0;
    float scaleSize = 0.0f;
};

}  // namespace harrow
