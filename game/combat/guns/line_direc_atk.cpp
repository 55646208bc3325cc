/*
 * Shows attack telegraphs for a set time and takes them down when the timer ends or an earlier
 * call comes. SetInfo arms a timer in CountTimeFinish and keeps its key in eCd, where 0 means no
 * timer; Hide clears the key, forgets the owner and releases the object to the pools.
 * HideHelpAttack is the early route: it reads the attack's record to pick the box or the line. The
 * auto-aim rectangle has no timer and stays until its own Hide is called.
 */
#include "game/combat/guns/line_direc_atk.h"

#include <cmath>
#include <functional>

#include "engine/render/device/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"

namespace harrow {

namespace {

ControlPoolsGP* Pools() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    return battle ? battle->controlPoolsGP.TryGet() : nullptr;
}

// Stops a running hide timer and arms a new one.
void RestartHide(int& key, float seconds, std::function<void(int)> hide) {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (key > 0 && timers) timers->Stop(key);
    key = 0;
    // Without a timer service the key stays 0 and the telegraph remains until someone calls Hide.
    if (timers) key = timers->SetInfo(seconds, std::move(hide), nullptr, false, 0.0f, 0.0f);
}

void StopHide(int& key) {
    if (key > 0 && CountTimeFinish::instance()) CountTimeFinish::instance()->Stop(key);
    key = 0;
}

}  // namespace

void LineDirecAtk::SetInfo(float timeShow) {
    Ref<LineDirecAtk> self(this);
    // The callback asks the Ref again when the timer ends, since the component may be gone by
    // then.
    RestartHide(eCd, timeShow, [self](int key) {
        if (LineDirecAtk* p = self.TryGet()) p->Hide(key);
    });
}

void LineDirecAtk::ChangeDirection(Vector2 pDirectionAtk, bool isRight) {
    // An aim of (0, 1) gives 90 degrees, which becomes -90 for a unit facing right.
    float angle = std::atan2(pDirectionAtk.y, pDirectionAtk.x) * OtherHelpUnit::kRadToDeg;
    GetTransform().SetEulerAngles({0.0f, 0.0f, isRight ? angle - 180.0f : angle});
}

void LineDirecAtk::Hide(int keyDic) {
    // Called by its own completed timer, whose key is spent.
    if (keyDic > 0 && keyDic == eCd) eCd = 0;
    StopHide(eCd);
    owner = Ref<BaseUnit>();
    // An inactive telegraph is already down; going on would release it to the pool twice.
    if (!Owner().ActiveSelf()) return;
    if (ControlPoolsGP* pools = Pools()) {
        pools->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

void RangeAtkCB::SetInfo(float timeShow, Vector2 sizeColl, Vector2 offsetColl) {
    if (imgArea) {
        // The offset counts in box sizes, not world units: sizeColl (3, 2) with offset (0.5, 0)
        // draws a 4 by 3 sprite whose local x is 2.
        imgArea->size = Vector2{sizeColl.x + 1.0f, sizeColl.y + 1.0f};
        imgArea->GetTransform().SetLocalPosition(
            {(sizeColl.x + 1.0f) * offsetColl.x, (sizeColl.y + 1.0f) * offsetColl.y, 0.0f});
    }
    Ref<RangeAtkCB> self(this);
    RestartHide(eCd, timeShow, [self](int key) {
        if (RangeAtkCB* p = self.TryGet()) p->Hide(key);
    });
}

void RangeAtkCB::Hide(int keyDic) {
    if (keyDic > 0 && keyDic == eCd) eCd = 0;
    StopHide(eCd);
    owner = Ref<BaseUnit>();
    if (!Owner().ActiveSelf()) return;
    if (ControlPoolsGP* pools = Pools()) {
        pools->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

void ShowRangeAttack::OnCreate() {
    imgRange = GetComponent<SpriteRenderer>();
}

void ShowRangeAttack::SetInfo(float xRange, float yRange) {
    if (imgRange) imgRange->size = Vector2{xRange, yRange};
}

void ShowRangeAttack::Hide() {
    if (ControlPoolsGP* pools = Pools()) {
        pools->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

void OtherHelpUnit::HideHelpAttack(int idAttack) {
    if (!baseUnit) return;
    const auto& list = baseUnit->infoUnit.basedata.arrInfoAttackUnit;
    if (!list || idAttack < 0 || idAttack >= static_cast<int>(list->size())) return;
    const InfoAttackUnit& record = (*list)[static_cast<size_t>(idAttack)];
    MotionUnit* motion = baseUnit->motionUnit.TryGet();
    if (!motion) return;
    // A telegraph that went back to its pool may now belong to another unit: take down only our own.
    RangeAtkCB* box = motion->rangeAreaAtk.TryGet();
    LineDirecAtk* line = motion->lineDirecAtk.TryGet();
    if (record.typeHelpActiveAttack == TypeManager::HELP_ACTIVE_ATTACK_AREA && box && box->owner == baseUnit) {
        // Key -1 matches no timer, so Hide stops the one still running.
        box->Hide(-1);
    } else if (record.typeHelpActiveAttack == TypeManager::HELP_ACTIVE_ATTACK_DIRECTION && line &&
               line->owner == baseUnit) {
        line->Hide(-1);
    }
}

}  // namespace harrow
