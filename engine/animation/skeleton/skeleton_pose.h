// The pose of one character on a shared Skeleton: each bone's local transform, each slot's attachment and colour,
// the draw order, and the bone world transforms computed from them on demand. Owned by its SkeletonAnimator.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/affine2.h"

namespace harrow {

struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct SlotPose {
    std::string attachment;
    Color color = Color::White();
};

struct SkeletonPose {
    const Skeleton* skeleton = nullptr;
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    std::vector<int> drawOrder;
    // Rig space (rig units, y up) of each bone; valid after UpdateWorld.
    std::vector<Affine2> world;

    void Bind(const Skeleton& data);
    void BonesToSetup();
    void SlotsToSetup();
    // Colours only: attachments keep what was last keyed, colours are what the clips playing now make them.
    void ColorsToSetup();
    void DrawOrderToSetup();
    void UpdateWorld();
};

}  // namespace harrow
