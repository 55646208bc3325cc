/*
 * Plays clips chosen by named states and ties property names to the scene objects they change. Two
 * process-wide tables, filled by RegisterProperty and RegisterSpriteSetter, map names such as
 * "position.x" to setters and getters, so code that applies a value need not know the component
 * behind it. Enabled animators sit in a running list that a single loop hook advances after
 * Update. Play and ResetToDefault call EnsureStarted before they rely on a state, and each change
 * of state goes through Enter.
 */
#include "engine/animation/sprite_animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/data_asset.h"
#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/loop.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {
namespace {

std::vector<SpriteAnimator*>& Running() {
    static std::vector<SpriteAnimator*> running;
    return running;
}

struct Property {
    SpriteAnimator::PropertySetter set;
    SpriteAnimator::PropertyGetter get;
};

// A multimap, because one name may drive several components: ApplyProperty runs every setter under
// the name, and each acts only if its component is there. Building the table on first call makes
// it ready whenever registration happens.
std::multimap<std::string, Property>& Properties() {
    static std::multimap<std::string, Property> properties;
    return properties;
}

std::vector<SpriteAnimator::SpriteSetter>& SpriteSetters() {
    static std::vector<SpriteAnimator::SpriteSetter> setters;
    return setters;
}

// A transform property: its setter and its getter.
template <class Set, class Get>
Property OnTransform(Set change, Get read) {
    return {[change](SceneObject& o, float v) {
                change(o.GetTransform(), v);
                return true;
            },
            [read](SceneObject& o) -> std::optional<float> { return read(o.GetTransform()); }};
}

// A colour channel of a sprite renderer.
Property OnSpriteColor(float Color::*channel) {
    return {[channel](SceneObject& o, float v) {
                auto* r = o.GetComponent<SpriteRenderer>();
                if (r) r->color.*channel = v;
                return r != nullptr;
            },
            [channel](SceneObject& o) -> std::optional<float> {
                auto* r = o.GetComponent<SpriteRenderer>();
                if (!r) return std::nullopt;
                return r->color.*channel;
            }};
}

// One axis of a transform's local position or scale.
Property OnAxis(Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), float Vector3::*axis) {
    return OnTransform(
        [=](Transform& t, float v) {
            // The setter takes a whole vector, so the current one is read first and the other axes
            // keep their values.
            Vector3 value = (t.*get)();
            value.*axis = v;
            (t.*set)(value);
        },
        [=](Transform& t) { return (t.*get)().*axis; });
}

void RegisterBuiltInProperties() {
    using T = Transform;
    auto& p = Properties();
    p.emplace("position.x", OnAxis(&T::LocalPosition, &T::SetLocalPosition, &Vector3::x));
    p.emplace("position.y", OnAxis(&T::LocalPosition, &T::SetLocalPosition, &Vector3::y));
    p.emplace("rotation", OnTransform(
                              [](T& t, float v) {
                                  // This also sets the x and y angles to 0.
                                  t.SetLocalEulerAngles({0, 0, v});
                              },
                              [](T& t) { return t.LocalEulerAngles().z; }));
    p.emplace("scale.x", OnAxis(&T::LocalScale, &T::SetLocalScale, &Vector3::x));
    p.emplace("scale.y", OnAxis(&T::LocalScale, &T::SetLocalScale, &Vector3::y));
    p.emplace("color.r", OnSpriteColor(&Color::r));
    p.emplace("color.g", OnSpriteColor(&Color::g));
    p.emplace("color.b", OnSpriteColor(&Color::b));
    p.emplace("color.a", OnSpriteColor(&Color::a));
    SpriteAnimator::RegisterSpriteSetter([](SceneObject& o, Sprite* s) {
        auto* r = o.GetComponent<SpriteRenderer>();
        if (r) r->sprite = s;
        return r != nullptr;
    });
}

}  // namespace

// Expects [time, value] keys in time order and skips shorter ones. Before the first key its value
// holds, after the last key the last value holds, and without a usable key the result is 0. With
// [0, 0] and [1, 10], time 0.25 gives f = 0.25 and the value 2.5, or 0 when stepped.
float SpriteClipCurve::Evaluate(float time) const {
    const std::vector<float>* before = nullptr;
    for (const auto& k : keys) {
        if (k.size() < 2) continue;
        if (k[0] > time) {
            if (!before) return k[1];
            if (stepped || k[0] <= (*before)[0]) return (*before)[1];
            float f = (time - (*before)[0]) / (k[0] - (*before)[0]);
            return (*before)[1] + (k[1] - (*before)[1]) * f;
        }
        // A key exactly at time comes here too, so of two keys at the same time the later one
        // wins.
        before = &k;
    }
    return before ? (*before)[1] : 0.0f;
}

int SpriteAnimatorData::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); i++) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void RegisterSpriteAnimation() {
    // A second call must not add the built-ins again: the multimap would keep both copies and set
    // each value twice.
    if (Properties().empty()) RegisterBuiltInProperties();
    RegisterDataAsset<SpriteClip>();
    RegisterDataAsset<SpriteAnimatorData>();
    RegisterComponent<SpriteAnimator>("SpriteAnimator");
}

void SpriteAnimator::RegisterProperty(std::string name, PropertySetter setter, PropertyGetter getter) {
    Properties().emplace(std::move(name), Property{std::move(setter), std::move(getter)});
}

