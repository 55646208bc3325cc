// The surface's life: hooks, activation with its activation attack, hiding, and the standing test.
#include "game/combat/surfaces/base_area.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/motion/manager_collision.h"
#include "game/units/records/info_my_self.h"

namespace harrow {
namespace {

using TM = TypeManager;

}  // namespace

void BaseArea::OnCreate() {
    layerArea = kLayerArea;
    layerAreaUnit = kLayerAreaUnit;
    // The hittable self of a surface is always of the surface kind; bullets and hit tests read it.
    if (InfoMySelf* self = infoMyself.TryGet()) self->basedata.typeVatThe = TM::VATTHE_AREA_SURFACE;
}

// Lists the surface once for its whole existence, not once per use: Start enters it in
// listBaseArea and OnDestroy takes it out. The active surfaces are tracked separately through
// AddArea and RemoveArea.
void BaseArea::Start() {
    Queue();
    if (!MainGamePlay::Instance || isListed) return;
    MainGamePlay::Instance->listBaseArea.emplace_back(this);
    isListed = true;
}

void BaseArea::OnDestroy() {
    if (!isListed || !MainGamePlay::Instance) return;
    auto& list = MainGamePlay::Instance->listBaseArea;
    // Entries whose object is already gone are swept out along with this one.
    std::erase_if(list, [this](const Ref<BaseArea>& r) { return !r || r.RawObject() == this; });
}

// Readies the object for a new use: no hide action, an empty slate of flags, and a collider that
// stays off until ActiveAreaNow. The new lifeSerial makes any reference kept from an earlier use
// stale.
void BaseArea::OnEnable() {
    hideAction = nullptr;
    ComputeCenter();
    if (BoxCollider* box = boxColl.TryGet()) box->SetEnabled(false);
    isSwitching = isActive = isActiveThunder = false;
    if (ManagerCollision* queue = managerCollision.TryGet()) queue->ResetPool();
    ++lifeSerial;
    isInPlay = true;
}

void BaseArea::UpdateArea(float /*deltaTime*/) {}

void BaseArea::ActiveHide(float /*timeHide*/) {}

void BaseArea::HideNow() {
    // A surface hides once per use: a second call would hand the same object to its pool twice.
    if (!isInPlay) return;
    // The flags drop before anything else is called, so a HideNow that comes back through the
    // battle, the replaced surface or the hide action returns at once.
    isInPlay = false;
    isActive = false;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle) battle->RemoveArea(*this);
    BaseArea* first = FirstSwitchArea();
    // The link is cleared before the replaced surface is hidden, since this object may soon be
    // reused. The call is virtual, so that surface also runs its own kind's ending.
    firstSwitchArea = nullptr;
    if (first) first->HideNow();
    if (battle && battle->controlPoolsGP) {
        battle->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
    // A copy is run, because the action may lead to this object being enabled again, and OnEnable
    // clears hideAction; the copy stays valid until the call returns.
    if (auto action = hideAction) action();
}

ManagerCollision* BaseArea::Queue() {
    // A surface spawned and activated inside one step is read before its first start.
    if (!managerCollision) {
        if (InfoMySelf* self = infoMyself.TryGet()) managerCollision = self->quanLyVaCham;
    }
    return managerCollision.TryGet();
}

BaseArea* BaseArea::FirstSwitchArea() const {
    BaseArea* first = firstSwitchArea.TryGet();
    // A pooled object can be alive and in play yet serve another use. If it was kept at serial 4
    // and has since been enabled again, its serial is 5, the check fails, and the newer surface is
    // not hidden by mistake.
    if (!first || !first->isInPlay || first->lifeSerial != firstSwitchSerial) return nullptr;
    return first;
}

// Order matters here. The saved times and the definition must be in place before LifeTime reads
// them, and the collider must be on and measured before the attack uses its box. ActiveHide is
// virtual, so each kind arms its own timer from this call.
void BaseArea::ActiveAreaNow(const InfoAreaSwitch& info, BaseArea* pFirstSwitchArea) {
    firstSwitchArea = pFirstSwitchArea;
    firstSwitchSerial = pFirstSwitchArea ? pFirstSwitchArea->lifeSerial : 0;
    indexImg = info.indexImg;
    timeSwichAreaDongBoSave = info.timeSwichAreaDongBoSave;
    countTimeBeforeAreaSave = info.countTimeBeforeAreaSave;
    if (BoxCollider* box = boxColl.TryGet()) box->SetEnabled(true);
    isActive = true;
    isInPlay = true;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // A surface is listed once among the active ones, even when it is activated again.
    if (battle) {
        battle->RemoveArea(*this);
        battle->AddArea(*this);
    }
    if (battle && battle->allInfoSurfaceAreaData)
        infoSurfaceArea = battle->allInfoSurfaceAreaData->GetInfoSurfaceAreaNew(id);
    // Level and box size are written after the definition is fetched, because that assignment
    // replaces the whole record, including the centre found in OnEnable. ActiceFirstAttack
    // computes the centre again.
    infoSurfaceArea.SetLevel(info.level);
    if (BoxCollider* box = boxColl.TryGet()) infoSurfaceArea.boxSize = box->Size();
    infoSurfaceArea.boxSizeHalf = infoSurfaceArea.boxSize * 0.5f;
    if (battle) battle->ActiveAreaOnBattle(*this);
    ActiveHide(LifeTime(info));
    ActiceFirstAttack();
}

// The first time above zero wins: the time shared with thunder, then, for water only, its saved
// life, then the definition's time until bare ground. With a shared time of 2 and a saved life of
// 5, water lives 2 seconds; with -1 and 5, it lives 5. timeHideAdd lengthens only the last case: 8
// plus 1 gives 9.
float BaseArea::LifeTime(const InfoAreaSwitch& info) const {
    if (timeSwichAreaDongBoSave > 0.0f) return timeSwichAreaDongBoSave;
    if (countTimeBeforeAreaSave > 0.0f && id == TM::ID_AREA_SURFACE_WATER) return countTimeBeforeAreaSave;
    const InfoSwitchArea* end = infoSurfaceArea.basedata.FindSwitch(TM::ID_AREA_SURFACE_GROUND);
    return (end ? end->time : 0.0f) + info.timeHideAdd;
}

void BaseArea::ComputeCenter() {
    Vector3 p = GetTransform().Position();
    Vector2 offset = boxColl ? boxColl->Offset() : Vector2{};
    infoSurfaceArea.xCenterArea = p.x + offset.x;
    infoSurfaceArea.yCenterArea = p.y + offset.y;
}

// The attacker's record supplies only the kind of object; the position in the packet is that of
// this surface, whoever from is.
void BaseArea::QueueActivePacket(InfoMySelf& target, const InfoMySelf& from, const InfoAttackUnit& attack) const {
    target.AddDmgIntoVT(DmgUnitHelper::GetDmgIntoUnit(-1, TM::HIT_ATTACK_AREA, from.basedata.typeVatThe, attack,
                                                      Vector2{}, GetTransform().Position()));
}

// Runs once per activation. Ice and lightning search the unit layers as well, while the other
// kinds reach only objects on the surface layer.
void BaseArea::ActiceFirstAttack() {
    ComputeCenter();
    BoxCollider* box = boxColl.TryGet();
    InfoMySelf* self = infoMyself.TryGet();
    if (!box || !self) return;
    bool reachesUnits = id == TM::ID_AREA_SURFACE_ICE || id == TM::ID_AREA_SURFACE_LIGHTING;
    Vector2 center{infoSurfaceArea.xCenterArea, infoSurfaceArea.yCenterArea};
    std::vector<BoxCollider*> found =
        Physics::OverlapBoxAll(center, box->Size(), 0.0f, reachesUnits ? layerAreaUnit : layerArea);
    const InfoAttackUnit& attack = infoSurfaceArea.basedata.infoAttackActive;
    int cap = attack.indexTargetGetDam;
    int reached = 0;
    for (BoxCollider* c : found) {
        // The surface's own collider is already on and lies in the searched box, so it has to be
        // skipped.
        if (!c || &c->Owner() == &Owner()) continue;
        InfoMySelf* target = c->Owner().GetComponent<InfoMySelf>();
        if (!target || target == self) continue;
        QueueActivePacket(*target, *self, attack);
        // A cap of 0 or less means no limit. Only targets that were sent a packet count towards
        // it.
        if (cap > 0 && ++reached >= cap) break;
        if (target->basedata.typeVatThe != TM::VATTHE_AREA_SURFACE) continue;
        if (BaseArea* other = c->Owner().GetComponent<BaseArea>()) {
            ShareThunder(*other);
            if (InfoMySelf* otherSelf = other->infoMyself.TryGet())
                QueueActivePacket(*target, *otherSelf, other->infoSurfaceArea.basedata.infoAttackActive);
        }
    }
}

// Thunder electrifies water it touches and gives it the time to share: a saved 2.5 is passed on as
// 2.5, while -1 falls back to the thunder's own time until bare ground. Water activated on thunder
// takes over the thunder's saved time instead. Other pairs change nothing.
void BaseArea::ShareThunder(BaseArea& other) {
    if (id == TM::ID_AREA_SURFACE_THUNDER && other.id == TM::ID_AREA_SURFACE_WATER) {
        other.isActiveThunder = true;
        const InfoSwitchArea* end = infoSurfaceArea.basedata.FindSwitch(TM::ID_AREA_SURFACE_GROUND);
        other.timeSwichAreaDongBoSave =
            timeSwichAreaDongBoSave >= 0.0f ? timeSwichAreaDongBoSave : (end ? end->time : 0.0f);
    } else if (id == TM::ID_AREA_SURFACE_WATER && other.id == TM::ID_AREA_SURFACE_THUNDER) {
        timeSwichAreaDongBoSave = other.timeSwichAreaDongBoSave;
    }
}

// Recomputes the centre at each call, so a surface that has moved is tested where it is now. Both
// distance fields are written whatever the result.
bool BaseArea::CheckCollUnit(const BaseUnit& baseUnit) {
    ComputeCenter();
    const InfoMySelf* body = baseUnit.infoMyself.TryGet();
    float w = body ? body->basedata.widthHalf : 0.0f;
    float dx = baseUnit.baseUnitData.position.x - infoSurfaceArea.xCenterArea;
    float dy = baseUnit.baseUnitData.position.y - infoSurfaceArea.yCenterArea;
    kcEnemyVaVatCan = dx;
    // The horizontal gap between the two edges, negative when they overlap. With a half width of
    // 0.5, a half box of 1.5 and dx of 1.2 it is -0.8; at dx 2.0 it is 0, and the unit counts as
    // outside.
    kcEnemyVaVatCan_2 = std::fabs(dx) - (w + infoSurfaceArea.boxSizeHalf.x);
    return std::fabs(dx) < w + infoSurfaceArea.boxSizeHalf.x && std::fabs(dy) < infoSurfaceArea.boxSizeHalf.y;
}

void BaseArea::HideActiveArea() {
    if (BoxCollider* box = boxColl.TryGet()) box->SetEnabled(false);
    // isInPlay is left alone: the object still belongs to this use, and HideNow must still be able
    // to return it to its pool.
    isSwitching = isActive = isActiveThunder = false;
}

void BaseArea::UpdateMe(float deltaTime) {
    if (!isActive) return;
    UpdateArea(deltaTime);
    UpdateSwitchArea(deltaTime);
}

void BaseArea::UpdateCollArea(float /*deltaTime*/) {
    ManagerCollision* queue = Queue();
    // An inactive surface leaves its queue unread and uncleared; OnEnable resets it for the next
    // use.
    if (!isActive || !queue || queue->listVaChamDoiTuanTu.empty()) return;
    // A reaction only requests a switch, so the queue cannot change while it is read.
    const auto& list = queue->listVaChamDoiTuanTu;
    // The index is unsigned, so it is tested before it is lowered: a queue of three is read as 2,
    // 1, 0 and the loop ends without wrapping.
    for (size_t i = list.size(); i-- > 0;) {
        CheckSwitchArea(list[i].infoAttack.baseData.typeAttack, list[i].infoAttack.baseData.raceAttack);
    }
    queue->listVaChamDoiTuanTu.clear();
}

// A direct way to the same reaction test for a single hit, without passing through the queue or
// waiting for UpdateCollArea.
void BaseArea::CheckHitByDamage(const DamageIntoUnit& info) {
    CheckSwitchArea(info.infoAttack.baseData.typeAttack, info.infoAttack.baseData.raceAttack);
}

}  // namespace harrow
