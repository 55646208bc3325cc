// The state of a condition-asked target search of one unit: which condition asked and the search window. A
// value record inside the unit, filled by the conditions of the planning batch. Owned by the battle units;
// main thread only.
#pragma once

namespace harrow {

struct FindTargetData {
    static constexpr float kMaxGap = 999.0f;

    // The window back to gaps 0 to 999; the other fields stay.
    void Reset() {
        minYFind = minXFind = 0.0f;
        maxYFind = maxXFind = kMaxGap;
    }

    int keyMain = 0;
    int typeFind = 0;
    int indexPlanActionDataCheck = 0;
    int indexListDkCheck = 0;
    int indexDkCheck = 0;
    int indexArrFind = 0;
    int indexArrCoditionNow = 0;
    float minYFind = 0.0f;
    float maxYFind = 0.0f;
    float minXFind = 0.0f;
    float maxXFind = 0.0f;
};

}  // namespace harrow
