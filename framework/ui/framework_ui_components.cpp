/*
 * Registers the component types of the UI layer under text names, together with the methods that
 * can be called by name as operations. RegisterFrameworkUiComponents is the single entry point and
 * calls one helper per area, then registers the remaining types itself. The registrations are
 * plain calls, so nothing here is registered until that function runs. Each type's header is
 * included because the templates and method pointers need the full class.
 */
#include "framework/ui/framework_ui_components.h"

#include "engine/scene/operations.h"
#include "framework/ui/audio/audio_managers.h"
#include "framework/ui/audio/audio_sfx.h"
#include "framework/ui/effects/cfx_particle_component.h"
#include "framework/ui/effects/occlusion_culler.h"
#include "framework/ui/horizontal_snap_scroll_view.h"
#include "framework/ui/image_with_text.h"
#include "framework/ui/layout/content_rect_size_filter.h"
#include "framework/ui/layout/horizontal_alignment.h"
#include "framework/ui/layout/horizontal_alignment_ui.h"
#include "framework/ui/layout/screen_fitting.h"
#include "framework/ui/layout/table_alignment_ui.h"
#include "framework/ui/layout/ui_grid_scaler.h"
#include "framework/ui/message_with_pointer.h"
#include "framework/ui/messages_manager.h"
#include "framework/ui/optimized_vertical_scroll_view.h"
#include "framework/ui/panel_controller.h"
#include "framework/ui/panels_check_screen.h"
#include "framework/ui/simple_lean_fx.h"
#include "framework/ui/widgets/custom_toggle_tab.h"
#include "framework/ui/widgets/joystick.h"
#include "framework/ui/widgets/just_button.h"
#include "framework/ui/widgets/progress_bar.h"
#include "framework/ui/widgets/widgets_check_panel.h"

namespace harrow {
namespace {

void RegisterPanels() {
    RegisterComponent<PanelController>("PanelController");
    // An operation is registered under a component name and a method name. The strings are
    // separate from the C++ identifiers, so renaming a method leaves its registered name as it
    // was.
    RegisterOperation<PanelController>("PanelController", "BtnBack_Pressed", &PanelController::BtnBack_Pressed);
    RegisterOperation<PanelController>("PanelController", "Lock", &PanelController::Lock);
    // The method pointer is taken from PanelStack, yet the operation goes under the
    // PanelController name, next to the other two.
    RegisterOperation<PanelStack>("PanelController", "PopChildrenThenParent", &PanelStack::PopChildrenThenParent);
}

void RegisterAudio() {
    RegisterAudioCollections();
    // Only the two front ends get a name; their common layer, BaseAudioManager, is not registered
    // here.
    RegisterComponent<AudioManager>("AudioManager");
    RegisterComponent<HybirdAudioManager>("HybirdAudioManager");
    RegisterComponent<AudioSFX>("AudioSFX");
    RegisterOperation<AudioSFX>("AudioSFX", "PlaySFX", &AudioSFX::PlaySFX);
    RegisterOperation<AudioSFX>("AudioSFX", "StopSFX", &AudioSFX::StopSFX);
    RegisterComponent<HybirdAudioSFX>("HybirdAudioSFX");
    // The operation names repeat those of AudioSFX, so it is the component name in front that
    // tells the two pairs apart.
    RegisterOperation<HybirdAudioSFX>("HybirdAudioSFX", "PlaySFX", &HybirdAudioSFX::PlaySFX);
    RegisterOperation<HybirdAudioSFX>("HybirdAudioSFX", "StopSFX", &HybirdAudioSFX::StopSFX);
}

void RegisterLayout() {
    RegisterComponent<ScreenSafeArea>("ScreenSafeArea");
    RegisterComponent<ResolutionFixer>("ResolutionFixer");
    RegisterComponent<DontDestroyObject>("DontDestroyObject");
    RegisterComponent<HorizontalAlignmentUI>("HorizontalAlignmentUI");
    RegisterComponent<HorizontalAlignment>("HorizontalAlignment");
    RegisterComponent<TableAlignmentUI>("TableAlignmentUI");
    RegisterComponent<UIGridScaler>("UIGridScaler");
    RegisterComponent<UIDragController>("UIDragController");
    RegisterComponent<ContentRectSizeFilter>("ContentRectSizeFilter");
}

void RegisterWidgets() {
    RegisterComponent<JustButton>("JustButton");
    RegisterComponent<SimpleButton>("SimpleButton");
    RegisterComponent<SimpleTMPButton>("SimpleTMPButton");
    RegisterComponent<CustomToggleGroup>("CustomToggleGroup");
    RegisterComponent<CustomToggleSlider>("CustomToggleSlider");
    RegisterComponent<CustomToggleTab>("CustomToggleTab");
    RegisterComponent<ProgressBar>("ProgressBar");
    // This name carries the namespace while JoystickArea below goes without it. Whoever looks a
    // type up by name has to use the exact string.
    RegisterComponent<framework::Joystick>("framework::Joystick");
    RegisterComponent<framework::JoystickArea>("JoystickArea");
}

void RegisterEffects() {
    // The base CFX_Component gets no name here, only its two concrete kinds.
    RegisterComponent<CFX_ParticleComponent>("CFX_ParticleComponent");
    RegisterComponent<CFX_AnimationComponent>("CFX_AnimationComponent");
    // The two work as a pair: the culler acts only on objects that carry an
    // OcclusionCulledRenderer, and those register with it themselves.
    RegisterComponent<OcclusionCuller>("OcclusionCuller");
    RegisterComponent<OcclusionCulledRenderer>("OcclusionCulledRenderer");
}

}  // namespace

// A new component of this layer needs a line here or in the helper of its area, along with its
// header above.
void RegisterFrameworkUiComponents() {
    RegisterPanels();
    RegisterAudio();
    RegisterLayout();
    RegisterWidgets();
    RegisterEffects();
    RegisterComponent<SimpleLeanFX>("SimpleLeanFX");
    RegisterComponent<ImageWithText>("ImageWithText");
    RegisterComponent<ImageWithBackground>("ImageWithBackground");
    RegisterComponent<MessageWithPointer>("MessageWithPointer");
    RegisterComponent<MessagesManager>("MessagesManager");
    RegisterComponent<OptimizedScrollItemTest>("OptimizedScrollItemTest");
    RegisterComponent<OptimizedVerticalScrollView>("OptimizedVerticalScrollView");
    RegisterComponent<HorizontalSnapScrollView>("HorizontalSnapScrollView");
    // These two calls leave the choice of types and names to their own functions, unlike the
    // single registrations above.
    RegisterPanelsCheck();
    RegisterWidgetsCheck();
}

}  // namespace harrow
