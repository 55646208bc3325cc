// A sideways pager over a scroll view: when the content slows below a threshold it snaps to the item nearest the
// reference point (a swipe past a small distance advances to the next item), and screens move it to an item by
// index. The snap tween carries this component's instance id, so a drag or a new move stops a running one.
// The items are direct children of the content, and the content is anchored at the viewport's centre: the snap
// targets and the content's bounds are measured from there. Sits beside the scroll view, whose drags it follows.
// Owned by its scene object.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/scroll_view.h"

namespace harrow {

class HorizontalSnapScrollView : public Component {
public:
    FIELDS(m_MinSpringTime, m_MaxSpringTime, m_SpringThreshold, m_AutoSetMinScollRection, m_MinScrollReaction,
           m_TargetPosOffset, m_ScrollView, m_Items, m_ReverseList, m_PointToCheckDistanceToCenter)

    void Init(std::vector<Ref<Rectangle>> items);
    void MoveToItem(int index, bool immediately);
    Rectangle* Content() const { return m_ScrollView ? m_ScrollView->content.TryGet() : nullptr; }
    int FocusedItemIndex() const { return m_FocusedItemIndex; }
    int TotalItems() const { return static_cast<int>(m_Items.size()); }
    bool IsSnapping() const { return m_IsSnapping; }
    bool IsDragging() const { return m_IsDraging; }
    const std::vector<Ref<Rectangle>>& Items() const { return m_Items; }

    float m_MinSpringTime = 0.25f;
    float m_MaxSpringTime = 0.75f;
    float m_SpringThreshold = 15.0f;
    bool m_AutoSetMinScollRection = true;
    float m_MinScrollReaction = 10.0f;
    Vector2 m_TargetPosOffset;
    Ref<ScrollView> m_ScrollView;
    std::vector<Ref<Rectangle>> m_Items;
    bool m_ReverseList = false;
    Ref<Rectangle> m_PointToCheckDistanceToCenter;

    Event<int> onIndexChanged;
    Event<> onScrollStart;
    Event<> onScrollEnd;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Validate();
    float ContentWidth() const;
    void SetFocusedIndex(int index);
    void FindNearestItem();
    bool OutOfBoundary() const;
    Vector2 TargetFor(int index) const;
    void MoveToFocusedItem(bool immediately, float speed);
    float SpringSeconds(float speed, float dt);
    void SpringContentTo(Rectangle& content, Vector2 target, float seconds);
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    void FollowDrag();

    float m_ContentAnchoredXMin = 0.0f;
    float m_ContentAnchoredXMax = 0.0f;
    int m_FocusedItemIndex = -1;
    bool m_IsSnapping = false;
    bool m_IsDraging = false;
    Vector2 mPreviousPosition;
    Vector2 mVelocity;
    float mDragDistance = 0.0f;
    float m_Distance = 0.0f;
    Vector2 mDragStartPosition;
    bool mDragFromLeft = false;
    bool mCheckBoundary = false;
    bool mValidated = false;
    bool mCheckStop = false;
};

}  // namespace harrow
