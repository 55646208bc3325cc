/*
 * Runs a bomb from set-up to its return to the pool. SetInfoData loads the stats and the attack,
 * Start hooks the animation event, and that event leads to SetActiveBoom, which strikes, may leave
 * water and then hides the bomb. SetInfoData has to run before the event, since both the damage
 * packet and the choice to leave water depend on it.
 */
#include "game/combat/surfaces/water_boom.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/combat/surfaces/base_area.h"
#include "game/config/type_manager.h"
#include "game/presentation/anim/anim_spine_play.h"
#include "game/units/records/info_my_self.h"
#include "game/units/stats/manager_info_unit.h"

namespace harrow {

void WaterBoom::OnCreate() {
    layerAreaUnit = BaseArea::kLayerAreaUnit;
}

void WaterBoom::Start() {
    AnimSpinePlay* a = anim.TryGet();
    if (!a) return;
    // The callback is stored in the animation, so it holds a Ref instead of `this` and does
    // nothing once the bomb is gone.
    Ref<WaterBoom> self(this);
    a->eventAction = [self] {
        if (WaterBoom* p = self.TryGet()) p->SetActiveBoom();
    };
    a->SetEvent(nameEvent);
}

void WaterBoom::OnEnable() {
    ComputeCenter();
    // The box only lends its offset and size to the overlap query, so it need not be enabled.
    if (BoxCollider* box = boxColl.TryGet()) box->SetEnabled(false);
}

void WaterBoom::ComputeCenter() {
    Vector3 p = GetTransform().Position();
    Vector2 offset = boxColl ? boxColl->Offset() : Vector2{};
    xCenterArea = p.x + offset.x;
    yCenterArea = p.y + offset.y;
}

void WaterBoom::SetInfoData(int id) {
    idDefinition = id;
    ManagerInfoUnit* manager = ManagerInfoUnit::Instance.TryGet();
    if (!manager) return;
    infoUnit = manager->GetInfoUnit(id, true);
    const InfoUnit& definition = infoUnit.basedata;
    if (definition.arrInfoAttackUnit && !definition.arrInfoAttackUnit->empty()) {
        infoAttack = definition.arrInfoAttackUnit->front();
    } else {
        // Clears the attack, so a reused bomb does not keep the one from its previous definition.
        infoAttack = InfoAttackUnit{};
    }
    infoUnit.SetupInfo();
}

void WaterBoom::SetActiveBoom() {
    // Strikes before the water is created, so the new surface is not among the targets of this
    // attack.
    ActiceFirstAttack();
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (idDefinition == kWaterBombUnit && battle && battle->controlPoolsGP)
        battle->controlPoolsGP->CreateSurface(TypeManager::ID_AREA_SURFACE_WATER, GetTransform().Position(), true, 1, 0,
                                              0.0f, -1, -1.0f, -1.0f, nullptr);
    Hide();
}

void WaterBoom::ActiceFirstAttack() {
    // Taken again because the bomb may have moved since OnEnable.
    ComputeCenter();
    BoxCollider* box = boxColl.TryGet();
    InfoMySelf* self = infoMyself.TryGet();
    if (!box) return;
    Vector3 pos = GetTransform().Position();
    int typeVatThe = self ? self->basedata.typeVatThe : 0;
    DamageIntoUnit packet = DmgUnitHelper::GetDmgIntoUnit(-1, TypeManager::HIT_ATTACK_ALL, infoUnit, typeVatThe,
                                                          infoAttack, Vector2{}, pos, false);
    int cap = infoAttack.indexTargetGetDam;
    int reached = 0;
    for (BoxCollider* c : Physics::OverlapBoxAll({xCenterArea, yCenterArea}, box->Size(), 0.0f, layerAreaUnit)) {
        if (!c || &c->Owner() == &Owner()) continue;
        InfoMySelf* target = c->Owner().GetComponent<InfoMySelf>();
        if (!target || target == self) continue;
        target->AddDmgIntoVT(packet);
        // A cap of 0 or less means no limit. With a cap of 2 the loop ends right after the second
        // hit; skipped colliders do not count.
        if (cap > 0 && ++reached >= cap) break;
    }
}

void WaterBoom::Hide() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle && battle->controlPoolsGP) {
        battle->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace harrow
