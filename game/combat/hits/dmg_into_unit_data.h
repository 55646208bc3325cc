// One resolved hit: what hit resolution hands to the unit's be-hit handling for each accepted packet of a
// step. A value record; a slot that no packet filled stays all zero (idUnit 0, keyDicDmg 0, damageNhan 0), and
// the be-hit handling ignores such slots. Owned by the combat mechanics.
#pragma once

#include "engine/math/vector.h"
#include "game/config/info/info_attack_unit.h"

namespace harrow {

struct DmgIntoUnitData {
    int idUnit = 0;
    // Registry key of the unit credited with the hit.
    int keyDicDmg = 0;
    // Health taken (or given, for race 14 heals).
    int damageNhan = 0;
    Vector3 posStart;
    int typeAttack = 0;
    int raceAttack = 0;
    float distanceKnockBack = 0.0f;
    int idGun = 0;
    bool isSkill = false;
    float timeActiveEffect = 0.0f;
    float timeKnockBack = 0.0f;
    Vector2 directionKnockBack;
    bool isCrit = false;
    int indexAttackDPS = 0;
    float distanceForeHeight = 0.0f;
    float timeForeHeight = 0.0f;
    InfoAttackUnit infoAttackDPS;
    int idAttackOfUnit = 0;
};

}  // namespace harrow
