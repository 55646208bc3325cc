// The stage editor scene's root panel: builds the bar, the popups and the map view at start, owns the stage files
// (listing, creating, re-typing, opening, saving, deleting) and the open stage (StageSession), creates the spawn
// points, start units and doors the bar adds, and hands the stage to the battle for a trial. Placed on an object
// of the StageEditor scene; it owns everything it builds. Popups and markers reach it through `instance`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "tools/editor/model/stage_session.h"
#include "tools/editor/screens/editor_ui.h"
#include "tools/editor/screens/popup_stack.h"
#include "tools/editor/screens/stage/door_popups.h"
#include "tools/editor/screens/stage/popup_edit_enemy_start.h"
#include "tools/editor/screens/stage/spawn_popups.h"
#include "tools/editor/screens/stage/stage_popups.h"
#include "tools/editor/screens/stage/tool_create_stage_map.h"
#include "tools/editor/screens/stage/wave_popups.h"

namespace harrow {

class Button;
class Camera;
class Rectangle;
class Sprite;
class Text;
class TextInput;

// One cell of a chooser: what it returns, its label and its picture, if any.
struct ChooserItem {
    int id = 0;
    std::string label;
    Sprite* icon = nullptr;
};

class ToolCreateStageMapPanel : public Component {
public:
    // The scene's one panel, or null.
    static ToolCreateStageMapPanel* instance();

    StageSession& Session() { return session_; }
    // Shows the message on the status line; nothing for an empty one.
    void Say(const std::string& message);
    // Writes the record under that id (not the record's own), reporting the outcome; false when it failed.
    bool SaveStage(int idStage, const InfoStage& infoStage);

    // The bar's additions to the open stage, each with its marker; nothing while no stage is open. A start unit
    // and a door stand at the origin, a zombies' base at (7.36, 0.55), and the view centres on the new one.
    void OkCreateUnitStart(int idUnit);
    void OkCreate1002(int id1002);
    void OkCreateDoor(int typeDoor);

    // Openers used by the markers and forms.
    void ShowPopupEditInfoPosSpawn(const std::shared_ptr<InfoPosSpawn>& point);
    void ShowPopupInfoUnitStart(const std::shared_ptr<InfoEnemyWave>& entry,
                                std::vector<std::shared_ptr<InfoEnemyWave>>& list);
    void ShowPopupInfoDoor(const std::shared_ptr<InfoDoor>& door, std::vector<std::shared_ptr<InfoDoor>>& list);
    // The unit chooser (kind 1 units, kind 2 base skins) and the door-type chooser, each handing the choice on.
    void ShowListAllUnit(std::function<void(int)> compSelect, int typeChooseUnit);
    void ShowListAllDoor(std::function<void(int)> compSelect);

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    // Frame and bar (tool_create_stage_map_panel.cpp).
    void BuildFrame();
    void BuildBar();
    // Bar buttons go left to right from barX_.
    Button& AddBarButton(Rectangle& bar, const std::string& label, std::function<void()> onClick,
                         const char* look = "Ui/ButtonGrey");
    void BuildContentButtons(Rectangle& bar);
    void BuildTrialButtons(Rectangle& bar);
    void BuildMarkerToggles(Rectangle& bar);
    void ShowTitle();
    void Open(Rectangle& popup);
    void Close(Rectangle& popup);
    void Back();
    // Hands the open stage to the battle; the trial switches stay set for the process.
    void LoadGamePlayScreen();
    void ToggleUnitStart();
    void TogglePosSpawn();

    // Stage list and creation (stage_popups.cpp), choosers (stage_choosers.cpp).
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
    Button& AddChooserCell(const ChooserItem& choice, size_t index, float cellH, bool pictures,
                           const std::function<void(int)>& pick);
    // Sizes the chooser to its lines of cells.
    void FitChooser(size_t count, float cellH);
    void ChooseBackground();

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
    void ChangeInfoPosSpawn(const std::shared_ptr<InfoPosSpawn>& point);

    // Waves (wave_popups.cpp).
    friend class PopupAllWave;
    friend class PopupEditWave;
    friend class PopupCreateTypeWave;
    friend class PopupEditUnitInWave;
    void BuildWavePopups();
    void ShowWaves();
    void RefreshListShowListWave();
    void RefreshListShowEditUnitInWave();

    // Unit entry form and doors (popup_edit_enemy_start.cpp, door_popups.cpp).
    friend class PopupEditEnemyStart;
    friend class PopupEdotDoor;
    void BuildDoorPopup();
    // Builds a condition row's widgets into `row`; a door row offers only the cleared-stage kind. `remove` is the
    // delete button's action, when the caller has one at hand.
    float ConditionRow(Transform& parent, float y, DKTriggerRow& row, const std::shared_ptr<DKTriggerWave>& condition,
                       bool door, std::function<void()> remove = {});
    // A numeric input bound to a field: nonsense is reported and leaves the field.
    TextInput& IntField(Transform& parent, Box box, const std::string& name, int& field);
    TextInput& FloatField(Transform& parent, Box box, const std::string& name, float& field);
    // The same for a field found when the text is typed; nothing is written while it gives none.
    TextInput& FloatInput(Transform& parent, Box box, const std::string& name, std::function<float*()> field);

    EditorUi ui_{*this};
    StageSession session_;
    Ref<ToolCreateStageMap> map_;
    bool isShowUnitStart = true;
    bool isShowPosSpawn = true;
    float barX_ = 0.0f;

    Ref<Rectangle> canvas_;
    Ref<Text> title_;
    Ref<Text> status_;
    Ref<Button> btnShowStage, btnShowPosSpawn, btnShowWave, btnShowBG, btnShowDoor, btnAddUnitStart, btnAdd1002;
    Ref<Button> btnShowHideUnitStart, btnShowHidePosSpawn;
    Ref<Text> txtBtnShowHideUnitStart, txtBtnShowHidePosSpawn;
    Ref<Button> chooserClose_;
    PopupStack popups_;

    PopupCreateStageFirst popupCreateStageFirst;
    PopupChoiseDoor popupChoiseDoor;
    PopupChooseUnit popupChooseUnit;
    Ref<Rectangle> chooser_, chooserRows_;
    PopupCreatePosSpawn popupCreatePosSpawn;
    PopupEditInfoPosSpawn popupEditInfoPosSpawn;
    PopupEdotDoor popupEditDoor;
    PopupAllWave popupAllWave;
    std::unique_ptr<PopupEditEnemyStart> popupEditEnemyStart;
    Ref<Rectangle> startUnit_, startUnitBody_;
};

}  // namespace harrow
