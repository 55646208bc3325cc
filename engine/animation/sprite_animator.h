// Plays a SpriteAnimatorData controller on one object: the current state's clip keys sprites, transforms and
// colours of the object and its children by path (so a character made of cut-out pieces can be animated), its
// events call named operations, and parameters drive the transitions between states. Owned by its object.
//
// It advances every frame by the scaled frame time (a paused battle freezes it), or by real time with
// unscaledTime. Playing the state already playing does not restart a loop or a clip still running, but replays a
// one-shot clip that has finished.
//
// A state shows the rest value of every property it does not key: what the object held before the animator first
// wrote it. So a state left early (a hit flash cut short by a run) leaves nothing of itself behind.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/sprite_animator_data.h"
#include "engine/scene/component.h"

namespace harrow {

class SceneObject;

class SpriteAnimator : public Component {
public:
    FIELDS(controller, speed, unscaledTime)

    // Sets a property of an object; false when the object has nothing it applies to. Several setters may share a
    // name (sprite renderers and UI images both have a colour); each that applies is used.
    using PropertySetter = std::function<bool(SceneObject&, float)>;
    using SpriteSetter = std::function<bool(SceneObject&, Sprite*)>;
    // Reads a property back, so that a state which does not key it can show its rest value; none when the object
    // has nothing it applies to. A property registered without one keeps whatever was last written.
    using PropertyGetter = std::function<std::optional<float>(SceneObject&)>;
    static void RegisterProperty(std::string name, PropertySetter setter, PropertyGetter getter = {});
    static void RegisterSpriteSetter(SpriteSetter setter);

    // False (logged) for a state that does not exist.
    bool Play(std::string_view state);
    // Always (re)starts the state at a normalised time.
    bool Play(std::string_view state, float normalizedTime);
    // Back to the default state with parameters at their defaults.
    void ResetToDefault();
    void Advance(float seconds);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    const std::string& CurrentState() const;
    bool IsInState(std::string_view name) const { return CurrentState() == name; }
    // Seconds of the current state's clip at its speed; 0 without one.
    float StateLength() const;
    // Time in the state over its length: runs past 1 for a loop.
    float NormalizedTime() const;

    Ref<SpriteAnimatorData> controller;
    float speed = 1.0f;
    bool unscaledTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void AdvanceRunning();
    // A property's value before the animator first wrote it, by the path of its object.
    struct RestValue {
        std::string path;
        std::string property;
        float value = 0.0f;
    };

    static void ApplyProperty(const std::string& name, SceneObject& target, float value);
    static std::optional<float> ReadProperty(const std::string& name, SceneObject& target);
    static void ApplySprite(SceneObject& target, Sprite* sprite);
    const SpriteAnimatorData* Data() const { return controller.TryGet(); }
    const AnimatorState* State() const;
    const SpriteClip* Clip() const;
    float* Parameter(std::string_view name);
    const float* Parameter(std::string_view name) const;
    void EnsureStarted();
    void Enter(int state, float time);
    bool FireEvents(float from, float to);
    void ApplyPose();
    // On the first pose of a state: remembers the rest values of what its clip keys, and writes back those of
    // what it does not.
    void EnterPose(const SpriteClip& clip, Transform& root);
    bool Holds(const AnimatorTransition& t);
    bool TryTransitions();

    std::vector<float> values_;
    int state_ = -1;
    float time_ = 0.0f;
    bool entered_ = false;
    int64_t serial_ = 0;
    // The serial of the state last posed.
    int64_t posed_ = -1;
    std::vector<RestValue> rest_;
};

void RegisterSpriteAnimation();

}  // namespace harrow
