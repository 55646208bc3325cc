// One clip of a rig (the file format is in skeleton.h): key timelines for bones and slots, draw-order keys and
// key events. Owned by its Skeleton. Applying a clip writes into a SkeletonPose; the events between two times
// are listed by EventsBetween, so events never need a pose.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/math/color.h"

namespace harrow {

struct SkeletonPose;

struct KeyCurve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    float cx1 = 0.0f;
    float cy1 = 0.0f;
    float cx2 = 1.0f;
    float cy2 = 1.0f;
    // The eased fraction of the way from one key to the next.
    float Ease(float t) const;
};

struct ValueKey {
    float time = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
    KeyCurve curve;
};

struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<ValueKey> keys;
};

struct AttachmentKey {
    float time = 0.0f;
    // Empty hides the slot.
    std::string name;
};

struct ColorKey {
    float time = 0.0f;
    Color color;
    KeyCurve curve;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachments;
    std::vector<ColorKey> colors;
};

struct DrawOrderKey {
    float time = 0.0f;
    // Slot indexes, back to front, every slot once.
    std::vector<int> order;
};

struct ClipEvent {
    float time = 0.0f;
    const EventData* data = nullptr;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

class SkeletonClip {
public:
    const std::string& Name() const { return name; }
    float Duration() const { return duration; }
    // Whether this clip keys the bone's rotation, translation or scale; a clip fading out leaves the bones that
    // the clip fading in keys to it.
    bool Keys(int bone, BoneTimeline::Kind kind) const;
    // Whether this clip keys the slot's colour.
    bool KeysColor(int slot) const;

    // Blends the clip at `time` (seconds into it) into the pose by `alpha` (1 replaces). Attachment and draw-order
    // keys take effect when alpha is at least one half. Bones and slot colours that `other` does not key blend by
    // `untouchedAlpha` instead, so that a clip fading out hands them back to the setup pose.
    void Apply(SkeletonPose& pose, float time, float alpha, const SkeletonClip* other = nullptr,
               float untouchedAlpha = 1.0f) const;

    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<DrawOrderKey> drawOrder;
    // In time order.
    std::vector<ClipEvent> events;
    // Three bits a bone: which timeline kinds the clip holds.
    std::vector<unsigned char> keyed;
};

}  // namespace harrow
