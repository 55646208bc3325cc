/*
 * Draws the bomb grid's debug shapes and plays the explosion flash. BombGridView registers a gizmo
 * painter at Start and removes it on destruction; each frame it passes the developer switch on to
 * the gizmo view and outlines the cell under the pointer. The painter reads the marks that
 * MouseClickBomb leaves in GridInformation, so both components have to sit on the same object as
 * that store. SampleBurst works alone and destroys its object when its time is up.
 */
#include "samples/prototypes/bomb_grid_view.h"

#include <algorithm>

#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/debug/debug_draw.h"
#include "framework/core/dev_setting.h"
#include "samples/prototypes/brick_breaker.h"

namespace harrow {
namespace {

const Color kGridColour = Color::Hex(0xfff1d0);
const Color kExplodedColour = Color::Hex(0xffa726);
const Color kPointerColour = Color::Hex(0x62cc3f);
constexpr float kExplodedMark = 0.3f;

}  // namespace

void BombGridView::Start() {
    DebugLines::GizmoPainters().Add(this, [this] { PaintGizmos(); });
    ShowSwitch();
}

// The painter captures this, so it must be removed before the component goes or it would be called
// on a dead object.
void BombGridView::OnDestroy() {
    DebugLines::GizmoPainters().RemoveAll(this);
}

void BombGridView::ToggleDebugShapes() {
    DevSetting& dev = DevSetting::Instance();
    dev.enableDraw(!dev.enableDraw());
    ShowSwitch();
}

void BombGridView::ShowSwitch() {
    if (switchLabel) switchLabel->SetText(DevSetting::Instance().enableDraw() ? "Debug: on" : "Debug: off");
}

void BombGridView::Update() {
    // The gizmo view is the developer's: it shows while the switch is on.
    DebugLines::ShowGizmos(DevSetting::Instance().enableDraw());
    Grid* grid = GetComponent<Grid>();
    Camera* camera = Camera::Main();
    if (!grid || !camera) return;
    Vector2Int cell = grid->WorldToCell(camera->ScreenToWorldPoint(Input::MousePosition()));
    // Valid cells run from 0 to width - 1 and 0 to height - 1; outside them nothing is outlined.
    if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height) return;
    Vector3 centre = grid->GetCellCenterWorld(cell);
    DebugDraw::DrawColoredRectangle(centre, grid->cellSize.x * 0.9f, grid->cellSize.y * 0.9f, kPointerColour, 0.0f);
}

void BombGridView::PaintGizmos() {
    Grid* grid = GetComponent<Grid>();
    if (!grid) return;
    Vector3 origin = grid->GetTransform().Position();
    DebugLines::SetGizmoColor(kGridColour);
    DebugDraw::DrawGridLines(Vector2{origin.x, origin.y}, static_cast<float>(width), static_cast<float>(height),
                             grid->cellSize, 0.08f, 0.0f);
    auto* info = GetComponent<GridInformation>();
    if (!info) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A cell with no entry reads as 0 and is skipped; Explode writes 1. Marks outside
            // width and height stay in the store but are not drawn.
            if (info->GetPositionProperty({x, y}, MouseClickBomb::k_Key, 0) != 1) continue;
            DebugDraw::DrawGizmosCircle(grid->GetCellCenterWorld({x, y}), Vector3{0.0f, 0.0f, 1.0f}, kExplodedColour,
                                        kExplodedMark);
        }
    }
}

// Restarts the flash from its beginning each time the object is enabled.
void SampleBurst::OnEnable() {
    mAge = 0.0f;
}

void SampleBurst::Update() {
    mAge += Time::DeltaTime();
    // Progress runs from 0 to 1. With 0.45 seconds and growTo 1.6, an age of 0.225 gives t = 0.5,
    // scale 1.0 and alpha 0.5. A duration of zero or less counts as finished on the first update
    // and avoids the division. The clamps below cover a last frame that overshoots.
    float t = seconds > 0.0f ? mAge / seconds : 1.0f;
    float scale = 0.4f + (growTo - 0.4f) * std::min(t, 1.0f);
    GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color.a = std::max(0.0f, 1.0f - t);
    if (t >= 1.0f) Destroy(Owner());
}

}  // namespace harrow
