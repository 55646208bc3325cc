// The path-grid editor's panel: the tool bar (build, save, load, clear, background, marker and node-type
// buttons), the node-type picker and the background chooser, over the scene side that ToolCreateFindpath holds.
// Placed on an object of the PathGridEditor scene, to which it adds that scene side; it owns what it builds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "tools/editor/screens/editor_ui.h"
#include "tools/editor/screens/stage/popup_choise_bg.h"

namespace harrow {

class Button;
class Image;
class Rectangle;
class Text;

// One cell of the node-type picker.
struct TypeNodeUI {
    Ref<Button> mBtnPick;
    Ref<Image> mImgBtn;
    Ref<Text> mTxt;
    int mTypePick = 0;

    // Shows the type's colour and label.
    void SetInfo(int type);
};

class ToolCreateFindpathPanel : public Component {
    // First, as the chooser below builds with it.
    EditorUi ui_{*this};

public:
    // The scene's one panel, or null.
    static ToolCreateFindpathPanel* instance();

    void Say(const std::string& message);
    void ShowBackgroundId(int id);
    // Shows the type as the chosen one without touching the picker.
    void SelectTypePath(int type);
    // Colour and label of a node type; any other type is logged and changes nothing.
    static void SetInfoTypePath(int type, Image* image, Text* label);
    // Opens the background chooser with a callback of the caller's.
    void ShowListAllBG(std::function<void(int)> pick);
    // Closes the top popup (the background chooser, else the type picker).
    void BtnGlobalBack_Pressed();
    // Loads the battle scene as it is, with no trial switch set; nothing here calls it.
    void LoadGamePlayScreen(bool unused);

    PopupChoiseBG popupChoiseBG{ui_};
    bool isShowBlock = true;
    int typePathNow = 2;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void BuildBar();
    // The tool group's buttons, hidden until "show" is pressed.
    void BuildTools();
    Button& AddTool(const std::string& label, float width, std::function<void()> onClick);
    void SetupListTypePath();
    void CreateScrollPickCell(int type);
    void OnPickCell(int type);
    void hideScrollViewTypePath();
    void BtnShowTool_Pressed();
    void BtnShowBlockFind_Pressed();
    void BtnRenderPath_Pressed();
    void BtnSavePath_Pressed();
    void BtnLoadPath_Pressed();
    void BtnClearPath_Pressed();
    void BtnSelectBg_OnClick();
    void BtnSelectTypePath_Pressed();

    Ref<Rectangle> canvas_;
    Ref<Text> title_, status_;
    Ref<Button> mBtnGlobalBack;
    Ref<Button> mBtnShowTool;
    Ref<Text> mTxtBtnShowTool;
    Ref<Rectangle> mParentTool;
    Ref<Button> mBtnRenderFindPath, mBtnRenderSave, mBtnRenderLoad, mBtnRenderClear, mBtnSelectBg;
    Ref<Button> mBtnShowBlockClear;
    Ref<Text> mTxtBtnShowBlock;
    Ref<Rectangle> mPickCelldView, mPickCellContainer;
    std::vector<TypeNodeUI> listTypeNodeUI;
    Ref<Button> mBtnSelectTypePath;
    Ref<Image> mImageSelectTypePath;
    Ref<Text> mTxtSelectTypePath;
    float toolX_ = 0.0f;
};

}  // namespace harrow
