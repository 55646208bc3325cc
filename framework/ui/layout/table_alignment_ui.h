// Places the active children of its object in a table: dealt from the front into groups of maxColumn (rows, in
// the horizontal layout) or maxRow (columns, in the vertical one), centred on the object. A short last group in
// Center lines up with the columns (or rows) of the full ones. The tweened form starts one group a frame. Group
// tweens carry a key of this component and the group index, so they never meet other widgets' tweens. Owned by
// its scene object.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/ui/layout/rectangle.h"
#include "framework/ui/layout/my_alignment.h"

namespace harrow {

class TableAlignmentUI : public MyAlignment {
public:
    enum class TableLayoutType { Horizontal = 0, Vertical = 1 };
    enum class Alignment { Top = 0, Bottom = 1, Left = 2, Right = 3, Center = 4 };

    FIELDS(tableLayoutType, alignmentType, reverseY, tweenTime, maxRow, maxColumn, columnDistance, rowDistance)

    void Init();
    void Align() override;
    void AlignByTweener(std::function<void()> onFinish) override;
    Routine IEAlignByTweener(std::function<void()> onFinish);

    const std::map<int, std::vector<Ref<Rectangle>>>& Groups() const { return childrenGroup; }
    int64_t GroupTweenId(int group) const;

    TableLayoutType tableLayoutType = TableLayoutType::Horizontal;
    Alignment alignmentType = Alignment::Top;
    bool reverseY = true;
    float tweenTime = 0.25f;
    int maxRow = 0;
    int maxColumn = 0;
    float columnDistance = 0.0f;
    float rowDistance = 0.0f;

private:
    // The place of child i of group g, or none where the alignment leaves it alone.
    bool Target(int group, int i, int count, Vector2 current, Vector2& out) const;
    std::vector<Vector2> GroupTargets(int group) const;

    float mWidth = 0.0f;
    float mHeight = 0.0f;
    int mFirstGroupIndex = 0;
    int mLastGroupIndex = 0;
    int mCoroutine = 0;
    std::map<int, std::vector<Ref<Rectangle>>> childrenGroup;
};

}  // namespace harrow
