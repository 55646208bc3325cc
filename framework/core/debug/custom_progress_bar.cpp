/*
 * Keeps a bar's progress in the x scale of its fill sprite and passes colour, visibility and scene
 * access on to the two sprites. Work on the fill goes through one lookup that remembers what it
 * finds, so with no fill assigned the background must be set before the first such call.
 */
#include "framework/core/debug/custom_progress_bar.h"

#include <algorithm>

#include "engine/render/device/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {

SpriteRenderer* CustomProgressBar::mSprProgressBarValue() {
    if (_sprProgressBarValue) return _sprProgressBarValue.TryGet();
    for (Transform* child : sprProgressBar->GetTransform().Children()) {
        _sprProgressBarValue = child->Owner().GetComponentInChildren<SpriteRenderer>(true);
        if (_sprProgressBarValue) break;
    }
    return _sprProgressBarValue.TryGet();
}

float CustomProgressBar::fillAmount() {
    return mSprProgressBarValue()->GetTransform().LocalScale().x;
}

void CustomProgressBar::fillAmount(float value) {
    Transform& fill = mSprProgressBarValue()->GetTransform();
    Vector3 scale = fill.LocalScale();
    // Writes y and z back as read, so only the x scale changes; 1.4 is stored as 1 and -0.2 as 0.
    fill.SetLocalScale({std::clamp(value, 0.0f, 1.0f), scale.y, scale.z});
}

void CustomProgressBar::SetActive(bool pValue) {
    sprProgressBar->Owner().SetActive(pValue);
}

Color CustomProgressBar::bgColor() const {
    return sprProgressBar->color;
}

void CustomProgressBar::bgColor(Color value) {
    sprProgressBar->color = value;
}

Color CustomProgressBar::valueColor() {
    return mSprProgressBarValue()->color;
}

void CustomProgressBar::valueColor(Color value) {
    mSprProgressBarValue()->color = value;
}

Transform& CustomProgressBar::transform() const {
    return sprProgressBar->GetTransform();
}

SceneObject& CustomProgressBar::gameObject() const {
    return sprProgressBar->Owner();
}

}  // namespace harrow
