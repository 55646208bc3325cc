/*
 * Runs the path-grid editing scene: it shows a background, lets four markers bound a grid and
 * paints node types into its cells. Start builds the scene objects and the toolbar, then loads
 * background 1. A grid comes either from the background's file, through LoadPath and LoadInfoPath,
 * or from the markers, through loadInfoSizeFindPath; both end in Redraw, which draws whatever
 * CurrentGrid returns. Update reads the pointer, FixedStep applies the movement, and strokes reach
 * Paint through the drag helper. Edits stay in memory until SavePath writes them.
 */
#include "tools/editor/screens/tool_create_findpath_panel.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/screens/editor_assets.h"
#include "tools/editor/screens/map_pieces.h"

namespace harrow {
namespace {

// Node types count from 1, so a name is found at type - 1: type 2 is "Wall".
const char* const kTypeNames[] = {"Ground", "Wall", "Fire", "Water"};
// This order fixes the order of handles_, and both Markers and PlaceMarkers rely on it: left,
// right, top, bottom.
const char* const kMarkerNames[] = {"L", "R", "T", "B"};
// PlaceMarkers puts the markers at this depth, while Markers replaces it with 0 before the
// positions are used for the grid.
constexpr float kMarkerZ = -2.0f;

}  // namespace

void ToolCreateFindpathPanel::Start() {
    SceneObject* canvas = Owner().GetScene().Find("Canvas");
    if (!canvas) return Log::Error("PathGridEditor: the scene has no Canvas object");
    canvas_ = dynamic_cast<Rectangle*>(&canvas->GetTransform());
    camera_ = Camera::Main();
    if (camera_) rig_ = camera_->GetTransform().Parent();
    SceneObject& map = CreateObject("Map", &Owner().GetScene());
    background_ = &CreateObject("Background", &map.GetTransform()).GetTransform();
    gridView_ = &CreateObject("Grid", &map.GetTransform()).GetTransform();
    // The grid holder sits on the Grid object itself, so Redraw can clear that object's children
    // without losing the grid.
    pathfindingGridSetup_ = &gridView_->Owner().AddComponent<PathfindingGridSetup>();
    Transform& markers = CreateObject("Markers", &map.GetTransform()).GetTransform();
    for (const char* name : kMarkerNames) {
        SceneObject& m = MakeSquare(markers, std::string("Marker") + name, {0, 0, kMarkerZ}, {0.3f, 0.3f},
                                    Color{1.0f, 0.77f, 0.2f, 1.0f});
        MakeWorldLabel(m.GetTransform(), name, {0, 0, -0.01f});
        handles_.push_back(ItemDrag{Ref<SceneObject>(&m), {0.2f, 0.2f}});
    }
    drag_.onPaint = [this](Vector2 world) { return Paint(world); };
    // Comes before LoadBG, which writes to the title and reports through the status line, both
    // created here.
    BuildBar();
    LoadBG(1);
}

void ToolCreateFindpathPanel::BuildBar() {
    Rectangle& bar = ui_.Well(*canvas_, {0, 0, 1920, 56});
    title_ = &ui_.Label(bar, "", {10, 6, 200, 44});
    toolsButton_ = &ui_.MakeButton(bar, "show", {220, 4, 110, 48}, [this] { BtnShowTool_Pressed(); });
    tools_ = &ui_.Group(bar, "Tools", {336, 0, 1500, 56});
    float x = 0.0f;
    // Places buttons from left to right and moves x on by the width plus a gap of 6: Build stands
    // at 0, Save at 134. The order of the calls is the order on screen.
    auto add = [&](const std::string& label, std::function<void()> fn, float w = 128.0f) -> Button& {
        Button& b = ui_.MakeButton(*tools_, label, {x, 4, w, 48}, std::move(fn));
        x += w + 6.0f;
        return b;
    };
    buildButton_ = &add("Build", [this] { loadInfoSizeFindPath(); });
    add("Save", [this] { SavePath(); });
    add("Load", [this] { LoadPath(); });
    add("Clear", [this] { ClearPath(); });
    add(
        "Background", [this] { BtnSelectBg_OnClick(); }, 160.0f);
    markersButton_ = &add(
        "hide block find", [this] { BtnShowBlockFind_Pressed(); }, 200.0f);
    typeButton_ = &add(
        "Wall", [this] { BtnSelectTypePath_Pressed(); }, 150.0f);
    Show(*tools_, false);
    SetupListTypePath();
    chooser_ = &ui_.Popup(*canvas_, "Chooser", {8, 64, 580, 320}, "");
    Rectangle& foot = ui_.StatusLine(*canvas_);
    status_ = &ui_.Label(foot, "", {10, 0, 1900, 40});
    // Needs typeButton_ to exist, since it sets that button's label and tint to match the starting
    // type.
    SelectTypePath(2);
}

void ToolCreateFindpathPanel::Say(const std::string& message) {
    // Lets callers pass on a message that may be empty without wiping the last status.
    if (message.empty()) return;
    Log::Warning(message);
    if (status_) status_->SetText(message);
}

void ToolCreateFindpathPanel::Update() {
    if (Input::IsBackPressed()) {
        if (Shown(*picker_)) Show(*picker_, false);
        if (Shown(*chooser_)) Show(*chooser_, false);
    }
    // The pointer is read once per frame here, and the resulting movement is applied in FixedStep.
    if (camera_ && rig_) drag_.Read(*camera_, *rig_, handles_);
}

void ToolCreateFindpathPanel::FixedStep() {
    if (rig_) drag_.Apply(*rig_, handles_);
}

// Choosing the background already shown keeps its picture but still reloads the grid, which drops
// unsaved painting. idBg_ starts at 0, so the first call builds the picture.
void ToolCreateFindpathPanel::LoadBG(int idBg) {
    if (idBg != idBg_) {
        EditorUi::ClearChildren(*background_);
        if (SceneObject* source = BackgroundTemplate(idBg)) {
            Instantiate(*source, background_.TryGet()).GetTransform().SetLocalPosition({0.0f, 0.0f, kBackgroundZ});
        }
    }
    // Must be set before LoadPath, which takes the file's id from it.
    idBg_ = idBg;
    title_->SetText("Bg " + IntText(idBg));
    LoadPath();
}

void ToolCreateFindpathPanel::LoadPath() {
    if (idBg_ <= 0) return;
    std::string error;
    if (!EditorFileExists(EditorFileKind::PathGrid, idBg_) &&
        !SavePathGridFile(idBg_, DefaultPathGridRecord(), error)) {
        return Say(error);
    }
    auto record = LoadPathGridFile(idBg_, error);
    if (!record) return Say(error.empty() ? "No path grid for background " + IntText(idBg_) : error);
    Log::Message(JsonWrite(*record));
    LoadInfoPath(*record);
}

void ToolCreateFindpathPanel::LoadInfoPath(const PathfindingInBgData& record) {
    std::string error;
    // Markers move before the grid is built, so a record whose grid fails to build still shows its
    // bounds.
    PlaceMarkers({record.leftFindding, record.rightFindding, record.topFindding, record.bottFindding});
    if (!pathfindingGridSetup_) return;
    if (!BuildGridFromRecord(*pathfindingGridSetup_, record, EditorFilePath(EditorFileKind::PathGrid, idBg_), error)) {
        Redraw();
        return Say(error);
    }
    Redraw();
    const Grid<GridNode>& grid = *CurrentGrid();
    Say("Loaded the grid of background " + IntText(idBg_) + ": " + IntText(grid.GetWidth()) + " x " +
        IntText(grid.GetHeight()));
}

void ToolCreateFindpathPanel::loadInfoSizeFindPath() {
    // Gives nothing when the markers are out of order, and the grid from before then stays as it
    // was.
    auto cover = CoverMarkers(Markers());
    if (!cover) return Say("Left must lie left of right and bottom below top; nothing built");
    if (!pathfindingGridSetup_) return;
    pathfindingGridSetup_->SetInfoFindpathGird(cover->origin, cover->width, cover->height);
    Redraw();
    Say("Built " + IntText(cover->width) + " x " + IntText(cover->height) + " cells");
}

// Changes only the grid in memory. The file keeps its cells until SavePath, so Load brings them
// back.
void ToolCreateFindpathPanel::ClearPath() {
    if (Grid<GridNode>* grid = CurrentGrid()) ClearGrid(*grid);
    Redraw();
}

void ToolCreateFindpathPanel::SavePath() {
    std::string error;
    if (!SavePathGridFile(idBg_, GridRecord(CurrentGrid(), Markers()), error)) return Say(error);
    Say("Saved " + EditorFilePath(EditorFileKind::PathGrid, idBg_));
}

// Null while the holder is gone or has no grid yet, so callers check before they use it.
Grid<GridNode>* ToolCreateFindpathPanel::CurrentGrid() const {
    return pathfindingGridSetup_ ? pathfindingGridSetup_->pathfindingGrid.get() : nullptr;
}

void ToolCreateFindpathPanel::Redraw() {
    EditorUi::ClearChildren(*gridView_);
    if (const Grid<GridNode>* grid = CurrentGrid()) DrawPathGrid(*gridView_, *grid);
}

GridMarkers ToolCreateFindpathPanel::Markers() const {
    Vector3 at[4];
    for (size_t i = 0; i < 4; ++i) {
        if (SceneObject* m = handles_[i].object.TryGet()) at[i] = m->GetTransform().Position();
        at[i].z = 0.0f;
    }
    return GridMarkers{at[0], at[1], at[2], at[3]};
}

void ToolCreateFindpathPanel::PlaceMarkers(const GridMarkers& markers) {
    const Vector3 at[4] = {markers.left, markers.right, markers.top, markers.bottom};
    for (size_t i = 0; i < 4; ++i) {
        if (SceneObject* m = handles_[i].object.TryGet()) m->GetTransform().SetPosition({at[i].x, at[i].y, kMarkerZ});
    }
}

void ToolCreateFindpathPanel::BtnShowTool_Pressed() {
    const bool shown = !Shown(*tools_);
    Show(*tools_, shown);
    EditorUi::SetLabel(*toolsButton_, shown ? "hide" : "show");
}

void ToolCreateFindpathPanel::BtnSelectBg_OnClick() {
    EditorUi::ClearChildren(*chooser_);
    ui_.Label(*chooser_, "Background", {20, 12, 400, 36});
    // Cells run four to a row: Bg5 lands at x 20, y 106. Rows start at y 56 and are 50 apart, so
    // four of them, 16 backgrounds, fit above the Close button at 250.
    for (int id = 1; id <= BackgroundCount(); ++id) {
        ui_.MakeButton(
            *chooser_, "Bg" + IntText(id),
            {20 + static_cast<float>((id - 1) % 4) * 136, 56 + static_cast<float>((id - 1) / 4) * 50, 130, 44},
            [this, id] {
                Show(*chooser_, false);
                LoadBG(id);
            });
    }
    ui_.MakeButton(*chooser_, "Close", {20, 250, 200, 44}, [this] { Show(*chooser_, false); });
    Show(*chooser_, true);
}

void ToolCreateFindpathPanel::BtnSelectTypePath_Pressed() {
    Show(*picker_, !Shown(*picker_));
}

void ToolCreateFindpathPanel::SetupListTypePath() {
    picker_ = &ui_.Popup(*canvas_, "Picker", {8, 64, 580, 130}, "Node type");
    for (int type = 1; type <= 4; ++type) {
        Button& cell = ui_.MakeButton(*picker_, kTypeNames[type - 1],
                                      {20 + static_cast<float>(type - 1) * 136, 60, 130, 48}, [this, type] {
                                          SelectTypePath(type);
                                          Show(*picker_, false);
                                      });
        EditorUi::Tint(dynamic_cast<Rectangle&>(cell.GetTransform()), NodeColor(type));
    }
}

void ToolCreateFindpathPanel::BtnShowBlockFind_Pressed() {
    if (markersShown_) {
        hideBlockFind();
    } else {
        showBlockFind();
    }
    // Read after hideBlockFind or showBlockFind has flipped the flag, so the label names what the
    // next press will do. Build goes away along with the markers, because it takes its size from
    // them.
    EditorUi::SetLabel(*markersButton_, markersShown_ ? "hide block find" : "show block find");
    buildButton_->Owner().SetActive(markersShown_);
}

void ToolCreateFindpathPanel::showBlockFind() {
    markersShown_ = true;
    for (ItemDrag& h : handles_) {
        if (h.object) h.object->SetActive(true);
    }
}

void ToolCreateFindpathPanel::hideBlockFind() {
    markersShown_ = false;
    for (ItemDrag& h : handles_) {
        if (h.object) h.object->SetActive(false);
    }
}

void ToolCreateFindpathPanel::SelectTypePath(int type) {
    // Guards the name table below: type 0 would read the entry before its first.
    if (type < 1 || type > 4) return Log::Message("Chua co thong tin");
    type_ = type;
    EditorUi::SetLabel(*typeButton_, kTypeNames[type - 1]);
    EditorUi::Tint(dynamic_cast<Rectangle&>(typeButton_->GetTransform()), NodeColor(type));
}

bool ToolCreateFindpathPanel::Paint(Vector2 world) {
    Grid<GridNode>* grid = CurrentGrid();
    int x = 0, y = 0;
    if (!grid || !CellAt(*grid, world, x, y)) return false;
    // Redraw rebuilds the whole view, so it runs only when the cell's type really changes; a
    // stroke can report the same cell many times. Such a repeat still returns true, as the point
    // lies on the grid, while a point outside it returns false.
    if (CellType(grid, x, y) != type_) {
        grid->GetGridObject(x, y)->SetTypeNode(type_);
        Redraw();
    }
    return true;
}

}  // namespace harrow
