// A thrown skill item (bomb, box, potion bottle or arrow volley): it flies from a start point to an end point on
// an arc driven by a timer of the battle's timer service, then explodes: one box cast around it queues a damage
// packet on everything hittable struck, an effect shows and the item goes. The kind is idItemDrop 1 to 5. A
// battle object set up by its thrower through SetInfo; owned by the combat mechanics; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/config/info/info_attack_unit.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {

class ItemBoomSkill : public Component {
public:
    FIELDS(animCurve, mTimeActive)

    // Layers 9, 10, 11, 12, 13, 17, 19; the second leaves out 13 (the zombie barrier).
    static constexpr int kLayerAreaUnit = 671232;
    static constexpr int kLayerAttackBoxU22 = 663040;
    // The arrows strike this long after they land, seconds.
    static constexpr float kArrowDelay = 0.2f;

    void SetInfo(int pKeyDicUnitDMG, const InfoUnitData& pInfoUnitDMG, int pTypeVatTheDMG, int pIdItemDrop,
                 Vector3 pPosStart, float pXEnd, float pYEnd, const InfoAttackUnit& pInfoAttack, bool isRight,
                 float kcYMax);
    // rate is the remaining share of the flight: 1 at the start, 0 at the end.
    void UpdateMove(int pKeyDicCt, float rate);
    void ActionComp(int pKeyDicCt);
    void CompBoomU14();
    void CompBoxU22();
    void CompChaiU47();
    void CompBoomU48();
    void CompArrowU41();
    void ActiveAllExplosion(const InfoAttackUnit& pInfoAttack);
    void ActiveCheckGroundBoomU14(const InfoAttackUnit& pInfoAttack);
    void ActiveCheckGroundBoxU22(const InfoAttackUnit& pInfoAttack);
    void ActiveCheckGroundChaiU47(const InfoAttackUnit& pInfoAttack);
    void ActiveCheckGroundBoomU48(const InfoAttackUnit& pInfoAttack);
    void ActiveCheckArrowU41(const InfoAttackUnit& pInfoAttack);
    Routine DMGArrowU41();
    void Hide();

    AnimationCurve animCurve;
    int layerAreaUnit = 0;
    int layerAttackBoxU22 = 0;
    int mEct = 0;
    float mTimeActive = 1.0f;
    float mKcy = 0.0f;
    float mKcYFirst = 0.0f;
    float mKcX = 0.0f;
    float mYNow = 0.0f;
    float mXNow = 0.0f;
    InfoAttackUnit infoAttack;
    Vector3 posStart;
    int idItemDrop = 0;
    int keyDicUnitDMG = 0;
    InfoUnitData infoUnitDMG;
    int typeVatTheDMG = 0;
    float xEnd = 0.0f;
    float yEnd = 0.0f;

protected:
    void Start() override;

private:
    void Explode(int mask, bool skipBarriers, bool shake, const InfoAttackUnit& pInfoAttack);
    void StopFlight();

    int arrowRoutine = 0;
};

}  // namespace harrow
