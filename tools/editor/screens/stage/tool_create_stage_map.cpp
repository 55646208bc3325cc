/*
 * Shows the open stage record as scene objects and copies their places back on save. Loading a
 * stage swaps the background, reads its path grid and builds a marker for each spawn point, start
 * unit and door. A marker is given the stage's own record by shared pointer, so later edits to
 * that record need only a refresh. A marker also has a drag handle in dragCamera, so the two are
 * added and removed together. Drag input is read in Update and moves the rig in FixedStep.
 * SaveStageMap gathers the positions, then the panel writes the file.
 */
#include "tools/editor/screens/stage/tool_create_stage_map.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/screens/editor_assets.h"
#include "tools/editor/screens/editor_ui.h"
#include "tools/editor/screens/map_pieces.h"
#include "tools/editor/screens/stage/stage_markers.h"
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

// The first map view created takes this slot; a later one does not replace it while it is set.
Ref<ToolCreateStageMap> mInstance;

// Messages reach the panel's status line when there is a panel and the log otherwise. Empty ones
// are dropped, so callers such as LoadPath can pass their error string without testing it.
void Say(const std::string& message) {
    if (message.empty()) return;
    if (ToolCreateStageMapPanel* panel = ToolCreateStageMapPanel::instance()) return panel->Say(message);
    Log::Warning(message);
}

// The first marker of the list that holds that very record.
template <class Marker, class Record>
Marker* MarkerOf(const std::vector<Ref<Marker>>& list, std::shared_ptr<Record> Marker::*field, const Record* record) {
    // Records are compared by address, so two with equal contents still count as different. The
    // member pointer chooses which field of the marker to look at, which lets one search serve all
    // three kinds.
    for (const Ref<Marker>& m : list) {
        if (m && (m.Get()->*field).get() == record) return m.Get();
    }
    return nullptr;
}

}  // namespace

ToolCreateStageMap* ToolCreateStageMap::instance() {
    return mInstance.TryGet();
}

void ToolCreateStageMap::OnCreate() {
    if (!mInstance) mInstance = this;
    ActiveChangeBg = [this](int id) { ActiveChangeBG(id); };
    camera_ = Camera::Main();
    if (camera_) rig_ = camera_->GetTransform().Parent();
    // A camera with no parent is moved itself. With no camera at all rig_ stays null, and Update,
    // FixedStep and MoveRig do nothing.
    if (!rig_ && camera_) rig_ = &camera_->GetTransform();
    // The holders must exist before a stage is loaded: the Create methods and LoadBG attach to
    // them, and ShowGrid clears gridView_ without testing it.
    Transform& root = Owner().GetTransform();
    parentBG = &CreateObject("Background", &root).GetTransform();
    gridView_ = &CreateObject("Grid", &root).GetTransform();
    gridView_->SetLocalPosition({0.0f, 0.0f, 1.0f});
    pathfindingGridSetup = &gridView_->Owner().AddComponent<PathfindingGridSetup>();
    parentPosSpawn = &CreateObject("SpawnPoints", &root).GetTransform();
    parentUnit = &CreateObject("StartUnits", &root).GetTransform();
    parentDoor = &CreateObject("Doors", &root).GetTransform();
}

void ToolCreateStageMap::Update() {
    if (camera_ && rig_) dragCamera.Read(*camera_, *rig_);
}

void ToolCreateStageMap::FixedStep() {
    if (rig_) dragCamera.Apply(*rig_);
}

void ToolCreateStageMap::ActiveLoadStage(std::shared_ptr<InfoStage> stage) {
    // The stage is set before any marker is made, because CreateUnitStart and CreateDoor return
    // early without one and pass on the addresses of its lists.
    infoStage = std::move(stage);
    if (!infoStage) return;
    LoadBG(infoStage->idBG);
    // Each kind is emptied before it is filled, so loading a second stage, or the same one again,
    // leaves no marker or drag handle from the first.
    ClearKind(listPosSpawn);
    for (const auto& p : infoStage->arrInfoPosSpawn) CreatePosSpawn(p);
    ClearKind(listUnitStartUI);
    for (const auto& u : infoStage->listEnemysStart) CreateUnitStart(u);
    ClearKind(listDoorUI);
    for (const auto& d : infoStage->listDoor) CreateDoor(d);
}

