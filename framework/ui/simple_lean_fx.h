// Small effects on UI objects and transforms, played in real time so that they run while the game is paused: a
// scale wobble that makes a popped-up element look alive, a single highlight, a shake, a fade-in and a fade-out.
// An effect's tween id is the target's instance id plus the singleton's (wrapping), so a new bubble or highlight
// on a target replaces the running one. One a scene: the first to start registers itself, a later one destroys
// its own object.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/curve.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace harrow {

class SimpleLeanFX : public Component {
public:
    FIELDS(mBubbleAnim, mFadeInAndOutAnim, mShakeAnim)

    static SimpleLeanFX* instance() { return mInstance.TryGet(); }

    int Bubble(Transform& target, Vector3 defaultScale, float time = 0.5f, std::function<void()> onFinished = {});
    int SimulateBubble(Transform& target, Vector3 defaultScale, const AnimationCurve& curve, float time,
                       std::function<void()> onFinished);
    int SingleHightLight(Image& image, float time = 0.5f, std::function<void()> onFinished = {});
    void Shake(Transform& target, float time, float intensity, std::function<void()> onFinished = {});
    void FadeIn(Image& image, float time, std::function<void()> onFinished = {});
    void FadeOut(Image& image, float time, std::function<void()> onFinished = {});
    // Fills the three curves with their designed keys, every key flat.
    void CreateAnimationCurves();
    int EffectId(const Object& target) const;

    AnimationCurve mBubbleAnim;
    AnimationCurve mFadeInAndOutAnim;
    AnimationCurve mShakeAnim;

protected:
    void Start() override;

private:
    static inline Ref<SimpleLeanFX> mInstance;
};

}  // namespace harrow
