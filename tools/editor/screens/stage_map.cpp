// The stage editor's map: the background with its path grid, one marker per spawn point, start unit and door,
// and the camera rig the drag handling pans.
#include <algorithm>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/stage_modes.h"
#include "tools/editor/screens/create_map_assets_collection.h"
#include "tools/editor/screens/editor_assets.h"
#include "tools/editor/screens/map_pieces.h"
#include "tools/editor/screens/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

constexpr float kZSpawn = 0.0f;
constexpr float kZUnit = 10.0f;
constexpr float kZDoor = -1.0f;
constexpr float kSmall = 0.3f;
constexpr float kIconHeight = 1.0f;
// Half the side of the smallest area a marker can be grabbed by; a larger picture widens it in
// DrawMarker.
constexpr float kHandleHalf = 0.2f;
// The point type that is drawn as a red area of its own sizeRd; other types get a small square of
// fixed size.
constexpr int kRandomPoint = 2;
// The unit id whose label and pictures are looked up by idSkin instead of by id.
constexpr int kBaseUnit = 1002;
const Color kArea{1.0f, 0.0f, 0.0f, 0.25f};
const Color kBlue{0.2f, 0.45f, 1.0f, 1.0f};
const Color kGreen{0.2f, 0.9f, 0.3f, 1.0f};
const Color kGold{1.0f, 0.77f, 0.2f, 1.0f};

}  // namespace

void ToolCreateStageMapPanel::BuildMap() {
    camera_ = Camera::Main();
    // The rig is the camera's parent, or the camera itself when it has none. Without a camera rig_
    // stays unset, and MoveRig then does nothing.
    if (camera_) rig_ = camera_->GetTransform().Parent();
    if (!rig_ && camera_) rig_ = &camera_->GetTransform();
    SceneObject& root = CreateObject("Map", &Owner().GetScene());
    mapRoot_ = &root.GetTransform();
    background_ = &CreateObject("Background", mapRoot_.TryGet()).GetTransform();
    gridView_ = &CreateObject("Grid", mapRoot_.TryGet()).GetTransform();
    gridView_->SetLocalPosition({0.0f, 0.0f, 1.0f});
    // The setup sits on the grid object itself, so ShowGrid can clear that object's children
    // without losing the grid data.
    gridSetup_ = &gridView_->Owner().AddComponent<PathfindingGridSetup>();
    markerRoot_ = &CreateObject("Markers", mapRoot_.TryGet()).GetTransform();
}

void ToolCreateStageMapPanel::LoadBG(int idBg) {
    // The old background goes before the lookup, so an unknown id leaves the map empty and says
    // so. Its path grid is still loaded afterwards.
    EditorUi::ClearChildren(*background_);
    if (SceneObject* source = BackgroundTemplate(idBg)) {
        Instantiate(*source, background_.TryGet()).GetTransform().SetLocalPosition({0.0f, 0.0f, kBackgroundZ});
    } else {
        Say("No background " + IntText(idBg));
    }
    std::string error;
    auto record = LoadPathGridFile(idBg, error);
    if (!error.empty()) Say(error);
    if (!gridSetup_) return;
    // A background without a grid file shows no grid, not the previous background's.
    gridSetup_->pathfindingGrid.reset();
    // The grid was reset just before, so a missing record leaves none to draw. ShowGrid runs in
    // either case, since it also removes the previous drawing.
    if (record && !BuildGridFromRecord(*gridSetup_, *record, EditorFilePath(EditorFileKind::PathGrid, idBg), error)) {
        Say(error);
    }
    ShowGrid();
}

void ToolCreateStageMapPanel::ShowGrid() {
    EditorUi::ClearChildren(*gridView_);
    if (gridSetup_ && gridSetup_->pathfindingGrid) DrawPathGrid(*gridView_, *gridSetup_->pathfindingGrid);
}

void ToolCreateStageMapPanel::RebuildMarkers() {
    for (Marker& m : markers_) {
        if (m.object) Destroy(*m.object);
    }
    markers_.clear();
    // markers_ and listItemDrag run in parallel: entry i of one belongs to entry i of the other.
    // They have to be cleared, extended and erased together, because RemoveMarkerOf uses one index
    // for both.
    drag_.listItemDrag.clear();
    const auto& stage = session_.Stage();
    // With no stage open the map is left without markers.
    if (!stage) return;
    for (const auto& p : stage->arrInfoPosSpawn) {
        if (p) AddMarker(MarkerKind::Spawn, p, nullptr, nullptr);
    }
    for (const auto& u : stage->listEnemysStart) {
        if (u) AddMarker(MarkerKind::Unit, nullptr, u, nullptr);
    }
    for (const auto& d : stage->listDoor) {
        if (d) AddMarker(MarkerKind::Door, nullptr, nullptr, d);
    }
}

