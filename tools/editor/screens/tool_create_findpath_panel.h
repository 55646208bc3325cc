// The path-grid editor scene's one component: shows a background, four bound markers the designer drags, the
// grid built from them, and paints cells with the chosen node type; loads, clears and saves the background's
// path-grid file. Placed on an object of the PathGridEditor scene; it owns everything it builds.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "tools/editor/model/path_grid.h"
#include "tools/editor/screens/drag_camera.h"
#include "tools/editor/screens/editor_ui.h"

namespace harrow {

class Button;
class Camera;
class Rectangle;
class Text;

class ToolCreateFindpathPanel : public Component {
protected:
    void Start() override;
    void Update() override;
    void FixedStep() override;

private:
    void BuildBar();
    void Say(const std::string& message);
    void LoadBG(int idBg);
    void LoadPath();
    // Markers where the record says, and its grid built the battle's way.
    void LoadInfoPath(const PathfindingInBgData& record);
    void loadInfoSizeFindPath();
    void ClearPath();
    void SavePath();
    void Redraw();
    Grid<GridNode>* CurrentGrid() const;
    GridMarkers Markers() const;
    void PlaceMarkers(const GridMarkers& markers);
    void BtnShowTool_Pressed();
    void BtnSelectBg_OnClick();
    void BtnSelectTypePath_Pressed();
    void SetupListTypePath();
    void BtnShowBlockFind_Pressed();
    void showBlockFind();
    void hideBlockFind();
    void SelectTypePath(int type);
    bool Paint(Vector2 world);

    EditorUi ui_{*this};
    DragCamera drag_;
    // The battle's own grid holder, so the editor reads and paints cells exactly as the battle reads them.
    Ref<PathfindingGridSetup> pathfindingGridSetup_;
    std::vector<ItemDrag> handles_;
    int idBg_ = 0;
    int type_ = 2;
    bool markersShown_ = true;

    Ref<Rectangle> canvas_;
    Ref<Text> title_, status_;
    Ref<Camera> camera_;
    Ref<Transform> rig_, background_, gridView_;
    Ref<Rectangle> tools_, picker_, chooser_;
    Ref<Button> toolsButton_, buildButton_, markersButton_, typeButton_;
};

}  // namespace harrow
