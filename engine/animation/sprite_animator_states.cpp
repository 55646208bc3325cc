// The advance of a SpriteAnimator: clip events, transitions, and the pose written to the objects by path.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/sprite_animator.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {

// Moves the state's time on, delivers the events it passed, then lets a transition replace the
// state before the pose is written, so a new state shows in the same frame. Step and rate are each
// held at zero or more, so a negative speed stands still instead of playing backwards.
void SpriteAnimator::Advance(float seconds) {
    EnsureStarted();
    const AnimatorState* s = State();
    if (!s) return;
    float rate = std::max(s->speed * speed, 0.0f);
    float from = time_;
    time_ = from + std::max(seconds, 0.0f) * rate;
    // False means a handler changed the state or destroyed this animator, so no member may be
    // touched after it.
    if (!FireEvents(from, time_)) return;
    TryTransitions();
    ApplyPose();
}

// Events are found by absolute state time, a loop k of a clip of length d holding its keys at k * d + t, and are
// delivered by the step whose window (from, to] holds them; the first step in a state also holds its start.
bool SpriteAnimator::FireEvents(float from, float to) {
    const SpriteClip* c = Clip();
    // Read and cleared before the early return, so a clip without events also uses up its first
    // step.
    bool included = entered_;
    entered_ = false;
    if (!c || c->events.empty()) return true;
    int64_t serial = serial_;
    // Taken before any handler runs: the check after each event tests it first, and so reads
    // serial_ only while the animator still exists.
    auto life = Core();
    auto inWindow = [&](float at) { return (at > from || (included && at == from)) && at <= to; };
    float d = c->length;
    // Starts one loop early because an event keyed at exactly the clip's length falls on the start
    // of the next loop. With length 0.6 and a window from 0.5 to 0.8, loops 0 and 1 are searched,
    // and an event at 0.1 fires in loop 1, at 0.7.
    int64_t first = c->loop && d > 0.0f ? std::max<int64_t>(static_cast<int64_t>(std::floor(from / d)) - 1, 0) : 0;
    int64_t last = c->loop && d > 0.0f ? static_cast<int64_t>(std::floor(to / d)) : 0;
    // Bounds a huge step over a tiny clip to its last 1001 loops; events of earlier loops are
    // dropped.
    for (int64_t k = std::max(first, last - 1000); k <= last; k++) {
        float base = static_cast<float>(k) * d;
        // Within a loop, events go out in the order the clip lists them, not sorted by time.
        for (const SpriteClipEvent& e : c->events) {
            if (e.time > d || !inWindow(base + e.time)) continue;
            SendOperation(Owner(), e.operation, e.argument);
            // A handler that changed the state, or released the object, ends this clip's delivery.
            if (life->destroyed || serial != serial_) return false;
        }
    }
    return true;
}

void SpriteAnimator::ApplyPose() {
    const SpriteClip* c = Clip();
    if (!c) return;
    // A loop wraps and a one-shot holds its end: 1.5 seconds into a clip of 0.6, the loop shows
    // 0.3 and the one-shot 0.6.
    float t = c->length <= 0.0f ? 0.0f : c->loop ? std::fmod(time_, c->length) : std::min(time_, c->length);
    Transform& root = GetTransform();
    // Must come before the curves write, or the rest values read there would already be the clip's
    // own.
    if (posed_ != serial_) EnterPose(*c, root);
    for (const SpriteClipCurve& curve : c->curves) {
        Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
        if (!target) continue;
        float value = curve.Evaluate(t);
        ApplyProperty(curve.property, target->Owner(), value);
    }
    for (const SpriteClipSprites& track : c->sprites) {
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        const SpriteKey* shown = nullptr;
        // The last listed key whose time has come wins, so keys belong in time order. Before the
        // first key's time, the first is shown.
        for (const SpriteKey& k : track.keys) {
            if (k.time <= t || !shown) shown = &k;
        }
        if (!target || !shown) continue;
        ApplySprite(target->Owner(), shown->sprite.TryGet());
    }
}

