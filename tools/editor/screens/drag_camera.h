// The editors' touch handling over the map: a touch that starts on a marker moves it with the finger, one that
// starts elsewhere pans the view by the finger's offset from where it began on every fixed step, the wheel
// zooms, and a secondary press or a tap on a marker runs the marker's own action (its properties popup).
// Touches over the interface are left to it. Owned by an editor screen, which calls Read each frame and Apply
// each fixed step; the screen registers its markers' handles in listItemDrag.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace harrow {

class Camera;
class SceneObject;
class Transform;

// A marker's drag handle: a rectangle of world units centred on the marker.
struct ItemDrag {
    Ref<SceneObject> object;
    Vector2 sizeItem{0.4f, 0.4f};
    // When set, TakeSpriteSize sizes the handle to the marker's picture.
    bool isSizeSprite = true;
    Vector2 halfSizeItem{0.2f, 0.2f};
    // Run on a secondary press or a tap on the handle.
    std::function<void()> rightActive;

    // A new size in world units.
    void ChangeSize(float x, float y) {
        sizeItem = {x, y};
        halfSizeItem = {x / 2.0f, y / 2.0f};
    }
    void SetActionRight(std::function<void()> action) { rightActive = std::move(action); }
    // Run once the handle is made: the world size of the marker's sprite when isSizeSprite is set and the
    // marker has a drawn picture, and the half size in any case.
    void TakeSpriteSize();
    // Whether a world point lies on the handle of a marker that is shown (bounds included).
    bool CheckStartTouchMe(Vector2 p) const;
};

class DragCamera {
public:
    // Zoom limits (orthographic size) and how much one wheel step zooms.
    static constexpr float minFov = 3.4f;
    static constexpr float maxFov = 20.4f;
    static constexpr float sensitivity = 5.0f;

    // Every registered handle; the first one registered wins where two overlap.
    std::vector<ItemDrag> listItemDrag;
    // When set, touches are ignored.
    bool isLockInput = false;
    // When set, a touch that starts off every marker paints instead of panning (world point each frame).
    std::function<bool(Vector2)> onPaint;
    // After a marker moved, with its handle's index.
    std::function<void(int)> onMoved;

    void Read(Camera& camera, Transform& rig);
    void Apply(Transform& rig);
    bool Active() const { return touchStart; }
    // The handle of that marker, or null.
    ItemDrag* HandleOf(const SceneObject& marker);
    // Drops the marker's handle; a touch that held it then holds none.
    void RemoveHandle(const SceneObject& marker);

    // Touch points in world units; relative is the point less the rig's position.
    void OnStartTouch(Vector2 world, Vector2 relative);
    void OnSwipeTouch(Vector2 world, Vector2 relative);
    void OnEndTouch();
    // A secondary press runs the action of the marker under it on the next fixed step.
    void OnStartTouchRight(Vector2 world);

private:
    // The first touch by its phase; rigAt is the rig's position, for the pan's relative point.
    void ReadTouch(Camera& camera, Vector3 rigAt);
    int HandleAt(Vector2 world) const;
    void UpdateMouseScroll(Camera& camera) const;
    void RunRightActive(int index);

    bool touchStart = false;
    Vector2 pointA, pointB;
    Vector2 startPosition;
    bool triggerRightMouse = false;
    bool checkItem = false, checkItemRight = false;
    int itemDrag = -1, itemDragRight = -1;
    Vector2 deltaPosMove, posBOld;
    bool painting_ = false;
    // The finger wandered past a tap's slop.
    bool moved_ = false;
    // Where the finger is in world units: a dragged marker follows it whatever the rig's position.
    Vector2 world_;
};

}  // namespace harrow
