/*
 * Keeps a pose matched to the rig it is bound to: Bind sizes the arrays, the setup methods refill
 * them with the rig's rest values, and UpdateWorld turns the local bone transforms into rig space.
 * Entries match the rig's bones and slots by index. Bind has to come first, since the other
 * methods read through the skeleton pointer.
 */
#include "engine/animation/skeleton/skeleton_pose.h"

namespace harrow {

void SkeletonPose::Bind(const Skeleton& data) {
    // Only the pointer is kept, so the Skeleton must outlive this pose.
    skeleton = &data;
    bones.assign(data.Bones().size(), BonePose{});
    slots.assign(data.Slots().size(), SlotPose{});
    world.assign(data.Bones().size(), Affine2{});
    BonesToSetup();
    SlotsToSetup();
    DrawOrderToSetup();
}

void SkeletonPose::BonesToSetup() {
    const auto& setup = skeleton->Bones();
    for (size_t i = 0; i < bones.size(); i++) {
        bones[i] = {setup[i].x, setup[i].y, setup[i].rotation, setup[i].scaleX, setup[i].scaleY};
    }
}

void SkeletonPose::SlotsToSetup() {
    const auto& setup = skeleton->Slots();
    for (size_t i = 0; i < slots.size(); i++) {
        slots[i].attachment = setup[i].attachment;
        slots[i].color = setup[i].color;
    }
}

void SkeletonPose::ColorsToSetup() {
    const auto& setup = skeleton->Slots();
    for (size_t i = 0; i < slots.size(); i++) slots[i].color = setup[i].color;
}

void SkeletonPose::DrawOrderToSetup() {
    drawOrder.resize(slots.size());
    for (size_t i = 0; i < drawOrder.size(); i++) drawOrder[i] = static_cast<int>(i);
}

// One pass in index order: with bone 1 parented to bone 0, world[1] is world[0] * local.
void SkeletonPose::UpdateWorld() {
    const auto& data = skeleton->Bones();
    for (size_t i = 0; i < bones.size(); i++) {
        const BonePose& b = bones[i];
        Affine2 local = Affine2::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        // Parents come first in a rig, so theirs is ready.
        world[i] = data[i].parent >= 0 ? world[data[i].parent] * local : local;
    }
}

}  // namespace harrow
