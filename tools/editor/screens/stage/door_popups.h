// The stage editor's door popup and the condition rows shared by doors and unit entries. The popup edits one door
// of the open stage in place: type, size, open state, the stages it leads to and its open and close conditions.
// Built once by the stage editor panel, which owns it and does the marker work it asks for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace harrow {

class Button;
class Dropdown;
class EditorUi;
class Image;
class Rectangle;
class Text;
class TextInput;
class ToolCreateStageMapPanel;
class Transform;
struct DKTriggerWave;
struct InfoDoor;
struct InfoEnemyWave;

// The widgets every condition row has; the two row kinds differ in their choices and in where they delete from.
struct DKTriggerRow {
    Ref<Rectangle> row;
    Ref<Dropdown> typeDKGroup;
    Ref<TextInput> inputValue, inputWaveTrigger;
    Ref<Button> btnDel;
};

// A door's open or close condition; the only kind a door offers is "the stage is cleared".
struct ItemDKDoorUITool : DKTriggerRow {
    std::shared_ptr<DKTriggerWave> dKTrigger;
    std::shared_ptr<InfoDoor> infoDoor;

    void SetInfo(std::shared_ptr<DKTriggerWave> condition, std::shared_ptr<InfoDoor> door);
    // Removes the condition from dkOpen, else from dkClose; a condition neither holds is left alone.
    void Delete();
};

// A unit entry's wave or help condition.
struct ItemInfoDKTriggerWave : DKTriggerRow {
    std::vector<std::string> listDK;
    std::shared_ptr<DKTriggerWave> dKTriggerWave;
    std::shared_ptr<InfoEnemyWave> infoEnemyWave;

    void SetInfo(std::shared_ptr<DKTriggerWave> condition, std::shared_ptr<InfoEnemyWave> entry);
};

// One stage a move-to-stage door may lead to, coloured by that stage's mode.
struct ItemDoorStageMoveTo {
    Ref<TextInput> inputStage;
    Ref<Rectangle> bg;
    Ref<Button> btnDel;
    int idStage = 0;
    std::vector<int>* listRdStage = nullptr;
    size_t indexList = 0;

    void SetInfo(int id, size_t index, std::vector<int>& list);
    void RefreshColorBg();
    // A positive integer replaces the entry; anything else puts the previous id back.
    void TypeStage(const std::string& text);
};

class PopupEdotDoor {
public:
    void Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas);
    void SetInfo(std::shared_ptr<InfoDoor> door, std::vector<std::shared_ptr<InfoDoor>>* doors);
    void RefreshListStage();
    void RefreshDKTriggerOpen();
    void RefreshDKTriggerClose();
    void SelectTypeDoor(int type);

    Ref<Rectangle> frame;
    Ref<Text> txtTitle;
    Ref<TextInput> inputSizeRdX, inputSizeRdY;
    Ref<Button> btnAvatarTypeDoor;
    Ref<Image> iconAvatar;
    Ref<Button> btnDelete, btnBack, toggleIsOpen;
    Ref<Button> btnAddListStageMove;
    // The scrolled content that holds the three lists below.
    Ref<Rectangle> rowsContent;
    Ref<Rectangle> mRectListStageMoveContainer;
    std::vector<ItemDoorStageMoveTo> mListStageMove;
    Ref<Button> btnAddDKTriggerOpen;
    Ref<Rectangle> mRectDKTriggerOpenContainer;
    std::vector<ItemDKDoorUITool> mListDKTriggerOpen;
    Ref<Button> btnAddDKTriggerClose;
    Ref<Rectangle> mRectDKTriggerCloseContainer;
    std::vector<ItemDKDoorUITool> mListDKTriggerClose;
    // Handed to the door-type chooser: SelectTypeDoor with the picked type.
    std::function<void(int)> compSelectAvatar;
    std::shared_ptr<InfoDoor> infoDoor;
    std::vector<std::shared_ptr<InfoDoor>>* listDoor = nullptr;

private:
    void RefreshConditions(bool open);
    void AddStageRow(Rectangle& box, size_t index, float y);
    void AddConditionRow(Rectangle& box, bool open, const std::shared_ptr<DKTriggerWave>& condition, float y);
    void Delete();
    void Back();
    // Stacks the three lists and the bottom buttons after a list changed its length.
    void Layout();

    ToolCreateStageMapPanel* panel_ = nullptr;
    EditorUi* ui_ = nullptr;
};

}  // namespace harrow
