/*
 * Places and turns one arrow for a target outside the screen. UpdateMe projects the target with
 * the camera found in OnCreate, picks between Hide and Show, and for a shown arrow turns one
 * transform and moves another. Without a camera it does none of this, and the arrow stays as it
 * was.
 */
#include "game/battle/hud/ui_enemy_out_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "game/battle/main_game_play.h"
#include "game/config/config.h"

namespace harrow {

void UIEnemyOutScene::OnCreate() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    Transform* rig = battle ? battle->parentCamera.TryGet() : nullptr;
    Camera* camera = rig ? rig->Owner().GetComponentInChildren<Camera>() : nullptr;
    uiCamera = camera ? camera : Camera::Main();
}

void UIEnemyOutScene::Show() {
    Owner().SetActive(true);
}

void UIEnemyOutScene::Hide() {
    Owner().SetActive(false);
}

void UIEnemyOutScene::UpdateMe(Vector3 targetPosition) {
    Camera* camera = uiCamera.TryGet();
    if (!camera) {
        isOffScreen = true;
        return;
    }
    Vector2 s = camera->WorldToScreenPoint(targetPosition);
    float width = static_cast<float>(Input::ScreenWidth());
    float height = static_cast<float>(Input::ScreenHeight());
    // With a border of -20 and a width of 1920, x counts as off screen at -20 and below or at 1940
    // and above.
    isOffScreen = s.x <= borderOffScreen || s.x >= width - borderOffScreen || s.y <= borderOffScreen ||
                  s.y >= height - borderOffScreen;
    if (!isOffScreen) {
        Hide();
        return;
    }
    Show();
    RotatePointerTowardsTargetPosition(targetPosition);
    // With a border of 80 and a width of 1920, x ends between 80 and 1840. The inner max keeps the
    // upper bound from dropping below the lower one on a very small screen, which std::clamp does
    // not allow.
    Vector2 clamped{std::clamp(s.x, borderSize, std::max(borderSize, width - borderSize)),
                    std::clamp(s.y, borderSize, std::max(borderSize, height - borderSize))};
    // The display is drawn over the screen, so the edge point goes into the arrow's parent rather than the world.
    Rectangle* pointer = pointerRectTransform.TryGet();
    auto* parent = pointer ? dynamic_cast<Rectangle*>(pointer->Parent()) : nullptr;
    if (!pointer || !parent) return;
    Vector2 local = parent->ScreenToLocal(clamped);
    pointer->SetAnchoredPosition(local);
    // Read back after the anchored move, so that only z changes and x and y keep the new place.
    Vector3 at = pointer->LocalPosition();
    pointer->SetLocalPosition({at.x, at.y, 0.0f});
}

void UIEnemyOutScene::RotatePointerTowardsTargetPosition(Vector3 targetPosition) {
    Transform* turn = trucXoayTransform.TryGet();
    Camera* camera = uiCamera.TryGet();
    if (!turn || !camera) return;
    Vector3 from = camera->GetTransform().Position();
    Vector3 d{targetPosition.x - from.x, targetPosition.y - from.y, targetPosition.z};
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // An offset of (3, 4, 0) becomes (0.6, 0.8, 0). A zero vector is passed on as it is, since
    // dividing by its length would give NaN.
    if (length > 0.0f) d = {d.x / length, d.y / length, d.z / length};
    turn->SetLocalEulerAngles({0.0f, 0.0f, Config::GetAngleFromVectorFloat(d)});
}

}  // namespace harrow
