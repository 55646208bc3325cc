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

std::multimap<std::string, SpriteAnimator::PropertySetter>& Properties() {
    static std::multimap<std::string, SpriteAnimator::PropertySetter> setters;
    return setters;
}

std::vector<SpriteAnimator::SpriteSetter>& SpriteSetters() {
    static std::vector<SpriteAnimator::SpriteSetter> setters;
    return setters;
}

template <class F>
SpriteAnimator::PropertySetter OnTransform(F change) {
    return [change](SceneObject& o, float v) {
        change(o.GetTransform(), v);
        return true;
    };
}

template <class F>
SpriteAnimator::PropertySetter OnSpriteColor(F change) {
    return [change](SceneObject& o, float v) {
        auto* r = o.GetComponent<SpriteRenderer>();
        if (r) change(r->color, v);
        return r != nullptr;
    };
}

void RegisterBuiltInProperties() {
    using T = Transform;
    auto& p = Properties();
    p.emplace("position.x", OnTransform([](T& t, float v) {
                  t.SetLocalPosition({v, t.LocalPosition().y, t.LocalPosition().z});
              }));
    p.emplace("position.y", OnTransform([](T& t, float v) {
                  t.SetLocalPosition({t.LocalPosition().x, v, t.LocalPosition().z});
              }));
    p.emplace("rotation", OnTransform([](T& t, float v) { t.SetLocalEulerAngles({0, 0, v}); }));
    p.emplace("scale.x", OnTransform([](T& t, float v) { t.SetLocalScale({v, t.LocalScale().y, t.LocalScale().z}); }));
    p.emplace("scale.y", OnTransform([](T& t, float v) { t.SetLocalScale({t.LocalScale().x, v, t.LocalScale().z}); }));
    p.emplace("color.r", OnSpriteColor([](Color& c, float v) { c.r = v; }));
    p.emplace("color.g", OnSpriteColor([](Color& c, float v) { c.g = v; }));
    p.emplace("color.b", OnSpriteColor([](Color& c, float v) { c.b = v; }));
    p.emplace("color.a", OnSpriteColor([](Color& c, float v) { c.a = v; }));
    SpriteAnimator::RegisterSpriteSetter([](SceneObject& o, Sprite* s) {
        auto* r = o.GetComponent<SpriteRenderer>();
        if (r) r->sprite = s;
        return r != nullptr;
    });
}

}  // namespace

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
    if (Properties().empty()) RegisterBuiltInProperties();
    RegisterDataAsset<SpriteClip>();
    RegisterDataAsset<SpriteAnimatorData>();
    RegisterComponent<SpriteAnimator>("SpriteAnimator");
}

void SpriteAnimator::RegisterProperty(std::string name, PropertySetter setter) {
    Properties().emplace(std::move(name), std::move(setter));
}

void SpriteAnimator::RegisterSpriteSetter(SpriteSetter setter) {
    SpriteSetters().push_back(std::move(setter));
}

void SpriteAnimator::ApplyProperty(const std::string& name, SceneObject& target, float value) {
    auto [begin, end] = Properties().equal_range(name);
    for (auto it = begin; it != end; ++it) it->second(target, value);
}

void SpriteAnimator::ApplySprite(SceneObject& target, Sprite* sprite) {
    for (const auto& set : SpriteSetters()) set(target, sprite);
}

void SpriteAnimator::OnEnable() {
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
    std::vector<Ref<SpriteAnimator>> now(Running().begin(), Running().end());
    for (const auto& ref : now) {
        SpriteAnimator* a = ref.TryGet();
        if (!a || !a->IsActiveAndEnabled()) continue;
        try {
            a->Advance(a->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        } catch (const std::exception& e) {
            Log::Exception(e, "sprite animation");
        }
    }
}

const AnimatorState* SpriteAnimator::State() const {
    const SpriteAnimatorData* d = Data();
    return d && state_ >= 0 && state_ < static_cast<int>(d->states.size()) ? &d->states[state_] : nullptr;
}

const SpriteClip* SpriteAnimator::Clip() const {
    const AnimatorState* s = State();
    return s ? s->clip.TryGet() : nullptr;
}

const std::string& SpriteAnimator::CurrentState() const {
    static const std::string none;
    const AnimatorState* s = State();
    return s ? s->name : none;
}

float SpriteAnimator::StateLength() const {
    const SpriteClip* c = Clip();
    float rate = State() ? std::abs(State()->speed * speed) : 0.0f;
    return c && rate > 0.0f ? c->length / rate : 0.0f;
}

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
    Enter(first >= 0 ? first : (d->states.empty() ? -1 : 0), 0.0f);
}

void SpriteAnimator::ResetToDefault() {
    state_ = -1;
    EnsureStarted();
    ApplyPose();
}

void SpriteAnimator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    entered_ = true;
    serial_++;
}

bool SpriteAnimator::Play(std::string_view state) {
    EnsureStarted();
    const SpriteClip* c = Clip();
    if (IsInState(state) && (!c || c->loop || time_ < c->length)) return true;
    return Play(state, 0.0f);
}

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
    ApplyPose();
    return true;
}

}  // namespace harrow
