// A bomb dropped from above onto a point of the field: it falls for a fixed time, then one box cast around it
// queues a damage packet on everything hittable inside, an explosion shows, the camera shakes and the bomb goes
// back to the battle pools. Two bombs exist, told apart by the unit definition they load (10001 bomb, 10002
// nitro). A pooled object advanced by the battle step through MainGamePlay::listSkillBoomItem; owned by the
// combat mechanics; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/config/info/info_attack_unit.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {

class BoxCollider;
class InfoMySelf;

class SkillBoomItem : public Component {
public:
    FIELDS(infoMyself, boxColl, timeDrop)

    static constexpr int ID_BOOM = 10001;
    static constexpr int ID_NITRO = 10002;

    SkillBoomItem();

    // The stats of that unit definition and its first attack.
    void SetInfoData(int id);
    void SetInfo(float yStart, float yEnd);
    void UpdateMe(float deltaTime);
    void UpdateDrop(float deltaTime);
    void SetActiveNow();
    void ActiceFirstAttack();
    void Hide();

    Ref<InfoMySelf> infoMyself;
    Ref<BoxCollider> boxColl;
    float xCenterArea = 0.0f;
    float yCenterArea = 0.0f;
    bool isActive = false;
    InfoUnitData infoUnit;
    InfoAttackUnit infoAttack;
    bool isDrop = false;
    // Seconds.
    float timeDrop = 0.5f;
    float countTimeDrop = 0.0f;
    float kcNeed = 0.0f;
    float yStart = 0.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

private:
    Vector2 Center() const;
};

}  // namespace harrow
