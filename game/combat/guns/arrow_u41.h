// A single arrow that flies from a start point to one target unit over a timed flight, following the target
// while it lives, and on arrival queues one damage packet on it (no collision test: a living target is always
// hit). The flight runs on the battle's timer service. Whoever shows the arrow decides when it is released;
// main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/config/info/info_attack_unit.h"

namespace harrow {

class BaseUnit;

class ArrowU41 : public Component {
public:
    FIELDS(animCurve, layerAreaUnit, layerAttackBoxU22)

    // Seconds of a flat shot.
    static constexpr float kFlatShotSeconds = 0.01f;

    void SetInfo(Vector3 pPosStart, const InfoAttackUnit& pInfoAttack, BaseUnit& pMyBase, BaseUnit& pTargetBase,
                 float kcYMax, float pSpeedXBullet);
    void UpdatePosTarget();
    // Per step of the flight; rate is the share of the flight still ahead (1 at the start, 0 at the end).
    void UpdateMove(int pKeyDicCt, float rate);
    void ActionComp(int pKeyDicCt);
    void ComArrowU41();
    void ActiveHitArrow(const InfoAttackUnit& pInfoAttack);
    // Stops the flight; the object itself stays.
    void Hide();

    AnimationCurve animCurve;
    int layerAreaUnit = 0;
    int layerAttackBoxU22 = 0;
    int mEct = 0;
    float speedXBullet = 0.0f;
    float mKcy = 0.0f;
    // Arc height; 0 for a flat shot.
    float mKcYFirst = 0.0f;
    float mKcX = 0.0f;
    float mYNow = 0.0f;
    float mXNow = 0.0f;
    InfoAttackUnit infoAttack;
    Vector3 posStart;
    bool isTargetDie = false;
    Ref<BaseUnit> targetBase;
    Ref<BaseUnit> myBase;
    Vector3 posEndDie;

private:
    bool TargetLives() const;
};

}  // namespace harrow
