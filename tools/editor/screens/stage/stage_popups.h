// The stage editor's small popups: the stage list it starts with, creating a stage, the per-stage popup (open,
// re-type or delete a stage), and the door-type and unit choosers that pass the chosen id to the caller's
// action. Each owns its widgets and is built once by the stage editor panel, which does the file work.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace harrow {

class Button;
class Dropdown;
class EditorUi;
class Rectangle;
class Text;
class TextInput;
class ToolCreateStageMapPanel;
class Transform;

// One listed stage, coloured by its file's mode (grey without a readable file).
struct StageUITool {
    Ref<Rectangle> bg;
    Ref<Button> btnMain;
    Ref<Text> txtId;
    int idStage = 0;

    void SetInfo(int id);
};

class PopupCreateStage {
public:
    void Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas);
    void OkCreate();

    Ref<Rectangle> frame;
    Ref<Dropdown> typeStage;
    Ref<TextInput> idInput;
    Ref<Button> btnOk, btnCancel;
    // The mode of the dropdown's choice; the first mode at construction.
    int typeModeStage = 4;

private:
    ToolCreateStageMapPanel* panel_ = nullptr;
};

class PopupEditStageUI {
public:
    void Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas);
    void SetInfo(int idStage);

    Ref<Rectangle> frame;
    Ref<Text> txtTitle;
    Ref<Button> btnEdit, btnDelete, btnBack;
    Ref<Dropdown> typeStage;
    int idStageNow = 0;
    int typeModeStage = 4;

private:
    ToolCreateStageMapPanel* panel_ = nullptr;
};

class PopupCreateStageFirst {
public:
    void Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas);
    // Lists the stage files again and shows the list.
    void SetupInfo();
    bool CheckHasIdStage(int id) const;
    // Redraws the last row of that id.
    void RefreshStageUI(int id);
    void ShowPopupEditStage(int id);
    void ShowPopupCreateStage();
    void Hide();

    PopupCreateStage popupCreateStage;
    PopupEditStageUI popupEditStageUI;
    Ref<Rectangle> frame;
    Ref<Button> btnAddStage, btnBack;
    std::vector<StageUITool> listStageUI;
    Ref<Rectangle> mPickStagedView, mPickStageContainer;

private:
    ToolCreateStageMapPanel* panel_ = nullptr;
    // A row for the stage file of that id, below the others.
    void AddStageRow(int id);

    // Whether the list was opened before; the first opening offers no close.
    bool opened_ = false;
    const EditorUi* ui_ = nullptr;
};

// A chooser's cell: its button, label and the id it returns.
struct ItemChoiseDoorUI {
    Ref<Button> btn;
    Ref<Text> txtId;
    int idDoor = 0;
    std::function<void(int)> compSelect;
};

struct ItemChooseUnitUI {
    Ref<Button> btn;
    Ref<Text> txtId;
    int idUnit = 0;
    std::function<void(int)> compSelect;
};

class PopupChoiseDoor {
public:
    // One cell per door type; choosing runs the action and closes the chooser.
    void SetInfo(ToolCreateStageMapPanel& panel, std::function<void(int)> pCompSelect);

    std::function<void(int)> compSelect;
    std::vector<ItemChoiseDoorUI> mListUI;
};

class PopupChooseUnit {
public:
    static constexpr int TYPE_CHOOSE_UNIT_NORMAL = 1;
    static constexpr int TYPE_CHOOSE_1002 = 2;

    // One cell per unit (or base skin for TYPE_CHOOSE_1002); another kind offers nothing.
    void SetInfo(ToolCreateStageMapPanel& panel, std::function<void(int)> pCompSelect, int pTypeChooseUnit);

    std::function<void(int)> compSelect;
    std::vector<ItemChooseUnitUI> mListUnitInWave;
    int typeChooseUnit = TYPE_CHOOSE_UNIT_NORMAL;
};

}  // namespace harrow
