/*
 * Drives a progress bar and a table from two named operations, which RegisterWidgetsCheck makes
 * known together with the component. Both references are optional, and a missing one turns its
 * operation into a no-op.
 */
#include "framework/ui/widgets/widgets_check_panel.h"

#include "engine/scene/operations.h"

namespace harrow {
namespace {

constexpr float kFirstMax = 8.0f;
constexpr float kStartValue = 3.0f;
constexpr int kStartRank = 4;
constexpr float kMaxGrowth = 2.0f;
constexpr int kWideRow = 4;
constexpr int kLongRow = 7;

}  // namespace

void WidgetsCheckPanel::OnCreate() {
    CheckTransitionPanel::OnCreate();
    if (bar) {
        bar->Max(kFirstMax);
        bar->Value(kStartValue);
        bar->Rank(kStartRank);
    }
    if (table) table->Align();
}

void WidgetsCheckPanel::AddProgress() {
    if (!bar) return;
    // Starting from 3 of 8, four calls reach 7; the fifth would reach 8, so it raises the rank
    // from 4 to 5 and leaves the bar at 0 of 10.
    if (bar->Value() + 1.0f < bar->Max()) {
        bar->Value(bar->Value() + 1.0f);
        return;
    }
    bar->Rank(bar->Rank() + 1);
    bar->Value(0.0f);
    bar->Max(bar->Max() + kMaxGrowth);
}

void WidgetsCheckPanel::Rearrange() {
    if (!table) return;
    // Any column limit other than four becomes four first.
    table->maxColumn = table->maxColumn == kWideRow ? kLongRow : kWideRow;
    table->AlignByTweener({});
}

void RegisterWidgetsCheck() {
    RegisterComponent<WidgetsCheckPanel>("WidgetsCheckPanel");
    RegisterOperation<WidgetsCheckPanel>("WidgetsCheckPanel", "AddProgress", &WidgetsCheckPanel::AddProgress);
    RegisterOperation<WidgetsCheckPanel>("WidgetsCheckPanel", "Rearrange", &WidgetsCheckPanel::Rearrange);
}

}  // namespace harrow
