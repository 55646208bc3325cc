/*
 * Drives the bubble, the highlight and the shake by one number that runs from 0 to 1 in Drive and
 * that a copied curve turns into a scale, an alpha or a jitter. These three first kill whatever
 * runs under EffectId of their target, then start their own tween under that id and call
 * onFinished on completion. The two fades bypass Drive and the id and tween the alpha directly.
 * The curves are fields of the component and need their keys before an effect samples them;
 * CreateAnimationCurves supplies a set.
 */
#include "framework/ui/simple_lean_fx.h"

#include <cmath>

#include "engine/animation/tweens/tweens.h"
#include "engine/animation/tweens/ui_tweens.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace harrow {
namespace {

AnimationCurve Flat(std::initializer_list<std::pair<float, float>> keys) {
    AnimationCurve curve;
    // The two zeros are the slopes into and out of the key. The curve levels off there, so a key
    // of 1.1 between lower ones is a peak that is not overshot.
    for (auto [time, value] : keys) curve.AddKey({time, value, 0.0f, 0.0f});
    return curve;
}

// A value from 0 to 1 over `time` in real time, under the effect id.
ValueTween<float>& Drive(int id, float time, std::function<void(float)> onValue) {
    // The number lives on the heap because the getter and the setter share it and run long after
    // this call has returned.
    auto v = std::make_shared<float>(0.0f);
    return Tweens::To([v] { return *v; },
                      [v, onValue = std::move(onValue)](float x) {
                          *v = x;
                          onValue(x);
                      },
                      1.0f, time)
        .SetUnscaled()
        .SetId(id);
}

Vector3 InsideUnitSphere() {
    // Draws from the enclosing cube until a point falls inside the ball, which spreads the points
    // evenly. The ball fills about 52 % of the cube, so it takes about two draws on average.
    while (true) {
        Vector3 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Quaternion Normalized(Quaternion q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A zero quaternion has no direction to keep, and dividing by its length would give NaN.
    if (length <= 0.0f) return Quaternion{};
    return Quaternion{q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

void SimpleLeanFX::Start() {
    if (mInstance && mInstance.TryGet() != this) {
        Destroy(Owner());
        return;
    }
    mInstance = this;
}

int SimpleLeanFX::EffectId(const Object& target) const {
    // Added as unsigned because signed overflow is undefined: 2147483647 plus 1 wraps and comes
    // back as -2147483648.
    const uint32_t sum = static_cast<uint32_t>(target.GetInstanceId()) + static_cast<uint32_t>(GetInstanceId());
    return static_cast<int>(sum);
}

int SimpleLeanFX::Bubble(Transform& target, Vector3 defaultScale, float time, std::function<void()> onFinished) {
    return SimulateBubble(target, defaultScale, mBubbleAnim, time, std::move(onFinished));
}

int SimpleLeanFX::SimulateBubble(Transform& target, Vector3 defaultScale, const AnimationCurve& curve, float time,
                                 std::function<void()> onFinished) {
    const int id = EffectId(target);
    Tweens::Kill(id);
    Ref<Transform> t(target);
    // The curve is captured by copy, so the caller's may go out of scope. It multiplies the scale
    // passed in, not the current one: a default of 2 at a curve value of 1.1 gives 2.2.
    Drive(id, time, [t, defaultScale, curve](float v) { t->SetLocalScale(defaultScale * curve.Evaluate(v)); })
        .SetTarget(target)
        .OnComplete([t, defaultScale, onFinished] {
            t->SetLocalScale(defaultScale);
            if (onFinished) onFinished();
        });
    return id;
}

int SimpleLeanFX::SingleHightLight(Image& image, float time, std::function<void()> onFinished) {
    const int id = EffectId(image);
    Tweens::Kill(id);
    Ref<Image> img(image);
    AnimationCurve curve = mFadeInAndOutAnim;
    Drive(id, time, [img, curve](float v) { img->SetAlpha(curve.Evaluate(v) * 1.0f); })
        .SetTarget(image)
        .OnComplete([onFinished] {
            if (onFinished) onFinished();
        });
    return id;
}

void SimpleLeanFX::Shake(Transform& target, float time, float intensity, std::function<void()> onFinished) {
    const Vector3 position = target.Position();
    const Vector3 scale = target.LocalScale();
    const Quaternion rotation = target.Rotation();
    const int id = EffectId(target);
    Tweens::Kill(id);
    Ref<Transform> t(target);
    AnimationCurve curve = mShakeAnim;
    Drive(id, time,
          [t, curve, intensity, position, rotation](float v) {
              const float a = curve.Evaluate(v) * intensity;
              // Each offset starts from the captured position, so the jitter cannot drift. With an
              // intensity of 10 and a curve value of 1.1, a is 11 and the target stays within 11
              // units of that position.
              t->SetPosition(position + InsideUnitSphere() * a);
              Quaternion q = rotation;
              q.x = 0.0f;
              q.y = 0.0f;
              q.z = rotation.z + Random::Range(-a, a);
              q.w = rotation.w + Random::Range(-a, a);
              // z and w were shifted by independent amounts, so the quaternion has to be brought
              // back to unit length before it is a rotation again.
              t->SetRotation(Normalized(q));
          })
        .SetTarget(target)
        .OnComplete([t, position, scale, rotation, onFinished] {
            t->SetPosition(position);
            t->SetLocalScale(scale);
            t->SetRotation(rotation);
            if (onFinished) onFinished();
        });
}

void SimpleLeanFX::FadeIn(Image& image, float time, std::function<void()> onFinished) {
    image.SetAlpha(0.0f);
    TweenAlpha(image, 1.0f, time).SetUnscaled().OnComplete([onFinished] {
        if (onFinished) onFinished();
    });
}

void SimpleLeanFX::FadeOut(Image& image, float time, std::function<void()> onFinished) {
    image.SetAlpha(1.0f);
    TweenAlpha(image, 0.0f, time).SetUnscaled().OnComplete([onFinished] {
        if (onFinished) onFinished();
    });
}

void SimpleLeanFX::CreateAnimationCurves() {
    mBubbleAnim = Flat({{0.0f, 1.0f}, {0.25f, 1.1f}, {0.5f, 1.0f}, {0.75f, 0.9f}, {1.0f, 1.0f}});
    mFadeInAndOutAnim = Flat({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    // This curve is an amplitude: it stays between 0.9 and 1.1, so a shake does not die away but
    // runs at nearly full strength until completion restores the pose.
    mShakeAnim = Flat({{0.0f, 1.0f}, {0.25f, 1.1f}, {0.5f, 1.0f}, {0.75f, 0.9f}, {1.0f, 1.0f}});
}

}  // namespace harrow
