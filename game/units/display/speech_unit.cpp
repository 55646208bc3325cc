/*
 * Fits a bubble to its text, keeps it beside the talker and gives it back to the battle's pools
 * when its time is up. ShowTextSpeech sizes the background and then calls Place, which reads that
 * size. After that UpdateTimeDestroy counts the time and calls Place again only when the talker
 * has moved from posOld.
 */
#include "game/units/display/speech_unit.h"

#include <algorithm>

#include "engine/render/device/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"

namespace harrow {

namespace {

// Text widths are kept in reference pixels, 100 to a world unit.
constexpr float kPixelsPerUnit = 100.0f;
// A text 1.2 wide needs 1.6 with its padding, so its bubble is widened to 2.0.
constexpr float kMinBubbleWidth = 2.0f;
constexpr float kBubblePadX = 0.4f;
constexpr float kBubblePadY = 0.8f;
// Drawn in front of the talker.
constexpr float kDepthAhead = 100.0f;

void MirrorX(Transform& t) {
    Vector3 s = t.LocalScale();
    t.SetLocalScale({-s.x, s.y, s.z});
}

}  // namespace

void SpeechUnit::OnCreate() {
    // Read before any line is shown, because ShowTextSpeech overwrites the label's width.
    if (TextRenderer* text = txt.TryGet()) oldWidth = text->width / kPixelsPerUnit;
}

void SpeechUnit::Start() {
    if (!MainGamePlay::Instance) return;
    MainGamePlay::Instance->listSpeechUnit.emplace_back(this);
    isListed = true;
}

void SpeechUnit::OnDestroy() {
    if (!isListed || !MainGamePlay::Instance) return;
    // Entries whose bubble is already gone are swept out along with this one.
    std::erase_if(MainGamePlay::Instance->listSpeechUnit,
                  [this](const Ref<SpeechUnit>& r) { return !r || r.RawObject() == this; });
}

void SpeechUnit::ShowTextSpeech(const std::string& text, Transform& pTargetTalk, bool /*facingRight*/,
                                float pTimeDestroy) {
    // Set before the label check, so the time runs and the bubble is released even without a
    // label.
    isActive = true;
    countTime = 0.0f;
    targetTalk = &pTargetTalk;
    timeDestroy = pTimeDestroy;
    TextRenderer* label = txt.TryGet();
    if (!label) return;
    label->SetText(text);
    // The width is settled first because the height is then measured at that width, and a wrapped
    // line needs more of it.
    float w = std::min(label->PreferredSize(0.0f).x, oldWidth);
    label->width = w * kPixelsPerUnit;
    float h = label->PreferredSize(label->width).y;
    if (SpriteRenderer* back = spriteRender.TryGet())
        back->size = {std::max(w + kBubblePadX, kMinBubbleWidth), h + kBubblePadY};
    Place();
    posOld = pTargetTalk.Position();
}

void SpeechUnit::Place() {
    Transform* talker = targetTalk.TryGet();
    SpriteRenderer* back = spriteRender.TryGet();
    if (!talker || !back) return;
    Vector3 t = talker->Position();
    Vector2 size = back->size;
    // With the talker at x = 5, addWidth 0.4 and a bubble 2 wide, the centre lies at 6.4 on the
    // right or 3.6 on the left.
    float x = isRight ? t.x + addWidth + size.x * 0.5f : t.x - size.x * 0.5f - addWidth;
    GetTransform().SetPosition({x, t.y + addHeight + size.y * 0.5f, t.z - kDepthAhead});
}

void SpeechUnit::FlipBubble() {
    // Place reads this side each time it runs. The art is mirrored by negating its x scale, so a
    // second flip restores it.
    isRight = !isRight;
    if (SpriteRenderer* back = spriteRender.TryGet()) MirrorX(back->GetTransform());
    if (TextRenderer* text = txt.TryGet()) MirrorX(text->GetTransform());
}

void SpeechUnit::UpdateMe(float deltaTime) {
    UpdateTimeDestroy(deltaTime);
}

void SpeechUnit::UpdateTimeDestroy(float deltaTime) {
    if (!isActive) return;
    countTime += deltaTime;
    // The time test comes before the following, so a display time of 0 hides the bubble at its
    // first update.
    if (timeDestroy <= countTime) {
        Hide();
        return;
    }
    Transform* talker = targetTalk.TryGet();
    // When the talker is gone or inactive the bubble stays where it is until its time runs out.
    if (!talker || !talker->Owner().ActiveInHierarchy()) return;
    if (talker->Position() == posOld) return;
    Place();
    posOld = talker->Position();
}

void SpeechUnit::Hide() {
    // Cleared before the release so that later updates leave the pooled bubble alone.
    isActive = false;
    if (MainGamePlay::Instance && MainGamePlay::Instance->controlPoolsGP)
        MainGamePlay::Instance->controlPoolsGP->Release(*this);
}

}  // namespace harrow
