/*
 * Adds a press effect and an inactive state on top of Button. mActive decides whether pointer
 * events reach Button, while the component's own enabled flag may stay on for an inactive button
 * so that its action can still be pressed. SetEnable and SetInactiveStateAction both derive that
 * flag from the same two values, so they can be called in either order. All scaling goes through
 * ScaleAll, and RefreshPivot chooses the point about which it happens.
 */
#include "framework/ui/widgets/just_button.h"

#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {
namespace {

constexpr float kPressedScale = 0.95f;
// Indexed by the value of PivotForScale, so the order must match the enum: TopLeft is 2 and gives
// (0, 1), the left edge and the top.
constexpr Vector2 kPivots[] = {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f},
                               {1.0f, 1.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}};

void ScaleRect(Transform& t, Vector2 scale) {
    t.SetLocalScale({scale.x, scale.y, 0.0f});
}

Text* FindLabelOnce(Ref<Text>& label, bool& searched, const SceneObject& owner) {
    if (!label && !searched) {
        // Set before the search, so a button without a label pays for the walk through its
        // children once and not at every call.
        searched = true;
        // Starts at the children, so a Text on the button's own object is not taken for the label.
        for (Transform* child : owner.GetTransform().Children()) {
            if (Text* found = child->Owner().GetComponentInChildren<Text>(true)) {
                label = found;
                break;
            }
        }
    }
    return label.TryGet();
}

}  // namespace

// An assigned mImg wins; otherwise the target graphic serves if it is an Image. The result can be
// null, which callers have to test.
Image* JustButton::img() const {
    if (mImg) return mImg.TryGet();
    return dynamic_cast<Image*>(targetGraphic.TryGet());
}

UiMaterial* JustButton::imgMaterial() const {
    Image* image = img();
    return image ? image->GetMaterial() : nullptr;
}

void JustButton::imgMaterial(UiMaterial* value) {
    if (Image* image = img()) image->SetMaterial(value);
}

Rectangle& JustButton::rectTransform() const {
    return targetGraphic ? targetGraphic->Rect() : Rect();
}

UiMaterial* JustButton::GetGreyMat() {
    if (!mGreyMat) {
        RegisterUiMaterials();
        mGreyMat = Resources::Load<UiMaterial>("Greyscale");
    }
    return mGreyMat.TryGet();
}

void JustButton::SetEnable(bool value) {
    mActive = value;
    // With an inactive action set, the component stays enabled even when value is false; otherwise
    // the press that should run the action might not arrive.
    SetEnabled(value || mInactionStateAction);
    Image* image = img();
    if (value) {
        if (mImgSwapEnabled && image) {
            image->SetSprite(mImgActive.TryGet());
        } else {
            // Takes off the grey material that disabling may have put on.
            imgMaterial(nullptr);
        }
        return;
    }
    if (mImgSwapEnabled) {
        if (image) image->SetSprite(mImgInactive.TryGet());
        return;
    }
    ScaleAll(1.0f);
    if (mGreyMatEnabled) imgMaterial(GetGreyMat());
}

void JustButton::SetInactiveStateAction(std::function<void()> action) {
    mInactionStateAction = std::move(action);
    SetEnabled(mInactionStateAction || mActive);
}

void JustButton::RefreshPivot() {
    RefreshPivot(targetGraphic ? &targetGraphic->Rect() : nullptr);
    for (const Ref<Rectangle>& r : mRelatedObjects) RefreshPivot(r.TryGet());
}

void JustButton::RefreshPivot(Rectangle* rect) {
    const int i = static_cast<int>(mPivotForFX);
    // A value outside the table leaves the pivot as it is.
    if (i >= 0 && i < static_cast<int>(std::size(kPivots))) SetPivot(rect, kPivots[i]);
}

void JustButton::SetPivot(Rectangle* rect, Vector2 pivot) {
    if (rect) rect->SetPivot(pivot, true);
}

void JustButton::ScaleAll(float factor) {
    // Always computed from mInitialScale and not from the current scale, so repeated presses do
    // not add up: an initial 2 gives 1.9 when pressed and 2 again on release.
    const Vector2 scale = mInitialScale * factor;
    ScaleRect(GetTransform(), scale);
    for (const Ref<Rectangle>& r : mRelatedObjects) {
        if (r) ScaleRect(*r, scale);
    }
}

void JustButton::Start() {
    Button::Start();
    mPrePivot = mPivotForFX;
    if (mEnabledFX) RefreshPivot();
}

void JustButton::OnEnable() {
    Button::OnEnable();
    if (mEnabledFX) ScaleAll(1.0f);
}

void JustButton::OnDisable() {
    Button::OnDisable();
    // A button disabled during a press may get no release, so the full scale is restored here.
    if (mEnabledFX) ScaleAll(1.0f);
}

void JustButton::OnPointerDown(const PointerEvent& e) {
    if (mActive) {
        Button::OnPointerDown(e);
    } else if (mInactionStateAction) {
        mInactionStateAction();
        // The action may have enabled the button through SetEnable, in which case this same press
        // goes on to Button.
        if (mActive) Button::OnPointerDown(e);
    }
    if (!mEnabledFX) return;
    // The pivot field can be changed at run time; the change is applied at the next press, before
    // the shrink that depends on it.
    if (mPivotForFX != mPrePivot) {
        RefreshPivot();
        mPrePivot = mPivotForFX;
    }
    ScaleAll(kPressedScale);
}

void JustButton::OnPointerUp(const PointerEvent& e) {
    if (mActive) Button::OnPointerUp(e);
    if (mEnabledFX) ScaleAll(1.0f);
}

void JustButton::OnPointerClick(const PointerEvent& e) {
    if (mActive) Button::OnPointerClick(e);
}

Text* SimpleButton::label() {
    return FindLabelOnce(mLabel, mFindLabel, Owner());
}

Text* SimpleTMPButton::labelTMP() {
    return FindLabelOnce(mLabelTMP, mFindLabel, Owner());
}

void SimpleTMPButton::SetEnable(bool value) {
    JustButton::SetEnable(value);
    if (mFontColorSwap && mLabelTMP) mLabelTMP->SetColor(value ? mFontColorActive : mFontColorInactive);
}

}  // namespace harrow