// Callers pass the one record that fits the kind and null for the others. The marker shares that
// record, so edits made through it reach the stage directly.
void ToolCreateStageMapPanel::AddMarker(MarkerKind kind, std::shared_ptr<InfoPosSpawn> spawn,
                                        std::shared_ptr<InfoEnemyWave> unit, std::shared_ptr<InfoDoor> door) {
    if (!spawn && !unit && !door) return Say("Open a stage first");
    Vector3 at;
    if (spawn) at = {spawn->pos.x, spawn->pos.y, kZSpawn};
    if (unit && unit->infoPosSpawnCustom)
        at = {unit->infoPosSpawnCustom->pos.x, unit->infoPosSpawnCustom->pos.y, kZUnit};
    // A unit without a position of its own keeps the default x and y and only gets its depth.
    // CopyMarkerPositions later gives it a custom position.
    if (unit && !unit->infoPosSpawnCustom) at.z = kZUnit;
    if (door) at = {door->position.x, door->position.y, kZDoor};
    SceneObject& object = CreateObject(spawn  ? "SpawnMarker"
                                       : unit ? "UnitMarker"
                                              : "DoorMarker",
                                       markerRoot_.TryGet());
    object.GetTransform().SetPosition(at);
    markers_.push_back(Marker{kind, Ref<SceneObject>(&object), spawn, unit, door});
    ItemDrag& handle = drag_.listItemDrag.emplace_back();
    handle.object = &object;
    handle.ChangeSize(kHandleHalf * 2.0f, kHandleHalf * 2.0f);
    // The index is looked up at the click, not captured, because removing a marker shifts the
    // later ones: after marker 0 is removed, the former marker 1 is found at 0. The marker is
    // recognised by its scene object.
    handle.SetActionRight([this, marker = Ref<SceneObject>(&object)] {
        for (size_t i = 0; i < markers_.size(); ++i) {
            if (markers_[i].object.TryGet() == marker.TryGet()) return ActiveRightTouch(static_cast<int>(i));
        }
    });
    // Drawn last, since DrawMarker looks for the marker's handle in listItemDrag and sets its size
    // from the picture.
    DrawMarker(markers_.back());
}

void ToolCreateStageMapPanel::DrawMarker(Marker& marker) {
    SceneObject* object = marker.object.TryGet();
    if (!object) return;
    Transform& t = object->GetTransform();
    EditorUi::ClearChildren(t);
    DrawMarkerPieces(marker, t);
    // A marker with a picture is grabbed anywhere on the picture, as a designer would expect.
    Vector2 half{kHandleHalf, kHandleHalf};
    for (Transform* child : t.Children()) {
        auto* icon = child->Owner().Name() == "Icon" ? child->Owner().GetComponent<SpriteRenderer>() : nullptr;
        if (icon && child->Owner().ActiveSelf()) {
            // The handle only grows. A picture 0.3 wide and 1 high gives halves of 0.2 and 0.5, so
            // a handle 0.4 by 1; the 0.3 square that stands for a door without a picture stays
            // within the minimum.
            half = {std::max(half.x, icon->size.x / 2.0f), std::max(half.y, icon->size.y / 2.0f)};
        }
    }
    for (ItemDrag& handle : drag_.listItemDrag) {
        if (handle.object.TryGet() == object) handle.ChangeSize(half.x * 2.0f, half.y * 2.0f);
    }
}

