/*
 * Shows one background at a time with four draggable markers and a grid of typed cells, and
 * carries that grid between its file and the screen. Start builds the scene objects and loads
 * background 1; from then on LoadBG swaps the picture and LoadPath reads the record that places
 * the markers and fills the grid. The drag camera is read every frame, moves the rig in the fixed
 * step and hands points to Paint. Whatever changes the grid ends in Redraw, and messages go to the
 * panel's status line.
 */
#include "tools/editor/screens/grid/tool_create_findpath.h"

#include "engine/core/text/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/screens/editor_assets.h"
#include "tools/editor/screens/editor_ui.h"
#include "tools/editor/screens/grid/tool_create_findpath_panel.h"
#include "tools/editor/screens/map_pieces.h"

namespace harrow {
namespace {

constexpr float kMarkerZ = -2.0f;
Ref<ToolCreateFindpath> mInstance;

}  // namespace

ToolCreateFindpath* ToolCreateFindpath::instance() {
    return mInstance.TryGet();
}

void ToolCreateFindpath::OnCreate() {
    // The first controller created stays the registered one; a later one doesn't replace it.
    if (!mInstance) mInstance = this;
    // The two names differ only in their last letter: the field is a callable that can be handed
    // out, and it forwards to the method.
    ActiveChangeBg = [this](int id) { ActiveChangeBG(id); };
}

// The markers and the grid holder must exist before LoadBG at the end, because loading a record
// skips any marker that isn't set and builds no grid without the holder.
void ToolCreateFindpath::Start() {
    camera_ = Camera::Main();
    if (camera_) rig_ = camera_->GetTransform().Parent();
    SceneObject& map = CreateObject("Map", &Owner().GetScene());
    parentBG = &CreateObject("Background", &map.GetTransform()).GetTransform();
    gridView_ = &CreateObject("Grid", &map.GetTransform()).GetTransform();
    pathfindingGridSetup = &gridView_->Owner().AddComponent<PathfindingGridSetup>();
    Transform& markers = CreateObject("Markers", &map.GetTransform()).GetTransform();
    // Slots and names are matched by index, so both lists must keep the same order.
    Ref<Transform>* slots[] = {&leftFindpath, &rightFindpath, &topFindpath, &botFindpath};
    const char* const names[] = {"L", "R", "T", "B"};
    for (size_t i = 0; i < 4; ++i) {
        SceneObject& m = MakeSquare(markers, std::string("Marker") + names[i], {0, 0, kMarkerZ}, {0.3f, 0.3f},
                                    Color{1.0f, 0.77f, 0.2f, 1.0f});
        MakeWorldLabel(m.GetTransform(), names[i], {0, 0, -0.01f});
        *slots[i] = &m.GetTransform();
        ItemDrag& handle = dragCamera_.listItemDrag.emplace_back();
        handle.object = &m;
        handle.TakeSpriteSize();
    }
    dragCamera_.onPaint = [this](Vector2 world) { return Paint(world); };
    LoadBG(1);
}

void ToolCreateFindpath::Update() {
    if (camera_ && rig_) dragCamera_.Read(*camera_, *rig_);
}

void ToolCreateFindpath::FixedStep() {
    if (rig_) dragCamera_.Apply(*rig_);
}

void ToolCreateFindpath::Say(const std::string& message) const {
    if (message.empty()) return;
    if (ToolCreateFindpathPanel* panel = ToolCreateFindpathPanel::instance()) panel->Say(message);
}

// Asking for the background already shown keeps its picture but still reads the file again, which
// replaces unsaved markers and cells.
void ToolCreateFindpath::LoadBG(int id) {
    if (id != idBgNow) {
        if (bgNow) Destroy(bgNow->Owner());
        bgNow = nullptr;
        // An id without a template leaves no picture, yet it still becomes the current id and its
        // path file is still loaded.
        if (SceneObject* source = BackgroundTemplate(id)) {
            bgNow = &Instantiate(*source, parentBG.TryGet()).GetTransform();
            bgNow->SetLocalPosition({0.0f, 0.0f, kBackgroundZ});
        }
    }
    // Set before LoadPath, since LoadInfoPath names the file and the background in its messages by
    // idBgNow.
    idBgNow = id;
    if (ToolCreateFindpathPanel* panel = ToolCreateFindpathPanel::instance()) panel->ShowBackgroundId(id);
    LoadPath(id);
}

void ToolCreateFindpath::ActiveChangeBG(int id) {
    LoadBG(id);
    idBgNow = id;
    if (ToolCreateFindpathPanel* panel = ToolCreateFindpathPanel::instance()) panel->popupChoiseBG.Hide();
}

std::shared_ptr<PathfindingInBgData> ToolCreateFindpath::LoadPath(int id) {
    if (id <= 0) return nullptr;
    std::string error;
    // The default is written only when the file is missing, and the load below then reads it like
    // any other file. If the write fails, the markers and grid stay as they were.
    if (!EditorFileExists(EditorFileKind::PathGrid, id) && !SavePathGridFile(id, DefaultPathGridRecord(), error)) {
        Say(error);
        return nullptr;
    }
    auto record = LoadPathGridFile(id, error);
    if (!record) {
        Say(error.empty() ? "No path grid for background " + IntText(id) : error);
        return nullptr;
    }
    LoadInfoPath(*record);
    return record;
}

void ToolCreateFindpath::LoadInfoPath(const PathfindingInBgData& record) {
    std::string error;
    // The markers are placed even if the grid then can't be built, so the designer still sees
    // where the record puts them.
    PlaceMarkers({record.leftFindding, record.rightFindding, record.topFindding, record.bottFindding});
    if (!pathfindingGridSetup) return;
    const bool built =
        BuildGridFromRecord(*pathfindingGridSetup, record, EditorFilePath(EditorFileKind::PathGrid, idBgNow), error);
    Redraw();
    if (!built) return Say(error);
    // Reached only after a successful build, which is what allows the grid to be used without a
    // null test.
    const Grid<GridNode>& grid = *CurrentGrid();
    Say("Loaded the grid of background " + IntText(idBgNow) + ": " + IntText(grid.GetWidth()) + " x " +
        IntText(grid.GetHeight()));
}

void ToolCreateFindpath::loadInfoSizeFindPath() {
    // No cover means the markers are crossed or too far apart; the present grid is then left
    // alone.
    auto cover = CoverMarkers(Markers());
    if (!cover) {
        return Say("Left must lie left of right and bottom below top, at most " + IntText(kMaxGridSide) +
                   " cells apart; nothing built");
    }
    if (!pathfindingGridSetup) return;
    pathfindingGridSetup->SetInfoFindpathGird(cover->origin, cover->width, cover->height);
    Redraw();
    Say("Built " + IntText(cover->width) + " x " + IntText(cover->height) + " cells");
}

void ToolCreateFindpath::ClearPath() {
    if (Grid<GridNode>* grid = CurrentGrid()) ClearGrid(*grid);
    Redraw();
}

void ToolCreateFindpath::SavePath() {
    std::string error;
    if (!SavePathGridFile(idBgNow, GridRecord(CurrentGrid(), Markers()), error)) return Say(error);
    Say("Saved " + EditorFilePath(EditorFileKind::PathGrid, idBgNow));
}

Grid<GridNode>* ToolCreateFindpath::CurrentGrid() const {
    return pathfindingGridSetup ? pathfindingGridSetup->pathfindingGrid.get() : nullptr;
}

// Throws away all drawn cells and draws the grid anew; with no grid the view is simply emptied.
void ToolCreateFindpath::Redraw() {
    EditorUi::ClearChildren(*gridView_);
    if (const Grid<GridNode>* grid = CurrentGrid()) DrawPathGrid(*gridView_, *grid);
}

// Takes x and y from where each marker stands now and z from the loaded record. A marker loaded at
// z 0 is drawn at -2 but still reported at 0. A marker that is gone reports its loaded position.
GridMarkers ToolCreateFindpath::Markers() const {
    auto at = [](const Ref<Transform>& marker, const Vector3& loaded) {
        Vector3 p = marker ? marker->Position() : loaded;
        p.z = loaded.z;
        return p;
    };
    return GridMarkers{at(leftFindpath, loadedAt_.left), at(rightFindpath, loadedAt_.right),
                       at(topFindpath, loadedAt_.top), at(botFindpath, loadedAt_.bottom)};
}

void ToolCreateFindpath::PlaceMarkers(const GridMarkers& markers) {
    loadedAt_ = markers;
    auto place = [](const Ref<Transform>& marker, Vector3 p) {
        if (marker) marker->SetPosition({p.x, p.y, kMarkerZ});
    };
    place(leftFindpath, markers.left);
    place(rightFindpath, markers.right);
    place(topFindpath, markers.top);
    place(botFindpath, markers.bottom);
}

void ToolCreateFindpath::ShowMarkers(bool shown) {
    for (const Ref<Transform>* marker : {&leftFindpath, &rightFindpath, &botFindpath, &topFindpath}) {
        if (*marker) (*marker)->Owner().SetActive(shown);
    }
}

void ToolCreateFindpath::showBlockFind() {
    ShowMarkers(true);
}

void ToolCreateFindpath::hideBlockFind() {
    ShowMarkers(false);
}

// Returns true when the point lies on a cell, even if that cell already has the chosen type; it
// returns false without a grid, a panel or a cell there.
bool ToolCreateFindpath::Paint(Vector2 world) {
    Grid<GridNode>* grid = CurrentGrid();
    const ToolCreateFindpathPanel* panel = ToolCreateFindpathPanel::instance();
    int x = 0, y = 0;
    if (!grid || !panel || !CellAt(*grid, world, x, y)) return false;
    // Redrawing rebuilds the entire view, so a stroke resting on a cell that already matches skips
    // it.
    if (CellType(grid, x, y) != panel->typePathNow) {
        grid->GetGridObject(x, y)->SetTypeNode(panel->typePathNow);
        Redraw();
    }
    return true;
}

}  // namespace harrow
