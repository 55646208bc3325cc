/*
 * Turns touches, the wheel and secondary presses into marker moves, painting, panning and zooming.
 * Read gathers input and records where the finger is and which handle it holds; Apply then moves
 * the marker or the rig from that record, so positions change only on the fixed step. Handles are
 * held as indexes into listItemDrag, with -1 for none, so that list and the indexes must change
 * together. The checkItem flags say whether the matching index is in use.
 */
#include "tools/editor/screens/drag_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_router.h"

namespace harrow {
namespace {

// World units a finger may wander and still count as a tap.
constexpr float kTapSlop = 0.08f;
constexpr int kSecondaryButton = 1;

}  // namespace

// A destroyed or hidden marker is never hit, even while its handle is still listed. A marker at
// (2, 3) with half size 0.2 is hit from 1.8 to 2.2 in x and from 2.8 to 3.2 in y.
bool ItemDrag::CheckStartTouchMe(Vector2 p) const {
    SceneObject* marker = object.TryGet();
    if (!marker || !marker->ActiveInHierarchy()) return false;
    const Vector3 pos = marker->GetTransform().Position();
    const Vector2 h = halfSizeItem;
    return pos.x - h.x <= p.x && p.x <= pos.x + h.x && pos.y - h.y <= p.y && p.y <= pos.y + h.y;
}

void ItemDrag::TakeSpriteSize() {
    SceneObject* marker = object.TryGet();
    SpriteRenderer* sprite = marker && isSizeSprite ? marker->GetComponent<SpriteRenderer>() : nullptr;
    const Rect bounds = sprite ? sprite->WorldBounds() : Rect{};
    // A marker without a drawn picture keeps the size it has, so it can still be grabbed.
    if (bounds.width > 0.0f && bounds.height > 0.0f) sizeItem = {bounds.width, bounds.height};
    halfSizeItem = {sizeItem.x / 2.0f, sizeItem.y / 2.0f};
}

// The index holds only until the list changes; RemoveHandle corrects the ones kept here.
int DragCamera::HandleAt(Vector2 world) const {
    for (size_t i = 0; i < listItemDrag.size(); ++i) {
        if (listItemDrag[i].CheckStartTouchMe(world)) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into the vector, so adding or removing handles makes it invalid.
ItemDrag* DragCamera::HandleOf(const SceneObject& marker) {
    for (ItemDrag& handle : listItemDrag) {
        if (handle.object.TryGet() == &marker) return &handle;
    }
    return nullptr;
}

void DragCamera::RemoveHandle(const SceneObject& marker) {
    for (size_t i = 0; i < listItemDrag.size(); ++i) {
        if (listItemDrag[i].object.TryGet() != &marker) continue;
        const int gone = static_cast<int>(i);
        listItemDrag.erase(listItemDrag.begin() + static_cast<long>(i));
        // Later handles move down by one, so held indexes follow: with handle 2 gone, a held 4
        // becomes 3 and a held 2 becomes -1.
        for (int* held : {&itemDrag, &itemDragRight}) {
            if (*held == gone) *held = -1;
            if (*held > gone) --*held;
        }
        // Apply checks only the upper bound of itemDrag, so checkItem must not stay set with -1. A
        // touch whose marker went away carries on as a pan.
        checkItem = checkItem && itemDrag >= 0;
        checkItemRight = checkItemRight && itemDragRight >= 0;
        return;
    }
}

void DragCamera::UpdateMouseScroll(Camera& camera) const {
    const float wheel = Input::MouseScrollDelta().y;
    if (wheel != 0.0f && !PointerRouter::IsPointerOverUi()) {
        // A positive wheel step zooms in: 10 becomes 5, and the next step stops at 3.4.
        camera.orthographicSize = std::clamp(camera.orthographicSize - wheel * sensitivity, minFov, maxFov);
    }
}

// Only records the press; Apply runs the action. Any drag or pan under way is given up, so the
// marker does not follow the finger while its popup opens.
void DragCamera::OnStartTouchRight(Vector2 world) {
    itemDragRight = HandleAt(world);
    checkItemRight = itemDragRight >= 0;
    checkItem = false;
    itemDrag = -1;
    triggerRightMouse = true;
    touchStart = false;
}

// The lock comes first, so it stops the wheel and the secondary press as well as touches.
void DragCamera::Read(Camera& camera, Transform& rig) {
    if (isLockInput) return;
    UpdateMouseScroll(camera);
    if (Input::GetMouseButtonDown(kSecondaryButton) && !PointerRouter::IsPointerOverUi()) {
        const Vector3 w = camera.ScreenToWorldPoint(Input::MousePosition());
        OnStartTouchRight({w.x, w.y});
    }
    if (Input::TouchCount() == 0) {
        // Covers a touch that vanished without an Ended or Canceled phase reaching ReadTouch.
        if (touchStart) OnEndTouch();
        return;
    }
    ReadTouch(camera, rig.Position());
}

void DragCamera::ReadTouch(Camera& camera, Vector3 rigAt) {
    const Touch touch = Input::GetTouch(0);
    const Vector3 w = camera.ScreenToWorldPoint(touch.position);
    const Vector2 world{w.x, w.y};
    const Vector2 relative{w.x - rigAt.x, w.y - rigAt.y};
    switch (touch.phase) {
        case TouchPhase::Began:
            // A touch begun over the interface leaves touchStart false, so Apply ignores its later
            // moves.
            if (!PointerRouter::IsPointerOverUi()) OnStartTouch(world, relative);
            break;
        case TouchPhase::Moved:
            OnSwipeTouch(world, relative);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // A tap on a marker opens its properties as a secondary press would.
            if (touchStart && checkItem && !moved_) RunRightActive(itemDrag);
            // Must follow the tap test, which still needs touchStart, checkItem and itemDrag.
            OnEndTouch();
            break;
        case TouchPhase::Stationary:
            break;
    }
}

// A marker under the finger comes before painting, and painting before panning. When onPaint
// returns false the touch pans. All pan points start equal, so the first offset is zero.
void DragCamera::OnStartTouch(Vector2 world, Vector2 relative) {
    itemDrag = HandleAt(world);
    checkItem = itemDrag >= 0;
    painting_ = !checkItem && onPaint && onPaint(world);
    touchStart = true;
    moved_ = false;
    startPosition = world;
    world_ = world;
    pointA = pointB = posBOld = relative;
    deltaPosMove = {0.0f, 0.0f};
}

void DragCamera::OnSwipeTouch(Vector2 world, Vector2 relative) {
    world_ = world;
    pointB = relative;
    // Adds the distances along both axes: 0.05 and 0.04 make 0.09, which is past the slop. Once
    // set, moved_ stays set for the touch, so returning to the start does not make it a tap.
    if (std::fabs(world.x - startPosition.x) + std::fabs(world.y - startPosition.y) > kTapSlop) moved_ = true;
    if (painting_ && onPaint) onPaint(world);
}

void DragCamera::OnEndTouch() {
    touchStart = false;
    checkItem = false;
    painting_ = false;
    itemDrag = -1;
}

// The index is checked again because the list may have changed since the press.
void DragCamera::RunRightActive(int index) {
    if (index < 0 || index >= static_cast<int>(listItemDrag.size())) return;
    // A copy: the action may rebuild the markers and with them this list.
    const std::function<void()> action = listItemDrag[static_cast<size_t>(index)].rightActive;
    if (action) action();
}

// A pending secondary press is used up first and takes the whole step. Its flags are cleared
// before the action runs, so it runs once per press.
void DragCamera::Apply(Transform& rig) {
    if (triggerRightMouse) {
        triggerRightMouse = false;
        if (!checkItemRight) return;
        checkItemRight = false;
        return RunRightActive(itemDragRight);
    }
    if (!touchStart || painting_) return;
    if (checkItem) {
        SceneObject* object = itemDrag < static_cast<int>(listItemDrag.size())
                                  ? listItemDrag[static_cast<size_t>(itemDrag)].object.TryGet()
                                  : nullptr;
        if (!object) return OnEndTouch();
        Transform& t = object->GetTransform();
        // The marker's centre goes to the finger, and its z is kept so that its depth order does
        // not change.
        t.SetPosition({world_.x, world_.y, t.Position().z});
        if (onMoved) onMoved(itemDrag);
        return;
    }
    // The offset is measured from where the touch began, and the next line works out that same
    // start again, so a finger held still keeps the view moving. Starting at 1 and now at 1.5, the
    // rig goes from 10 to 9.5, then to 9 on the next step.
    deltaPosMove = {pointB.x - posBOld.x, pointB.y - posBOld.y};
    posBOld = {pointB.x - deltaPosMove.x, pointB.y - deltaPosMove.y};
    const Vector3 at = rig.Position();
    rig.SetPosition({at.x - deltaPosMove.x, at.y - deltaPosMove.y, at.z});
}

}  // namespace harrow
