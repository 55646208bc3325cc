// The designers' unit, gun, attack and skill table rows: flat records in which every nested record of the
// run-time definitions is the id (or ids) of a row of another table. The conversion tool that turns them into
// assets is not part of the game; these layouts are what it must respect. Owned by the battle configuration.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/config/rows/definition_row.h"

namespace harrow {

// The eighteen columns of InfoGun.
class InfoGunDefinition {
public:
    // Names each member below once, in the order of declaration. The list is written by hand and
    // nothing in the class compares it with the members, so a new, renamed or removed column has
    // to be changed in both places.
    FIELDS(id, typeGun, clipSize, bulletReload, indexBullet, atk, speedAtk, luck, critDmg, timeReload, shakeDuration,
           shakeAmount, kcAutoFindX, kcAutoFindY, accuracy, amountBulletFire, speedBullet, distanceBulletFire)

    int CompareTo(const InfoGunDefinition& other) const { return CompareIds(id, other.id); }

    // The only column CompareTo looks at: rows that share an id but differ elsewhere cannot be
    // told apart by it.
    int id = 0;
    // Type codes in these rows are plain ints rather than enums, so any number compiles here, and
    // code that switches on one needs a branch for values it does not know.
    int typeGun = 0;
    int clipSize = 0;
    int bulletReload = 0;
    int indexBullet = 0;
    // An int, unlike damAttack in the attack rows, so this column cannot hold a fraction such as
    // 12.5.
    int atk = 0;
    float speedAtk = 0.0f;
    int luck = 0;
    float critDmg = 0.0f;
    float timeReload = 0.0f;
    float shakeDuration = 0.0f;
    float shakeAmount = 0.0f;
    float kcAutoFindX = 0.0f;
    float kcAutoFindY = 0.0f;
    float accuracy = 0.0f;
    int amountBulletFire = 0;
    float speedBullet = 0.0f;
    float distanceBulletFire = 0.0f;
};

// InfoAttackUnit's columns, with the two hit-box vectors split into floats.
struct InfoAttackUnitDefinition {
    // Same order as the members below. Both hit-box vectors appear here as four separate names, so
    // changing one of them touches four entries.
    FIELDS(id, indexAttack, typeAttack, raceAttack, distanceKnockBack, timeKnockBack, timeActiveEffect, damAttack,
           damRateAttack, indexTargetGetDam, isXuyen, idGun, indexBullet, idEffect, typeShake, rangeDropItem,
           rangeBullet, minRangeAttackX, maxRangeAttackX, minRangeAttackY, maxRangeAttackY, rdMinDam, rdMaxDam,
           isNotActiveOnBase, rateDamBySkill, orderPerk, arrIndexEventAttack, sizeCollX, sizeCollY, offsetCollX,
           offsetCollY, timeDPS, firstTimeActiveDPS, timeActiveDPS, indexAttackDPS, indexAttackExplosion,
           maxActiveDmgOnUnit, typeHelpActiveAttack, posHelpActiveAttack, timeHelpActiveAttack, delayHelpActive,
           timeStopCheckDirection, distanceForeAttack, timeForeAttack, rateResKnockBack, distanceForeHeight,
           timeForeHeight, timeCharge, timeStopAtk)

