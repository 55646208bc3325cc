#include "tools/editor/screens/drag_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_router.h"

namespace harrow {
namespace {

// World units a finger may wander and still count as a tap.
constexpr float kTapSlop = 0.08f;
constexpr int kSecondaryButton = 1;

}  // namespace

bool ItemDrag::CheckStartTouchMe(Vector2 world) const {
    SceneObject* marker = object.TryGet();
    if (!marker || !marker->ActiveInHierarchy()) return false;
    const Vector3 p = marker->GetTransform().Position();
    const Vector2 h = halfSizeItem;
    return p.x - h.x <= world.x && world.x <= p.x + h.x && p.y - h.y <= world.y && world.y <= p.y + h.y;
}

int DragCamera::HandleAt(Vector2 world, const std::vector<ItemDrag>& listItemDrag) const {
    for (size_t i = 0; i < listItemDrag.size(); ++i) {
        if (listItemDrag[i].CheckStartTouchMe(world)) return static_cast<int>(i);
    }
    return -1;
}

void DragCamera::UpdateMouseScroll(Camera& camera) const {
    const float wheel = Input::MouseScrollDelta().y;
    if (wheel != 0.0f && !PointerRouter::IsPointerOverUi()) {
        camera.orthographicSize = std::clamp(camera.orthographicSize - wheel * sensitivity, minFov, maxFov);
    }
}

void DragCamera::OnStartTouchRight(Vector2 world, const std::vector<ItemDrag>& listItemDrag) {
    pendingRight_ = HandleAt(world, listItemDrag);
    touching_ = false;
    dragged_ = -1;
}

void DragCamera::Read(Camera& camera, Transform& rig, const std::vector<ItemDrag>& handles) {
    UpdateMouseScroll(camera);
    const Vector3 rigAt = rig.Position();
    if (Input::GetMouseButtonDown(kSecondaryButton) && !PointerRouter::IsPointerOverUi()) {
        const Vector3 w = camera.ScreenToWorldPoint(Input::MousePosition());
        OnStartTouchRight({w.x, w.y}, handles);
    }
    if (Input::TouchCount() == 0) {
        if (touching_) End();
        return;
    }
    const Touch touch = Input::GetTouch(0);
    const Vector3 w = camera.ScreenToWorldPoint(touch.position);
    world_ = {w.x, w.y};
    const Vector2 relative{w.x - rigAt.x, w.y - rigAt.y};
    switch (touch.phase) {
        case TouchPhase::Began:
            if (!PointerRouter::IsPointerOverUi()) Begin(world_, relative, handles);
            break;
        case TouchPhase::Moved:
            pointB_ = relative;
            if (std::fabs(world_.x - startWorld_.x) + std::fabs(world_.y - startWorld_.y) > kTapSlop) moved_ = true;
            if (painting_ && onPaint) onPaint(world_);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (touching_ && dragged_ >= 0 && !moved_ && onProperties) onProperties(dragged_);
            End();
            break;
        case TouchPhase::Stationary:
            break;
    }
}

void DragCamera::Begin(Vector2 world, Vector2 relative, const std::vector<ItemDrag>& handles) {
    dragged_ = HandleAt(world, handles);
    painting_ = dragged_ < 0 && onPaint && onPaint(world);
    touching_ = true;
    moved_ = false;
    startWorld_ = world;
    pointB_ = relative;
    posBOld_ = relative;
}

void DragCamera::End() {
    touching_ = false;
    painting_ = false;
    dragged_ = -1;
}

void DragCamera::Apply(Transform& rig, const std::vector<ItemDrag>& handles) {
    if (pendingRight_ >= 0) {
        const int index = pendingRight_;
        pendingRight_ = -1;
        if (onProperties) onProperties(index);
        return;
    }
    if (!touching_ || painting_) return;
    if (dragged_ >= 0 && dragged_ < static_cast<int>(handles.size())) {
        SceneObject* object = handles[static_cast<size_t>(dragged_)].object.TryGet();
        if (!object) {
            dragged_ = -1;
            return;
        }
        Transform& t = object->GetTransform();
        t.SetPosition({world_.x, world_.y, t.Position().z});
        if (onMoved) onMoved(dragged_);
        return;
    }
    if (dragged_ >= 0) return;
    const Vector2 delta{pointB_.x - posBOld_.x, pointB_.y - posBOld_.y};
    const Vector3 at = rig.Position();
    rig.SetPosition({at.x - delta.x, at.y - delta.y, at.z});
}

}  // namespace harrow
