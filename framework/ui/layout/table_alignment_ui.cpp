/*
 * Deals the children into numbered groups and turns a group and cell index into an anchored
 * position. Both Align and the tweened routine run Init first, since the targets depend on the
 * groups and extents it stores. They then take a group's positions from GroupTargets and differ
 * only in how these are applied. A child's index in its group, its current position and its target
 * share one order throughout.
 */
#include "framework/ui/layout/table_alignment_ui.h"

#include <memory>

#include "engine/animation/tweens/tweens.h"
#include "engine/scene/scene_object.h"
#include "framework/core/helpers/misc_extension.h"

namespace harrow {
namespace {

int CeilDiv(int a, int b) {
    // Rounds up, so 7 children in threes make 3 groups. The zero answer for b = 0 matters to an
    // empty table, where Init divides by a group count of 0.
    return b > 0 ? (a + b - 1) / b : 0;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

// Offset of cell i of k along the group, for the three ways of lining a group up.
float Along(int mode, int i, int k, int full, bool last, float step) {
    const float fi = static_cast<float>(i);
    if (mode < 0) return -step * static_cast<float>(k - 1 - i);
    if (mode == 0) return step * fi;
    // A short last group is centred as if it were full: 2 cells of 4 with a step of 10 stand at
    // -15 and -5, under the first two columns. Centred on their own count they would stand at -5
    // and 5.
    const int span = last ? full - 1 : k - 1;
    return step * fi - step * static_cast<float>(span) / 2.0f;
}

}  // namespace

int64_t TableAlignmentUI::GroupTweenId(int group) const {
    return (static_cast<int64_t>(GetInstanceId()) << 32) + group;
}

void TableAlignmentUI::Init() {
    std::vector<Ref<Rectangle>> children;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<Rectangle*>(child);
        if (rect && child->Owner().ActiveSelf()) children.emplace_back(rect);
    }
    const int n = static_cast<int>(children.size());
    childrenGroup.clear();
    const bool rows = tableLayoutType == TableLayoutType::Horizontal;
    // A reference, so a limit of 0 is replaced by 1 in the public field itself. Dealing divides by
    // it, and Target reads the same field afterwards.
    int& perGroup = rows ? maxColumn : maxRow;
    if (perGroup == 0) perGroup = 1;
    const int groups = CeilDiv(n, perGroup);
    const int across = CeilDiv(n, groups);
    for (int i = 0; i < n; i++) childrenGroup[i / perGroup].push_back(children[static_cast<size_t>(i)]);
    if (!childrenGroup.empty()) mFirstGroupIndex = 0;
    if (childrenGroup.size() >= 2) mLastGroupIndex = childrenGroup.rbegin()->first;
    const int columns = rows ? across : groups;
    const int rowCount = rows ? groups : across;
    mWidth = columnDistance * static_cast<float>(columns - 1);
    mHeight = rowDistance * static_cast<float>(rowCount - 1);
}

bool TableAlignmentUI::Target(int group, int i, int count, Vector2 current, Vector2& out) const {
    // A single group does not count as last, so it is centred on its own number of cells.
    const bool last = group == mLastGroupIndex && group != mFirstGroupIndex;
    out = current;
    if (tableLayoutType == TableLayoutType::Horizontal) {
        // Top and Bottom have no meaning for rows: the child keeps its current position, which out
        // already holds.
        if (alignmentType == Alignment::Top || alignmentType == Alignment::Bottom) return false;
        const float y = rowDistance * static_cast<float>(group);
        // With 3 rows 100 apart mHeight is 200, so reversed row 0 lands at 100 and row 2 at -100;
        // unreversed, the signs swap.
        out.y = (reverseY ? mHeight - y : y) - mHeight / 2.0f;
        const int mode = alignmentType == Alignment::Left ? 0 : alignmentType == Alignment::Right ? -1 : 1;
        out.x = Along(mode, i, count, maxColumn, last, columnDistance);
        return true;
    }
    if (alignmentType == Alignment::Left || alignmentType == Alignment::Right) return false;
    out.x = columnDistance * static_cast<float>(group) - mWidth / 2.0f;
    // Cells climb from 0 for Bottom and end at 0 for Top. reverseY plays no part in this layout.
    const int mode = alignmentType == Alignment::Bottom ? 0 : alignmentType == Alignment::Top ? -1 : 1;
    out.y = Along(mode, i, count, maxRow, last, rowDistance);
    return true;
}

std::vector<Vector2> TableAlignmentUI::GroupTargets(int group) const {
    std::vector<Vector2> out;
    const std::vector<Ref<Rectangle>>& cells = childrenGroup.at(group);
    const int k = static_cast<int>(cells.size());
    for (int i = 0; i < k; i++) {
        Vector2 at;
        // A child that is gone still takes a slot, so the results stay in step with the cells'
        // indices.
        const Vector2 current =
            cells[static_cast<size_t>(i)] ? cells[static_cast<size_t>(i)]->AnchoredPosition() : Vector2{};
        Target(group, i, k, current, at);
        out.push_back(at);
    }
    return out;
}

void TableAlignmentUI::Align() {
    Init();
    for (const auto& [group, cells] : childrenGroup) {
        const std::vector<Vector2> at = GroupTargets(group);
        for (size_t i = 0; i < cells.size(); i++) {
            if (cells[i]) cells[i]->SetAnchoredPosition(at[i]);
        }
    }
}

void TableAlignmentUI::AlignByTweener(std::function<void()> onFinish) {
    // Stopping the earlier routine also drops its onFinish; tweens it has already started run on
    // until their group's key is killed below.
    if (mCoroutine) StopRoutine(mCoroutine);
    mCoroutine = StartRoutine(IEAlignByTweener(std::move(onFinish)));
}

Routine TableAlignmentUI::IEAlignByTweener(std::function<void()> onFinish) {
    Ref<TableAlignmentUI> self(this);
    Init();
    // A copy, because the loop is suspended between groups and another Init would rebuild
    // childrenGroup under its iterators.
    const std::map<int, std::vector<Ref<Rectangle>>> groups = childrenGroup;
    for (const auto& [group, cells] : groups) {
        std::vector<Vector2> from;
        for (const Ref<Rectangle>& c : cells) from.push_back(c ? c->AnchoredPosition() : Vector2{});
        const std::vector<Vector2> to = GroupTargets(group);
        const int64_t id = GroupTweenId(group);
        // Two tweens on one group would write the same positions in turn, so the older one goes
        // first.
        Tweens::Kill(id);
        // One number running from 0 to 1 drives the whole group. It is shared because the tween's
        // callbacks outlive this pass of the loop.
        auto value = std::make_shared<float>(0.0f);
        Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, tweenTime)
            .SetId(id)
            .SetTarget(*this)
            .OnUpdate([cells, from, to, value] {
                for (size_t i = 0; i < cells.size(); i++) {
                    if (cells[i]) cells[i]->SetAnchoredPosition(Lerp(from[i], to[i], *value));
                }
            });
        co_await NextFrame{};
        // The component may have been destroyed during the frame's wait, and the next pass uses
        // its members.
        if (!self) co_return;
    }
    // Counted from after the last group's start, so the callback waits for that group's full tween
    // time. An empty table waits too and still raises it.
    co_await Seconds{tweenTime};
    MiscExtension::Raise(onFinish);
}

}  // namespace harrow
