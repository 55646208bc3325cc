/*
 * Registers the UI's component types and the operations that data can call on them by name, then
 * installs the UI hooks. RegisterUiComponents is the single way in and does its work on the first
 * call only. The operation lists of controls reach these entries through InvokeWithValue, which
 * fills in the control's new value before the call.
 */
#include "engine/ui/ui_components.h"

#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/tap_gesture.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "engine/ui/ui_material.h"

namespace harrow {
namespace {

// The strings are the names by which scene files refer to the types, so they are part of the data
// format: renaming a class is free, but changing its string breaks the files that use the old
// name.
void RegisterTypes() {
    RegisterUiMaterials();
    RegisterComponent<Rectangle>("Rectangle");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasScaler>("CanvasScaler");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<Image>("Image");
    RegisterComponent<RawImage>("RawImage");
    RegisterComponent<Text>("Text");
    RegisterComponent<Mask>("Mask");
    RegisterComponent<Button>("Button");
    RegisterComponent<TapGesture>("TapGesture");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<ToggleGroup>("ToggleGroup");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<ScrollBar>("ScrollBar");
    RegisterComponent<RowLayout>("RowLayout");
    RegisterComponent<ColumnLayout>("ColumnLayout");
    RegisterComponent<GridLayout>("GridLayout");
    RegisterComponent<SizeFitter>("SizeFitter");
    RegisterComponent<Dropdown>("Dropdown");
    RegisterComponent<TextInput>("TextInput");
    RegisterComponent<PointerRouter>("PointerRouter");
}

// Each entry pairs a component name and an operation name with the method to run. Both strings
// appear in saved data and have to stay as they are even when the method is renamed.
void RegisterOperations() {
    // Any component can switch its object on or off, so a control's list can show and hide parts of a screen.
    RegisterOperation(
        "Component", "SetActive", [](const Object* o) { return dynamic_cast<const Component*>(o) != nullptr; },
        [](Component& c, const std::string& argument) {
            bool on = false;
            // Text that does not parse as a bool throws with the argument quoted, so a mistake in
            // the data is reported and the object's state is left alone.
            if (!ParseOperationArgument(argument, on)) {
                throw std::invalid_argument("operation SetActive: bad argument \"" + argument + "\"");
            }
            // The switch acts on the owning object, not on the component alone, so the target
            // component merely serves to find the object.
            c.Owner().SetActive(on);
        });
    RegisterOperation<Button>("Button", "Press", &Button::Press);
    RegisterOperation<Button>("Button", "SetInteractable", &Button::SetInteractable);
    RegisterOperation<Toggle>("Toggle", "SetIsOn", &Toggle::SetIsOn);
    RegisterOperation<Toggle>("Toggle", "Flip", &Toggle::Flip);
    RegisterOperation<Slider>("Slider", "SetValue", &Slider::SetValue);
    RegisterOperation<ScrollBar>("ScrollBar", "SetValue", &ScrollBar::SetValue);
    RegisterOperation<ScrollView>("ScrollView", "StopMovement", &ScrollView::StopMovement);
    RegisterOperation<ScrollView>("ScrollView", "SetVerticalNormalized", &ScrollView::SetVerticalNormalized);
    RegisterOperation<ScrollView>("ScrollView", "SetHorizontalNormalized", &ScrollView::SetHorizontalNormalized);
    RegisterOperation<Dropdown>("Dropdown", "SetValue", &Dropdown::SetValue);
    RegisterOperation<Dropdown>("Dropdown", "Show", &Dropdown::Show);
    RegisterOperation<Dropdown>("Dropdown", "Hide", &Dropdown::Hide);
    // This runs the field's own filter and notifications. A change list that sets the same text
    // again stops at the equality check in TextInput::SetText.
    RegisterOperation<TextInput>("TextInput", "SetText", &TextInput::SetText);
    RegisterOperation<TextInput>("TextInput", "Focus", &TextInput::Focus);
    // The cast fixes the signature to one const std::string&, the form in which an argument such
    // as "{0}" arrives once it has been replaced.
    RegisterOperation<Text>("Text", "SetText", static_cast<void (Text::*)(const std::string&)>(&Text::SetTextCopy));
    RegisterOperation<Image>("Image", "SetFillAmount", &Image::SetFillAmount);
    RegisterOperation<CanvasGroup>("CanvasGroup", "SetAlpha", &CanvasGroup::SetAlpha);
}

}  // namespace

void RegisterUiComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made during registration returns instead of
    // registering everything twice.
    done = true;
    RegisterTypes();
    RegisterOperations();
    InstallUiHooks();
}

}  // namespace harrow