// Runs once per serial. If a hit clip fades color.a from 1 to 0.2 and the next clip does not key
// it, 1 is written back here.
void SpriteAnimator::EnterPose(const SpriteClip& clip, Transform& root) {
    posed_ = serial_;
    auto keys = [&clip](const RestValue& r) {
        return std::any_of(clip.curves.begin(), clip.curves.end(), [&r](const SpriteClipCurve& curve) {
            return curve.path == r.path && curve.property == r.property;
        });
    };
    for (const RestValue& r : rest_) {
        if (keys(r)) continue;
        Transform* target = r.path.empty() ? &root : root.Find(r.path);
        if (target) ApplyProperty(r.property, target->Owner(), r.value);
    }
    for (const SpriteClipCurve& curve : clip.curves) {
        auto known = std::find_if(rest_.begin(), rest_.end(), [&curve](const RestValue& r) {
            return r.path == curve.path && r.property == curve.property;
        });
        // A rest value is taken only once; reading it again later could store a value that another
        // state had animated.
        if (known != rest_.end()) continue;
        Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
        std::optional<float> value = target ? ReadProperty(curve.property, target->Owner()) : std::nullopt;
        // With no object at the path or nothing to read, no rest value is stored, and the next
        // state that keys the property tries again.
        if (value) rest_.push_back({curve.path, curve.property, *value});
    }
}

// values_ runs parallel to the controller's parameters, by index. Checking both sizes makes a
// parameter without a value yet count as absent.
const float* SpriteAnimator::Parameter(std::string_view name) const {
    const SpriteAnimatorData* d = Data();
    if (!d) return nullptr;
    for (size_t i = 0; i < d->parameters.size() && i < values_.size(); i++) {
        if (d->parameters[i].name == name) return &values_[i];
    }
    return nullptr;
}

// Unlike the const lookup, this starts the animator first. The cast is sound because values_
// belongs to this non-const object.
float* SpriteAnimator::Parameter(std::string_view name) {
    EnsureStarted();
    return const_cast<float*>(std::as_const(*this).Parameter(name));
}

void SpriteAnimator::SetTrigger(std::string_view name) {
    SetFloat(name, 1.0f);
}
void SpriteAnimator::ResetTrigger(std::string_view name) {
    SetFloat(name, 0.0f);
}
void SpriteAnimator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}
void SpriteAnimator::SetInteger(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

// Every parameter type is stored as a float, bools and triggers as 0 or 1. An unknown name is
// ignored.
void SpriteAnimator::SetFloat(std::string_view name, float value) {
    if (float* p = Parameter(name)) *p = value;
}

bool SpriteAnimator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0.0f;
}
int SpriteAnimator::GetInteger(std::string_view name) const {
    // Truncates towards zero: 2.9 reads as 2.
    return static_cast<int>(GetFloat(name));
}

float SpriteAnimator::GetFloat(std::string_view name) const {
    const float* p = Parameter(name);
    return p ? *p : 0.0f;
}

// A transition without conditions holds; an unknown parameter or mode makes it fail. Triggers are
// not consumed here, since a later condition or the exit time may still refuse the transition.
bool SpriteAnimator::Holds(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const float* p = Parameter(c.parameter);
        if (!p) return false;
        float v = *p;
        bool ok = c.mode == "if"          ? v != 0.0f
                  : c.mode == "ifNot"     ? v == 0.0f
                  : c.mode == "greater"   ? v > c.threshold
                  : c.mode == "less"      ? v < c.threshold
                  : c.mode == "equals"    ? v == c.threshold
                  : c.mode == "notEquals" ? v != c.threshold
                                          : false;
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition per call: the first any-state one that holds, else the first of the
// state's own.
bool SpriteAnimator::TryTransitions() {
    const SpriteAnimatorData* d = Data();
    const AnimatorState* s = State();
    if (!d || !s) return false;
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& t : d->anyState) {
        // Skipping the current state keeps a condition that stays true from restarting it every
        // frame.
        if (t.to != s->name && Holds(t)) {
            chosen = &t;
            break;
        }
    }
    for (size_t i = 0; !chosen && i < s->transitions.size(); i++) {
        const AnimatorTransition& t = s->transitions[i];
        if (Holds(t) && (!t.hasExitTime || NormalizedTime() >= t.exitTime)) chosen = &t;
    }
    int to = chosen ? d->FindState(chosen->to) : -1;
    // A target that does not exist ends the search with the triggers still set; later transitions
    // are not tried.
    if (to < 0) return false;
    for (const AnimatorCondition& c : chosen->conditions) {
        const auto& params = d->parameters;
        for (size_t i = 0; i < params.size() && i < values_.size(); i++) {
            // Only triggers are cleared; a bool or number used by the transition keeps its value.
            if (params[i].name == c.parameter && params[i].type == "trigger") values_[i] = 0.0f;
        }
    }
    Enter(to, 0.0f);
    return true;
}

}  // namespace harrow
