// Setting, clearing and locking targets with their look lists and callbacks, and the main-thread search along x.
#include "game/units/targeting/unit_find_target_system.h"

#include <cmath>

#include "game/ai/brain_unit.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/main_game_play.h"
#include "game/combat/surfaces/base_area.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

// Keeps a unit's target and the records around it in step, and offers a direct search along x. A
// target change goes through SetInfoTarget, which detaches the looker from the old target, stores
// the new key and attaches it again; LockTarget wraps that with the lock flag. The search lists
// candidate keys, filters them by gap, direction, look limit and fire, and keeps the best so far
// in member fields, so one search must end before another starts. Units are looked up by key each
// time, and keys below 1 or without a battle give null.
BaseUnit* UnitOf(int key) {
    if (key < 1) return nullptr;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    return battle ? battle->GetUnitDic(key) : nullptr;
}

bool IsMelee(const InfoUnitData& infoUnit) {
    return infoUnit.basedata.rangeAttackX <= 0.0f;
}

}  // namespace

void UnitFindTargetSystem::SetTarget(BaseUnitData& baseUnit, InfoUnitData& infoUnit, int keyDicCount,
                                     bool fixControlAI) {
    SetInfoTarget(baseUnit, infoUnit, keyDicCount, fixControlAI);
}

// The helpers find the old target through keyDicMainTarget, so the detaching must happen before
// SetTarget stores the new key and the attaching after it.
void UnitFindTargetSystem::SetInfoTarget(BaseUnitData& baseUnit, InfoUnitData& infoUnit, int keyDicCount,
                                         bool /*fixControlAI*/) {
    const int old = baseUnit.keyDicMainTarget;
    const bool isMelee = IsMelee(infoUnit);
    // Runs even when the new key equals the old one; the looker is taken off and then put back, so
    // choosing the same target again does not register it twice.
    if (old > 0) {
        SetClearTargetAction(baseUnit, false);
        RemoveLookTarget(baseUnit, isMelee);
    }
    if (keyDicCount <= 0) {
        baseUnit.state = 0;
        if (old > 0) {
            // Clearing is passed on to the looker unit only if there was a target; this method
            // does not reset keyDicMainTarget itself.
            if (BaseUnit* looker = UnitOf(baseUnit.keyDicMain)) looker->ClearTarget();
        }
        return;
    }
    baseUnit.state = 1;
    baseUnit.SetTarget(keyDicCount);
    AddLookTarget(baseUnit, isMelee);
    SetClearTargetAction(baseUnit, true);
    // The plan is told only about a change from one target to a different one, not about a first
    // target or the same one again.
    if (old <= 0 || old == keyDicCount) return;
    BaseUnit* target = UnitOf(keyDicCount);
    BaseUnit* looker = UnitOf(baseUnit.keyDicMain);
    BrainUnit* brain = looker ? looker->brainUnit.TryGet() : nullptr;
    ControlPlanAI* plan = brain ? brain->controlPlanAI.TryGet() : nullptr;
    if (target && plan) plan->ChangeTargetKH(keyDicCount, target->trangThaiBeHitData.isDie);
}

void UnitFindTargetSystem::LockTarget(BaseUnitData& baseUnit, InfoUnitData& infoUnit, int keyDicCount) {
    if (baseUnit.isLockTarget) {
        // Must run while keyDicMainTarget still names the old target, since that is where the
        // handler is removed.
        ActionRvLockTarget(baseUnit);
        baseUnit.isLockTarget = false;
    }
    SetInfoTarget(baseUnit, infoUnit, keyDicCount, false);
    // Set last, so the flag is false during the switch when an earlier lock is being replaced.
    // While it is set, GetTargetWithX_PhuHopY returns -1 and the job's normal search keeps the
    // target.
    baseUnit.isLockTarget = true;
}

// Records this looker with its current target, under melee or ranged. Nothing happens if the
// target or its info record is gone.
void UnitFindTargetSystem::AddLookTarget(BaseUnitData& baseUnit, bool isMelee) {
    BaseUnit* target = UnitOf(baseUnit.keyDicMainTarget);
    InfoMySelf* box = target ? target->infoMyself.TryGet() : nullptr;
    if (box) box->AddIndexLook(isMelee, baseUnit.keyDicMain);
}

// Undoes AddLookTarget and must be called before the target key changes. SetInfoTarget works out
// isMelee once and passes the same value to both.
void UnitFindTargetSystem::RemoveLookTarget(BaseUnitData& baseUnit, bool isMelee) {
    BaseUnit* target = UnitOf(baseUnit.keyDicMainTarget);
    InfoMySelf* box = target ? target->infoMyself.TryGet() : nullptr;
    if (box) box->RemoveIndexLook(isMelee, baseUnit.keyDicMain);
}

