// A long vertical list, or a grid of a fixed number of cells a row, drawn with only as many items as fit in the
// view plus a buffer. The items form a ring: each move of the scroll bar places every item again and tells it
// which data index it shows, so data index k always lives in slot k mod the ring size. Items derive from
// OptimizedScrollItem. Owned by its scene object; the items are children of the content rectangle.
#pragma once

#include <vector>

#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace harrow {

class OptimizedScrollItem : public Component {
public:
    virtual void UpdateContent(int index) { mIndex = index; }
    int Index() const { return mIndex; }

protected:
    int mIndex = -1;
};

// A sample item that shows its index in its name and its label.
class OptimizedScrollItemTest : public OptimizedScrollItem {
public:
    FIELDS(mTxtIndex)
    void UpdateContent(int index) override;
    Ref<Text> mTxtIndex;
};

class OptimizedVerticalScrollView : public Component {
public:
    FIELDS(scrollView, container, mask, prefab, total, spacing, totalCellOnRow, mTotalBuffer, autoMatchHeight,
           minViewHeight, maxViewHeight)

    void Init(const Ref<OptimizedScrollItem>& itemTemplate, int total, bool force);
    Rectangle* content() const;
    float scrollHeight() const;
    const std::vector<Ref<OptimizedScrollItem>>& GetListItem() const { return mListItem; }
    void MoveToTop();
    void MoveToBot();
    void MoveToTargetIndex(int index, bool tween = false);

    Ref<ScrollView> scrollView;
    Ref<Rectangle> container;
    Ref<Mask> mask;
    Ref<OptimizedScrollItem> prefab;
    int total = 1;
    float spacing = 0.0f;
    int totalCellOnRow = 1;
    int mTotalBuffer = 2;
    bool autoMatchHeight = false;
    float minViewHeight = 0.0f;
    float maxViewHeight = 0.0f;

protected:
    void Start() override;

private:
    void Initialize(int newTotal, bool force);
    Vector2 SizeContainer();
    void ShowFirstItems();
    void FitViewHeight();
    void PlaceItem(Rectangle& item, int index) const;
    void OnScrollBar(float value);
    Rectangle& MaskRect() const;
    int BufferItems() const { return mTotalBuffer * totalCellOnRow; }

    int mTotalVisible = 0;
    float mHalftSizeContainer = 0.0f;
    float mPrefabSizeY = 0.0f;
    float mPrefabSizeX = 0.0f;
    std::vector<Ref<Rectangle>> mListItemRect;
    std::vector<Ref<OptimizedScrollItem>> mListItem;
    int mOptimizedTotal = 0;
    Vector3 mStartPos;
    Vector3 mOffsetVec{0, -1, 0};
    Vector2 mPivot;
};

}  // namespace harrow
