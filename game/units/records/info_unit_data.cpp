// Stats of a live unit: construction, the wave entry and level scaling, the derivation and its refreshes, the
// attack wait, crit, regeneration, mount and gun. The damage formula is in info_unit_damage.cpp.
#include "game/units/records/info_unit_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/mathf.h"
#include "game/battle/main_game_play.h"
#include "game/config/config.h"
#include "game/config/logic_api.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/units/stats/set_info_into_unit.h"

namespace harrow {

using CoreGameBase::LogicAPI;

namespace {

int Trunc(float v) {
    return Mathf::TruncateToInt(v);
}

}  // namespace

// Fields not set here keep the zeros of their declarations, so hp, moveSpeed and the attack delays
// are unusable until SetupInfo derives them. The rates that start at 1 are neutral as multipliers.
InfoUnitData::InfoUnitData(const InfoUnit& pBasedata) : basedata(pBasedata) {
    atkMeleeBase = basedata.atkMeleeBase;
    atkRangeBase = basedata.atkRangeBase;
    critDmg = basedata.critDmg;
    knockBackResist = basedata.knockBackResist;
    kcFindTargetX = basedata.kcFindTargetX;
    kcFindTargetY = basedata.kcFindTargetY;
    combatType = basedata.combatType;
    rankUnit = basedata.rank;
    typeMoveUnit = basedata.typeMove;
    kcAutoFindX = basedata.rangeAttackX;
    kcAutoFindY = basedata.rangeAttackY;
    personality = TypeManager::TYPE_PERSONALITY_UNIT_DEFENSE;
    rateBonusCritDmg = 1.0f;
    rateDmgExtraShot = 1.0f;
    scaleSize = 1.0f;
    keyDicMainUnit = -1;
}

// Built through the constructor and then overlaid, so a field missing from this list falls back to
// its constructor or declared value. A new designer value must be added here, or units will lose
// it.
InfoUnitData InfoUnitData::CopyForUnit(const InfoUnitData& p) {
    InfoUnitData r(p.basedata);
    r.atkMeleeBase = p.atkMeleeBase;
    r.atkRangeBase = p.atkRangeBase;
    r.critDmg = p.critDmg;
    r.idDataUnit = p.idDataUnit;
    r.dataIsUnit = p.dataIsUnit;
    r.kcAutoFindX = p.kcAutoFindX;
    r.kcAutoFindY = p.kcAutoFindY;
    r.kcFindTargetX = p.kcFindTargetX;
    r.kcFindTargetY = p.kcFindTargetY;
    r.rankUnit = p.rankUnit;
    r.knockBackResist = p.knockBackResist;
    r.atkToMeleeUnit = p.atkToMeleeUnit;
    r.atkToRangedUnit = p.atkToRangedUnit;
    r.atkToFlyUnit = p.atkToFlyUnit;
    r.atkToNomralUnit = p.atkToNomralUnit;
    r.atkToBossUnit = p.atkToBossUnit;
    r.valueRegenHpEndRound = p.valueRegenHpEndRound;
    r.healingEffency = p.healingEffency;
    r.meleeArmor = p.meleeArmor;
    r.amountBurst = p.amountBurst;
    r.bonusAtkSpeedBurst = p.bonusAtkSpeedBurst;
    r.delayBurst = p.delayBurst;
    r.countBurst = p.countBurst;
    return r;
}

// Run this before SetupInfo, which reads the wave values and level bonuses stored here.
void InfoUnitData::SetInfoUnit(const std::shared_ptr<InfoEnemyWave>& info, bool pIsStartUnit, bool isArmyPlayer) {
    isStartUnit = pIsStartUnit;
    // The missing entry is tested first in every mode: boss mode would otherwise write into nothing.
    if (!info) {
        Log::Error("Error : sao lai ko co ????");
        return;
    }
    // This writes into the shared wave entry, so every other holder of that entry sees the new
    // level too.
    if (Config::typeModeInGame == Config::TYPE_MODE_BOSS) info->level = 16;
    level = info->level;
    rankUnit = info->rank;
    damAddAttack = info->atkAdd;
    hpAdd = info->hpAdd;
    luckAdd = info->luckAdd;
    speedAdd = info->speedAdd;
    atkSpeedAdd = info->atkSpeedAdd;
    sizeBonus = info->sizeAdd;
    sizeHpBonus = info->hpSizeAdd;
    sizeAtkBonus = info->atkSizeAdd;
    knockbackBonus = info->knockbackAdd;
    // Here the hero formulas replace the base numbers, and no level bonus is computed. Since the
    // scaled health is written back to basedata, a second call would scale it again.
    if (Config::typeModeInGame == Config::TYPE_MODE_DESTROY_BARRIER_PVP) {
        atkMeleeBase = Trunc(LogicAPI::GetHeroAtk(static_cast<float>(atkMeleeBase), info->level, info->rank));
        basedata.atkMeleeBase = atkMeleeBase;
        atkRangeBase = Trunc(LogicAPI::GetHeroAtk(static_cast<float>(atkRangeBase), info->level, info->rank));
        basedata.atkRangeBase = atkRangeBase;
        basedata.hp = Trunc(LogicAPI::GetHeroHP(static_cast<float>(basedata.hp), info->level, info->rank));
        return;
    }
    SetupLevelZombie(info->level, info->typeTag, isArmyPlayer);
}

void InfoUnitData::SetupLevelZombie(int pLevel, int typeTag, bool isArmyPlayer) {
    // Such an ally keeps the level bonuses it already has, which are 0 on a fresh record.
    if (typeTag == TypeManager::TAG_INDEX_ALLY && isArmyPlayer && SetInfoIntoUnit::CheckUnlockUnit(basedata.id)) {
        return;
    }
    int hpSum = basedata.hp + hpAdd;
    // One attack bonus serves both attack forms: a reach above 1 takes it from the ranged base,
    // otherwise from the melee base, and SetupInfo later adds it to both.
    int atkSum = damAddAttack + (basedata.rangeAttackX > 1.0f ? atkRangeBase : atkMeleeBase);
    if (Config::typeModeInGame == Config::TYPE_MODE_BOSS) {
        // The results are stored as additions; ScaledInt puts them on top of the base health and
        // attack instead of replacing them.
        hpLevelBonus = LogicAPI::GetEnemyHPModeBoss(hpSum, pLevel);
        atkLevelBonus = LogicAPI::GetEnemyAtkModeBoss(atkSum, pLevel);
    } else {
        hpLevelBonus = LogicAPI::GetEnemyHP(hpSum);
        atkLevelBonus = LogicAPI::GetEnemyAtk(atkSum);
    }
}

namespace {

// The floor keeps the divisor above zero when penalties outweigh the 1. Bonuses add up before
// dividing: 0.25 from abilities and 0.25 from the mount give 1.5, so a 0.9 second delay becomes
// 0.6.
float AttackDivisor(const InfoUnitData& d) {
    return std::max(1.0f + d.bonusAtkSpeedBoost + d.bonusOnMountAtkSpeed, Config::maxSpeedAtk);
}

// base + bonus + int(share x base) + int(boost x base), each product truncated on its own.
int ScaledInt(int base, int bonus, float share, float boost) {
    return base + bonus + Trunc(share * static_cast<float>(base)) + Trunc(boost * static_cast<float>(base));
}

}  // namespace

// Needs the wave entry's values and level bonuses in place. It rolls speed, range and personality
// anew and overwrites whatever SetScaleStatUnit did, so scaling has to follow it.
void InfoUnitData::SetupInfo() {
    rateDamBonus = 1.0f;
    ratePWDMG = 1.0f;
    rateSpeedAttack = 1.0f;
    float speed = basedata.speedMin;
    if (basedata.speedMin != basedata.speedMax) speed = Random::Range(basedata.speedMin, basedata.speedMax);
    critDmg = basedata.critDmg;
    luck = basedata.luck + luckAdd;
    moveSpeed = speed + speedAdd;
    // The wave's flat health counts as base, so both percentages scale it as well; the level bonus
    // is added unscaled.
    hp = ScaledInt(basedata.hp + hpAdd, hpLevelBonus, sizeHpBonus, bonusPercentMaxHp);
    RefreshSpeedAttack();
    knockBackResist = basedata.knockBackResist + knockbackBonus;
    atkMelee = ScaledInt(damAddAttack + atkMeleeBase, atkLevelBonus, sizeAtkBonus, bonusAtkBoost);
    atkRange = ScaledInt(damAddAttack + atkRangeBase, atkLevelBonus, sizeAtkBonus, bonusAtkBoost);
    // A zombie gets its exact reach; other units get a roll of up to 1 more.
    maxRange =
        basedata.isZombie ? basedata.rangeAttackX : Random::Range(basedata.rangeAttackX, basedata.rangeAttackX + 1.0f);
    // Must follow the luck and critDmg assignments above, because the crit chance and crit rate
    // are computed from them.
    RefreshCrit();
    SetupPersonality();
}

// atkSpeedAdd is in seconds and comes off before the division: 1.5 with 0.5 off and a divisor of
// 1.25 gives 0.8. The results are stored, so this has to run again after any change to the ability
// or mount speed bonus.
void InfoUnitData::RefreshSpeedAttack() {
    float divisor = AttackDivisor(*this);
    atkSpeedMelee = std::max((basedata.speedAttack - atkSpeedAdd) / divisor, Config::maxSpeedAtk);
    atkSpeedRange = std::max((basedata.speedAttackRange - atkSpeedAdd) / divisor, Config::maxSpeedAtk);
}

void InfoUnitData::RefreshCrit() {
    // The sum is truncated as a whole: a boost of 10 and luck 7 give 11.75, hence 11 percent.
    tileCrit = Trunc(static_cast<float>(bonusCritChanceBoost) + static_cast<float>(luck) * 0.25f);
    rateBonusCritDmg = GetRateBonusCritDmg();
}

// Recomputes from the bases after the ability bonuses change. Move speed, luck and personality
// keep their spawn values, but the range of a unit that is not a zombie is rolled again. Health,
// attack and delay changes made by SetScaleStatUnit are lost here, while its move speed change
// stays.
void InfoUnitData::RefreshInfoPickAbilitiesSkill() {
    critDmg = basedata.critDmg;
    hp = ScaledInt(basedata.hp + hpAdd, hpLevelBonus, sizeHpBonus, bonusPercentMaxHp);
    RefreshSpeedAttack();
    knockBackResist = basedata.knockBackResist + knockbackBonus;
    // The wave's flat attack is left out here; only the hero, who has none, is refreshed.
    atkMelee = ScaledInt(atkMeleeBase, atkLevelBonus, sizeAtkBonus, bonusAtkBoost);
    atkRange = ScaledInt(atkRangeBase, atkLevelBonus, sizeAtkBonus, bonusAtkBoost);
    maxRange =
        basedata.isZombie ? basedata.rangeAttackX : Random::Range(basedata.rangeAttackX, basedata.rangeAttackX + 1.0f);
    RefreshCrit();
}

// Clears only the bonuses. Health, attack, delays and crit still carry the old ones until
// RefreshInfoPickAbilitiesSkill derives them again. rateDmgExtraShot returns to 1, its constructor
// value.
void InfoUnitData::RefreshAbilitiesSkill() {
    bonusExtraShot = 0;
    rateDmgExtraShot = 1.0f;
    rateExtraShot = 0;
    bonusBounce = 0;
    rateDmgBounce = 0.0f;
    rangeFindTargetBounce = 0.0f;
    bonusBrustShot = 0;
    bonusPiercing = 0;
    rateBaseDmgPiercing = 0.0f;
    rateDmgPiercing = 0.0f;
    bonusAtkBoost = 0.0f;
    bonusAtkSpeedBoost = 0.0f;
    bonusCritChanceBoost = 0;
    bonusCritDmgBoost = 0.0f;
    bonusPercentMaxHp = 0.0f;
    bonusPercentRegenHpEndRoundBoost = 0.0f;
    bonusPercentRegenHpKillBoost = 0.0f;
    bonusTimeInvincibleShieldBoost = 0.0f;
}

void InfoUnitData::SetupPersonality() {
    const auto& list = basedata.personalities;
    if (list && !list->empty()) {
        // The upper end of the integer range is exclusive, which keeps the index inside the list:
        // three entries give 0 to 2. An entry listed twice is twice as likely.
        personality = (*list)[static_cast<size_t>(Random::Range(0, static_cast<int>(list->size())))];
    } else {
        personality = TypeManager::TYPE_PERSONALITY_UNIT_NORMAL;
    }
}

float InfoUnitData::GetAttackSpeed(float atkSpeedBase) const {
    // Unlike RefreshSpeedAttack, this does not take off the wave's atkSpeedAdd.
    return std::max(atkSpeedBase / AttackDivisor(*this), Config::maxSpeedAtk);
}

// Applies this unit's bonuses to a base chosen by the caller and leaves the stored atkMelee alone.
// The wave's flat attack is not added, so the caller includes it in the base if it should count.
int InfoUnitData::GetAtkMelee(int pAtkMeleeBase) const {
    return ScaledInt(pAtkMeleeBase, atkLevelBonus, sizeAtkBonus, bonusAtkBoost);
}

int InfoUnitData::GetAtkRange(int pAtkRangeBase) const {
    return ScaledInt(pAtkRangeBase, atkLevelBonus, sizeAtkBonus, bonusAtkBoost);
}

// To match the health SetupInfo derives, pass basedata.hp + hpAdd; the wave's part is not added
// here.
int InfoUnitData::GetMaxHp(int hpBase) const {
    return ScaledInt(hpBase, hpLevelBonus, sizeHpBonus, bonusPercentMaxHp);
}

float InfoUnitData::GetRateBonusCritDmg() const {
    int mode = Config::typeModeInGame;
    bool solo = mode == Config::TYPE_MODE_SOLO_CLEAR_MAP || mode == Config::TYPE_MODE_REST ||
                mode == Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS;
    // Outside the three solo modes critDmg is ignored and luck sets the rate: luck 25 gives 1.25 +
    // 0.25 = 1.5. The ability boost is added in both cases.
    return bonusCritDmgBoost + (solo ? critDmg : 1.25f + static_cast<float>(luck) * 0.01f);
}

void InfoUnitData::CheckCrit() {
    // The roll is 0 to 99, so a tileCrit of 25 wins 25 times in 100 and 100 or more wins every
    // time.
    if (tileCrit >= 1) isWillCritAttack = Random::Range(0, 100) < tileCrit;
}

int InfoUnitData::GetIndexInfoAttackUnit(int id) const {
    const auto& attacks = basedata.arrInfoAttackUnit;
    return attacks && !attacks->empty() ? id : -1;
}

// Starts the wait after an attack; a bad index leaves the timer and flags untouched. SetupInfo
// must have run, since rateSpeedAttack is 0 before it and would erase the wait.
void InfoUnitData::ActiveDelayAttack(int idAttack) {
    const auto& attacks = basedata.arrInfoAttackUnit;
    if (!attacks || idAttack < 0 || idAttack >= static_cast<int>(attacks->size())) return;
    int type = (*attacks)[static_cast<size_t>(idAttack)].typeAttack;
    float delay = 0.0f;
    if (type == TypeManager::ATTACK_TYPE_RANGE) {
        delay = atkSpeedRange;
    } else if (type == TypeManager::ATTACK_TYPE_MELEE || type == TypeManager::ATTACK_TYPE_MELEE_KNOCKBACK) {
        delay = atkSpeedMelee;
    }
    if (amountBurst >= 1) {
        float n = static_cast<float>(amountBurst);
        // A burst is paid for in one wait: n full delays plus n - 1 delays shortened by the burst
        // bonus. A delay of 1 with 3 shots and a bonus of 1 gives 3 + 0.5 * 2 = 4; a single shot
        // leaves the delay unchanged.
        delay = delay * n + (delay / (1.0f + bonusAtkSpeedBurst)) * (n - 1.0f);
    }
    timeWaitAttack = delay * rateSpeedAttack;
    updateTimeSpeedAttack = true;
    isJustAtiveAttackInAnim = true;
}

int InfoUnitData::GetHpRegenEndStage() const {
    // The percentage is of the definition's health, not the effective hp. Flat 5 plus 0.25 of 100
    // gives 30, and a healingEffency of 0.5 makes it 45.
    float v = valueRegenHpEndRound +
              (percentRegenHpEndRound + bonusPercentRegenHpEndRoundBoost) * static_cast<float>(basedata.hp);
    return Trunc(v + healingEffency * v);
}

int InfoUnitData::GetHpRegenKillEnemy(int hpEnemyBase) const {
    // Rounded, not truncated, so a small share still heals: 0.02 of 40 is 0.8 and gives 1.
    return Mathf::RoundToInt(bonusPercentRegenHpKillBoost * static_cast<float>(hpEnemyBase));
}

int InfoUnitData::GetHpRegenHPMySelfByKillEnemy() const {
    // Rebuilds the health without bonusPercentMaxHp, so maximum health abilities do not enlarge
    // this heal.
    int base = hpAdd + basedata.hp + hpLevelBonus + Trunc(sizeHpBonus * static_cast<float>(basedata.hp));
    return Mathf::RoundToInt(bonusPercentRegenHpKillBoost * static_cast<float>(base));
}

// The values replace the previous mount bonuses, so passing zeros takes them away. They are stored
// first because RefreshSpeedAttack and SetUseGun read them. The delays are refreshed even for a
// unit without a gun.
void InfoUnitData::ActiveOnMount(float pBonusOnMountAtkSpeed, float pBonusOnMountRangeAtk,
                                 float pBonusOnMountSizeBullet, float pBonusOnMountAccuracy,
                                 int pBonusRideReducBulletFire) {
    bonusOnMountAtkSpeed = pBonusOnMountAtkSpeed;
    bonusOnMountRangeAtk = pBonusOnMountRangeAtk;
    bonusOnMountSizeBullet = pBonusOnMountSizeBullet;
    bonusOnMountAccuracy = pBonusOnMountAccuracy;
    bonusRideReducBulletFire = pBonusRideReducBulletFire;
    RefreshSpeedAttack();
    if (idGunUse < 1) return;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle || !battle->GetUnitDic(keyDicMainUnit)) return;
    // The unit's own gun copy and the battle's table agree on the id and the aim window, which is all that is read.
    SetUseGun(battle->allInfoGuns.GetInfo(idGunUse), keyDicMainUnit);
}

