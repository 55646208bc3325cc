// The stage editor's map view: the open stage record, its background with the path grid, one draggable marker per
// spawn point, start unit and door, and the camera rig the drag handling pans. Markers hold the stage's own
// records; a save copies their positions back and hands the record to the panel to write. Added by the stage
// editor panel to the scene's "Map" object; it owns everything under that object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/config/info/info_stage.h"
#include "game/config/info/pathfinding_in_bg_data.h"
#include "tools/editor/model/path_grid.h"
#include "tools/editor/screens/drag_camera.h"

namespace harrow {

class Camera;
class ItemToolDoorInStage;
class ItemToolUnitStartInStage;
class PosSpawnInStage;

class ToolCreateStageMap : public Component {
public:
    // The scene's one map view, or null.
    static ToolCreateStageMap* instance();

    // The z markers stand at: in front of the background, start units nearest.
    static constexpr float zPosSpawn = 0.0f;
    static constexpr float zUnitStartSpawn = 10.0f;
    static constexpr float zDoorSpawn = -1.0f;

    // Makes the record the open stage: its background and grid, and markers for its points, units and doors.
    void ActiveLoadStage(std::shared_ptr<InfoStage> stage);
    // The background chooser's action: shows that background and gives it to the open stage (not the file).
    void ActiveChangeBG(int idBg);
    void LoadBG(int idBg);
    // Reads the background's grid file and shows it; none (and no grid shown) without one.
    std::shared_ptr<PathfindingInBgData> LoadPath(int idBg);
    void LoadInfoPath(const PathfindingInBgData* record);

    // One marker for the record, appended to its kind's list.
    void CreatePosSpawn(std::shared_ptr<InfoPosSpawn> point);
    void CreateUnitStart(std::shared_ptr<InfoEnemyWave> entry);
    void CreateDoor(std::shared_ptr<InfoDoor> door);

    // Centres the view on the first marker of that point id.
    void SelectPosSpawnUI(int idPosSpawn);
    // Removes the last marker showing that point id; one at most.
    void DeletePosSpawnUI(int idPosSpawn);
    void ChangeInfoPosSpawn(const InfoPosSpawn* point);
    void RefreshUnitStart(const InfoEnemyWave* entry);
    void ActiveDeleteStartUnit(const InfoEnemyWave* entry);
    void RefreshDoor(const InfoDoor* door);
    void ActiveDeleteDoor(const InfoDoor* door);

    void HidePosSpawn();
    void ShowPosSpawn();
    void HideUnitStart();
    void ShowUnitStart();

    // Copies the markers' positions into the open stage and has the panel write it; false when nothing was
    // written (no stage open, or the write failed and was reported).
    bool SaveStageMap();
    // Puts the view's centre at (x, y), keeping the rig's z.
    void MoveRig(float x, float y);

    DragCamera dragCamera;
    std::shared_ptr<InfoStage> infoStage;
    Ref<Transform> parentPosSpawn, parentUnit, parentDoor, parentBG, bgNow;
    std::vector<Ref<PosSpawnInStage>> listPosSpawn;
    std::vector<Ref<ItemToolUnitStartInStage>> listUnitStartUI;
    std::vector<Ref<ItemToolDoorInStage>> listDoorUI;
    std::function<void(int)> ActiveChangeBg;
    Ref<PathfindingGridSetup> pathfindingGridSetup;

protected:
    void OnCreate() override;
    void Update() override;
    void FixedStep() override;

private:
    template <class Marker>
    void ShowKind(const std::vector<Ref<Marker>>& list, bool shown);
    template <class Marker>
    void ClearKind(std::vector<Ref<Marker>>& list);
    // Registers the marker's drag handle; a tap or a secondary press on it opens the marker's properties.
    void AddHandle(SceneObject& marker, std::function<void()> rightActive);
    void RemoveMarker(SceneObject& marker);
    void ShowGrid();
    // The steps of a save: the records take their markers' positions.
    void TakeSpawnPointPositions();
    void TakeStartUnitPositions();
    void TakeDoorPositions();

    Ref<Camera> camera_;
    Ref<Transform> rig_, gridView_;
    // The background whose grid file was read last, to name it in messages.
    int idBgPath_ = 0;
};

}  // namespace harrow
