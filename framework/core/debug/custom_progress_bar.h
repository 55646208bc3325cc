// A progress bar of two sprites in the world: a background and, below it in the hierarchy, a fill whose x scale
// is the progress (about the pivot the designer gave it). A plain record that a component holds as a field;
// the fill may be left unset and is then found below the background on first use.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/render/device/renderer.h"

namespace harrow {

class SceneObject;
class Transform;

class CustomProgressBar {
public:
    FIELDS(sprProgressBar, _sprProgressBarValue)

    CustomProgressBar() = default;

    // The fill: the set one, else the first sprite found under the background's children, in order.
    SpriteRenderer* mSprProgressBarValue();
    // 0 to 1: the fill's x scale.
    float fillAmount();
    // Clamped to 0..1.
    void fillAmount(float value);
    void SetActive(bool pValue);
    Color bgColor() const;
    void bgColor(Color value);
    Color valueColor();
    void valueColor(Color value);
    Transform& transform() const;
    SceneObject& gameObject() const;

    Ref<SpriteRenderer> sprProgressBar;
    Ref<SpriteRenderer> _sprProgressBarValue;
};

}  // namespace harrow