void ToolCreateStageMapPanel::DrawMarkerPieces(const Marker& marker, Transform& t) {
    if (marker.spawn) {
        const InfoPosSpawn& p = *marker.spawn;
        const bool random = p.type == kRandomPoint;
        MakeSquare(t, "Area", {}, random ? p.sizeRd : Vector2{kSmall, kSmall}, random ? kArea : kBlue);
        MakeSquare(t, "Dot", {0, 0, -0.01f}, {0.12f, 0.12f}, random ? kGreen : kBlue);
        MakeWorldLabel(t, "P" + IntText(p.id), {0.0f, 0.32f, -0.02f});
    } else if (marker.unit) {
        const InfoEnemyWave& u = *marker.unit;
        const bool random = u.infoPosSpawnCustom && u.infoPosSpawnCustom->type == kRandomPoint;
        MakeSquare(t, "Area", {}, random ? u.infoPosSpawnCustom->sizeRd : Vector2{kSmall, kSmall},
                   random ? kArea : kGold);
        const std::string name = u.id == kBaseUnit ? "Base" + IntText(u.idSkin) : "U" + IntText(u.id);
        const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
        bool pictured = false;
        // A base unit with an object for its skin shows a copy of that object. Otherwise an icon
        // is tried, and pictured stays false if MakeIcon returns nothing, which puts the name at 0
        // in larger type instead of at 0.78 above the picture.
        if (assets && u.id == kBaseUnit && assets->GetObj1002(u.idSkin)) {
            Instantiate(*assets->GetObj1002(u.idSkin), &t).GetTransform().SetLocalPosition({0.0f, 0.0f, -0.01f});
            pictured = true;
        } else if (assets) {
            Sprite* icon = u.id == kBaseUnit ? assets->GetIconBarrier1002(u.idSkin) : assets->GetIconUnit(u.id);
            pictured = MakeIcon(t, icon, {0.0f, 0.08f, -0.01f}, kIconHeight) != nullptr;
        }
        // With a picture the name moves above it; without one the name is the marker.
        MakeWorldLabel(t, name, {0.0f, pictured ? 0.08f + kIconHeight * 0.5f + 0.2f : 0.0f, -0.02f},
                       pictured ? 18.0f : 22.0f);
        MakeWorldLabel(t, "R:" + IntText(u.rank) + " Lv:" + IntText(u.level) + " x" + IntText(u.amount),
                       {0.0f, -0.6f, -0.02f}, 18.0f);
    } else if (marker.door) {
        const InfoDoor& d = *marker.door;
        MakeSquare(t, "Area", {}, d.size, kArea);
        const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
        // Without the asset collection MakeIcon gets a null sprite. If it makes no icon, a green
        // square takes its place and the label sits at 0.32 instead of 0.7.
        SceneObject* icon = MakeIcon(t, assets ? assets->GetIconDoor(d.type) : nullptr, {0, 0, -0.01f}, kIconHeight);
        if (!icon) MakeSquare(t, "Icon", {0, 0, -0.01f}, {kSmall, kSmall}, kGreen);
        MakeWorldLabel(t, DoorLabel(d.type, d.listRdMoveStage),
                       {0.0f, icon ? kIconHeight * 0.5f + 0.2f : 0.32f, -0.02f}, 18.0f);
    }
}

// The record is matched by address against all three pointers of a marker. It must not be null,
// because a marker's unused pointers would compare equal to it.
void ToolCreateStageMapPanel::RemoveMarkerOf(const void* record) {
    // Counting down with the test before the decrement visits 2, 1, 0 for three markers and stops
    // without wrapping the unsigned index. Only the last match is removed, so the erase cannot
    // disturb the loop.
    for (size_t i = markers_.size(); i-- > 0;) {
        const Marker& m = markers_[i];
        if (m.spawn.get() != record && m.unit.get() != record && m.door.get() != record) continue;
        if (m.object) Destroy(*m.object);
        markers_.erase(markers_.begin() + static_cast<long>(i));
        drag_.listItemDrag.erase(drag_.listItemDrag.begin() + static_cast<long>(i));
        return;
    }
}

void ToolCreateStageMapPanel::RedrawMarkersOf(const void* record) {
    for (Marker& m : markers_) {
        if (m.spawn.get() == record || m.unit.get() == record || m.door.get() == record) DrawMarker(m);
    }
}

void ToolCreateStageMapPanel::MoveRig(float x, float y) {
    if (!rig_) return;
    const Vector3 at = rig_->Position();
    // Only x and y change; keeping z leaves the camera at its depth.
    rig_->SetPosition({x, y, at.z});
}

// Carries positions from the scene back to the stage's records. Dragging moves the scene objects,
// so the records have to be brought up to date from here.
void ToolCreateStageMapPanel::CopyMarkerPositions() {
    for (const Marker& m : markers_) {
        if (!m.object) continue;
        const Vector3 at = m.object->GetTransform().Position();
        if (m.spawn) m.spawn->pos = at;
        if (m.door) m.door->position = at;
        if (m.unit) {
            // Each unit with a live marker ends up with its own position and an index of -1,
            // whether or not it was moved. An existing custom point is reused, which keeps its
            // type and sizeRd; only its pos is replaced.
            m.unit->indexPosition = -1;
            if (!m.unit->infoPosSpawnCustom) m.unit->infoPosSpawnCustom = std::make_shared<InfoPosSpawn>();
            m.unit->infoPosSpawnCustom->pos = at;
        }
    }
}

void ToolCreateStageMapPanel::ActiveRightTouch(int index) {
    if (index < 0 || index >= static_cast<int>(markers_.size())) return;
    // A copy, so the record stays alive and the marker valid even if the popup opened below
    // changes markers_.
    const Marker m = markers_[static_cast<size_t>(index)];
    if (m.spawn) ShowPopupEditInfoPosSpawn(m.spawn);
    if (m.unit) ShowStartUnit(m.unit);
    if (m.door) ShowDoor(m.door);
}

}  // namespace harrow
