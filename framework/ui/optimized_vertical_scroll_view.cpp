/*
 * Shows a long list through a small ring of pooled items. Initialize measures one item, sizes the
 * container for every row and fills the ring with the first items. When the scroll bar's value
 * changes, OnScrollBar works out the first index needed and gives each slot the position and
 * content of its new index. The stored row height, visible count and ring size link these steps,
 * so scrolling does nothing until Initialize has filled the ring. Jumps move the content or the
 * bar and leave the ring to the bar's callback.
 */
#include "framework/ui/optimized_vertical_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/scroll_bar.h"
#include "framework/core/component_extension.h"

namespace harrow {
namespace {

constexpr int kFirstPoolSize = 5;
// Grids look a little further ahead, so the last row is reached before the bar's end.
constexpr float kGridLookAhead = 0.06f;
// Units a second of the tweened jump, and its bounds in seconds.
constexpr float kJumpSpeed = 5000.0f;
constexpr float kJumpMin = 0.1f;
constexpr float kJumpMax = 0.5f;

Rectangle& RectOf(Component& c) {
    return dynamic_cast<Rectangle&>(c.GetTransform());
}

}  // namespace

void OptimizedScrollItemTest::UpdateContent(int index) {
    OptimizedScrollItem::UpdateContent(index);
    Owner().SetName(std::to_string(index));
    if (Text* t = mTxtIndex.TryGet()) t->SetText(std::to_string(index));
}

void OptimizedVerticalScrollView::Start() {
    if (ScrollView* view = scrollView.TryGet()) {
        if (ScrollBar* bar = view->verticalBar.TryGet())
            bar->valueChanged.Add(this, &OptimizedVerticalScrollView::OnScrollBar);
    }
}

Rectangle* OptimizedVerticalScrollView::content() const {
    return scrollView ? scrollView->content.TryGet() : nullptr;
}

float OptimizedVerticalScrollView::scrollHeight() const {
    return scrollView ? RectOf(*scrollView).SizeDelta().y : 0.0f;
}

Rectangle& OptimizedVerticalScrollView::MaskRect() const {
    // Requires mask to be set; Initialize checks it before calling.
    return RectOf(*mask);
}

void OptimizedVerticalScrollView::Init(const Ref<OptimizedScrollItem>& itemTemplate, int newTotal, bool force) {
    prefab = itemTemplate;
    Initialize(newTotal, force);
}

void OptimizedVerticalScrollView::Initialize(int newTotal, bool force) {
    // An unchanged count is skipped, so a new template or new data of the same length takes effect
    // only with force.
    if (newTotal == total && !force) return;
    // Leaves total as it was, so a later call with the same count still goes through once the
    // references are set.
    if (!container || !prefab || !mask) return;
    mListItemRect.clear();
    if (!mListItem.empty()) {
        ComponentExtension::Free(mListItem, &*container);
    } else {
        ComponentExtension::Prepare(mListItem, *prefab, container->Parent(), kFirstPoolSize);
    }
    total = std::max(0, newTotal);
    container->SetAnchoredPosition({0, 0});
    // Needs the new total and a filled mListItem. It also comes before the mask is measured, since
    // it may resize the view.
    const Vector2 itemSize = SizeContainer();
    const float maskHeight = MaskRect().Size().y;
    const int cells = std::max(1, totalCellOnRow);
    // A row of no height fits any number of times: the ring then holds every item.
    mTotalVisible = mPrefabSizeY > 0.0f ? static_cast<int>(std::ceil(maskHeight / mPrefabSizeY)) * cells : total;
    mOffsetVec = {0, -1, 0};
    // Positions count from the container's centre: a half height of 600 and an item height of 100
    // put the first row at 550.
    mStartPos = Vector3{0, mHalftSizeContainer - itemSize.y * 0.5f, 0};
    // The visible count is in whole rows: a mask of 500 over rows of 120 shows 5 rows, or 15 items
    // at 3 a row. The ring adds the buffer but does not exceed the list.
    mOptimizedTotal = std::min(total, mTotalVisible + BufferItems());
    ShowFirstItems();
    prefab->Owner().SetActive(false);
    // Lines the container's top up with the mask's, for centred pivots: heights of 1200 and 500
    // give -350, which puts the top at 600 - 350 = 250, half the mask.
    container->SetAnchoredPosition({0, -(mHalftSizeContainer - maskHeight * 0.5f)});
}

// Measures an item and makes the container tall enough for every row of them; answers the item's size.
Vector2 OptimizedVerticalScrollView::SizeContainer() {
    Rectangle& first = RectOf(*mListItem.front());
    const Vector2 itemSize = first.Size();
    // The spacing is part of the row height from here on, so one multiplication gives a row's
    // place.
    mPrefabSizeY = itemSize.y + spacing;
    mPrefabSizeX = itemSize.x + spacing;
    mPivot = first.Pivot();
    const int cells = std::max(1, totalCellOnRow);
    // Rounds up so that a partly filled row gets its height: 10 items at 3 a row need 4 rows.
    const int rows = (total + cells - 1) / cells;
    container->SetSize({itemSize.x * static_cast<float>(cells), mPrefabSizeY * static_cast<float>(rows)});
    mHalftSizeContainer = container->Size().y * 0.5f;
    if (autoMatchHeight) FitViewHeight();
    return itemSize;
}

// The ring of pooled items, placed at the first positions and showing the first items' contents.
void OptimizedVerticalScrollView::ShowFirstItems() {
    for (int i = 0; i < mOptimizedTotal; i++) {
        OptimizedScrollItem& item = ComponentExtension::Obtain(mListItem, &*container);
        Rectangle& rect = RectOf(item);
        PlaceItem(rect, i);
        // Slot i starts with item i. OnScrollBar relies on this order to keep an index in the slot
        // of its remainder.
        mListItemRect.emplace_back(&rect);
        item.Owner().SetActive(true);
        item.UpdateContent(i);
    }
}

void OptimizedVerticalScrollView::FitViewHeight() {
    if (!scrollView) return;
    // One spacing is added at each end. A bound of 0 or less is switched off.
    const float t = container->Size().y + 2.0f * spacing;
    float height = t;
    if (maxViewHeight > 0.0f && t > maxViewHeight) {
        height = maxViewHeight;
    } else if (minViewHeight > 0.0f && t < minViewHeight) {
        height = minViewHeight;
    }
    Rectangle& view = RectOf(*scrollView);
    view.SetSize({view.Size().x, height});
}

void OptimizedVerticalScrollView::PlaceItem(Rectangle& item, int index) const {
    const int cells = std::max(1, totalCellOnRow);
    // Index 7 with 3 cells a row lands in row 2, column 1. Rows run downwards, so y falls as the
    // index grows.
    const int row = index / cells;
    const int column = index % cells;
    const float width = container->Size().x;
    const float x = mPrefabSizeX * static_cast<float>(column) - width * 0.5f + mPrefabSizeX * 0.5f;
    const float y = mStartPos.y - static_cast<float>(row) * mPrefabSizeY;
    item.SetAnchoredPosition({x, y});
}

void OptimizedVerticalScrollView::OnScrollBar(float value) {
    if (mOptimizedTotal == 0 || mListItemRect.empty()) return;
    // The bar reads 1 at the top and 0 at the bottom, so p is the share already scrolled.
    float p = 1.0f - value;
    if (totalCellOnRow >= 2) p = p + kGridLookAhead;
    p = std::min(p, 1.0f);
    const float ahead = std::ceil(static_cast<float>(total - mTotalVisible) * p);
    // Steps back by the buffer to keep items ready above the view. The maximum with 0 also covers
    // a list shorter than the view, where ahead is not positive.
    const int first = std::max(0, static_cast<int>(ahead) - BufferItems());
    const int ring = static_cast<int>(mListItemRect.size());
    const int s = first % ring;
    for (int slot = 0; slot < ring; slot++) {
        // Each index goes to the slot equal to its remainder by the ring size, so an item that
        // stays in range keeps its slot. With a ring of 12 and first 40, s is 4: slot 4 shows 40,
        // slot 5 shows 41 and slot 3 wraps to 51. The second remainder is needed because % gives a
        // negative result for slots before s.
        const int index = first + ((slot - s) % ring + ring) % ring;
        Rectangle* rect = mListItemRect[static_cast<size_t>(slot)].TryGet();
        if (!rect) continue;
        PlaceItem(*rect, index);
        if (auto* item = rect->GetComponent<OptimizedScrollItem>()) item->UpdateContent(index);
    }
}

void OptimizedVerticalScrollView::MoveToTop() {
    if (!scrollView) return;
    // Stopped first, so that leftover scrolling speed does not carry the list away from the end it
    // is sent to.
    scrollView->StopMovement();
    if (ScrollBar* bar = scrollView->verticalBar.TryGet()) bar->SetValue(1.0f);
}

void OptimizedVerticalScrollView::MoveToBot() {
    if (!scrollView) return;
    scrollView->StopMovement();
    if (ScrollBar* bar = scrollView->verticalBar.TryGet()) bar->SetValue(0.0f);
}

void OptimizedVerticalScrollView::MoveToTargetIndex(int index, bool tween) {
    Rectangle* c = content();
    // The total is tested before the clamp, whose upper bound would otherwise be below its lower
    // one.
    if (!c || total <= 0) return;
    index = std::clamp(index, 0, total - 1);
    const int row = index / std::max(1, totalCellOnRow);
    const float h = c->Size().y;
    const float v = scrollView->ViewRect().Size().y;
    const float itemY = mPrefabSizeY * static_cast<float>(row) - mPrefabSizeY * (0.5f - mPivot.y);
    // The minimum stops the jump at the end of the list; the other terms shift it to the content's
    // centre and pivot. With h 1200, v 500, rows of 120 and centred pivots, row 0 gives -350, as
    // Initialize does, row 3 gives 10 and row 9 stops at 350.
    const float target = std::min(h - v, itemY) - (h - v) * 0.5f + h * (c->Pivot().y - 0.5f);
    scrollView->StopMovement();
    const float current = c->AnchoredPosition().y;
    // Time follows distance: 2000 units take 0.4 seconds, while 100 units are raised to 0.1 and
    // 10000 cut to 0.5.
    const float d = std::abs(current - target) / kJumpSpeed;
    if (!tween || d == 0.0f) {
        c->SetAnchoredPosition({0, target});
        return;
    }
    c->SetAnchoredPosition({0, current});
    Ref<Rectangle> r(c);
    Ref<ScrollView> view = scrollView;
    Tweens::To([r] { return r->AnchoredPosition().y; },
               [r](float y) {
                   r->SetAnchoredPosition({0, y});
               },
               target, std::clamp(d, kJumpMin, kJumpMax))
        .SetTarget(*c)
        .OnStart([view] {
            // Vertical scrolling is off while the tween runs, so that a drag does not pull against
            // it; completion turns it on again and sets the exact target.
            if (view) view->vertical = false;
        })
        .OnComplete([view, r, target] {
            if (view) view->vertical = true;
            if (r) r->SetAnchoredPosition({0, target});
        });
}

}  // namespace harrow
