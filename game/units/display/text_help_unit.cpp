/*
 * Animates a short tilted text that drifts sideways and upward, grows, then shrinks while it
 * fades, and goes back to the pool. SetInfo has to run before StartMove, because it records the
 * start point that UpdateMove works from. One timer drives the position and ends the whole
 * display; the other drives the scale, with the shrinking started by the end of the growing. The
 * step methods read their rate as the share of time left, from 1 down to 0.
 */
#include "game/units/display/text_help_unit.h"

#include <functional>

#include "engine/math/quaternion.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"

namespace harrow {

namespace {

constexpr float kTilt = 16.5f;
// Sideways distance in world units at a curve value of 1; kRise is the same for the height.
constexpr float kDrift = 1.2f;
constexpr float kRise = 0.8f;

template <class F>
std::function<void(int, float)> Stepper(TextHelpUnit* self, F f) {
    // The timer keeps a reference instead of the bare pointer, so a call that arrives after the
    // text is gone does nothing.
    return [ref = Ref<TextHelpUnit>(self), f](int key, float rate) {
        if (TextHelpUnit* p = ref.TryGet()) (p->*f)(key, rate);
    };
}

template <class F>
std::function<void(int)> Finisher(TextHelpUnit* self, F f) {
    return [ref = Ref<TextHelpUnit>(self), f](int key) {
        if (TextHelpUnit* p = ref.TryGet()) (p->*f)(key);
    };
}

// The key is cleared through the reference, which makes a second call on the same key harmless.
void Stop(int& key) {
    if (key > 0 && CountTimeFinish::instance()) CountTimeFinish::instance()->Stop(key);
    key = 0;
}

}  // namespace

void TextHelpUnit::SetInfo(bool pIsRight) {
    // The object is reused, so timers from an earlier showing must not go on moving or scaling it.
    Stop(ectMove);
    Stop(ectScale);
    posStart = GetTransform().Position();
    SetScale(defauntScale);
    SetAlpha(1.0f);
    isRight = pIsRight;
    GetTransform().SetRotation(Quaternion::Euler(0.0f, 0.0f, isRight ? -kTilt : kTilt));
}

void TextHelpUnit::StartMove() {
    CountTimeFinish* timers = CountTimeFinish::instance();
    Stop(ectMove);
    if (timers)
        ectMove = timers->SetInfo(timeMove, Finisher(this, &TextHelpUnit::CompleteMove),
                                  Stepper(this, &TextHelpUnit::UpdateMove), false, 0.0f, 0.0f);
    Stop(ectScale);
    if (timers)
        ectScale = timers->SetInfo(timeScaleOut, Finisher(this, &TextHelpUnit::ScaleOutComp),
                                   Stepper(this, &TextHelpUnit::ScaleOutUpdate), false, 0.0f, 0.0f);
}

void TextHelpUnit::UpdateMove(int /*key*/, float rate) {
    // At a rate of 0.25 the progress is 0.75; if the x curve gives 0.5 there, a text on the right
    // stands 0.6 beside its start.
    float p = 1.0f - rate;
    float side = isRight ? kDrift : -kDrift;
    GetTransform().SetPosition(
        {posStart.x + side * animCurveX.Evaluate(p), posStart.y + kRise * animCurveY.Evaluate(p), posStart.z});
}

void TextHelpUnit::CompleteMove(int key) {
    if (key == ectMove) ectMove = 0;
    // The end of the move ends the shout, whatever the scale is doing.
    Stop(ectScale);
    if (MainGamePlay::Instance && MainGamePlay::Instance->controlPoolsGP)
        MainGamePlay::Instance->controlPoolsGP->Release(*this);
}

void TextHelpUnit::ScaleOutUpdate(int /*key*/, float rate) {
    SetScale(defauntScale + (1.0f - rate) * scaleOutAdd);
}

void TextHelpUnit::ScaleOutComp(int /*key*/) {
    // Clears the finished key before the shrinking takes over the same field.
    Stop(ectScale);
    if (CountTimeFinish* timers = CountTimeFinish::instance())
        ectScale = timers->SetInfo(timeScaleIn, Finisher(this, &TextHelpUnit::ScaleInComp),
                                   Stepper(this, &TextHelpUnit::ScaleInUpdate), false, 0.0f, 0.0f);
}

void TextHelpUnit::ScaleInUpdate(int /*key*/, float rate) {
    // Begins at the size where the growth ended, so there is no jump, and finishes scaleIn below
    // it. The alpha falls from 1 to 0 over the same time.
    SetScale(defauntScale + scaleOutAdd - (1.0f - rate) * scaleIn);
    SetAlpha(rate);
}

void TextHelpUnit::ScaleInComp(int key) {
    // Clears the key only if it is still this timer's own.
    if (key == ectScale) ectScale = 0;
}

void TextHelpUnit::SetScale(float s) {
    GetTransform().SetLocalScale({s, s, 1.0f});
}

void TextHelpUnit::SetAlpha(float a) {
    if (TextRenderer* text = txt.TryGet()) text->color.a = a;
}

}  // namespace harrow