void ToolCreateStageMap::ActiveChangeBG(int idBg) {
    LoadBG(idBg);
    // Without an open stage the choice is only a preview.
    if (infoStage) infoStage->idBG = idBg;
}

void ToolCreateStageMap::LoadBG(int idBg) {
    if (bgNow) Destroy(bgNow->Owner());
    // Cleared at once, so an id without a template leaves no background rather than a reference to
    // the destroyed one.
    bgNow = nullptr;
    if (SceneObject* source = BackgroundTemplate(idBg)) {
        bgNow = &Instantiate(*source, parentBG.TryGet()).GetTransform();
        bgNow->SetLocalPosition({0.0f, 0.0f, kBackgroundZ});
    } else {
        Say("No background " + IntText(idBg));
    }
    // Runs whether or not a background was found, so the grid on view always belongs to the id
    // asked for last.
    LoadPath(idBg);
}

std::shared_ptr<PathfindingInBgData> ToolCreateStageMap::LoadPath(int idBg) {
    std::string error;
    // Set before LoadInfoPath, which uses it to name the grid file in its messages.
    idBgPath_ = idBg;
    // An id of 0 or less reads no file: the record is null, the error stays empty, and
    // LoadInfoPath then clears the grid without a message.
    auto record = idBg > 0 ? LoadPathGridFile(idBg, error) : nullptr;
    Say(error);
    LoadInfoPath(record.get());
    return record;
}

void ToolCreateStageMap::LoadInfoPath(const PathfindingInBgData* record) {
    if (!pathfindingGridSetup) return;
    // A background without a grid file shows no grid, not the previous background's.
    pathfindingGridSetup->pathfindingGrid.reset();
    std::string error;
    if (record && !BuildGridFromRecord(*pathfindingGridSetup, *record,
                                       EditorFilePath(EditorFileKind::PathGrid, idBgPath_), error)) {
        Say(error);
    }
    // Called on every outcome, since the old grid's drawing has to go even when there is no new
    // one.
    ShowGrid();
}

void ToolCreateStageMap::ShowGrid() {
    // The old drawing is removed first, or grids would pile up under gridView_.
    EditorUi::ClearChildren(*gridView_);
    if (pathfindingGridSetup && pathfindingGridSetup->pathfindingGrid) {
        DrawPathGrid(*gridView_, *pathfindingGridSetup->pathfindingGrid);
    }
}

void ToolCreateStageMap::CreatePosSpawn(std::shared_ptr<InfoPosSpawn> point) {
    if (!point) return;
    SceneObject& object = CreateObject("SpawnMarker", parentPosSpawn.TryGet());
    auto& marker = object.AddComponent<PosSpawnInStage>();
    listPosSpawn.emplace_back(&marker);
    // The handle captures a Ref and tests it at each press, so a press after the marker is gone
    // does nothing. The action is looked up at that moment too, so it may be set after the handle
    // is registered.
    AddHandle(object, [m = Ref<PosSpawnInStage>(&marker)] {
        if (m && m->actionRightTouch) m->actionRightTouch();
    });
    // The move empties `point`, so nothing after this may read it.
    marker.SetInfo(std::move(point));
}

void ToolCreateStageMap::CreateUnitStart(std::shared_ptr<InfoEnemyWave> entry) {
    if (!entry || !infoStage) return;
    SceneObject& object = CreateObject("UnitMarker", parentUnit.TryGet());
    auto& marker = object.AddComponent<ItemToolUnitStartInStage>();
    listUnitStartUI.emplace_back(&marker);
    AddHandle(object, [m = Ref<ItemToolUnitStartInStage>(&marker)] {
        if (m && m->actionRightTouch) m->actionRightTouch();
    });
    // The address points into the open stage's record, so it holds good only while that record
    // lives.
    marker.SetInfo(std::move(entry), &infoStage->listEnemysStart);
}

