/*
 * Drives one piece through fall, bounce, rest and fade. SetInfo gives the first push and restarts
 * the states; UpdateMe answers each landing with a weaker Push until the jumps are used up, then
 * ActiveWaitFade freezes the body and ActiveFadeOut follows. countTime serves two states, counting
 * up in the rest and down in the fade, so entering either one sets it afresh.
 */
#include "game/presentation/debris/part_drop.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/main_game_play.h"

namespace harrow {

void PartDrop::OnCreate() {
    rigb = GetComponent<RigidBody>();
    img = GetComponent<SpriteRenderer>();
}

void PartDrop::OnEnable() {
    if (!listed) {
        if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->listPartDrop.push_back(this);
        listed = true;
    }
    SetInfo();
}

void PartDrop::SetInfo() {
    if (RigidBody* body = rigb.TryGet()) {
        body->AddForce(lucDay);
        body->AddTorque(speedRotation);
        body->SetGravityScale(gravityStart);
    }
    isActiveFore = true;
    countJump = 0;
    state = STATE_FALL;
    // Undoes the alpha left by an earlier fade.
    if (SpriteRenderer* r = img.TryGet()) r->color = Color::White();
}

bool PartDrop::Landed() {
    RigidBody* body = rigb.TryGet();
    // Just after a push the piece may still be below the line but is rising; the velocity test
    // keeps that from counting as another landing.
    return body && GetTransform().Position().y < yEnd && body->Velocity().y < 0.0f;
}

void PartDrop::Push() {
    RigidBody* body = rigb.TryGet();
    if (!body) return;
    // The falling speed is cleared first, so the bounce comes from the push alone.
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
    // With maxJump 2, the first landing has countJump 1 and gets 2/3 of the push, the second gets
    // 1/3, and the third starts the rest.
    float share = static_cast<float>(maxJump - countJump + 1) / static_cast<float>(maxJump + 1);
    body->AddForce(lucDay * share);
    body->AddTorque(speedRotation * share);
}

void PartDrop::UpdateMe(float dt) {
    if (state == STATE_FALL && Landed()) {
        state = STATE_BOUNCE;
        Log::Message("yeah");
        Vector3 p = GetTransform().Position();
        GetTransform().SetPosition({p.x, yEnd, p.z});
        countJump += 1;
        Push();
    } else if (state == STATE_BOUNCE && Landed()) {
        if (countJump >= maxJump) {
            ActiveWaitFade();
        } else {
            countJump += 1;
            Push();
        }
    } else if (state == STATE_REST) {
        UpdateWaitFade(dt);
    } else if (state == STATE_FADE) {
        countTime -= dt;
        if (countTime <= 0.0f) {
            Hide();
            // Leaving here keeps a countTime of 0 or less out of the alpha, and a timeFade of 0
            // out of the division.
            return;
        }
        if (SpriteRenderer* r = img.TryGet()) r->color = Color{1.0f, 1.0f, 1.0f, countTime / timeFade};
    }
}

void PartDrop::ActiveWaitFade() {
    if (RigidBody* body = rigb.TryGet()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
        // Without gravity the resting piece stays where it is; SetInfo puts gravityStart back.
        body->SetGravityScale(0.0f);
    }
    state = STATE_REST;
    isActiveFore = false;
    countTime = 0.0f;
}

void PartDrop::UpdateWaitFade(float dt) {
    countTime += dt;
    if (countTime >= timeWait) ActiveFadeOut();
}

void PartDrop::ActiveFadeOut() {
    state = STATE_FADE;
    countTime = timeFade;
}

void PartDrop::Hide() {
    Owner().SetActive(false);
}

}  // namespace harrow
