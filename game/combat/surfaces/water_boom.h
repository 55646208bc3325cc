// A water bomb: waits for the key event of its animation, then deals one area attack to the units and surfaces
// under its box and, for the water bomb unit (definition 10008), leaves a water surface behind. Pooled by the
// battle pools; main thread only, inside the step.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/config/info/info_attack_unit.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {

class AnimSpinePlay;
class BoxCollider;
class InfoMySelf;

class WaterBoom : public Component {
public:
    FIELDS(anim, nameEvent, infoMyself, boxColl)

    static constexpr int kWaterBombUnit = 10008;

    // Stats and first attack of the unit definition `id`.
    void SetInfoData(int id);
    // The key event.
    void SetActiveBoom();
    void ActiceFirstAttack();
    void Hide();

    Ref<AnimSpinePlay> anim;
    std::string nameEvent;
    Ref<InfoMySelf> infoMyself;
    Ref<BoxCollider> boxColl;
    float xCenterArea = 0.0f;
    float yCenterArea = 0.0f;
    int layerAreaUnit = 0;
    InfoUnitData infoUnit;
    InfoAttackUnit infoAttack;
    int idDefinition = 0;

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;

private:
    void ComputeCenter();
};

}  // namespace harrow
