// The stage editor's spawn-point popups: the open stage's list of points, creating a point under a new id, the
// per-point popup (centre the view on it or delete it) and a point's kind and area. Each popup owns its widgets
// and is built once by the stage editor panel, which does the record and marker work they ask for.
#pragma once

#include <memory>
#include <string>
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
struct InfoPosSpawn;

// One row of the list: a button that opens the point's popup.
struct PosSpawnUITool {
    Ref<Button> btnMain;
    Ref<Text> txtId;
    std::shared_ptr<InfoPosSpawn> infoPosSpawn;

    void SetInfo(std::shared_ptr<InfoPosSpawn> point);
};

class PopupCreatePosSpawnType {
public:
    void Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas);
    void OkCreate();

    Ref<Rectangle> frame;
    Ref<Dropdown> typePosSpawn;
    Ref<TextInput> idInput;
    Ref<Button> btnOk, btnCancel;
    std::vector<std::string> listType;
    int typeModePosSpawn = 1;

private:
    ToolCreateStageMapPanel* panel_ = nullptr;
};

class PopupEditPosSpawnUI {
public:
    void Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas);
    void SetInfo(int id);

    Ref<Rectangle> frame;
    Ref<Text> txtTitle;
    Ref<Button> btnSelect, btnDelete, btnBack;
    int idPosSpawnNow = 0;

private:
    ToolCreateStageMapPanel* panel_ = nullptr;
};

class PopupCreatePosSpawn {
public:
    void Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas);
    // Opens the list of the given points.
    void SetupInfo(std::vector<std::shared_ptr<InfoPosSpawn>>* points);
    void RefreshList();
    bool CheckHasIdPosSpawn(int id) const;
    void ShowPopupEditStage(int id);
    void ShowPopupCreateStage();
    void Hide();

    PopupCreatePosSpawnType popupCreatePosSpawnType;
    PopupEditPosSpawnUI popupEditPosSpawnUI;
    Ref<Rectangle> frame;
    Ref<Button> btnAddPosSpawn, btnBack;
    Ref<Rectangle> mRectPosContainer;
    std::vector<PosSpawnUITool> mListPosSpawn;
    std::vector<std::shared_ptr<InfoPosSpawn>>* listPosSpawn = nullptr;

private:
    ToolCreateStageMapPanel* panel_ = nullptr;
    const EditorUi* ui_ = nullptr;
};

class PopupEditInfoPosSpawn {
public:
    void Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas);
    void SetInfo(std::shared_ptr<InfoPosSpawn> point);
    void Ok();

    Ref<Rectangle> frame;
    Ref<Text> txtTitle;
    Ref<Dropdown> typeType;
    Ref<TextInput> sizeXInput, sizeYInput;
    Ref<Button> btnOK, btnCancel;
    int typePos = 1;
    std::shared_ptr<InfoPosSpawn> infoPosSpawn;

private:
    ToolCreateStageMapPanel* panel_ = nullptr;
};

}  // namespace harrow
