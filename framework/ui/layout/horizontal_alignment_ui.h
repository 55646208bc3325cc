// Places the active children of its object in a row with a fixed step (and an optional step in y): from the
// left, from the right, or centred. A row wider than maxContainerWidth shrinks the step, and the shrunken step
// is kept for later calls. Children keep their cached rectangles while the same objects stay at an index.
// Owned by its scene object.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tweens/tween.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/ui/layout/my_alignment.h"

namespace harrow {

class HorizontalAlignmentUI : public MyAlignment {
public:
    enum class Alignment { Left = 0, Right = 1, Center = 2 };

    FIELDS(maxContainerWidth, alignmentType, cellDistance, tweenTime, autoWhenStart, yOffset)

    void Init();
    void Align() override;
    void AlignByTweener(std::function<void()> onFinish) override;
    // Moves child i from from[i] to to[i] over the duration of scaled time.
    Routine IEArrangeChildren(std::vector<Vector2> from, std::vector<Vector2> to, float duration);

    float maxContainerWidth = 0.0f;
    Alignment alignmentType = Alignment::Left;
    float cellDistance = 0.0f;
    float tweenTime = 0.25f;
    bool autoWhenStart = false;
    float yOffset = 0.0f;

protected:
    void Start() override;

private:
    void ShrinkStep();
    std::vector<Vector2> Targets() const;
    Routine WaitThenFinish(float seconds, std::function<void()> onFinish);

    std::vector<Ref<Rectangle>> mChildren;
    std::vector<bool> mIndexesChanged;
    std::vector<int> mChildrenId;
    int mRoutine = 0;
    std::shared_ptr<Tween> mTween;
};

}  // namespace harrow
