/*
 * Lays out active child rectangles in a row, at once or by a tween. Both ways first run Init to
 * bring the cached children up to date, then ShrinkStep to fit the step to the container, and only
 * then compute Targets, which depends on both. The finish callback of a tweened alignment comes
 * from a separate timed routine, not from the tween.
 */
#include "framework/ui/layout/horizontal_alignment_ui.h"

#include <cmath>

#include "engine/animation/tweens/tweens.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene_object.h"
#include "framework/core/helpers/misc_extension.h"

namespace harrow {
namespace {

std::vector<Rectangle*> ActiveChildren(const SceneObject& owner) {
    std::vector<Rectangle*> out;
    for (Transform* child : owner.GetTransform().Children()) {
        auto* rect = dynamic_cast<Rectangle*>(child);
        if (rect && child->Owner().ActiveSelf()) out.push_back(rect);
    }
    return out;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void HorizontalAlignmentUI::Start() {
    if (autoWhenStart) Align();
}

// Keeps three parallel lists, one slot per active child, and compares instance ids to see which
// slots now hold another object.
void HorizontalAlignmentUI::Init() {
    const std::vector<Rectangle*> children = ActiveChildren(Owner());
    for (size_t i = 0; i < children.size(); i++) {
        if (mChildren.size() <= i) {
            mChildren.emplace_back();
            mIndexesChanged.push_back(true);
            mChildrenId.push_back(0);
        }
        const int id = children[i]->Owner().GetInstanceId();
        mIndexesChanged[i] = mChildrenId[i] != id;
        mChildrenId[i] = id;
    }
    // Runs backwards so that erasing a surplus slot does not shift the ones still to be visited.
    for (size_t i = mChildren.size(); i-- > 0;) {
        if (i >= children.size()) {
            mChildren.erase(mChildren.begin() + static_cast<long>(i));
            mIndexesChanged.erase(mIndexesChanged.begin() + static_cast<long>(i));
            mChildrenId.erase(mChildrenId.begin() + static_cast<long>(i));
        } else if (mIndexesChanged[i] || !mChildren[i]) {
            mChildren[i] = children[i];
            mIndexesChanged[i] = false;
        }
    }
}

void HorizontalAlignmentUI::ShrinkStep() {
    // Counts one step per child, so ten children at a step of 100 make a row of 1000; a maximum of
    // 800 then reduces the step to 80. The absolute value lets a negative step keep its sign.
    const float row = std::fabs(cellDistance * static_cast<float>(mChildren.size()));
    if (maxContainerWidth > 0.0f && maxContainerWidth < row) cellDistance *= maxContainerWidth / row;
}

std::vector<Vector2> HorizontalAlignmentUI::Targets() const {
    const int n = static_cast<int>(mChildren.size());
    std::vector<Vector2> at;
    for (int i = 0; i < n; i++) {
        // For three children and a step of 100, Right gives -200, -100 and 0, with the last child
        // at the origin. The others start from 0, 100 and 200, which Center then moves back by
        // half of 200 to -100, 0 and 100.
        const float k = alignmentType == Alignment::Right ? -static_cast<float>(n - 1 - i) : static_cast<float>(i);
        at.push_back({cellDistance * k, yOffset * k});
    }
    if (alignmentType == Alignment::Center && n > 0) {
        const float lastX = at.back().x;
        for (Vector2& p : at) p = {p.x - lastX / 2.0f, p.y + yOffset};
    }
    return at;
}

void HorizontalAlignmentUI::Align() {
    Init();
    ShrinkStep();
    const std::vector<Vector2> at = Targets();
    for (size_t i = 0; i < mChildren.size(); i++) {
        if (mChildren[i]) mChildren[i]->SetAnchoredPosition(at[i]);
    }
}

void HorizontalAlignmentUI::AlignByTweener(std::function<void()> onFinish) {
    Init();
    ShrinkStep();
    std::vector<Vector2> from;
    // A missing child still gets an entry, so that the indexes of from, to and children stay
    // matched.
    for (const Ref<Rectangle>& c : mChildren) from.push_back(c ? c->AnchoredPosition() : Vector2{});
    const std::vector<Vector2> to = Targets();
    if (mTween) mTween->Kill();
    // The tween works on its own copy, so a later Init that changes mChildren cannot upset the
    // index match while it runs.
    std::vector<Ref<Rectangle>> children = mChildren;
    auto value = std::make_shared<float>(0.0f);
    mTween = Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, tweenTime)
                 .SetEase(Ease::InQuint)
                 .SetTarget(*this)
                 .OnUpdate([children, from, to, value] {
                     for (size_t i = 0; i < children.size(); i++) {
                         if (children[i]) children[i]->SetAnchoredPosition(Lerp(from[i], to[i], *value));
                     }
                 })
                 .shared_from_this();
    // Stopping the earlier wait also drops its onFinish, so a replaced alignment does not report
    // an end.
    StopRoutine(mRoutine);
    mRoutine = StartRoutine(WaitThenFinish(tweenTime, std::move(onFinish)));
}

Routine HorizontalAlignmentUI::WaitThenFinish(float seconds, std::function<void()> onFinish) {
    co_await Seconds{seconds};
    MiscExtension::Raise(onFinish);
}

// Moves the children cached by the last Init and stops at the shortest of the three lists. A
// duration of zero puts them at their targets in the first pass.
Routine HorizontalAlignmentUI::IEArrangeChildren(std::vector<Vector2> from, std::vector<Vector2> to, float duration) {
    Ref<HorizontalAlignmentUI> self(this);
    float elapsed = 0.0f;
    // Tested again after each frame's wait, before any member is touched, because the component
    // may have been destroyed meanwhile.
    while (self) {
        elapsed = std::min(elapsed + Time::DeltaTime(), duration);
        const float t = duration > 0.0f ? elapsed / duration : 1.0f;
        for (size_t i = 0; i < mChildren.size() && i < from.size() && i < to.size(); i++) {
            if (mChildren[i]) mChildren[i]->SetAnchoredPosition(Lerp(from[i], to[i], t));
        }
        if (t >= 1.0f) co_return;
        co_await NextFrame{};
    }
}

}  // namespace harrow