    int CompareTo(const InfoAttackUnitDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int indexAttack = 0;
    int typeAttack = 0;
    int raceAttack = 0;
    float distanceKnockBack = 0.0f;
    float timeKnockBack = 0.0f;
    float timeActiveEffect = 0.0f;
    float damAttack = 0.0f;
    float damRateAttack = 0.0f;
    int indexTargetGetDam = 0;
    bool isXuyen = false;
    // One gun row id, where a unit row holds a list of them. The default 0 is an ordinary int, so
    // the row alone cannot tell "not set" from a reference to id 0.
    int idGun = 0;
    int indexBullet = 0;
    int idEffect = 0;
    int typeShake = 0;
    float rangeDropItem = 0.0f;
    float rangeBullet = 0.0f;
    // Lower and upper bounds for each axis are four independent floats. The row does not check
    // that a minimum stays at or below its maximum, and the defaults make both ranges 0 to 0.
    float minRangeAttackX = 0.0f;
    float maxRangeAttackX = 0.0f;
    float minRangeAttackY = 0.0f;
    float maxRangeAttackY = 0.0f;
    // Whole numbers, while damAttack and damRateAttack are floats; arithmetic that mixes them is
    // done in floating point and needs a deliberate conversion to get back to an int.
    int rdMinDam = 0;
    int rdMaxDam = 0;
    // Worded as a negative, so the default false means the restriction is off.
    bool isNotActiveOnBase = false;
    float rateDamBySkill = 0.0f;
    int orderPerk = 0;
    std::vector<int> arrIndexEventAttack;
    // The flattened vectors: X and Y of the size, then X and Y of the offset. Keep the pairs
    // together when copying them into a vector, since all four have the same type and a swap would
    // compile.
    float sizeCollX = 0.0f;
    float sizeCollY = 0.0f;
    float offsetCollX = 0.0f;
    float offsetCollY = 0.0f;
    float timeDPS = 0.0f;
    float firstTimeActiveDPS = 0.0f;
    float timeActiveDPS = 0.0f;
    int indexAttackDPS = 0;
    int indexAttackExplosion = 0;
    int maxActiveDmgOnUnit = 0;
    int typeHelpActiveAttack = 0;
    int posHelpActiveAttack = 0;
    float timeHelpActiveAttack = 0.0f;
    float delayHelpActive = 0.0f;
    float timeStopCheckDirection = 0.0f;
    // Two separate lists. The row does not tie their lengths together, so code that walks both
    // with one index has to respect the shorter one: with 3 distances and 2 times, only indices 0
    // and 1 exist in both.
    std::vector<float> distanceForeAttack;
    std::vector<float> timeForeAttack;
    int rateResKnockBack = 0;
    float distanceForeHeight = 0.0f;
    float timeForeHeight = 0.0f;
    float timeCharge = 0.0f;
    float timeStopAtk = 0.0f;
};

// One skill row, flat like the others: positions and sizes are split into X and Y floats, and
// other rows are referred to by number. The nine columns from typeItem to timeActiveDMG are lists,
// each empty by default and each with its own length.
struct InfoSkillDefinition {
    FIELDS(id, typeSkill, idSkill, indexSkill, timeActive, value, typeItem, idAtkItem, delayDropItem, typeItemMove,
           timeMoveItem, sppedMoveItem, kcXCompareStart, kcYCompareStart, timeActiveDMG, countDown, firstCountDown,
           listDkActive, listDkUseSkill, countTimeActive, idAttack, idUnit, orderData, sizeCollActiveX, sizeCollActiveY,
           minPosX, minPosY, maxPosX, maxPosY, typeSkillSummonUnit, typeAppearSummon, addStatClone, typeGroup)

