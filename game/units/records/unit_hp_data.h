// A unit's health record (UnitHpData) and its hit state (TrangThaiBeHitData): plain value records inside the
// unit, read by hit resolution, the health bar and the battle display. Owned by the battle units; main thread
// only.
#pragma once

namespace harrow {

struct UnitHpData {
    int maxHp = 0;
    // 1 / maxHp, kept by the unit.
    float inverseMaxHP = 0.0f;
    int hp = 0;
    // Hit resolution changed hp this step.
    bool isChangeHp = false;
};

struct TrangThaiBeHitData {
    bool isDie = false;
    // TypeManager LEVELHIT_.
    int levelHit = 0;
};

}  // namespace harrow
