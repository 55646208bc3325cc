/*
 * Shows one floating number by running two timer chains side by side: a move, and a scale-out
 * followed by a scale-in that also fades. SetInfo must come first, since it fixes the start
 * position, the colours and the pop size that the StartMove callbacks read. The timers report a
 * rate that the steps treat as falling from 1 to 0, so progress is 1 - rate. The end of the move,
 * not of the fade, hands the number back to the pools.
 */
#include "game/presentation/text_lost_hp.h"

#include "engine/render/device/renderer.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/config/type_manager.h"

namespace harrow {

namespace {

constexpr float kStagger = 0.2f;
// About the width of a three-digit number at rest.
constexpr float kSpreadX = 0.7f;

template <class F>
std::function<void(int, float)> Stepper(TextLostHp* self, F f) {
    // The callback holds a Ref instead of the raw pointer, so a tick arriving after the number is
    // gone does nothing.
    return [ref = Ref<TextLostHp>(self), f](int key, float rate) {
        if (TextLostHp* p = ref.TryGet()) (p->*f)(key, rate);
    };
}

template <class F>
std::function<void(int)> Finisher(TextLostHp* self, F f) {
    return [ref = Ref<TextLostHp>(self), f](int key) {
        if (TextLostHp* p = ref.TryGet()) (p->*f)(key);
    };
}

void Stop(int& key) {
    if (key > 0 && CountTimeFinish::instance()) CountTimeFinish::instance()->Stop(key);
    key = 0;
}

}  // namespace

void TextLostHp::OnCreate() {
    gradientNonCrit = {colorTL, colorTR, colorBL, colorBR};
    gradientCrit = {colorTLCrit, colorTRCrit, colorBLCrit, colorBRCrit};
    gradientHeal = {colorTLHeal, colorTRHeal, colorBLHeal, colorBRHeal};
}

void TextLostHp::StopTimers() {
    Stop(ectMove);
    Stop(ectScale);
}

void TextLostHp::SetInfo(int hp, bool pIsRight, bool crit, int pRaceAttack) {
    // A reused number may still have timers from its last showing; they would move and fade the
    // new one.
    StopTimers();
    const float slot = static_cast<float>(countLoop);
    // Cycles 0, 1, 2, 0. With pIsRight the slots start at (0, 0), (0.7, 0.2) and (1.4, 0.4) from
    // the current position.
    countLoop = countLoop >= 2 ? 0 : countLoop + 1;
    // Numbers in a row also start a step apart sideways, towards their drift, so three at once stand side by
    // side rather than on one another.
    const float aside = slot * kSpreadX * (pIsRight ? 1.0f : -1.0f);
    Transform& t = GetTransform();
    // Adds to the current position, so the caller must place the number before each SetInfo.
    t.SetPosition(t.Position() + Vector3{aside, slot * kStagger, 0.0f});
    if (txtHp) txtHp->SetText(isUseSpriteText ? GetTextUseSprite(hp) : std::to_string(hp));
    posStart = t.Position();
    SetScale(defauntScale);
    // Must precede ApplyGradient, which takes its alpha from the text colour; a reused number
    // would otherwise keep its faded alpha.
    SetAlpha(1.0f);
    raceAttack = pRaceAttack;
    isRight = pIsRight;
    if (raceAttack == TypeManager::ATTACK_RACE_REGEN_HEAL) {
        ApplyGradient(gradientHeal);
        scaleOutAdd = scaleOutAddNonCrit;
    } else if (crit) {
        ApplyGradient(gradientCrit);
        scaleOutAdd = scaleOutAddCrit;
    } else {
        ApplyGradient(gradientNonCrit);
        scaleOutAdd = scaleOutAddNonCrit;
    }
}

void TextLostHp::StartMove() {
    CountTimeFinish* timers = CountTimeFinish::instance();
    StopTimers();
    if (!timers) return;
    // With the default times the scale chain lasts 0.1 + 0.25 = 0.35 s, the same as the move; a
    // longer chain would be cut off by the release.
    ectMove = timers->SetInfo(timeMove, Finisher(this, &TextLostHp::CompleteMove),
                              Stepper(this, &TextLostHp::UpdateMove), false, 0.0f, 0.0f);
    ectScale = timers->SetInfo(timeScaleOut, Finisher(this, &TextLostHp::ScaleOutComp),
                               Stepper(this, &TextLostHp::ScaleOutUpdate), false, 0.0f, 0.0f);
}

std::string TextLostHp::GetTextUseSprite(int hp) {
    std::string out;
    // -125 becomes a plain minus followed by sprites 1, 2 and 5.
    for (char c : std::to_string(hp)) {
        if (c == '-' || c == '+') {
            out += c;
        } else {
            out += "<sprite index=";
            out += c;
            out += ">";
        }
    }
    return out;
}

void TextLostHp::UpdateMove(int /*key*/, float rate) {
    float r = 1.0f - rate;
    Vector3 p = posStart;
    if (raceAttack == TypeManager::ATTACK_RACE_REGEN_HEAL) {
        p.y = posStart.y + kcYEndHeal * animCurveYHeal.Evaluate(r);
    } else {
        float dx = kcXEnd * animCurveMoveX.Evaluate(r);
        p.x = isRight ? posStart.x + dx : posStart.x - dx;
        p.y = posStart.y - kcYEnd * animCurve.Evaluate(r);
    }
    GetTransform().SetPosition(p);
}

void TextLostHp::CompleteMove(int key) {
    if (key == ectMove) ectMove = 0;
    if (MainGamePlay::Instance && MainGamePlay::Instance->controlPoolsGP) {
        MainGamePlay::Instance->controlPoolsGP->Release(*this);
    }
}

void TextLostHp::ScaleOutUpdate(int /*key*/, float rate) {
    // With the defaults a normal number grows from 0.2 to 0.25 and a critical one to 0.35.
    SetScale(defauntScale + (1.0f - rate) * scaleOutAdd);
}

void TextLostHp::ScaleOutComp(int /*key*/) {
    Stop(ectScale);
    if (CountTimeFinish* timers = CountTimeFinish::instance()) {
        ectScale = timers->SetInfo(timeScaleIn, Finisher(this, &TextLostHp::ScaleInComp),
                                   Stepper(this, &TextLostHp::ScaleInUpdate), false, 0.0f, 0.0f);
    }
}

void TextLostHp::ScaleInUpdate(int /*key*/, float rate) {
    // Starts from the size the scale-out reached, so there is no jump: 0.25 shrinks to 0.1, or
    // 0.35 to 0.2 for a critical hit.
    SetScale(defauntScale + scaleOutAdd - (1.0f - rate) * scaleIn);
    SetAlpha(rate);
}

void TextLostHp::ScaleInComp(int key) {
    if (key == ectScale) ectScale = 0;
}

void TextLostHp::SetScale(float s) {
    GetTransform().SetLocalScale({s, s, 1.0f});
}

void TextLostHp::SetAlpha(float a) {
    if (!txtHp) return;
    // The gradient ends carry their own alpha, so all three must change together for the fade to
    // show.
    txtHp->color.a = a;
    txtHp->gradientTop.a = a;
    txtHp->gradientBottom.a = a;
}

void TextLostHp::ApplyGradient(const FourCornerGradient& g) {
    if (!txtHp) return;
    // The text renderer blends top to bottom: the left corners give the two ends.
    float a = txtHp->color.a;
    txtHp->useGradient = true;
    txtHp->gradientTop = Color{g.topLeft.r, g.topLeft.g, g.topLeft.b, a};
    txtHp->gradientBottom = Color{g.bottomLeft.r, g.bottomLeft.g, g.bottomLeft.b, a};
}

}  // namespace harrow
