/*
 * Counts a playing effect down and hides its object at the end, with a variant whose length comes
 * from a sprite animator's current state. Play sets up the countdown and Update runs it, calling
 * the virtual Clear and Stop so that each kind of effect can end in its own way. Play, GetLifeTime
 * and SetSortingOrder call Initialize first, because Validate may fill in the renderers and life
 * time they read.
 */
#include "framework/ui/effects/cfx_component.h"

#include "engine/animation/sprite_animator.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene_object.h"
#include "framework/core/helpers/misc_extension.h"

namespace harrow {

void CFX_Component::Initialize() {
    if (initialized) return;
    // Set before Validate, so that a Validate which reaches GetLifeTime does not start itself
    // again.
    initialized = true;
    Validate();
}

float CFX_Component::GetLifeTime() {
    Initialize();
    return lifeTime;
}

void CFX_Component::Play(bool autoDeactive, float customLifeTime) {
    Initialize();
    mElapsedTime = 0.0f;
    mCustomLifeTime = customLifeTime > 0.0f ? customLifeTime : GetLifeTime();
    mAutoDeactive = autoDeactive;
    mStepping = autoDeactive;
}

void CFX_Component::SetSortingOrder(int order) {
    Initialize();
    for (const Ref<Renderer>& r : renderers) {
        if (r) r->sortingOrder = order;
    }
}

void CFX_Component::Update() {
    if (!mStepping) return;
    // A play whose life time is not above 0 is never hidden from here.
    if (!mAutoDeactive || mCustomLifeTime <= 0.0f) {
        mStepping = false;
        return;
    }
    mElapsedTime += Time::DeltaTime();
    if (mElapsedTime < mCustomLifeTime) return;
    mStepping = false;
    Clear();
    Stop();
    MiscExtension::Raise(onHidden);
    Owner().SetActive(false);
}

void CFX_AnimationComponent::triggerValue(int value) {
    if (value == mTriggerValue || !animator) return;
    mTriggerValue = value;
    animator->SetInteger("trigger", value);
    lifeTime = animator->StateLength();
}

int CFX_AnimationComponent::GetCurrentTriggerValue() const {
    return animator ? animator->GetInteger("trigger") : 0;
}

void CFX_AnimationComponent::Restart() {
    Owner().SetActive(true);
    animator->SetEnabled(true);
    animator->ResetToDefault();
}

void CFX_AnimationComponent::Play(int trigger, bool autoDeactive) {
    Initialize();
    if (!animator) return;
    Restart();
    triggerValue(trigger);
    // Restart and the trigger come first: the 0 makes the base ask GetLifeTime, which reads the
    // length of the state the animator is in by then.
    CFX_Component::Play(autoDeactive, 0.0f);
}

void CFX_AnimationComponent::Play(bool autoDeactive, float customLifeTime) {
    Initialize();
    if (animator) Restart();
    CFX_Component::Play(autoDeactive, customLifeTime);
}

void CFX_AnimationComponent::Stop() {
    Owner().SetActive(false);
}
void CFX_AnimationComponent::Clear() {
    Owner().SetActive(false);
}

float CFX_AnimationComponent::GetLifeTime() {
    Initialize();
    if (animator) lifeTime = animator->StateLength();
    return lifeTime;
}

void CFX_AnimationComponent::Validate() {
    if (!animator) animator = Owner().GetComponent<SpriteAnimator>();
    if (animator) lifeTime = animator->StateLength();
    renderers.clear();
    for (Renderer* r : Owner().GetComponentsInChildren<Renderer>(true)) renderers.push_back(r);
}

}  // namespace harrow
