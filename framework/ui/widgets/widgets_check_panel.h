// The widgets page of the panels check screen: an experience bar with its rank badge, a bar of four tabs whose
// highlight slides to the one chosen, and a reward table that rearranges itself by tweens. Placed in the
// PanelsCheck scene; owned by its scene object.
#pragma once

#include "framework/ui/layout/table_alignment_ui.h"
#include "framework/ui/panels_check_screen.h"
#include "framework/ui/widgets/progress_bar.h"

namespace harrow {

class WidgetsCheckPanel : public CheckTransitionPanel {
public:
    FIELDS_WITH_BASE(CheckTransitionPanel, bar, table)

    // One more point of experience; a full bar starts the next rank, two points longer.
    void AddProgress();
    // Deals the rewards into rows of four, or all into one row, by turns.
    void Rearrange();

    Ref<ProgressBar> bar;
    Ref<TableAlignmentUI> table;

protected:
    void OnCreate() override;
};

void RegisterWidgetsCheck();

}  // namespace harrow