void ToolCreateStageMap::CreateDoor(std::shared_ptr<InfoDoor> door) {
    if (!door || !infoStage) return;
    SceneObject& object = CreateObject("DoorMarker", parentDoor.TryGet());
    auto& marker = object.AddComponent<ItemToolDoorInStage>();
    listDoorUI.emplace_back(&marker);
    AddHandle(object, [m = Ref<ItemToolDoorInStage>(&marker)] {
        if (m && m->actionRightTouch) m->actionRightTouch();
    });
    marker.SetInfo(std::move(door), &infoStage->listDoor);
}

void ToolCreateStageMap::AddHandle(SceneObject& marker, std::function<void()> rightActive) {
    ItemDrag& handle = dragCamera.listItemDrag.emplace_back();
    handle.object = &marker;
    handle.SetActionRight(std::move(rightActive));
    handle.TakeSpriteSize();
}

void ToolCreateStageMap::RemoveMarker(SceneObject& marker) {
    // The handle refers to the marker, so it goes before the object it points at.
    dragCamera.RemoveHandle(marker);
    Destroy(marker);
}

// Hidden markers stay in their list with their records, so a save still takes their positions.
template <class Marker>
void ToolCreateStageMap::ShowKind(const std::vector<Ref<Marker>>& list, bool shown) {
    for (const Ref<Marker>& m : list) {
        if (m) m->Owner().SetActive(shown);
    }
}

template <class Marker>
void ToolCreateStageMap::ClearKind(std::vector<Ref<Marker>>& list) {
    // The index is tested and then lowered, so it never wraps below zero: three markers are
    // visited as 2, 1, 0, and an empty list ends the loop at once.
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i]) RemoveMarker(list[i]->Owner());
    }
    list.clear();
}

void ToolCreateStageMap::HidePosSpawn() {
    ShowKind(listPosSpawn, false);
}

void ToolCreateStageMap::ShowPosSpawn() {
    ShowKind(listPosSpawn, true);
}

void ToolCreateStageMap::HideUnitStart() {
    ShowKind(listUnitStartUI, false);
}

void ToolCreateStageMap::ShowUnitStart() {
    ShowKind(listUnitStartUI, true);
}

void ToolCreateStageMap::SelectPosSpawnUI(int idPosSpawn) {
    for (const Ref<PosSpawnInStage>& m : listPosSpawn) {
        if (!m || !m->infoPosSpawn || m->infoPosSpawn->id != idPosSpawn) continue;
        const Vector3 at = m->Owner().GetTransform().Position();
        return MoveRig(at.x, at.y);
    }
}

void ToolCreateStageMap::DeletePosSpawnUI(int idPosSpawn) {
    // Searches from the end, so with ids 3, 5, 3 deleting 3 removes index 2 and keeps index 0.
    // SelectPosSpawnUI searches from the front and would find index 0.
    for (size_t i = listPosSpawn.size(); i-- > 0;) {
        const Ref<PosSpawnInStage>& m = listPosSpawn[i];
        if (!m || !m->infoPosSpawn || m->infoPosSpawn->id != idPosSpawn) continue;
        RemoveMarker(m->Owner());
        // Erased after RemoveMarker, because `m` refers to this very element and is not valid
        // afterwards. Returning here also ends the walk over the changed list.
        listPosSpawn.erase(listPosSpawn.begin() + static_cast<long>(i));
        return;
    }
}

void ToolCreateStageMap::ChangeInfoPosSpawn(const InfoPosSpawn* point) {
    for (const Ref<PosSpawnInStage>& m : listPosSpawn) {
        if (m && m->infoPosSpawn.get() == point) m->RefreshInfo();
    }
}

