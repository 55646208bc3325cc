// The stage editor scene's one component: builds the bar, the popups and the map view at start, keeps the open
// stage (StageSession) and one draggable marker per spawn point, start unit and door, and hands the stage to the
// battle for a trial. Placed on an object of the StageEditor scene; it owns everything it builds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "tools/editor/model/path_grid.h"
#include "tools/editor/model/stage_session.h"
#include "tools/editor/screens/drag_camera.h"
#include "tools/editor/screens/editor_ui.h"
#include "tools/editor/screens/spawn_popups.h"
#include "tools/editor/screens/stage_popups.h"

namespace harrow {

class Button;
class Camera;
class Rectangle;
class Sprite;
class Text;

// One cell of a chooser: what it returns, its label and its picture, if any.
struct ChooserItem {
    int id = 0;
    std::string label;
    Sprite* icon = nullptr;
};

class ToolCreateStageMapPanel : public Component {
public:
    StageSession& Session() { return session_; }

protected:
    void Start() override;
    void Update() override;
    void FixedStep() override;

private:
    enum class MarkerKind { Spawn, Unit, Door };
    struct Marker {
        MarkerKind kind;
        Ref<SceneObject> object;
        std::shared_ptr<InfoPosSpawn> spawn;
        std::shared_ptr<InfoEnemyWave> unit;
        std::shared_ptr<InfoDoor> door;
    };
    // Tabs of the wave list; the numbers the unit entry form uses for its wave uses.
    enum WaveTab { kNormal = 2, kEvent = 3, kTrigger = 4 };

    // Frame and bar (stage_editor_screen.cpp).
    void BuildFrame();
    void BuildBar();
    void Say(const std::string& message);
    void ShowTitle();
    void Open(Rectangle& popup);
    void Close(Rectangle& popup);
    void Back();
    bool SaveStageMap();
    // Hands the open stage to the battle; the trial switches stay set for the process.
    void LoadGamePlayScreen();
    void ToggleMarkers(MarkerKind kind, Button& button);

    // Stage list, creation and choosers (stage_popups.cpp).
    friend class PopupCreateStageFirst;
    friend class PopupCreateStage;
    friend class PopupEditStageUI;
    friend class PopupChoiseDoor;
    friend class PopupChooseUnit;
    void BuildStagePopups();
    // Writes a new stage file and lists the stages again; refused with a message.
    bool OkCreateStage(int id, int mode);
    void ChangeTypeStage(int id, int mode);
    void EditStageOnClick(int id);
    void DeleteStageOnClick(int id);
    // Cells grow to hold a picture when any choice has one; the cells made, with their ids.
    std::vector<std::pair<int, Ref<Button>>> ShowChooser(const std::string& title, std::vector<ChooserItem> choices,
                                                         std::function<void(int)> pick);
    void ChooseBackground();
    void ChooseDoor(std::function<void(int)> pick);
    void ChooseUnit(bool bases, std::function<void(int)> pick);

    // Map, markers and the camera (stage_map.cpp).
    void BuildMap();
    void LoadBG(int idBg);
    // Draws the grid the set-up holds, or none.
    void ShowGrid();
    void RebuildMarkers();
    void AddMarker(MarkerKind kind, std::shared_ptr<InfoPosSpawn> spawn, std::shared_ptr<InfoEnemyWave> unit,
                   std::shared_ptr<InfoDoor> door);
    void DrawMarker(Marker& marker);
    void DrawMarkerPieces(const Marker& marker, Transform& t);
    void RemoveMarkerOf(const void* record);
    void RedrawMarkersOf(const void* record);
    void MoveRig(float x, float y);
    void CopyMarkerPositions();
    void ActiveRightTouch(int index);

