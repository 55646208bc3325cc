/*
 * Samples a clip's key timelines at one time and blends the result into a pose. Apply walks the
 * bone, slot and draw-order timelines; each finds its key by binary search, so keys must be in
 * time order. Values and colours are eased between two keys, while attachments and draw order
 * switch whole. Writes build on what the pose already holds, so the order in which clips are
 * applied matters.
 */
#include "engine/animation/skeleton/skeleton_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton/skeleton_pose.h"

namespace harrow {
namespace {

// The bezier's x is solved for t by bisection: exact enough for a pose, and it cannot diverge.
constexpr int kBezierSteps = 20;

float BezierAxis(float p1, float p2, float t) {
    float u = 1.0f - t;
    return 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t;
}

// The index of the last key at or before `time`; -1 before the first.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float time) {
    // Of keys that share a time the last one wins: for times 0, 1, 1, 2 and time 1 the result is
    // index 2.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// The key pair around `time` and the eased fraction between them.
template <class Key>
float Between(const std::vector<Key>& keys, float time, int& i) {
    // The list must not be empty. Before the first key and from the last key on, the fraction is 0
    // and i names the key to hold, so callers read key i + 1 only when the fraction is above 0.
    i = std::max(KeyBefore(keys, time), 0);
    if (i + 1 >= static_cast<int>(keys.size()) || time <= keys[i].time) return 0.0f;
    const Key& k = keys[i];
    float span = keys[i + 1].time - k.time;
    float t = span > 0.0f ? (time - k.time) / span : 1.0f;
    return k.curve.Ease(std::clamp(t, 0.0f, 1.0f));
}

void SampleValue(const std::vector<ValueKey>& keys, float time, float& a, float& b) {
    int i = 0;
    float f = Between(keys, time, i);
    a = keys[i].a;
    b = keys[i].b;
    if (f > 0.0f) {
        a += (keys[i + 1].a - a) * f;
        b += (keys[i + 1].b - b) * f;
    }
}

// Rotation and translation keys are offsets added to the setup value, scale keys are factors on
// it: a setup scale of 2 with a key of 1.5 aims at 3. Alpha then moves the bone that part of the
// way from its present value.
void ApplyBone(const BoneTimeline& line, const BoneData& setup, BonePose& bone, float time, float alpha) {
    if (line.keys.empty()) return;
    float a = 0.0f;
    float b = 0.0f;
    SampleValue(line.keys, time, a, b);
    switch (line.kind) {
        case BoneTimeline::Kind::Rotate: {
            // The short way round, so that a blend from 170 to -170 degrees does not spin.
            float target = setup.rotation + a;
            float delta = std::remainder(target - bone.rotation, 360.0f);
            bone.rotation += delta * alpha;
            break;
        }
        case BoneTimeline::Kind::Translate:
            bone.x += (setup.x + a - bone.x) * alpha;
            bone.y += (setup.y + b - bone.y) * alpha;
            break;
        case BoneTimeline::Kind::Scale:
            bone.scaleX += (setup.scaleX * a - bone.scaleX) * alpha;
            bone.scaleY += (setup.scaleY * b - bone.scaleY) * alpha;
            break;
    }
}

void ApplySlot(const SlotTimeline& line, SlotPose& slot, float time, float alpha, float colorAlpha) {
    if (!line.attachments.empty() && alpha >= 0.5f) {
        int i = KeyBefore(line.attachments, time);
        // Before the first attachment key the slot keeps what it shows.
        if (i >= 0) slot.attachment = line.attachments[i].name;
    }
    if (!line.colors.empty()) {
        int i = 0;
        float f = Between(line.colors, time, i);
        Color c = line.colors[i].color;
        if (f > 0.0f) c = Color::Lerp(c, line.colors[i + 1].color, f);
        slot.color = Color::Lerp(slot.color, c, colorAlpha);
    }
}

}  // namespace

float KeyCurve::Ease(float t) const {
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return 0.0f;
        case Kind::Bezier:
            break;
    }
    // Finds the curve parameter whose x equals t, then reads y there. Halving works because x
    // rises with the parameter while cx1 and cx2 lie within 0 to 1; 20 halvings narrow it to about
    // a millionth.
    float lo = 0.0f;
    float hi = 1.0f;
    float s = t;
    for (int i = 0; i < kBezierSteps; i++) {
        s = (lo + hi) * 0.5f;
        if (BezierAxis(cx1, cx2, s) < t) {
            lo = s;
        } else {
            hi = s;
        }
    }
    return BezierAxis(cy1, cy2, s);
}

bool SkeletonClip::Keys(int bone, BoneTimeline::Kind kind) const {
    if (bone < 0 || bone >= static_cast<int>(keyed.size())) return false;
    // Rotate is bit 0, Translate bit 1 and Scale bit 2, so a value of 5 means rotation and scale
    // are keyed.
    return (keyed[bone] >> static_cast<int>(kind)) & 1;
}

bool SkeletonClip::KeysColor(int slot) const {
    return std::any_of(slots.begin(), slots.end(),
                       [slot](const SlotTimeline& line) { return line.slot == slot && !line.colors.empty(); });
}

// The clip's bone and slot indexes are used unchecked, so the pose must be bound to the rig the
// clip was read for.
void SkeletonClip::Apply(SkeletonPose& pose, float time, float alpha, const SkeletonClip* other,
                         float untouchedAlpha) const {
    const Skeleton& data = *pose.skeleton;
    for (const BoneTimeline& line : bones) {
        float a = other && !other->Keys(line.bone, line.kind) ? untouchedAlpha : alpha;
        ApplyBone(line, data.Bones()[line.bone], pose.bones[line.bone], time, a);
    }
    for (const SlotTimeline& line : slots) {
        float colorAlpha = other && !other->KeysColor(line.slot) ? untouchedAlpha : alpha;
        ApplySlot(line, pose.slots[line.slot], time, alpha, colorAlpha);
    }
    // The plain alpha decides here, so in a crossfade the old order stays until the new clip's
    // share reaches one half.
    if (!drawOrder.empty() && alpha >= 0.5f) {
        int i = KeyBefore(drawOrder, time);
        if (i >= 0) pose.drawOrder = drawOrder[i].order;
    }
}

}  // namespace harrow
