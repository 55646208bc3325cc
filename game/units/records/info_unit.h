// The definition of one unit kind as the designers fill it in the unit's data asset
// ("Datas/DataInfoUnit/InfoUnit" + id). A value record; its arrays are shared by every copy (null when the
// asset leaves them out), so the stats of each live unit carry the definition without copying its lists.
// Owned by the battle units.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/combat/info_skill_unit.h"
#include "game/config/config_assets.h"
#include "game/config/info/info_attack_unit.h"
#include "game/config/info/info_gun.h"

namespace harrow {

struct InfoUnit {
    FIELDS(id, isZombie, isBaseNormal, name, isAttackBase, isTypeRange, hp, guns, luck, critDmg, atkMeleeBase,
           atkRangeBase, speedMin, speedMax, speedFirst, timePrepare, isAutoReloadBullet, reloadTime, courageCost,
           countDownSpawm, fireRate, speedAttack, speedAttackRange, rangeAttackX, rangeAttackY, fireResist,
           poisonResist, thunderResist, meleeResist, rangeResist, freezeResist, armor, rageCost, rageGain,
           rangFindTargetFly, isBeHit, isNotBeStun, isNotBlood, knockBackResist, fearResist, explosionResist, isFly,
           isPWSpeed, isPWDMG, isPWProtect, typeVatThe, zObjectSize, isMount, canRideMount, bonusRideAtkSpeed,
           bonusRideRangeAtk, bonusRideSizeBullet, bonusRideAccuracy, bonusRideReducBulletFire, typeMove, combatType,
           typeInBattle, arrTypeDie, arrRateTypeDie, kcFindTargetX, kcFindTargetY, personalities, timeStepMove, rank,
           arrInfoAttackUnit, arrInfoSkillUnit)

    // 1001 and 1002 are the two bases, 3001 the player's hero.
    int id = 0;
    bool isZombie = false;
    bool isBaseNormal = false;
    std::string name;
    bool isAttackBase = false;
    bool isTypeRange = false;
    int hp = 0;
    std::shared_ptr<std::vector<InfoGun>> guns;
    // Crit chance in quarter percent.
    int luck = 0;
    float critDmg = 0.0f;
    int atkMeleeBase = 0;
    int atkRangeBase = 0;
    // Move speeds are ten times world units per second.
    float speedMin = 0.0f;
    float speedMax = 0.0f;
    float speedFirst = 0.0f;
    float timePrepare = 0.0f;
    bool isAutoReloadBullet = false;
    float reloadTime = 0.0f;
    int courageCost = 0;
    float countDownSpawm = 0.0f;
    float fireRate = 0.0f;
    // Seconds between melee and between ranged attacks.
    float speedAttack = 0.0f;
    float speedAttackRange = 0.0f;
    // Above 1 the unit counts as ranged for level scaling.
    float rangeAttackX = 0.0f;
    float rangeAttackY = 0.0f;
    // Percent resisted.
    int fireResist = 0;
    int poisonResist = 0;
    int thunderResist = 0;
    int meleeResist = 0;
    int rangeResist = 0;
    int freezeResist = 0;
    int armor = 0;
    int rageCost = 0;
    int rageGain = 0;
    float rangFindTargetFly = 0.0f;
    bool isBeHit = false;
    bool isNotBeStun = false;
    bool isNotBlood = false;
    int knockBackResist = 0;
    int fearResist = 0;
    int explosionResist = 0;
    bool isFly = false;
    bool isPWSpeed = false;
    bool isPWDMG = false;
    bool isPWProtect = false;
    // TypeManager VATTHE_.
    int typeVatThe = 0;
    float zObjectSize = 0.0f;
    bool isMount = false;
    bool canRideMount = false;
    float bonusRideAtkSpeed = 0.0f;
    float bonusRideRangeAtk = 0.0f;
    float bonusRideSizeBullet = 0.0f;
    float bonusRideAccuracy = 0.0f;
    int bonusRideReducBulletFire = 0;
    // 1 ground, 2 flying.
    int typeMove = 0;
    // 1 melee, 2 ranged.
    int combatType = 0;
    // 1 normal, 2 boss.
    int typeInBattle = 0;
    // TypeManager TYPE_DIE_ kinds and their integer weights.
    std::shared_ptr<std::vector<int>> arrTypeDie;
    std::shared_ptr<std::vector<int>> arrRateTypeDie;
    float kcFindTargetX = 0.0f;
    float kcFindTargetY = 0.0f;
    std::shared_ptr<std::vector<int>> personalities;
    float timeStepMove = 0.0f;
    int rank = 0;
    // Index 0 is the auto-attack.
    std::shared_ptr<std::vector<InfoAttackUnit>> arrInfoAttackUnit;
    std::shared_ptr<std::vector<InfoSkillUnit>> arrInfoSkillUnit;
};

// The unit-definition data asset, "Datas/DataInfoUnit/InfoUnit" + the unit id.
using SetInfoUnitScriptable = SetInfoUnitScriptableOf<InfoUnit>;

}  // namespace harrow