void ToolCreateStageMap::RefreshUnitStart(const InfoEnemyWave* entry) {
    for (const Ref<ItemToolUnitStartInStage>& m : listUnitStartUI) {
        if (m && m->infoUnitWave.get() == entry) m->RefreshInfo();
    }
}

void ToolCreateStageMap::RefreshDoor(const InfoDoor* door) {
    for (const Ref<ItemToolDoorInStage>& m : listDoorUI) {
        if (m && m->infoDoor.get() == door) m->RefreshInfo();
    }
}

// Matched by the record's address, so another entry for the same unit keeps its marker. Only the
// marker and its handle go here; the stage's list is not touched.
void ToolCreateStageMap::ActiveDeleteStartUnit(const InfoEnemyWave* entry) {
    for (size_t i = listUnitStartUI.size(); i-- > 0;) {
        const Ref<ItemToolUnitStartInStage>& m = listUnitStartUI[i];
        if (!m || m->infoUnitWave.get() != entry) continue;
        RemoveMarker(m->Owner());
        listUnitStartUI.erase(listUnitStartUI.begin() + static_cast<long>(i));
        return;
    }
}

void ToolCreateStageMap::ActiveDeleteDoor(const InfoDoor* door) {
    for (size_t i = listDoorUI.size(); i-- > 0;) {
        const Ref<ItemToolDoorInStage>& m = listDoorUI[i];
        if (!m || m->infoDoor.get() != door) continue;
        RemoveMarker(m->Owner());
        listDoorUI.erase(listDoorUI.begin() + static_cast<long>(i));
        return;
    }
}

bool ToolCreateStageMap::SaveStageMap() {
    if (!infoStage || infoStage->id <= 0) {
        Say("Open a stage first");
        return false;
    }
    // All three run before the write, so the file gets the places on view. The records keep these
    // positions even when the write fails.
    TakeSpawnPointPositions();
    TakeStartUnitPositions();
    TakeDoorPositions();
    ToolCreateStageMapPanel* panel = ToolCreateStageMapPanel::instance();
    return panel && panel->SaveStage(infoStage->id, *infoStage);
}

// Each record takes the world position of the first marker holding it, z included; one without a marker keeps
// its own.
void ToolCreateStageMap::TakeSpawnPointPositions() {
    for (const auto& p : infoStage->arrInfoPosSpawn) {
        if (PosSpawnInStage* m = p ? MarkerOf(listPosSpawn, &PosSpawnInStage::infoPosSpawn, p.get()) : nullptr) {
            p->pos = m->Owner().GetTransform().Position();
        }
    }
}

void ToolCreateStageMap::TakeStartUnitPositions() {
    for (const auto& u : infoStage->listEnemysStart) {
        auto* m = u ? MarkerOf(listUnitStartUI, &ItemToolUnitStartInStage::infoUnitWave, u.get()) : nullptr;
        if (!m) continue;
        // Saving gives the unit a place of its own: the index becomes -1 and the position goes
        // into the custom point, made here if the entry has none. An existing point is reused, so
        // its other fields survive.
        u->indexPosition = -1;
        if (!u->infoPosSpawnCustom) u->infoPosSpawnCustom = std::make_shared<InfoPosSpawn>();
        u->infoPosSpawnCustom->pos = m->Owner().GetTransform().Position();
    }
}

void ToolCreateStageMap::TakeDoorPositions() {
    for (const auto& d : infoStage->listDoor) {
        if (auto* m = d ? MarkerOf(listDoorUI, &ItemToolDoorInStage::infoDoor, d.get()) : nullptr) {
            d->position = m->Owner().GetTransform().Position();
        }
    }
}

void ToolCreateStageMap::MoveRig(float x, float y) {
    if (!rig_) return;
    const Vector3 at = rig_->Position();
    rig_->SetPosition({x, y, at.z});
}

}  // namespace harrow
