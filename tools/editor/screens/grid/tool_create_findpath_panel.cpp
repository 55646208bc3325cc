/*
 * Builds the path-grid editor's bar, pickers and status line, and passes button presses on to the
 * scene controller, ToolCreateFindpath. Start creates the controls first and the controller last,
 * because the controller reports back through Say and ShowBackgroundId. The chosen node type is
 * kept here, in typePathNow, and the controller reads it while painting. Update handles the back
 * key and shows the Back button only while a popup is open.
 */
#include "tools/editor/screens/grid/tool_create_findpath_panel.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "framework/core/scene_loader.h"
#include "tools/editor/screens/grid/tool_create_findpath.h"
#include "tools/editor/screens/map_pieces.h"

namespace harrow {
namespace {

// Node types count from 1, so a name is found at type minus one: 1 is "Ground" and 4 is "Water".
const char* const kTypeNames[] = {"Ground", "Wall", "Fire", "Water"};
Ref<ToolCreateFindpathPanel> mInstance;

}  // namespace

// The image and label must be assigned beforehand, as they are what gets coloured and named here.
void TypeNodeUI::SetInfo(int type) {
    mTypePick = type;
    ToolCreateFindpathPanel::SetInfoTypePath(type, mImgBtn.TryGet(), mTxt.TryGet());
}

ToolCreateFindpathPanel* ToolCreateFindpathPanel::instance() {
    return mInstance.TryGet();
}

void ToolCreateFindpathPanel::OnCreate() {
    if (!mInstance) mInstance = this;
}

void ToolCreateFindpathPanel::Start() {
    SceneObject* canvas = Owner().GetScene().Find("Canvas");
    // Without a canvas neither the controls nor the controller is made.
    if (!canvas) return Log::Error("PathGridEditor: the scene has no Canvas object");
    canvas_ = dynamic_cast<Rectangle*>(&canvas->GetTransform());
    BuildBar();
    Owner().AddComponent<ToolCreateFindpath>();
}

// The order matters: the tools need their group, the type picker must come before the background
// chooser so that the chooser lies on top, and SelectTypePath needs the button image and label
// that BuildTools stores.
void ToolCreateFindpathPanel::BuildBar() {
    Rectangle& bar = ui_.Well(*canvas_, {0, 0, 1920, 56});
    title_ = &ui_.Label(bar, "", {10, 6, 200, 44});
    mBtnShowTool = &ui_.MakeButton(bar, "show", {220, 4, 110, 48}, [this] { BtnShowTool_Pressed(); });
    mTxtBtnShowTool = EditorUi::LabelOf(*mBtnShowTool);
    mParentTool = &ui_.Group(bar, "Tools", {336, 0, 1500, 56});
    BuildTools();
    // Starts hidden, in step with the "show" caption given to the toggle button above.
    Show(*mParentTool, false);
    SetupListTypePath();
    popupChoiseBG.Build(*canvas_, {8, 64, 580, 320});
    Rectangle& foot = ui_.StatusLine(*canvas_);
    status_ = &ui_.Label(foot, "", {10, 0, 1900, 40});
    // Type 2 is "Wall", the caption its tool button was built with; this also gives the button the
    // matching colour and sets the type used for painting.
    SelectTypePath(2);
    mBtnGlobalBack = &ui_.MakeButton(
        bar, "Back", {1920 - 134, 4, 128, 48}, [this] { BtnGlobalBack_Pressed(); }, "Ui/ButtonRed");
    mBtnGlobalBack->Owner().SetActive(false);
}

void ToolCreateFindpathPanel::BuildTools() {
    mBtnRenderFindPath = &AddTool("Build", 128.0f, [this] { BtnRenderPath_Pressed(); });
    mBtnRenderSave = &AddTool("Save", 128.0f, [this] { BtnSavePath_Pressed(); });
    mBtnRenderLoad = &AddTool("Load", 128.0f, [this] { BtnLoadPath_Pressed(); });
    mBtnRenderClear = &AddTool("Clear", 128.0f, [this] { BtnClearPath_Pressed(); });
    mBtnSelectBg = &AddTool("Background", 160.0f, [this] { BtnSelectBg_OnClick(); });
    mBtnShowBlockClear = &AddTool("hide block find", 200.0f, [this] { BtnShowBlockFind_Pressed(); });
    mTxtBtnShowBlock = EditorUi::LabelOf(*mBtnShowBlockClear);
    isShowBlock = true;
    mBtnSelectTypePath = &AddTool("Wall", 150.0f, [this] { BtnSelectTypePath_Pressed(); });
    mImageSelectTypePath = mBtnSelectTypePath->Owner().GetComponent<Image>();
    mTxtSelectTypePath = EditorUi::LabelOf(*mBtnSelectTypePath);
}

// Places tools from left to right with toolX_ as a running cursor: a tool 128 wide moves the next
// one on by 134. Nothing here resets the cursor, so a second round of tools would continue after
// the first.
Button& ToolCreateFindpathPanel::AddTool(const std::string& label, float width, std::function<void()> onClick) {
    Button& button = ui_.MakeButton(*mParentTool, label, {toolX_, 4, width, 48}, std::move(onClick));
    toolX_ += width + 6.0f;
    return button;
}

void ToolCreateFindpathPanel::Say(const std::string& message) {
    // Messages that come before the status label exists are dropped.
    if (status_) status_->SetText(message);
}

void ToolCreateFindpathPanel::ShowBackgroundId(int id) {
    if (title_) title_->SetText("Bg " + IntText(id));
}

void ToolCreateFindpathPanel::Update() {
    // Held Escape closes one popup a frame, as the other editors do.
    if (Input::IsBackPressed()) BtnGlobalBack_Pressed();
    const bool popupShown = popupChoiseBG.IsShown() || (mPickCelldView && Shown(*mPickCelldView));
    // The button's state is touched only when it differs from what the popups call for, not on
    // every frame.
    if (mBtnGlobalBack && mBtnGlobalBack->Owner().ActiveSelf() != popupShown) {
        mBtnGlobalBack->Owner().SetActive(popupShown);
    }
}

// Closes at most one popup per call, the chooser before the picker, and does nothing if neither is
// shown.
void ToolCreateFindpathPanel::BtnGlobalBack_Pressed() {
    // The background chooser is built last, so it lies over the picker.
    if (popupChoiseBG.IsShown()) return popupChoiseBG.Hide();
    hideScrollViewTypePath();
}

void ToolCreateFindpathPanel::LoadGamePlayScreen(bool /*unused*/) {
    // Runs before the scene is checked, so the time scale returns to 1 even when the battle scene
    // is unknown and the editor stays open.
    Time::SetTimeScale(1.0f);
    if (!Scenes::IsKnown("GamePlay")) return Say("The battle scene \"GamePlay\" is not in this build");
    SceneLoader::LoadScene("GamePlay", false, true);
}

// Reads the group's real state instead of keeping a flag, and the caption names what the next
// press will do.
void ToolCreateFindpathPanel::BtnShowTool_Pressed() {
    const bool shown = !Shown(*mParentTool);
    Show(*mParentTool, shown);
    if (mTxtBtnShowTool) mTxtBtnShowTool->SetText(shown ? "hide" : "show");
}

void ToolCreateFindpathPanel::BtnShowBlockFind_Pressed() {
    ToolCreateFindpath* tool = ToolCreateFindpath::instance();
    if (isShowBlock) {
        if (tool) tool->hideBlockFind();
    } else if (tool) {
        tool->showBlockFind();
    }
    // The flag flips even when there is no controller. The caption follows it, and so does the
    // Build button, which is offered only while the markers are meant to be visible.
    isShowBlock = !isShowBlock;
    if (mTxtBtnShowBlock) mTxtBtnShowBlock->SetText(isShowBlock ? "hide block find" : "show block find");
    mBtnRenderFindPath->Owner().SetActive(isShowBlock);
}

void ToolCreateFindpathPanel::BtnRenderPath_Pressed() {
    if (ToolCreateFindpath* tool = ToolCreateFindpath::instance()) tool->loadInfoSizeFindPath();
}

void ToolCreateFindpathPanel::BtnSavePath_Pressed() {
    if (ToolCreateFindpath* tool = ToolCreateFindpath::instance()) tool->SavePath();
}

void ToolCreateFindpathPanel::BtnLoadPath_Pressed() {
    // Reads the current background's file again, so a successful load replaces painting that
    // wasn't saved.
    if (ToolCreateFindpath* tool = ToolCreateFindpath::instance()) tool->LoadPath(tool->idBgNow);
}

void ToolCreateFindpathPanel::BtnClearPath_Pressed() {
    if (ToolCreateFindpath* tool = ToolCreateFindpath::instance()) tool->ClearPath();
}

void ToolCreateFindpathPanel::BtnSelectBg_OnClick() {
    // The controller's callback goes into the chooser; a pick then runs ActiveChangeBG, which
    // loads the background and hides the chooser again.
    if (ToolCreateFindpath* tool = ToolCreateFindpath::instance()) popupChoiseBG.SetInfo(tool->ActiveChangeBg);
}

// Opens the same chooser for another caller, whose function takes the place of the controller's
// callback.
void ToolCreateFindpathPanel::ShowListAllBG(std::function<void(int)> pick) {
    popupChoiseBG.SetInfo(std::move(pick));
}

void ToolCreateFindpathPanel::BtnSelectTypePath_Pressed() {
    // A second press closes the picker again, as a designer expects of a drop-down.
    Show(*mPickCelldView, !Shown(*mPickCelldView));
}

void ToolCreateFindpathPanel::hideScrollViewTypePath() {
    if (Shown(*mPickCelldView)) Show(*mPickCelldView, false);
}

void ToolCreateFindpathPanel::SetupListTypePath() {
    mPickCelldView = &ui_.Popup(*canvas_, "Picker", {8, 64, 580, 130}, "Node type");
    mPickCellContainer = &ui_.Group(*mPickCelldView, "Cells", {20, 60, 540, 48});
    for (int type = 1; type <= 4; ++type) CreateScrollPickCell(type);
}

// The button's handler captures the type and the panel, never the local cell, because the cell is
// moved into the list at the end.
void ToolCreateFindpathPanel::CreateScrollPickCell(int type) {
    TypeNodeUI cell;
    // Cells are 136 apart, so type 4 starts at 408 and ends at 538, within the container's 540.
    const Box box{static_cast<float>(type - 1) * 136, 0, 130, 48};
    cell.mBtnPick = &ui_.MakeButton(*mPickCellContainer, kTypeNames[type - 1], box, [this, type] { OnPickCell(type); });
    cell.mImgBtn = cell.mBtnPick->Owner().GetComponent<Image>();
    cell.mTxt = EditorUi::LabelOf(*cell.mBtnPick);
    cell.SetInfo(type);
    listTypeNodeUI.push_back(std::move(cell));
}

void ToolCreateFindpathPanel::OnPickCell(int type) {
    SelectTypePath(type);
    hideScrollViewTypePath();
}

// A type outside 1 to 4 is logged and the earlier choice stays, so this method never hands Paint a
// type that has no name.
void ToolCreateFindpathPanel::SelectTypePath(int type) {
    if (type < 1 || type > 4) return Log::Message("Chua co thong tin");
    SetInfoTypePath(type, mImageSelectTypePath.TryGet(), mTxtSelectTypePath.TryGet());
    typePathNow = type;
}

// Shared by the picker's cells and the tool button, so a type looks the same in both. A null image
// or label is skipped, and the range check protects the name lookup.
void ToolCreateFindpathPanel::SetInfoTypePath(int type, Image* image, Text* label) {
    if (type < 1 || type > 4) return Log::Message("Chua co thong tin");
    if (image) image->color = NodeColor(type);
    if (label) label->SetText(kTypeNames[type - 1]);
}

}  // namespace harrow
