/*
 * Drops a bomb straight down over a fixed time and blasts the area where it lands. SetInfoData
 * loads the stats and SetInfo starts the fall; UpdateMe then advances it until SetActiveNow
 * strikes, shows the effect and gives the bomb back. Enabling the object clears isDrop, so SetInfo
 * must come after it, and the stats must be loaded before landing because their id picks the
 * effect.
 */
#include "game/combat/skills/skill_boom_item.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/units/records/info_my_self.h"
#include "game/units/stats/manager_info_unit.h"

namespace harrow {

namespace {

// The explosion shows a little below the bomb's point.
constexpr float kEffectDrop = 0.25f;

}  // namespace

SkillBoomItem::SkillBoomItem() = default;

void SkillBoomItem::OnCreate() {
    // References that are already set are kept; only empty ones are looked up on the same object.
    if (!infoMyself) infoMyself = GetComponent<InfoMySelf>();
    if (!boxColl) boxColl = GetComponent<BoxCollider>();
}

void SkillBoomItem::Start() {
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->listSkillBoomItem.push_back(this);
}

void SkillBoomItem::OnEnable() {
    Vector2 c = Center();
    xCenterArea = c.x;
    yCenterArea = c.y;
    // The bomb's own collider is switched off and serves as a measure only: its offset and size
    // still give the box of the blast.
    if (BoxCollider* box = boxColl.TryGet()) box->SetEnabled(false);
    isDrop = false;
    isActive = false;
}

Vector2 SkillBoomItem::Center() const {
    Vector3 p = GetTransform().Position();
    Vector2 offset = boxColl ? boxColl->Offset() : Vector2{};
    return {p.x + offset.x, p.y + offset.y};
}

void SkillBoomItem::SetInfoData(int id) {
    ManagerInfoUnit* manager = ManagerInfoUnit::Instance.TryGet();
    if (!manager) return;
    infoUnit = manager->GetInfoUnit(id, true);
    const auto& attacks = infoUnit.basedata.arrInfoAttackUnit;
    // A definition without attacks gives a default attack instead of a read past the end. The copy
    // is taken before SetupInfo, so what that call changes in infoUnit does not reach infoAttack.
    infoAttack = attacks && !attacks->empty() ? attacks->front() : InfoAttackUnit{};
    infoUnit.SetupInfo();
}

void SkillBoomItem::SetInfo(float pYStart, float yEnd) {
    countTimeDrop = 0.0f;
    isDrop = true;
    yStart = pYStart;
    kcNeed = pYStart - yEnd;
}

void SkillBoomItem::UpdateMe(float deltaTime) {
    UpdateDrop(deltaTime);
}

void SkillBoomItem::UpdateDrop(float deltaTime) {
    if (!isDrop) return;
    countTimeDrop += deltaTime;
    bool landed = countTimeDrop >= timeDrop;
    if (landed) countTimeDrop = timeDrop;
    // The bomb reaches the ground before it blows: the blast and its effect are at the end height, even after
    // one long step.
    Vector3 p = GetTransform().Position();
    // A fall from 6 to 1 has kcNeed 5; after 0.2 of 0.5 seconds the height is 6 - 0.4 * 5 = 4.
    // timeDrop is the divisor and must be above zero.
    GetTransform().SetPosition({p.x, yStart - countTimeDrop / timeDrop * kcNeed, p.z});
    if (!landed) return;
    // Cleared before the blast, so a later step cannot set the same bomb off again.
    isDrop = false;
    SetActiveNow();
}

void SkillBoomItem::SetActiveNow() {
    isActive = true;
    ActiceFirstAttack();
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    Vector3 p = GetTransform().Position();
    Vector3 at{p.x, p.y - kEffectDrop, p.z};
    ControlPoolsGP* pools = battle ? battle->controlPoolsGP.TryGet() : nullptr;
    // The loaded id picks the effect; with any other id the bomb still strikes, shakes the camera
    // and hides, but shows nothing.
    if (pools && infoUnit.basedata.id == ID_BOOM) pools->ShowExplosion1(at);
    if (pools && infoUnit.basedata.id == ID_NITRO) pools->CreateSkillNitroExplosion(at);
    if (battle && battle->cameraShake) battle->cameraShake->ShakeCameraLarge();
    Hide();
}

void SkillBoomItem::ActiceFirstAttack() {
    // Taken again at landing, since the centre stored by OnEnable dates from before the fall.
    Vector2 c = Center();
    xCenterArea = c.x;
    yCenterArea = c.y;
    Vector2 size = boxColl ? boxColl->Size() : Vector2{};
    std::vector<BoxCollider*> hits = Physics::OverlapBoxAll(c, size, 0.0f, BattleMainGame::layerAreaUnit);
    if (hits.empty()) return;
    int typeVatThe = infoMyself ? infoMyself->basedata.typeVatThe : 0;
    Vector3 p = GetTransform().Position();
    DamageIntoUnit packet = DmgUnitHelper::GetDmgIntoUnit(-1, TypeManager::HIT_ATTACK_ALL, infoUnit, typeVatThe,
                                                          infoAttack, Vector2{}, p, false);
    int queued = 0;
    for (BoxCollider* hit : hits) {
        if (&hit->Owner() == &Owner()) continue;
        InfoMySelf* body = hit->Owner().GetComponent<InfoMySelf>();
        if (!body) continue;
        body->AddDmgIntoVT(packet);
        queued += 1;
        // Only bodies that were given the packet count towards the limit, and a limit of zero or
        // less strikes them all.
        if (infoAttack.indexTargetGetDam > 0 && queued >= infoAttack.indexTargetGetDam) break;
    }
}

// Without pools to take it back, the bomb is just switched off.
void SkillBoomItem::Hide() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle && battle->controlPoolsGP) {
        battle->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace harrow
