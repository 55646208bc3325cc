/*
 * Runs the hit flash of the base, its flag and its decorations. Start gathers the sprites and flag
 * from the first look found, picks a decoration, and subscribes to the hub and the battle. A hit
 * then alternates SetColorFill and ResetColor through one timer key until maxCount flashes are
 * done. The loose pieces are handled a frame later by a routine.
 */
#include "game/presentation/anim/effect_hit_u1002.h"

#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/animation/sprite_animator.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/battle/stage/control_stage.h"
#include "game/units/base_unit.h"
#include "game/units/records/action_unit.h"

namespace harrow {

namespace {

// Takes the key by reference and clears it, so a second call does nothing.
void Stop(int& key) {
    if (key > 0 && CountTimeFinish::instance()) CountTimeFinish::instance()->Stop(key);
    key = 0;
}

int CurrentStageId() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    ControlStage* stage = battle ? battle->controlStage.TryGet() : nullptr;
    // With no stage known the id is 0, which selects the first decoration.
    return stage && stage->infoStage ? stage->infoStage->id : 0;
}

// The look's pieces are checked one frame after the look is chosen, so that a decoration switched off this
// frame is seen as off, and then leave the base to stay where they are when it goes.
Routine DetachPieces(Ref<EffectHitU1002> self, Ref<SpriteBase1002> look) {
    co_await NextFrame{};
    EffectHitU1002* effect = self.TryGet();
    SpriteBase1002* base = look.TryGet();
    // Either object may have gone during the frame's wait, so both are resolved again.
    if (!effect || !base) co_return;
    for (const Ref<Transform>& piece : base->trSwitchParent) {
        Transform* t = piece.TryGet();
        if (!t) continue;
        // Checked before detaching, because a piece under a switched-off parent counts as inactive
        // only while it is still attached.
        if (t->Owner().ActiveInHierarchy()) effect->CheckObjExplosionFinish(*t);
        t->SetParent(nullptr, true);
    }
}

}  // namespace

void FlagBaseZombie::Start() {
    if (!skeletonAnimation) skeletonAnimation = Owner().GetComponent<SkeletonAnimator>();
    Idle();
}

void FlagBaseZombie::Idle() {
    if (SkeletonAnimator* s = skeletonAnimation.TryGet()) s->SetAnimation(0, "idle", true);
}

void FlagBaseZombie::BeHit() {
    SkeletonAnimator* s = skeletonAnimation.TryGet();
    if (!s) return;
    s->SetAnimation(0, "getHit", false);
    // The idle loop is queued behind the single hit clip, so the flag resumes by itself.
    s->AddAnimation(0, "idle", true, 0.0f);
}

void FlagBaseZombie::BeHitSkillFan() {
    if (SkeletonAnimator* s = skeletonAnimation.TryGet()) s->SetAnimation(0, "getRage", true);
}

void EffectHitU1002::Start() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle && battle->baseUnitA) posVehicle = battle->baseUnitA->GetTransform().Position();
    for (SpriteBase1002* look : Owner().GetComponentsInChildren<SpriteBase1002>(true)) {
        for (const Ref<SpriteRenderer>& sprite : look->arrSprite) listImage.push_back(sprite);
        flag = look->flag;
        ChooseDecoration(*look, CurrentStageId());
        StartRoutine(DetachPieces(Ref<EffectHitU1002>(this), Ref<SpriteBase1002>(look)));
        // Only the first look is used, even when the children hold several.
        break;
    }
    lengthList = static_cast<int>(listImage.size());
    if (ActionUnit* hub = actionUnit.TryGet()) hub->HitAction.Add(this, &EffectHitU1002::SetActiveNhay);
    if (battle) battle->actionFanActive.Add(this, &EffectHitU1002::ActiveFlagToFan);
    isSubscribed = true;
}

void EffectHitU1002::OnDestroy() {
    Stop(ectNhay);
    // If Start never ran there are no handlers to remove.
    if (!isSubscribed) return;
    if (ActionUnit* hub = actionUnit.TryGet()) hub->HitAction.Remove(this, &EffectHitU1002::SetActiveNhay);
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet())
        battle->actionFanActive.Remove(this, &EffectHitU1002::ActiveFlagToFan);
}

void EffectHitU1002::ChooseDecoration(SpriteBase1002& look, int idStage) {
    int n = static_cast<int>(look.arrChange.size());
    if (n <= 0) return;
    // With three decorations, stage 5 gives 5 % 4 = 1 and shows the second; stage 7 gives 3, which
    // matches no index, so all are hidden.
    int chosen = idStage % (n + 1);
    for (int i = 0; i < n; ++i) {
        if (SceneObject* o = look.arrChange[static_cast<size_t>(i)].TryGet()) o->SetActive(i == chosen);
    }
}

void EffectHitU1002::SetActiveNhay(float tileHP) {
    // Hits during a running flash are ignored, except one with health 0, which starts the flash
    // again from the first count.
    if (tileHP != 0.0f && isActive) return;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    bool fan = battle && battle->isFanActive;
    // During the fan the flag keeps its angry wave instead of dropping back to idle after a hit.
    if (FlagBaseZombie* f = flag.TryGet(); f && !fan) f->BeHit();
    SetAnimatorHit(true);
    countNhay = 0;
    isActive = true;
    SetColorFill(0);
}

void EffectHitU1002::ActiveFlagToFan(bool isActiveFan) {
    FlagBaseZombie* f = flag.TryGet();
    if (!f) return;
    isActiveFan ? f->BeHitSkillFan() : f->Idle();
}

void EffectHitU1002::SetColorFill(int /*key*/) {
    for (const Ref<SpriteRenderer>& sprite : listImage) {
        if (SpriteRenderer* s = sprite.TryGet()) s->color = colorNhay;
    }
    ArmFlash(timeNhayColor, &EffectHitU1002::ResetColor);
}

void EffectHitU1002::ResetColor(int key) {
    if (key == ectNhay) ectNhay = 0;
    for (const Ref<SpriteRenderer>& sprite : listImage) {
        if (SpriteRenderer* s = sprite.TryGet()) s->color = Color::White();
    }
    countNhay += 1;
    if (countNhay < maxCount) {
        ArmFlash(timeNhay, &EffectHitU1002::SetColorFill);
        return;
    }
    Stop(ectNhay);
    isActive = false;
    SetAnimatorHit(false);
}

void EffectHitU1002::CheckObjExplosionFinish(Transform& trObj) {
    float y = trObj.Position().y;
    // Both bounds are inclusive: a reference height of 2 with kcCheck 1.5 accepts 0.5 to 3.5. The
    // height was taken once in Start and does not follow the unit.
    if (y < posVehicle.y - kcCheck || y > posVehicle.y + kcCheck) return;
    SpriteRenderer* sprite = trObj.Owner().GetComponent<SpriteRenderer>();
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (sprite && battle) battle->AddObjExplosionVehicleFinish(*sprite);
}

void EffectHitU1002::ArmFlash(float seconds, void (EffectHitU1002::*done)(int)) {
    // Stopping the pending phase first keeps one timer per base, so a restarted flash cannot be
    // cut short by the old one.
    Stop(ectNhay);
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    ectNhay = timers->SetInfo(
        seconds,
        [ref = Ref<EffectHitU1002>(this), done](int key) {
            if (EffectHitU1002* p = ref.TryGet()) (p->*done)(key);
        },
        nullptr, false, 0.0f, 0.0f);
}

void EffectHitU1002::SetAnimatorHit(bool isHit) {
    if (SpriteAnimator* a = animator.TryGet()) a->SetBool("isHit", isHit);
}

}  // namespace harrow
