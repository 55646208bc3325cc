/*
 * Ends battle effects and ground decals after a set time, and turns two kinds of spinner.
 * AutoDestroy arms a timer on CountTimeFinish when enabled; SetTimeDestroy swaps it for a delayed
 * hide or destroy. A timed hide goes through ActiveHide, which runs actionHide, to HideEffect,
 * which releases the object to the pools or makes it inactive. SpriteListBasic counts down on one
 * timer, or on two in a row when it fades, and reports the seconds left on the way.
 */
#include "game/presentation/auto_destroy.h"

#include "engine/animation/particle_emitter.h"
#include "engine/core/random.h"
#include "engine/core/time/time.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"

namespace harrow {

namespace {

// The key is taken by reference and zeroed even when the service is gone, so a second stop does
// nothing and cannot hit a timer that has since been given the same number.
void StopTimer(int& key) {
    if (key > 0 && CountTimeFinish::instance()) CountTimeFinish::instance()->Stop(key);
    key = 0;
}

}  // namespace

void AutoDestroy::OnEnable() {
    if (!isActive) return;
    if (particleSystem) particleSystem->Play();
    StopEnableTimer();
    if (CountTimeFinish* timers = CountTimeFinish::instance()) {
        Ref<AutoDestroy> self(this);
        ectEnable = timers->SetInfo(
            timeDestroy,
            [self](int key) {
                // Only this copy's current timer ends it.
                AutoDestroy* p = self.TryGet();
                if (p && key == p->ectEnable) p->ActiveHide(key);
            },
            nullptr, false, 0.0f, 0.0f);
    }
}

// A copy switched off (made inactive in a pool, released early) keeps no end running: it would hide the copy's
// next use, and its recycled key would later name another holder's timer.
void AutoDestroy::OnDisable() {
    StopEnableTimer();
    if (invokeHide != 0) {
        CancelInvoke(invokeHide);
        invokeHide = 0;
    }
}

void AutoDestroy::StopEnableTimer() {
    StopTimer(ectEnable);
}

void AutoDestroy::SetTimeDestroy(float time) {
    isActive = true;
    timeDestroy = time;
    // The end armed at enable would put the effect out at the template's time.
    StopEnableTimer();
    if (isHide) {
        if (invokeHide != 0) CancelInvoke(invokeHide);
        Ref<AutoDestroy> self(this);
        invokeHide = Invoke(time, [self] {
            if (AutoDestroy* p = self.TryGet()) {
                // Cleared first: ActiveHide switches the object off, and OnDisable would otherwise
                // cancel the call that is now running.
                p->invokeHide = 0;
                p->ActiveHide(0);
            }
        });
    } else {
        Destroy(Owner(), time);
    }
}

void AutoDestroy::ActiveHide(int key) {
    // A timer that has just fired is forgotten, so HideEffect does not stop a spent key. Key 0
    // stands for an end that came from the delayed call or from ActiveHide().
    if (key != 0 && key == ectEnable) ectEnable = 0;
    if (actionHide) actionHide();
    HideEffect();
}

void AutoDestroy::HideEffect() {
    StopEnableTimer();
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (isPoolTransform && battle && battle->controlPoolsGP) {
        battle->controlPoolsGP->Release(GetTransform());
    } else {
        Owner().SetActive(false);
    }
}

void SpriteListBasic::OnCreate() {
    sprite = GetComponent<SpriteRenderer>();
}

void SpriteListBasic::OnEnable() {
    indexRd = arrSprite.empty() ? 0 : Random::Range(0, static_cast<int>(arrSprite.size()));
    if (sprite && !arrSprite.empty()) sprite->sprite = arrSprite[static_cast<size_t>(indexRd)];
    SetAlpha(1.0f);
    // A timer left from the previous use would otherwise end this one early.
    StopCd();
}

void SpriteListBasic::SetIndexImg(int indexImg) {
    if (indexImg < 0) return;
    // An index past the end of the list is still stored, but the shown sprite stays as it was.
    indexRd = indexImg;
    if (sprite && static_cast<size_t>(indexImg) < arrSprite.size())
        sprite->sprite = arrSprite[static_cast<size_t>(indexImg)];
}

void SpriteListBasic::SetActiveTimeHide(float time, bool isFace) {
    StopCd();
    timeHide = time;
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    Ref<SpriteListBasic> self(this);
    // The fade takes the last timeFade seconds of the total. With time 5 and timeFade 2, the first
    // timer runs 3 s and reports 2 + 3 * rate, from 5 down to 2; ActiveFadeOut then reports 2 *
    // rate, down to 0. A time no longer than the fade runs without one.
    if (isFace && timeFade < time) {
        float before = time - timeFade;
        float fade = timeFade;
        ecd = timers->SetInfo(
            before,
            [self](int key) {
                if (SpriteListBasic* p = self.TryGet()) p->ActiveFadeOut(key);
            },
            [self, before, fade](int, float rate) {
                if (SpriteListBasic* p = self.TryGet()) p->ReportLeft(fade + before * rate);
            },
            false, 0.0f, 0.0f);
        return;
    }
    ecd = timers->SetInfo(
        time,
        [self](int key) {
            if (SpriteListBasic* p = self.TryGet()) p->ActiveActionHide(key);
        },
        [self, time](int, float rate) {
            if (SpriteListBasic* p = self.TryGet()) p->ReportLeft(time * rate);
        },
        false, 0.0f, 0.0f);
}

void SpriteListBasic::ActiveFadeOut(int key) {
    if (key == ecd) ecd = 0;
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    Ref<SpriteListBasic> self(this);
    float fade = timeFade;
    ecd = timers->SetInfo(
        fade,
        [self](int k) {
            if (SpriteListBasic* p = self.TryGet()) p->ActiveActionHide(k);
        },
        [self, fade](int, float rate) {
            if (SpriteListBasic* p = self.TryGet()) {
                p->SetAlpha(rate);
                p->ReportLeft(fade * rate);
            }
        },
        false, 0.0f, 0.0f);
}

void SpriteListBasic::ActiveActionHide(int key) {
    if (key == ecd) ecd = 0;
    // The end is handed to ActionHide; the object is not made inactive here, which is what Hide
    // does.
    if (ActionHide) ActionHide();
    StopCd();
}

void SpriteListBasic::ReportLeft(float seconds) {
    timeT = seconds;
    if (ActionUpdateHide) ActionUpdateHide(seconds);
}

void SpriteListBasic::Hide() {
    Owner().SetActive(false);
    StopCd();
}

void SpriteListBasic::StopCd() {
    StopTimer(ecd);
}

void SpriteListBasic::SetAlpha(float a) {
    if (sprite) sprite->color.a = a;
}

void RotationIcon::FixedStep() {
    if (!Owner().ActiveInHierarchy()) return;
    Transform& t = GetTransform();
    t.SetLocalEulerAngles(t.LocalEulerAngles() + addRo);
}

void RotationObj::Update() {
    Transform& t = GetTransform();
    Vector3 e = t.LocalEulerAngles();
    // Scaled by the frame time: 90 degrees per second adds 1.8 degrees in a 0.02 s frame.
    t.SetLocalEulerAngles({e.x, e.y, e.z + speed * Time::DeltaTime()});
}

}  // namespace harrow