void InfoUnitData::SetUseGun(const InfoGun& pGunUse, int keyDicMy) {
    idGunUse = pGunUse.id;
    // Computed from the gun's own window each time, so repeated calls do not pile up the mount
    // bonus.
    kcAutoFindX = pGunUse.kcAutoFindX + bonusOnMountRangeAtk;
    kcAutoFindY = pGunUse.kcAutoFindY + bonusOnMountRangeAtk;
    // The camera shows as far as the controlled unit's gun reaches.
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle || battle->keyUnitControl != keyDicMy) return;
    if (CameraShake* camera = battle->cameraShake.TryGet()) camera->SetRangeCameraByRangeGun(kcAutoFindX);
}

// Multiplies the current values in place, so calls compound: 100 health at 1.5 twice gives 150,
// then 225. The attack speed rate multiplies a delay, so a rate below 1 means faster attacks.
void InfoUnitData::SetScaleStatUnit(float rateHp, float rateAtk, float rateSpeedMove, float rateSpeedAtk) {
    hp = Trunc(static_cast<float>(hp) * rateHp);
    atkMelee = Trunc(static_cast<float>(atkMelee) * rateAtk);
    atkRange = Trunc(static_cast<float>(atkRange) * rateAtk);
    moveSpeed = moveSpeed * rateSpeedMove;
    atkSpeedMelee = std::max(atkSpeedMelee * rateSpeedAtk, Config::maxSpeedAtk);
    atkSpeedRange = std::max(atkSpeedRange * rateSpeedAtk, Config::maxSpeedAtk);
}

int InfoUnitData::GetTypeDieNormal() const {
    const auto& kinds = basedata.arrTypeDie;
    if (!kinds) return TypeManager::TYPE_DIE_NORMAL_STAND;
    // A lone kind is returned without a roll, whatever its weight.
    if (kinds->size() == 1) return kinds->front();
    if (kinds->empty()) {
        Random::Range(0, 0);
        return TypeManager::TYPE_DIE_NORMAL_STAND;
    }
    // A weight list shorter than the kinds gives the missing kinds no weight.
    const auto& weights = basedata.arrRateTypeDie;
    size_t counted = weights ? std::min(weights->size(), kinds->size()) : 0;
    int sum = 0;
    for (size_t i = 0; i < counted; ++i) sum += (*weights)[i];
    // Weights 70 and 30 give k from 0 to 99: up to 69 picks the first kind, 70 and up the second.
    // A kind of weight 0 is never picked, and with no weights at all the loop finds nothing and
    // the standing death is returned.
    int k = Random::Range(0, sum);
    int running = 0;
    for (size_t i = 0; i < counted; ++i) {
        running += (*weights)[i];
        if (running > k) return (*kinds)[i];
    }
    return TypeManager::TYPE_DIE_NORMAL_STAND;
}

}  // namespace harrow
