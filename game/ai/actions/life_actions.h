// The actions of a unit's reactions and the end of its life: appearing on the field, the hit reaction, dying,
// playing dead and reviving, and a timed wait on a held target. Owned by the unit AI; main thread only.
#pragma once

#include "game/ai/action_base.h"

namespace harrow {

// Code 19: the appear animation; ends by its end conditions.
class ActionAppear : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

// Code 15: the hit reaction for a drawn time.
class ActionBeHit : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;

    float kcEnemyVaVatCan = 0.0f;
    float timeDungNhin = 0.0f;
    bool isLimit = true;
};

// Code 9: the unit's last action; its end removes the unit, a forced end does not.
class ActionDie : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;

    float timeDie = 0.0f;
};

// Code 8: lies as dead for a drawn time, plays its revival skill for the skill's active time, then revives.
class ActionHS : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;

    float timeDie = 0.0f;
    float timeHS = 0.0f;
    // 0 while playing dead, 1 while reviving.
    int countStage = 0;
};

// No action code makes it: raises the unit's current skill.
class ActionRegenHp : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

// No action code makes it: ends once it has run for a drawn time while the unit holds a target.
class ActionNhanNha : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;

    float kcEnemyVaVatCan = 0.0f;
    float timeDungNhin = 0.0f;
    bool firstAction = false;
};

}  // namespace harrow