// Adds or removes the looker's ClearTarget as a handler on the target's actionRvMyTarget. Removal
// names the same looker and method as the adding did, and both units must still be found by key.
void UnitFindTargetSystem::SetClearTargetAction(BaseUnitData& baseUnit, bool isAdd) {
    BaseUnit* target = UnitOf(baseUnit.keyDicMainTarget);
    BaseUnit* looker = UnitOf(baseUnit.keyDicMain);
    if (!target || !looker) return;
    if (isAdd) {
        target->actionRvMyTarget.Add(looker, &BaseUnit::ClearTarget);
    } else {
        target->actionRvMyTarget.Remove(looker, &BaseUnit::ClearTarget);
    }
}

void UnitFindTargetSystem::ActionRvLockTarget(BaseUnitData& baseUnit) {
    BaseUnit* target = UnitOf(baseUnit.keyDicMainTarget);
    BaseUnit* looker = UnitOf(baseUnit.keyDicMain);
    if (target && looker) target->actionRvLockTarget.Remove(looker, &BaseUnit::ClearLockTarget);
}

// ---- the main-thread search along x ----

void UnitFindTargetSystem::GetListTargetNow(const BaseUnitData& baseUnit, float rangFindTargetFly) {
    listTargetNow.clear();
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) {
        battle->GetListFindTargetUnit(listTargetNow, baseUnit.myRace, rangFindTargetFly);
    }
    countTarget = static_cast<int>(listTargetNow.size());
}

int UnitFindTargetSystem::GetTypeHuongFindTarget(int indexTag) {
    // Only modes 1 and 7 look both ways here, while the job's version also does so in modes 4, 5
    // and 6. In mode 4 an ally therefore looks right in this search and both ways in the job.
    if (Config::typeModeInGame == 1 || Config::typeModeInGame == 7) return Config::DIRECTION_ALL;
    if (indexTag == TypeManager::TAG_INDEX_ENEMY || indexTag == TypeManager::TAG_INDEX_ZOMBIE) {
        return Config::DIRECTION_LEFT;
    }
    if (indexTag == TypeManager::TAG_INDEX_ALLY) return Config::DIRECTION_RIGHT;
    return Config::DIRECTION_ALL;
}

bool UnitFindTargetSystem::CheckHuongTarget(int typeHuong, float xLooker, float xTarget, float widthHalfTarget) {
    // Only the x position and half width are filled in, as the job's rule reads nothing else from
    // the record. Sharing the rule keeps both searches on the same field limits.
    InfoUnitToFindTarget target;
    target.position.x = xTarget;
    target.widthHalf = widthHalfTarget;
    return JobFindTarget::CheckHuongTarget(typeHuong, Config::typeModeInGame, Config::stageGamePlay, xLooker, target);
}

bool UnitFindTargetSystem::CheckMaxTarget(int keyLooker, bool isMelee, int keyTarget) {
    BaseUnit* target = UnitOf(keyTarget);
    const InfoMySelf* box = target ? target->infoMyself.TryGet() : nullptr;
    // A target that cannot be found, or has no info record, counts as having no room, so the
    // search passes over it.
    if (!box) return false;
    return isMelee ? !box->CheckMaxMeleeLook(keyLooker) : !box->CheckMaxRangeLook(keyLooker);
}

bool UnitFindTargetSystem::CheckAllFireAreaBreakTarget(const BaseUnitData& looker,
                                                       const InfoAreaJoinData& infoAreaJoinData,
                                                       const InfoVatTheData& sizeUnit, float rangeAttack,
                                                       Vector3 posTarget, float zHalfTarget) {
    if (sizeUnit.typeVatThe == TypeManager::VATTHE_BARRIER_MISSION) return false;
    // Only the fields read by ConcernsFire and FireAreaBlocks are copied; if either starts to read
    // another field, it must be filled in here too.
    InfoUnitFindTargetData row;
    row.myRace = looker.myRace;
    row.isActiveAIFire = looker.isActiveAIFire;
    row.isTriggerSurfaceFire = infoAreaJoinData.isTriggerSurfaceFire;
    row.position = looker.position;
    row.zVatTheHalf = sizeUnit.zObjectHalf;
    row.rangeAttack = rangeAttack;
    if (!JobFindTarget::ConcernsFire(row)) return false;
    InfoUnitToFindTarget target;
    target.position = posTarget;
    target.zVatTheHalf = zHalfTarget;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle) return false;
    for (const Ref<BaseArea>& ref : battle->listSurface) {
        const BaseArea* area = ref.TryGet();
        if (!area || area->id != TypeManager::ID_AREA_SURFACE_FIRE) continue;
        const InfoSurfaceAreaData& info = area->infoSurfaceArea;
        // Any damage above 0 counts, so a surface with 0.5 is avoided here, whereas the job works
        // on whole numbers and needs at least 1.
        if (!(info.basedata.infoAttack.damAttack > 0.0f)) continue;
        InfoAreaInFindTargetData box;
        box.boxSize = info.boxSize;
        box.boxSizeHalf = info.boxSizeHalf;
        box.xCenterArea = info.xCenterArea;
        box.yCenterArea = info.yCenterArea;
        box.id = area->id;
        if (JobFindTarget::FireAreaBlocks(row, target, box)) return true;
    }
    return false;
}

