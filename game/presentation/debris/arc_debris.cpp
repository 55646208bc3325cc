/*
 * Carries a thrown picture and its shadow through a flight and its bounces. Throw stores the first
 * flight's measures and StartFlight puts it on the timer service, which calls UpdateMove along the
 * way and MoveComplete at the end. MoveComplete then starts a smaller flight from the stored
 * measures, or leaves the piece to AfterLastLanding.
 */
#include "game/presentation/debris/arc_debris.h"

#include "engine/render/device/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/count_time_finish.h"

namespace harrow {

namespace {

// The shadow lies on the ground line, drawn behind everything standing on it.
constexpr float kShadowDepthOffset = 700.0f;

}  // namespace

void ArcDebris::Throw(Vector3 posStart, float xEnd, float yEnd, float pKcYMax, float pTimeActive, bool pIsRight,
                      float pAngleEnd, float yGround) {
    Transform& self = GetTransform();
    self.SetPosition({posStart.x, yGround, yGround + kShadowDepthOffset});
    self.SetRotation(Quaternion::Identity());
    // Placed after the object and in world terms, so a picture parented to the object is not
    // carried off by its move.
    if (SpriteRenderer* picture = Picture()) {
        picture->GetTransform().SetPosition(posStart);
        picture->GetTransform().SetRotation(Quaternion::Identity());
    }
    PictureStart() = posStart;
    posStartMain = self.Position();
    rateY1 = 0.5f;
    countJump = 0;
    isRight = pIsRight;
    mKcYShadow = mKcYEndGround = yEnd - yGround;
    mTimeActive = pTimeActive;
    kcYMax = mKcYMax = pKcYMax;
    // The fall is measured from the peak to the end: a start at 3, a rise of 2 and an end at 0
    // give -5.
    mKcy = yEnd - (posStart.y + pKcYMax);
    mKcX = mKcXEnd = xEnd - posStart.x;
    kcAngle = angleEnd = pAngleEnd;
    StartFlight(pTimeActive);
}

void ArcDebris::StartFlight(float seconds) {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    Ref<ArcDebris> self(this);
    timers->SetInfo(
        seconds,
        [self](int key) {
            if (ArcDebris* p = self.TryGet()) p->MoveComplete(key);
        },
        [self](int key, float rate) {
            if (ArcDebris* p = self.TryGet()) p->UpdateMove(key, rate);
        },
        false, 0.0f, 0.0f);
}

void ArcDebris::UpdateMove(int /*key*/, float rate) {
    const Vector3& start = PictureStart();
    float t = 1.0f - rate;
    float x = start.x + mKcX * animCurveX.Evaluate(t);
    // With rateY1 at 0.5 the first half climbs on animCurveY_1 and the second falls on
    // animCurveY_2, each curve being fed its own 0 to 1.
    float y = rate >= rateY1 ? start.y + mKcYMax * animCurveY_1.Evaluate(2.0f * t)
                             : start.y + mKcYMax + mKcy * animCurveY_2.Evaluate((t - 0.5f) * 2.0f);
    Transform& self = GetTransform();
    float shadowY = posStartMain.y + mKcYShadow * animCurveX.Evaluate(t);
    self.SetPosition({x, shadowY, shadowY + kShadowDepthOffset});
    Quaternion turn = Quaternion::Euler({0.0f, 0.0f, kcAngle * animCurveAngle.Evaluate(t)});
    self.SetRotation(turn);
    if (SpriteRenderer* picture = Picture()) {
        picture->GetTransform().SetPosition({x, y, FlightDepth(start.z)});
        picture->GetTransform().SetRotation(turn);
    }
}

void ArcDebris::MoveComplete(int /*key*/) {
    Vector3 here = GetTransform().Position();
    if (SpriteRenderer* picture = Picture()) picture->GetTransform().SetLocalPosition(LandedLocal(here.z));
    countJump += 1;
    if (countJump >= maxJump) {
        AfterLastLanding();
        return;
    }
    // A share of the first flight, not of the last one: 1/2 after the first landing and 1/3 after
    // the second, so a throw of 0.6 s is followed by 0.3 s and 0.2 s.
    float f = 1.0f / static_cast<float>(countJump + 1);
    Vector3& start = PictureStart();
    // The old start depth is kept, so a bounce is drawn at the same depth as the throw.
    start = {here.x, here.y, start.z};
    posStartMain = here;
    mKcYShadow = f * mKcYEndGround;
    kcAngle = f * angleEnd;
    mKcYMax = f * kcYMax;
    mKcy = f * mKcYEndGround - f * kcYMax;
    mKcX = f * mKcXEnd;
    StartFlight(f * mTimeActive);
}

}  // namespace harrow
