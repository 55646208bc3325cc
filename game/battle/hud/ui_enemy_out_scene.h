// One off-screen arrow of the battle display: fed one world position per frame it is used, it hides itself when
// the target is on screen, otherwise it sits at the screen's edge and turns towards the target. A list item
// taken from the display's pool and owned by its scene object.
#pragma once

#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {

class UIEnemyOutScene : public Component {
public:
    FIELDS(pointerRectTransform, trucXoayTransform, borderSize, borderOffScreen)

    void UpdateMe(Vector3 targetPosition);
    void Show();
    void Hide();
    void RotatePointerTowardsTargetPosition(Vector3 targetPosition);

    // The battle camera, taken from the battle context when the arrow is made.
    Ref<Camera> uiCamera;
    Ref<Rectangle> pointerRectTransform;
    Ref<Transform> trucXoayTransform;
    bool isOffScreen = false;
    // Screen pixels kept between the arrow and the screen's edge.
    float borderSize = 80.0f;
    // Screen pixels a target may lie beyond the edge and still count as on screen.
    float borderOffScreen = -20.0f;

protected:
    void OnCreate() override;
};

}  // namespace harrow
