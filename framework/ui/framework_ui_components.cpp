#include "framework/ui/framework_ui_components.h"

#include "engine/scene/operations.h"
#include "framework/ui/horizontal_snap_scroll_view.h"
#include "framework/ui/image_with_text.h"
#include "framework/ui/message_with_pointer.h"
#include "framework/ui/messages_manager.h"
#include "framework/ui/optimized_vertical_scroll_view.h"
#include "framework/ui/panel_controller.h"
#include "framework/ui/panels_check_screen.h"
#include "framework/ui/simple_lean_fx.h"

namespace harrow {
namespace {

void RegisterPanels() {
    RegisterComponent<PanelController>("PanelController");
    RegisterOperation<PanelController>("PanelController", "BtnBack_Pressed", &PanelController::BtnBack_Pressed);
    RegisterOperation<PanelController>("PanelController", "Lock", &PanelController::Lock);
    RegisterOperation<PanelStack>("PanelController", "PopChildrenThenParent", &PanelStack::PopChildrenThenParent);
}

}  // namespace

void RegisterFrameworkUiComponents() {
    RegisterPanels();
    RegisterComponent<SimpleLeanFX>("SimpleLeanFX");
    RegisterComponent<ImageWithText>("ImageWithText");
    RegisterComponent<ImageWithBackground>("ImageWithBackground");
    RegisterComponent<MessageWithPointer>("MessageWithPointer");
    RegisterComponent<MessagesManager>("MessagesManager");
    RegisterComponent<OptimizedScrollItemTest>("OptimizedScrollItemTest");
    RegisterComponent<OptimizedVerticalScrollView>("OptimizedVerticalScrollView");
    RegisterComponent<HorizontalSnapScrollView>("HorizontalSnapScrollView");
    RegisterPanelsCheck();
}

}  // namespace harrow
