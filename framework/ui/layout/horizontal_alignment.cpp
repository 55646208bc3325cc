/*
 * Spreads the active children evenly around the object's origin. Align and the glide share Target
 * for the end positions, and both keep each child's z. Only one glide runs at a time, tracked by
 * mRoutine.
 */
#include "framework/ui/layout/horizontal_alignment.h"

#include <algorithm>

#include "engine/core/time/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {

std::vector<Transform*> HorizontalAlignment::ActiveChildren() const {
    std::vector<Transform*> children;
    for (Transform* child : GetTransform().Children()) {
        if (child->Owner().ActiveSelf()) children.push_back(child);
    }
    return children;
}

Vector3 HorizontalAlignment::Target(int i, int n) const {
    // Half the row lies on either side of zero: four children at a distance of 1 start at -1.5 and
    // end at 1.5.
    float first = -cellDistance * static_cast<float>(n - 1) * 0.5f;
    return {first + cellDistance * static_cast<float>(i), 0.0f, 0.0f};
}

void HorizontalAlignment::Align() {
    std::vector<Transform*> children = ActiveChildren();
    int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i) {
        Vector3 p = children[static_cast<size_t>(i)]->LocalPosition();
        Vector3 t = Target(i, n);
        children[static_cast<size_t>(i)]->SetLocalPosition({t.x, t.y, p.z});
    }
}

void HorizontalAlignment::AlignByTweener(std::function<void()> onFinish) {
    if (mRoutine) StopRoutine(mRoutine);
    std::vector<Vector3> from;
    // Read after the old glide is stopped, so the new one sets off from wherever the children have
    // got to.
    for (Transform* child : ActiveChildren()) from.push_back(child->LocalPosition());
    mRoutine = StartRoutine(Glide(std::move(from), std::move(onFinish)));
}

Routine HorizontalAlignment::Glide(std::vector<Vector3> from, std::function<void()> onFinish) {
    float elapsed = 0.0f;
    while (true) {
        // Children are listed anew each frame, as some may be hidden or destroyed meanwhile; start
        // positions go by index, so a child beyond the recorded ones is not moved.
        std::vector<Transform*> children = ActiveChildren();
        int n = static_cast<int>(children.size());
        float t = tweenTime > 0.0f ? std::min(elapsed / tweenTime, 1.0f) : 1.0f;
        for (int i = 0; i < n && i < static_cast<int>(from.size()); ++i) {
            Vector3 start = from[static_cast<size_t>(i)];
            Vector3 end = Target(i, n);
            children[static_cast<size_t>(i)]->SetLocalPosition(
                {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, start.z});
        }
        if (t >= 1.0f) break;
        co_await NextFrame{};
        elapsed += Time::DeltaTime();
    }
    // Cleared before the callback, so that onFinish can start another glide without its id being
    // wiped here.
    mRoutine = 0;
    if (onFinish) onFinish();
}

}  // namespace harrow