void SpriteAnimator::RegisterSpriteSetter(SpriteSetter setter) {
    SpriteSetters().push_back(std::move(setter));
}

void SpriteAnimator::ApplyProperty(const std::string& name, SceneObject& target, float value) {
    auto [begin, end] = Properties().equal_range(name);
    for (auto it = begin; it != end; ++it) it->second.set(target, value);
}

// Entries without a getter are passed over, and so are getters that find nothing on the target;
// the first value in order of registration wins.
std::optional<float> SpriteAnimator::ReadProperty(const std::string& name, SceneObject& target) {
    auto [begin, end] = Properties().equal_range(name);
    for (auto it = begin; it != end; ++it) {
        if (!it->second.get) continue;
        if (std::optional<float> value = it->second.get(target)) return value;
    }
    return std::nullopt;
}

void SpriteAnimator::ApplySprite(SceneObject& target, Sprite* sprite) {
    for (const auto& set : SpriteSetters()) set(target, sprite);
}

void SpriteAnimator::OnEnable() {
    // The static initialiser runs once, so there is one hook however many animators are enabled.
    static const bool hooked = [] {
        Loop::AddHook(LoopPhase::AfterUpdate, [] { AdvanceRunning(); });
        return true;
    }();
    (void)hooked;
    Running().push_back(this);
}

void SpriteAnimator::OnDisable() {
    std::erase(Running(), this);
}

void SpriteAnimator::AdvanceRunning() {
    // Works on a copy because Advance may enable or disable animators, which changes Running().
    // One enabled meanwhile waits for the next pass; one destroyed or disabled is skipped by the
    // check below.
    std::vector<Ref<SpriteAnimator>> now(Running().begin(), Running().end());
    for (const auto& ref : now) {
        SpriteAnimator* a = ref.TryGet();
        if (!a || !a->IsActiveAndEnabled()) continue;
        // Caught for each animator, so that one failure does not keep the others from advancing.
        try {
            a->Advance(a->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        } catch (const std::exception& e) {
            Log::Exception(e, "sprite animation");
        }
    }
}

// Null before a state is entered, and also when state_ lies past the end of the data's list.
const AnimatorState* SpriteAnimator::State() const {
    const SpriteAnimatorData* d = Data();
    return d && state_ >= 0 && state_ < static_cast<int>(d->states.size()) ? &d->states[state_] : nullptr;
}

const SpriteClip* SpriteAnimator::Clip() const {
    const AnimatorState* s = State();
    return s ? s->clip.TryGet() : nullptr;
}

const std::string& SpriteAnimator::CurrentState() const {
    // Static, so the returned reference stays valid when there is no state.
    static const std::string none;
    const AnimatorState* s = State();
    return s ? s->name : none;
}

// The time the clip takes at its current speed: 1.2 s at state speed 2 and speed 1 gives 0.6. The
// sign is dropped, so playing backwards takes as long, and a speed of 0 gives 0 instead of a
// division by zero.
float SpriteAnimator::StateLength() const {
    const SpriteClip* c = Clip();
    float rate = State() ? std::abs(State()->speed * speed) : 0.0f;
    return c && rate > 0.0f ? c->length / rate : 0.0f;
}

// The result is not clamped, so a time past the clip's length gives more than 1.
float SpriteAnimator::NormalizedTime() const {
    const SpriteClip* c = Clip();
    return c && c->length > 0.0f ? time_ / c->length : 0.0f;
}

void SpriteAnimator::EnsureStarted() {
    const SpriteAnimatorData* d = Data();
    if (!d || state_ >= 0) return;
    values_.clear();
    for (const auto& p : d->parameters) values_.push_back(p.value);
    int first = d->FindState(d->defaultState);
    // An unknown default state falls back to the first one; with no states at all state_ stays at
    // -1.
    Enter(first >= 0 ? first : (d->states.empty() ? -1 : 0), 0.0f);
}

void SpriteAnimator::ResetToDefault() {
    // -1 gets past the early return in EnsureStarted, which then also puts the parameters back to
    // their starting values.
    state_ = -1;
    EnsureStarted();
    ApplyPose();
}

// serial_ moves even when the same state is entered again, a change that state_ alone would not
// show.
void SpriteAnimator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    entered_ = true;
    serial_++;
}

bool SpriteAnimator::Play(std::string_view state) {
    EnsureStarted();
    const SpriteClip* c = Clip();
    // A state that is still playing keeps its time, so this can be called every frame, while a
    // finished clip that does not loop starts again: for a 0.5 s clip, time 0.3 plays on and time
    // 0.5 restarts.
    if (IsInState(state) && (!c || c->loop || time_ < c->length)) return true;
    return Play(state, 0.0f);
}

// normalizedTime is a fraction of the clip: 0.5 of a 0.8 s clip starts at 0.4. An unknown name is
// logged and the current state plays on.
bool SpriteAnimator::Play(std::string_view state, float normalizedTime) {
    EnsureStarted();
    const SpriteAnimatorData* d = Data();
    int index = d ? d->FindState(std::string(state)) : -1;
    if (index < 0) {
        Log::Error(Owner().Name() + ": the animator has no state \"" + std::string(state) + "\"");
        return false;
    }
    const SpriteClip* c = d->states[index].clip.TryGet();
    Enter(index, c ? normalizedTime * c->length : 0.0f);
    // Applied here so that the new state shows at once and not only after the next advance.
    ApplyPose();
    return true;
}

}  // namespace harrow
