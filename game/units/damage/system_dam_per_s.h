// Damage over time on one unit: each element queues a fresh damage packet on its unit at a fixed period for a
// fixed time, built from the causing unit's stats as they were when the effect started. One holder per unit,
// made with it and stepped by the battle just before the unit's hit resolution. Owned by the battle units;
// main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "game/config/info/info_attack_unit.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {

class BaseUnit;

class ElementDamPerS {
public:
    void SetInfo(BaseUnit& pBaseUnit, const InfoAttackUnit& pInfoAttackDMG, int pKeyDicUnitDMG,
                 const InfoUnitData& pInfoUnitDMG, int pTypeVatTheDMG);
    // One step; the tick of a step comes before its end test.
    void UpdateCountTime(float deltaTime);
    void AddDMGForUnit();
    void OnUpdate();
    void OnComplete();
    void OnStart() { isActive = true; }
    void Reset();

    Ref<BaseUnit> baseUnit;
    InfoAttackUnit infoAttackDMG;
    // -1 when the causer was gone at start; 0 or less: none given.
    int keyDicUnitDMG = 0;
    InfoUnitData infoUnitDMG;
    int typeVatTheDMG = 0;
    std::function<void()> ActionComp;
    std::function<void(float)> ActionUpdate;
    // Seconds.
    float timeActive = 0.0f;
    float timeDPS = 0.0f;
    float countTimeActive = 0.0f;
    float countTimeDPS = 0.0f;
    bool isActive = false;
};

class SystemDamPerS {
public:
    ElementDamPerS& SetInfoDMG(BaseUnit& baseUnit, const InfoAttackUnit& infoAttackUnit, int keyDicUnitDMG);
    // Running elements last first; a finished one is reset and kept for reuse.
    void UpdateSystem(float deltaTime);
    void StopCountTime(ElementDamPerS* item);
    // Frees every running element without another tick.
    void ResetPool();

    std::vector<std::unique_ptr<ElementDamPerS>> listCountTime;
    std::vector<std::unique_ptr<ElementDamPerS>> listCountTimeUnActive;
};

}  // namespace harrow
