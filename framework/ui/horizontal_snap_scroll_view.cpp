/*
 * Turns a free scroll into paging. An update measures the content if that is still to be done,
 * follows the scroll view's drag state, and takes the content's movement since the last update as
 * its velocity. Once nothing drags or snaps and the movement is slow enough, the nearest item, or
 * its neighbour after a deliberate swipe, gets the focus and a tween springs the content to it.
 * MoveToItem joins the same path with a given index. A move asked for before the bounds are
 * measured waits for them.
 */
#include "framework/ui/horizontal_snap_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/rectangle.h"
#include "framework/core/component_extension.h"
#include "framework/core/wait_util.h"

namespace harrow {
namespace {

constexpr float kFarAway = 1000000.0f;
constexpr float kLeastReaction = 10.0f;
constexpr float kReactionShare = 20.0f;

float Distance2D(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void HorizontalSnapScrollView::Init(std::vector<Ref<Rectangle>> items) {
    m_Items = std::move(items);
    Validate();
}

void HorizontalSnapScrollView::OnEnable() {
    // Has the bounds measured afresh by the first Update after enabling; MoveToItem waits while
    // this is false.
    mValidated = false;
    mCheckBoundary = m_ScrollView && m_ScrollView->movementType == ScrollMovement::Unrestricted;
}

float HorizontalSnapScrollView::ContentWidth() const {
    Rectangle* content = Content();
    if (!content) return 0.0f;
    if (content->GetComponent<SizeFitter>()) return content->Size().x;
    float widths = 0.0f;
    for (const Ref<Rectangle>& item : m_Items) {
        if (item && item->Owner().ActiveSelf()) {
            widths += item->Size().x;
        }
    }
    if (auto* row = content->GetComponent<RowLayout>()) {
        return row->padding.left + row->padding.right + widths +
               row->spacing * static_cast<float>(static_cast<int>(m_Items.size()) - 1);
    }
    return widths;
}

void HorizontalSnapScrollView::Validate() {
    Rectangle* content = Content();
    if (!content || !m_ScrollView) return;
    // Items of a content that has just been shown are placed by the next layout pass; the bounds and the snap
    // targets need them placed now.
    RunLayout(*content);
    const float w = ContentWidth();
    const float p = content->Pivot().x;
    const float v = m_ScrollView->ViewRect().Size().x;
    // The two limits are the anchored x values at which the content's right and left edges meet
    // the viewport's. With w 3000, p 0.5 and v 1000 they are 1500 - 3000 + 500 = -1000 and 1500 -
    // 500 = 1000.
    m_ContentAnchoredXMin = w * p - w + v / 2.0f;
    m_ContentAnchoredXMax = w * p - v / 2.0f;
    m_MinScrollReaction = std::max(m_MinScrollReaction, kLeastReaction);
    mValidated = true;
}

void HorizontalSnapScrollView::SetFocusedIndex(int index) {
    // Listeners hear only real changes, so the repeated searches during a drag raise nothing while
    // the same item stays nearest.
    if (index == m_FocusedItemIndex) return;
    m_FocusedItemIndex = index;
    onIndexChanged.Raise(index);
    if (m_AutoSetMinScollRection && index >= 0 && index < TotalItems() && m_Items[static_cast<size_t>(index)]) {
        m_MinScrollReaction = m_Items[static_cast<size_t>(index)]->Size().x / kReactionShare;
    }
}

// Leaves the nearest item's distance in m_Distance, which SpringSeconds turns into time. Missing
// items are skipped, a tie keeps the lower index, and when nothing is found the focus stays as it
// was.
void HorizontalSnapScrollView::FindNearestItem() {
    if (!m_PointToCheckDistanceToCenter) return;
    const Vector3 reference = m_PointToCheckDistanceToCenter->Position();
    m_Distance = kFarAway;
    int nearest = -1;
    for (int i = 0; i < TotalItems(); i++) {
        Rectangle* item = m_Items[static_cast<size_t>(i)].TryGet();
        if (!item) continue;
        const float d = Distance2D(reference, item->Position());
        if (d < m_Distance) {
            m_Distance = d;
            nearest = i;
        }
    }
    if (nearest >= 0) SetFocusedIndex(nearest);
}

bool HorizontalSnapScrollView::OutOfBoundary() const {
    const float x = Content()->AnchoredPosition().x;
    if (x >= m_ContentAnchoredXMin && x <= m_ContentAnchoredXMax) return false;
    Log::Message("Out of boundary");
    return true;
}

Vector2 HorizontalSnapScrollView::TargetFor(int index) const {
    const Rectangle& item = *m_Items[static_cast<size_t>(index)];
    return TransformExtension::CovertAnchoredPosFromChildToParent(item, *Content()) - m_TargetPosOffset;
}

void HorizontalSnapScrollView::MoveToItem(int index, bool immediately) {
    if (index < 0 || index >= TotalItems()) return;
    if (mValidated) {
        SetFocusedIndex(index);
        MoveToFocusedItem(immediately, m_SpringThreshold);
        return;
    }
    // The reference lets the wait end if the component goes away first; otherwise the move runs
    // once the bounds are validated.
    Ref<HorizontalSnapScrollView> self(this);
    WaitUtil::Start([self] { return !self || self->mValidated; },
                    [self, index, immediately] {
                        if (!self) return;
                        self->SetFocusedIndex(index);
                        self->MoveToFocusedItem(immediately, self->m_SpringThreshold);
                    });
}

void HorizontalSnapScrollView::MoveToFocusedItem(bool immediately, float speed) {
    Rectangle* content = Content();
    if (!content || m_FocusedItemIndex < 0 || m_FocusedItemIndex >= TotalItems() ||
        !m_Items[static_cast<size_t>(m_FocusedItemIndex)]) {
        return;
    }
    m_ScrollView->StopMovement();
    Vector2 target = TargetFor(m_FocusedItemIndex);
    // Stops an end item from pulling the content's edge inside the viewport: with bounds of -1000
    // to 1000, a target of 1200 becomes 1000.
    target.x = std::max(std::min(target.x, m_ContentAnchoredXMax), m_ContentAnchoredXMin);
    const float y = content->AnchoredPosition().y;
    const float dt = Time::DeltaTime();
    // A zero dt cannot be turned into a speed per second, so the content jumps to the target
    // instead.
    if (immediately || dt <= 0.0f) {
        content->SetAnchoredPosition({target.x, y});
        onScrollEnd.Raise();
        return;
    }
    m_IsSnapping = false;
    float t = SpringSeconds(speed, dt);
    if (t == 0.0f) return;
    SpringContentTo(*content, {target.x, y}, std::clamp(t, m_MinSpringTime, m_MaxSpringTime));
}

// Seconds for the spring at `speed` (content units a frame of `dt`) over the focused item's distance from the
// centre mark, measured once a snap; 0 when there is nothing to travel.
float HorizontalSnapScrollView::SpringSeconds(float speed, float dt) {
    if (m_Distance == 0.0f && m_PointToCheckDistanceToCenter) {
        m_Distance = Distance2D(m_PointToCheckDistanceToCenter->Position(),
                                m_Items[static_cast<size_t>(m_FocusedItemIndex)]->Position());
    }
    // For a distance of 600, a speed of 15 and a dt of 1/60, speed / dt is 900 units a second and
    // the result about 0.67 seconds.
    return speed > 0.0f ? m_Distance / (speed / dt) : 0.0f;
}

void HorizontalSnapScrollView::SpringContentTo(Rectangle& content, Vector2 target, float seconds) {
    Tweens::Kill(GetInstanceId());
    Ref<Rectangle> c(&content);
    Ref<HorizontalSnapScrollView> self(this);
    Tweens::To([c] { return c->AnchoredPosition().x; },
               [c](float x) {
                   c->SetAnchoredPosition({x, c->AnchoredPosition().y});
               },
               target.x, seconds)
        .SetId(GetInstanceId())
        .SetTarget(*this)
        .OnStart([self] {
            // While this is set Update returns early, so the tween's own motion is not taken for a
            // scroll.
            self->m_IsSnapping = true;
            self->onScrollStart.Raise();
        })
        .OnComplete([self, c, target] {
            self->m_IsSnapping = false;
            if (c) c->SetAnchoredPosition(target);
            self->onScrollEnd.Raise();
        });
}

void HorizontalSnapScrollView::Update() {
    Rectangle* content = Content();
    if (!content || !m_ScrollView) return;
    if (!mValidated) Validate();
    FollowDrag();
    const Vector2 position = content->AnchoredPosition();
    // Movement per update, not per second. It is stored before the early return below, so the
    // first update after a drag or snap compares with the latest position.
    mVelocity = position - mPreviousPosition;
    mPreviousPosition = position;
    if (m_IsDraging || m_IsSnapping) return;
    const float v = mVelocity.x;
    if (v == 0.0f) {
        // Runs one last search when the content comes to rest, then stays idle until it moves
        // again.
        if (mCheckStop) {
            FindNearestItem();
            mCheckStop = false;
        }
        return;
    }
    mCheckStop = true;
    if (mCheckBoundary && OutOfBoundary()) return;
    if (std::abs(v) > m_SpringThreshold) return;
    FindNearestItem();
    if (m_FocusedItemIndex < 0) return;
    const Vector2 target = TargetFor(m_FocusedItemIndex);
    int index = m_FocusedItemIndex;
    const int step = m_ReverseList ? -1 : 1;
    // With a target of -500 and a reaction of 20, a leftward drag that leaves the content at -530
    // is past -520 and moves the focus one step on; after a rightward drag, -470 is past -480 and
    // moves it one step back.
    if (!mDragFromLeft && position.x < target.x - m_MinScrollReaction) index += step;
    if (mDragFromLeft && position.x > target.x + m_MinScrollReaction) index -= step;
    SetFocusedIndex(std::clamp(index, 0, TotalItems() - 1));
    MoveToFocusedItem(false, std::abs(v));
}

// The scroll view takes the drags; the pager follows its dragging state.
void HorizontalSnapScrollView::FollowDrag() {
    const bool dragging = m_ScrollView->IsDragging();
    if (dragging && !m_IsDraging) OnBeginDrag();
    if (dragging) OnDrag();
    if (!dragging && m_IsDraging) OnEndDrag();
}

void HorizontalSnapScrollView::OnBeginDrag() {
    Tweens::Kill(GetInstanceId());
    m_IsSnapping = false;
    m_IsDraging = true;
    mDragStartPosition = Content()->AnchoredPosition();
    onScrollStart.Raise();
}

void HorizontalSnapScrollView::OnDrag() {
    if (!m_IsDraging) {
        m_IsDraging = true;
        onScrollStart.Raise();
    }
    FindNearestItem();
}

void HorizontalSnapScrollView::OnEndDrag() {
    m_IsDraging = false;
    if (mCheckBoundary && OutOfBoundary()) return;
    const float x = Content()->AnchoredPosition().x;
    // True when the content ended to the right of where the drag began; Update reads it right
    // after this to choose the swipe direction.
    mDragFromLeft = mDragStartPosition.x < x;
    mDragDistance = std::abs(mDragStartPosition.x - x);
}

}  // namespace harrow
