// The editors' touch handling over the map: a touch that starts on a marker moves it with the finger, one that
// starts elsewhere pans the view by the finger's offset from where it began on every fixed step, the wheel
// zooms, and a secondary press or a tap on a marker asks for its properties. Touches over the interface are
// left to it. Owned by an editor screen, which calls Read each frame and Apply each fixed step.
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
    Vector2 halfSizeItem{0.2f, 0.2f};

    // A new size in world units.
    void ChangeSize(float x, float y) { halfSizeItem = {x / 2.0f, y / 2.0f}; }
    // Whether a world point lies on the handle of a marker that is shown.
    bool CheckStartTouchMe(Vector2 world) const;
};

class DragCamera {
public:
    // Zoom limits (orthographic size) and how much one wheel step zooms.
    static constexpr float minFov = 3.4f;
    static constexpr float maxFov = 20.4f;
    static constexpr float sensitivity = 5.0f;

    // Called with the handle's index for a secondary press or a tap on it.
    std::function<void(int)> onProperties;
    // When set, a touch that starts off every marker paints instead of panning (world point each frame).
    std::function<bool(Vector2)> onPaint;
    // After a marker moved.
    std::function<void(int)> onMoved;

    void Read(Camera& camera, Transform& rig, const std::vector<ItemDrag>& handles);
    void Apply(Transform& rig, const std::vector<ItemDrag>& handles);
    bool Active() const { return touching_; }

private:
    int HandleAt(Vector2 world, const std::vector<ItemDrag>& listItemDrag) const;
    void UpdateMouseScroll(Camera& camera) const;
    // A secondary press asks for the properties of the marker under it, on the next fixed step.
    void OnStartTouchRight(Vector2 world, const std::vector<ItemDrag>& listItemDrag);
    void Begin(Vector2 world, Vector2 relative, const std::vector<ItemDrag>& handles);
    void End();

    bool touching_ = false;
    bool painting_ = false;
    int dragged_ = -1;
    int pendingRight_ = -1;
    bool moved_ = false;
    Vector2 startWorld_;
    Vector2 pointB_;
    Vector2 posBOld_;
    Vector2 world_;
};

}  // namespace harrow