    // Spawn points (spawn_popups.cpp): the popups' record and marker work.
    friend class PopupCreatePosSpawn;
    friend class PopupCreatePosSpawnType;
    friend class PopupEditPosSpawnUI;
    friend class PopupEditInfoPosSpawn;
    void BuildSpawnPopups();
    void ShowPopupCreatePosSpawn();
    // A point of that id and kind at the origin with a 1 by 1 area, and its marker; false without a stage.
    bool OkCreatePosSpam(int id, int type);
    void ShowPopupEditPosSpawn(int id);
    // Centres the view on the point and closes the list.
    void SelectPosSpawnOnClick(int id);
    // The first point of that id leaves the stage; entries naming it keep the id.
    void DeletePosSpawnOnClick(int id);
    void ShowPopupEditInfoPosSpawn(const std::shared_ptr<InfoPosSpawn>& point);
    void ChangeInfoPosSpawn(const std::shared_ptr<InfoPosSpawn>& point);

    // Waves (wave_popups.cpp).
    void BuildWavePopups();
    // The wave's units as pictures with counts, or as text where a picture is missing or they do not fit.
    void UnitSummary(Rectangle& row, const InfoWave& wave, Box box);
    void ShowWaves(int tab);
    std::vector<std::shared_ptr<InfoWave>>* WavesOfTab(int tab);
    void ShowWaveEdit(const std::shared_ptr<InfoWave>& wave);
    void ShowWaveUnits(const std::shared_ptr<InfoWave>& wave);

    // Unit entry form and doors (entry_form.cpp, door_popup.cpp).
    struct EntryForm {
        std::shared_ptr<InfoEnemyWave> entry;
        std::vector<std::shared_ptr<InfoEnemyWave>>* list;
        int use;
        // Rebuilds the form's popup after a change of its shape.
        std::function<void()> again;
    };
    void EntryHeader(Rectangle& form, const EntryForm& f);
    float EntryPlace(Rectangle& form, const EntryForm& f, float x);
    void EntryStats(Rectangle& form, InfoEnemyWave& entry);
    float EntryConditions(Rectangle& form, const EntryForm& f, float y);
    float BuildEntryForm(Transform& parent, float y, const std::shared_ptr<InfoEnemyWave>& entry,
                         std::vector<std::shared_ptr<InfoEnemyWave>>& list, int use);
    void ShowStartUnit(const std::shared_ptr<InfoEnemyWave>& entry);
    void BuildDoorPopup();
    void ShowDoor(const std::shared_ptr<InfoDoor>& door);
    float DoorStages(Rectangle& popup, const std::shared_ptr<InfoDoor>& door, float y);
    float DoorConditions(Rectangle& popup, const std::shared_ptr<InfoDoor>& door, float y);
    float ConditionRow(Transform& parent, float y, const std::shared_ptr<DKTriggerWave>& condition, bool door,
                       std::function<void()> remove);
    // A numeric input bound to a field: nonsense is reported and leaves the field.
    void IntField(Transform& parent, Box box, const std::string& name, int& field);
    void FloatField(Transform& parent, Box box, const std::string& name, float& field);

    EditorUi ui_{*this};
    StageSession session_;
    DragCamera drag_;
    std::vector<Marker> markers_;
    bool showUnits_ = true;
    bool showSpawns_ = true;
    int waveTab_ = kNormal;
    std::shared_ptr<InfoWave> waveShown_;

    Ref<Rectangle> canvas_;
    Ref<Text> title_;
    Ref<Text> status_;
    Ref<Button> back_;
    Ref<Button> chooserClose_;
    Ref<Camera> camera_;
    Ref<Transform> rig_;
    Ref<Transform> mapRoot_;
    Ref<Transform> background_;
    Ref<Transform> gridView_;
    Ref<PathfindingGridSetup> gridSetup_;
    Ref<Transform> markerRoot_;
    std::vector<Ref<Rectangle>> openPopups_;

    PopupCreateStageFirst popupCreateStageFirst;
    PopupChoiseDoor popupChoiseDoor;
    PopupChooseUnit popupChooseUnit;
    Ref<Rectangle> chooser_, chooserRows_;
    PopupCreatePosSpawn popupCreatePosSpawn;
    PopupEditInfoPosSpawn popupEditInfoPosSpawn;
    Ref<Rectangle> waveList_, waveRows_, waveEdit_, createTrigger_, waveUnits_, waveUnitRows_;
    Ref<Rectangle> startUnit_, startUnitBody_, doorPopup_, doorBody_;
};

}  // namespace harrow