    int CompareTo(const InfoSkillDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int typeSkill = 0;
    int idSkill = 0;
    int indexSkill = 0;
    float timeActive = 0.0f;
    float value = 0.0f;
    std::vector<int> typeItem;
    std::vector<int> idAtkItem;
    std::vector<float> delayDropItem;
    std::vector<int> typeItemMove;
    std::vector<float> timeMoveItem;
    // FIELDS carries this same spelling, so the two must be renamed together or not at all.
    std::vector<float> sppedMoveItem;
    std::vector<float> kcXCompareStart;
    std::vector<float> kcYCompareStart;
    std::vector<float> timeActiveDMG;
    float countDown = 0.0f;
    float firstCountDown = 0.0f;
    std::vector<int> listDkActive;
    std::vector<int> listDkUseSkill;
    float countTimeActive = 0.0f;
    // A single number, whereas idAtkItem above and idUnit below are lists, although their names
    // are singular too.
    int idAttack = 0;
    std::vector<int> idUnit;
    int orderData = 0;
    float sizeCollActiveX = 0.0f;
    float sizeCollActiveY = 0.0f;
    // Two points flattened to four floats, the minimum first. With the defaults both points are
    // (0, 0), so the span between them has no width or height.
    float minPosX = 0.0f;
    float minPosY = 0.0f;
    float maxPosX = 0.0f;
    float maxPosY = 0.0f;
    int typeSkillSummonUnit = 0;
    int typeAppearSummon = 0;
    float addStatClone = 0.0f;
    int typeGroup = 0;
};

// One unit; guns, attacks and skills are row ids of their tables.
class InfoUnitDefinition {
public:
    // Covers every member below in the same order. The class holds only numbers, flags, text and
    // lists of ints, so copying a unit row copies the ids it refers to and not the guns, attacks
    // or skills behind them.
    FIELDS(id, idUnit, isZombie, isBaseNormal, name, isAttackBase, isTypeRange, hp, guns, luck, critDmg, atkMeleeBase,
           atkRangeBase, speedMin, speedMax, speedFirst, timePrepare, isAutoReloadBullet, reloadTime, courageCost,
           countDownSpawm, fireRate, speedAttack, speedAttackRange, rangeAttackX, rangeAttackY, fireResist,
           poisonResist, thunderResist, meleeResist, rangeResist, freezeResist, armor, rageCost, rageGain,
           rangFindTargetFly, isBeHit, isNotBeStun, isNotBlood, knockBackResist, fearResist, explosionResist, isFly,
           isPWSpeed, isPWDMG, isPWProtect, typeVatThe, zObjectSize, isMount, canRideMount, bonusRideAtkSpeed,
           bonusRideRangeAtk, bonusRideSizeBullet, bonusRideAccuracy, bonusRideReducBulletFire, arrTypeDie,
           arrRateTypeDie, typeMove, combatType, kcFindTargetX, kcFindTargetY, personalities, timeStepMove,
           arrInfoAttackUnit, arrInfoSkillUnit, rank)

    int CompareTo(const InfoUnitDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    // A separate column from id. CompareTo ignores it, so two rows may carry the same idUnit and
    // still order by their own id.
    int idUnit = 0;
    bool isZombie = false;
    bool isBaseNormal = false;
    std::string name;
    bool isAttackBase = false;
    bool isTypeRange = false;
    int hp = 0;
    // Ids of gun rows, in the order the designers listed them. An empty list is the default, so
    // check it before taking a first gun.
    std::vector<int> guns;
    int luck = 0;
    float critDmg = 0.0f;
    int atkMeleeBase = 0;
    int atkRangeBase = 0;
    float speedMin = 0.0f;
    float speedMax = 0.0f;
    float speedFirst = 0.0f;
    float timePrepare = 0.0f;
    bool isAutoReloadBullet = false;
    float reloadTime = 0.0f;
    int courageCost = 0;
    float countDownSpawm = 0.0f;
    float fireRate = 0.0f;
    float speedAttack = 0.0f;
    float speedAttackRange = 0.0f;
    float rangeAttackX = 0.0f;
    float rangeAttackY = 0.0f;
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
    int typeVatThe = 0;
    float zObjectSize = 0.0f;
    bool isMount = false;
    bool canRideMount = false;
    float bonusRideAtkSpeed = 0.0f;
    float bonusRideRangeAtk = 0.0f;
    float bonusRideSizeBullet = 0.0f;
    float bonusRideAccuracy = 0.0f;
    // The only int among the bonusRide columns; the four before it are floats and can hold
    // fractions.
    int bonusRideReducBulletFire = 0;
    // Two int lists whose lengths are independent here. An index valid in one is not thereby valid
    // in the other.
    std::vector<int> arrTypeDie;
    std::vector<int> arrRateTypeDie;
    int typeMove = 0;
    int combatType = 0;
    float kcFindTargetX = 0.0f;
    float kcFindTargetY = 0.0f;
    std::vector<int> personalities;
    float timeStepMove = 0.0f;
    // Ids of InfoAttackUnitDefinition and InfoSkillDefinition rows. They are separate tables, so
    // the same number in both lists refers to two unrelated rows.
    std::vector<int> arrInfoAttackUnit;
    std::vector<int> arrInfoSkillUnit;
    int rank = 0;
};

}  // namespace harrow