// Keeps the candidate if it beats the one held. Looking right, the smallest x wins, and looking
// left, the largest, both by centre; only when looking both ways does the distance decide. On a
// tie the earlier candidate stays.
void UnitFindTargetSystem::CheckTargetGanX(int typeHuong, int key, float xLooker, float xTarget, float widthHalfTarget,
                                           bool isCheckRangeAttack) {
    // A plain distance along x, not a square. With the range check, the target's half width is
    // taken off: from 0, a target at 4 with half width 3 is 1 away, otherwise 4.
    sqrmagnTargetCheck = isCheckRangeAttack ? std::max(std::fabs(xTarget - xLooker) - widthHalfTarget, 0.0f)
                                            : std::fabs(xLooker - xTarget);
    bool take = targetSelectCheck == -1;
    if (!take) {
        if (typeHuong == Config::DIRECTION_RIGHT)
            take = xTarget < xTargetSelect;
        else if (typeHuong == Config::DIRECTION_LEFT)
            take = xTarget > xTargetSelect;
        else if (typeHuong == Config::DIRECTION_ALL)
            take = sqrmagnTargetCheck < sqrmagnTarget;
    }
    if (!take) return;
    targetSelectCheck = key;
    sqrmagnTarget = sqrmagnTargetCheck;
    xTargetSelect = xTarget;
}

int UnitFindTargetSystem::GetTargetWithX_PhuHopY(BaseUnitData& baseUnit, InfoUnitData& infoUnitData,
                                                 InfoAreaJoinData& infoAreaJoinData, InfoVatTheData& sizeUnit,
                                                 float range, float minY, float maxY, bool isCheckRangeAttack,
                                                 bool checkMaxLook) {
    if (baseUnit.isLockTarget) return -1;
    // The value -1 makes CheckTargetGanX take the first candidate outright, so the x left over
    // from an earlier search is never compared.
    targetSelectCheck = -1;
    sqrmagnTarget = 0.0f;
    GetListTargetNow(baseUnit, infoUnitData.basedata.rangFindTargetFly);
    const int typeHuong = GetTypeHuongFindTarget(baseUnit.indexTag);
    const bool isMelee = IsMelee(infoUnitData);
    for (int key : listTargetNow) {
        BaseUnit* target = UnitOf(key);
        if (!target) continue;
        const InfoMySelf* box = target->infoMyself.TryGet();
        // A target without an info record is treated as a point instead of being skipped.
        const float zHalf = box ? box->basedata.zObjectHalf : 0.0f;
        const float wHalf = box ? box->basedata.widthHalf : 0.0f;
        const Vector3 t = target->baseUnitData.position;
        const float d = t.y - baseUnit.position.y;
        // A signed gap, unlike the job's: with half 0.5, an offset of 2 gives 1.5, an offset of -2
        // gives -1.5, and anything within the half gives 0. Targets at lower y therefore need a
        // negative minY to be accepted.
        kcY = d > zHalf ? d - zHalf : (d < -zHalf ? d + zHalf : 0.0f);
        if (!(minY <= kcY && kcY <= maxY)) continue;
        if (!CheckHuongTarget(typeHuong, baseUnit.position.x, t.x, wHalf)) continue;
        if (checkMaxLook && !CheckMaxTarget(baseUnit.keyDicMain, isMelee, key)) continue;
        if (CheckAllFireAreaBreakTarget(baseUnit, infoAreaJoinData, sizeUnit, infoUnitData.basedata.rangeAttackX, t,
                                        zHalf)) {
            continue;
        }
        CheckTargetGanX(typeHuong, key, baseUnit.position.x, t.x, wHalf, isCheckRangeAttack);
    }
    if (targetSelectCheck == -1) return -1;
    // The range is tested on the chosen target only, with no second choice if it is too far: a
    // distance of 7 against a range of 5 gives -1. A range of 0 or less means no limit.
    if (range > 0.0f) return sqrmagnTarget <= range ? targetSelectCheck : -1;
    return targetSelectCheck;
}

}  // namespace harrow
