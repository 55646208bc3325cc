// The world editor's popups and their rows: the world files' list, a new world's id, the actions on one world,
// the selected world's content (groups, pools and the bonus row of each stage of the run) and the group editor.
// Built once by the world editor panel; rows are rebuilt from the selected world's own lists and hold its
// records, never copies. The list and id popups are in world_popups.cpp, the content in world_content_popup.cpp
// and the group editor in world_groups.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "game/config/info/info_world_stage.h"

namespace harrow {

class Button;
class CreateWorldMapToolPanel;
class EditorUi;
class Rectangle;
class Text;
class TextInput;
class Transform;

struct ItemUIWorldTool {
    Ref<Button> btnMain;
    Ref<Text> txtId;
    int idWorld = 0;

    void SetInfo(int id);
};

struct PopupCreateWorldId {
    void Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas);

    Ref<Rectangle> frame;
    Ref<TextInput> idInput;
    Ref<Button> btnOk, btnCancel;
};

class PopupEditWorldTool {
public:
    void Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas);
    void SetInfo(int id);

    Ref<Rectangle> frame;
    Ref<Text> txtTitle;
    Ref<Button> btnDelete, btnBack, btnEdit;
    int idNow = 0;

private:
    CreateWorldMapToolPanel* panel_ = nullptr;
};

class PopupCreateWorldUI {
public:
    void Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas);
    // Lists the world files again and shows the list.
    void SetupInfo();
    void ClearListStageUI();
    void LoadLocalInfoFile();
    // One row per world file of the listing; the number of rows made.
    int DirCount();
    void CreateScrollPickCell(int id);
    bool CheckHasIdWorld(int id) const;
    void ShowPopupEditStage(int id);
    void ShowPopupCreateStage();

    PopupCreateWorldId popupCreateWorldId;
    PopupEditWorldTool popupEditWorldTool;
    Ref<Rectangle> frame;
    Ref<Button> btnAddStage, btnBack;
    std::vector<ItemUIWorldTool> listStageUI;
    Ref<Rectangle> mPickStagedView, mPickStageContainer;

private:
    CreateWorldMapToolPanel* panel_ = nullptr;
    // Whether the list was opened before; the first opening offers no close.
    bool opened_ = false;
    const EditorUi* ui_ = nullptr;
};

struct ItemWorldGroupView {
    Ref<Text> txtIdGroup, txtSLStage;

    void SetInfo(int idGroup, int stageCount);
};

class ItemPoolInWorldTool {
public:
    void SetInfo(std::vector<std::shared_ptr<InfoPoolInWorldStage>>* pools, std::shared_ptr<InfoPoolInWorldStage> pool,
                 std::vector<std::shared_ptr<InfoBonusByStageWin>>* bonusRows);
    // Every pool's id becomes its 1-based position.
    void RefreshIdList();

    Ref<Text> txtTitleIndex;
    Ref<Button> btnUp, btnDown, btnDelete;
    Ref<TextInput> inputIdGroupGet, inputIdAmountGet;
    std::vector<std::shared_ptr<InfoPoolInWorldStage>>* listInfoPoolInWorld = nullptr;
    std::shared_ptr<InfoPoolInWorldStage> infoPoolInWorldStage;
    std::vector<std::shared_ptr<InfoBonusByStageWin>>* listStatsBonusByStageWin = nullptr;
};

struct ItemBonusStatsEnemyView {
    Ref<Text> txtIndexStage;
    Ref<TextInput> inputCsATK, inputCsHP;
    std::shared_ptr<InfoBonusByStageWin> infoBonusByStageWin;
};

class PopupInfoWorldTool {
public:
    void Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas);
    void SetInfo(std::shared_ptr<InfoWorldStage> world);
    // The bonus rows trimmed or extended at the end to the run's length, then shown again.
    void CheckAmountBonusStage();
    void RefreshListInfoGroup();
    void RefreshListInfoPool();
    void RefreshListInfoBonus();
    void Hide();

    Ref<Rectangle> frame;
    Ref<Text> txtTitle;
    Ref<Button> btnBack, btnAdd, btnEditListGroup;
    Ref<Rectangle> mRectInfoGroupContainer, mRectInfoPoolContainer, mRectInfoBonusContainer;
    std::vector<ItemWorldGroupView> mListInfoGroup;
    std::vector<ItemPoolInWorldTool> mListInfoPool;
    std::vector<ItemBonusStatsEnemyView> mListInfoBonus;
    std::shared_ptr<InfoWorldStage> infoWorldStage;

private:
    void AddPoolRow(const std::shared_ptr<InfoPoolInWorldStage>& pool, float y);
    void AddPoolButtons(ItemPoolInWorldTool& row, Rectangle& line, const std::shared_ptr<InfoPoolInWorldStage>& pool);
    void AddBonusRow(const std::shared_ptr<InfoBonusByStageWin>& bonus, float y);
    void AmountChanged(const std::shared_ptr<InfoPoolInWorldStage>& pool, const std::string& text);

    CreateWorldMapToolPanel* panel_ = nullptr;
    const EditorUi* ui_ = nullptr;
};

class GroupInfoStageUI {
public:
    void SetInfo(std::shared_ptr<InfoGroupStage> group, size_t index);
    // Colours the row by the mode of the stage file it names; grey without one.
    void CheckBgStage();

    Ref<Rectangle> bg;
    Ref<Button> btnDelete;
    Ref<TextInput> inputIdStage;
    std::shared_ptr<InfoGroupStage> infoGroup;
    size_t indexListStage = 0;
};

class ItemWorldGroupStage {
public:
    void SetInfo(InfoWorldStage& world, std::shared_ptr<InfoGroupStage> group);
    // False when another group of the list has that id.
    bool CheckSetId(int id) const;
    void RefreshListInfo(CreateWorldMapToolPanel& panel, const EditorUi& ui);
    // Height of the lines that hold that many stage ids.
    static float StageLinesHeight(size_t stages);

    Ref<Rectangle> row;
    Ref<TextInput> inputId;
    Ref<Button> btnUp, btnDown, btnDelete, btnAdd;
    Ref<Text> txtError;
    Ref<Rectangle> mRectInfoContainer;
    std::vector<GroupInfoStageUI> mListInfoGroup;
    InfoWorldStage* listInfoGroup = nullptr;
    std::shared_ptr<InfoGroupStage> infoGroup;

private:
    void AddStageCell(CreateWorldMapToolPanel& panel, const EditorUi& ui, size_t index);
};

class PopupAllGroupStageTool {
public:
    void Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas);
    void SetInfo(std::shared_ptr<InfoWorldStage> world);
    void RefreshListInfo();
    void Hide();

    Ref<Rectangle> frame;
    Ref<Button> btnBack, btnAdd;
    Ref<Rectangle> mRectInfoContainer;
    std::vector<ItemWorldGroupStage> mListInfoGroup;
    // The world whose listInfoGroup is edited.
    std::shared_ptr<InfoWorldStage> listInfoGroup;

private:
    // Adds the group's row at y and gives its height.
    float AddGroupRow(const std::shared_ptr<InfoGroupStage>& group, float y);
    void AddGroupId(ItemWorldGroupStage& row, const std::shared_ptr<InfoGroupStage>& group);
    void AddGroupButtons(ItemWorldGroupStage& row, const std::shared_ptr<InfoGroupStage>& group);

    CreateWorldMapToolPanel* panel_ = nullptr;
    const EditorUi* ui_ = nullptr;
};

}  // namespace harrow
