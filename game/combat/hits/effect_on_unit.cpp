/*
 * Runs a timed marker from SetInfo through the battle steps to its done callback, then hands it
 * back to the pools, or just switches its object off when no battle pools exist. The power-up icon
 * has no timer here and stays until Hide is called.
 */
#include "game/combat/hits/effect_on_unit.h"

#include <algorithm>

#include "engine/animation/particle_emitter.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/config/type_manager.h"

namespace harrow {

void EffectOnUnit::Start() {
    if (!MainGamePlay::Instance) return;
    MainGamePlay::Instance->listEffectOnUnit.emplace_back(this);
    isListed = true;
}

void EffectOnUnit::OnDestroy() {
    if (!isListed || !MainGamePlay::Instance) return;
    auto& list = MainGamePlay::Instance->listEffectOnUnit;
    // Also sweeps out references that have already gone dead.
    std::erase_if(list, [this](const Ref<EffectOnUnit>& r) { return !r || r.RawObject() == this; });
}

void EffectOnUnit::SetInfo(float time, int pTypeEffect, std::function<void(int)> pCbDone,
                           std::function<void(int, int)> pActionEventEffect) {
    typeEffect = pTypeEffect;
    cbDone = std::move(pCbDone);
    actionEventEffect = std::move(pActionEventEffect);
    countTime = 0.0f;
    isActive = true;
    timeDestroy = time;
    if (typeEffect == TypeManager::TYPE_EFFECT_FREEZE) {
        if (!particle) particle = GetComponent<ParticleEmitter>();
        if (particle) particle->Play();
    }
}

void EffectOnUnit::UpdateActive(float deltaTime) {
    if (!isActive) return;
    countTime += deltaTime;
    if (countTime < timeDestroy) return;
    // Clamped so that the test after the callback can tell a restart: SetInfo puts countTime back
    // to 0, which is below a positive timeDestroy, and the marker stays.
    countTime = timeDestroy;
    // The callback may restart this marker; hide only when it did not.
    auto done = cbDone;
    // Runs a copy, because a restart from inside the callback replaces cbDone while it is
    // executing.
    if (done) done(typeEffect);
    if (countTime >= timeDestroy) Hide();
}

void EffectOnUnit::Hide() {
    isActive = false;
    if (MainGamePlay::Instance && MainGamePlay::Instance->controlPoolsGP) {
        MainGamePlay::Instance->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

void EffectOnUnit::EventActive(int indexEvent) {
    if (actionEventEffect) actionEventEffect(typeEffect, indexEvent);
}

void EffectPWBuff::SetInfo(int pIdPW) {
    idPW = pIdPW;
    if (!sprite) return;
    // Taken once, before the first override; taken later, it could be the fear picture left by an
    // earlier use.
    if (!hasTemplateSprite) {
        templateSprite = sprite->sprite;
        hasTemplateSprite = true;
    }
    sprite->sprite = idPW == kIdFear && iconFear ? iconFear : templateSprite;
}

void EffectPWBuff::Hide() {
    if (MainGamePlay::Instance && MainGamePlay::Instance->controlPoolsGP) {
        MainGamePlay::Instance->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace harrow
