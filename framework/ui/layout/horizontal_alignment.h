// Places the active children of its object in a centred row along x, cellDistance world units apart, at once
// or gliding there over tweenTime seconds. The world-space sibling of HorizontalAlignmentUI. Owned by its object.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/routine.h"
#include "framework/ui/layout/my_alignment.h"

namespace harrow {

class HorizontalAlignment : public MyAlignment {
public:
    FIELDS(cellDistance, tweenTime)

    void Align() override;
    // A new glide replaces one still running; onFinish may be empty.
    void AlignByTweener(std::function<void()> onFinish) override;
    // Where child i of n active children goes, in local units.
    Vector3 Target(int i, int n) const;

    float cellDistance = 1.0f;
    float tweenTime = 0.25f;

private:
    Routine Glide(std::vector<Vector3> from, std::function<void()> onFinish);
    std::vector<Transform*> ActiveChildren() const;
    int mRoutine = 0;
};

}  // namespace harrow
