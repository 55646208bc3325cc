// An attack of a unit as the unit definitions describe it (InfoAttackUnit), the same attack as carried out with
// its launch data (InfoAttackUnitData), and the small id-to-depth table of physical objects. Value records that
// the unit and combat jobs copy; the combat mechanics gives the fields their effect. Owned by the battle
// configuration.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/vector.h"

namespace harrow {

struct InfoAttackUnit {
    FIELDS(indexAttack, typeAttack, raceAttack, distanceKnockBack, timeKnockBack, timeActiveEffect, damAttack,
           damRateAttack, indexTargetGetDam, isXuyen, idGun, indexBullet, idEffect, typeShake, rangeDropItem,
           rangeBullet, minRangeAttackX, maxRangeAttackX, minRangeAttackY, maxRangeAttackY, rdMinDam, rdMaxDam,
           isNotActiveOnBase, rateDamBySkill, orderPerk, arrIndexEventAttack, sizeColl, offsetColl, timeDPS,
           firstTimeActiveDPS, timeActiveDPS, indexAttackDPS, indexAttackExplosion, maxActiveDmgOnUnit,
           typeHelpActiveAttack, posHelpActiveAttack, timeHelpActiveAttack, delayHelpActive, timeStopCheckDirection,
           distanceForeAttack, timeForeAttack, rateResKnockBack, distanceForeHeight, timeForeHeight, timeCharge,
           timeStopAtk)

    // A copy of the all-zero attack.
    static InfoAttackUnit defauntData() { return InfoAttackUnit{}; }

    int indexAttack = 0;
    // ATTACK_TYPE_ and ATTACK_RACE_.
    int typeAttack = 0;
    int raceAttack = 0;
    float distanceKnockBack = 0.0f;
    float timeKnockBack = 0.0f;
    float timeActiveEffect = 0.0f;
    float damAttack = 0.0f;
    float damRateAttack = 0.0f;
    int indexTargetGetDam = 0;
    // Passes through its targets.
    bool isXuyen = false;
    int idGun = 0;
    int indexBullet = 0;
    // ID_EFFECT_ and TYPE_SHAKE_.
    int idEffect = 0;
    int typeShake = 0;
    float rangeDropItem = 0.0f;
    float rangeBullet = 0.0f;
    float minRangeAttackX = 0.0f;
    float maxRangeAttackX = 0.0f;
    float minRangeAttackY = 0.0f;
    float maxRangeAttackY = 0.0f;
    int rdMinDam = 0;
    int rdMaxDam = 0;
    bool isNotActiveOnBase = false;
    float rateDamBySkill = 0.0f;
    int orderPerk = 0;
    // Animation key-events that deliver hits.
    std::vector<int> arrIndexEventAttack;
    Vector2 sizeColl;
    Vector2 offsetColl;
    float timeDPS = 0.0f;
    float firstTimeActiveDPS = 0.0f;
    float timeActiveDPS = 0.0f;
    int indexAttackDPS = 0;
    int indexAttackExplosion = 0;
    int maxActiveDmgOnUnit = 0;
    // HELP_ACTIVE_ATTACK_ and TYPE_POS_HELP_ATTACK_.
    int typeHelpActiveAttack = 0;
    int posHelpActiveAttack = 0;
    float timeHelpActiveAttack = 0.0f;
    float delayHelpActive = 0.0f;
    float timeStopCheckDirection = 0.0f;
    // Forced-move distances during the attack, and their durations.
    std::vector<float> distanceForeAttack;
    std::vector<float> timeForeAttack;
    int rateResKnockBack = 0;
    float distanceForeHeight = 0.0f;
    float timeForeHeight = 0.0f;
    float timeCharge = 0.0f;
    float timeStopAtk = 0.0f;
};

struct InfoAttackUnitData {
    InfoAttackUnitData() = default;
    // Stores each argument as it is; computes nothing.
    InfoAttackUnitData(const InfoAttackUnit& pBaseData, Vector3 pPosStart, float pRateDamBonus, Vector2 pDirectionHit,
                       float atkToMeleeUnit, float atkToRangedUnit, float atkToFlyUnit, float atkToNomralUnit,
                       float atkToBossUnit);

    static InfoAttackUnitData defauntData() { return InfoAttackUnitData{}; }

    InfoAttackUnit baseData;
    Vector3 posStart;
    float rateDamBonus = 0.0f;
    Vector2 directionHit;
    // Damage factors against melee, ranged, flying, normal and boss units.
    float atkToMeleeUnit = 0.0f;
    float atkToRangedUnit = 0.0f;
    float atkToFlyUnit = 0.0f;
    float atkToNomralUnit = 0.0f;
    float atkToBossUnit = 0.0f;
};

struct MoreInfoVT {
    FIELDS(id, zVatThe)

    int id = 0;
    // Depth of the physical object.
    float zVatThe = 0.0f;
};

struct AllMoreInfoVT {
    FIELDS(arrInfoVT)

    // The table at a text resource path; empty, logged, when it is missing or malformed.
    static AllMoreInfoVT CreateFromJSON(std::string_view path);
    // The first entry with that id; (0, 0) when none.
    MoreInfoVT GetMoreInfo(int id) const;
    // One entry an id; for a repeated id the first one counts, as in GetMoreInfo.
    std::map<int, MoreInfoVT> GetDicMoreInfo() const;

    std::vector<MoreInfoVT> arrInfoVT;
};

}  // namespace harrow
