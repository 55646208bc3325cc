// The path-grid editor's scene side: the shown background, the four bound markers the designer drags, the grid
// built from them (painted with the panel's chosen node type), and the background's path-grid file it loads,
// clears and saves. Added by the path-grid panel to its own object; it owns everything it builds.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "tools/editor/model/path_grid.h"
#include "tools/editor/screens/drag_camera.h"

namespace harrow {

class Camera;

class ToolCreateFindpath : public Component {
public:
    // The scene's one controller, or null.
    static ToolCreateFindpath* instance();

    void LoadBG(int id);
    // The background chooser's callback: shows that background and closes the chooser.
    void ActiveChangeBG(int id);
    // Reads the background's file, writing the default one first when it is missing; nothing for an id <= 0.
    std::shared_ptr<PathfindingInBgData> LoadPath(int id);
    // Markers where the record says, and its grid built the battle's way.
    void LoadInfoPath(const PathfindingInBgData& record);
    // A fresh all-ground grid that covers the markers.
    void loadInfoSizeFindPath();
    void ClearPath();
    void SavePath();
    void showBlockFind();
    void hideBlockFind();
    Grid<GridNode>* CurrentGrid() const;

    // Handed to the background chooser.
    std::function<void(int)> ActiveChangeBg;
    Ref<Transform> parentBG, bgNow;
    int idBgNow = 0;
    Ref<Transform> leftFindpath, rightFindpath, topFindpath, botFindpath;
    // The battle's own grid holder, so the editor reads and paints cells exactly as the battle reads them.
    Ref<PathfindingGridSetup> pathfindingGridSetup;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void FixedStep() override;

private:
    void Say(const std::string& message) const;
    void Redraw();
    GridMarkers Markers() const;
    void PlaceMarkers(const GridMarkers& markers);
    void ShowMarkers(bool shown);
    bool Paint(Vector2 world);

    DragCamera dragCamera_;
    Ref<Camera> camera_;
    Ref<Transform> rig_, gridView_;
    // The markers are drawn in front of the grid; the depth they were loaded with is what a save writes back.
    GridMarkers loadedAt_;
};

}  // namespace harrow
