// The world editor scene's panel: the title and bar (worlds, content, save, save and try, back), the popups of
// world_popups.h over the selected world, the world files on the desktop, and handing a world to the battle for
// a trial. Placed on an object of the WorldEditor scene; it owns everything it builds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/config/info/info_stage.h"
#include "game/config/info/info_world_stage.h"
#include "tools/editor/screens/editor_ui.h"
#include "tools/editor/screens/popup_stack.h"
#include "tools/editor/screens/world/world_popups.h"

namespace harrow {

class Button;
class Rectangle;
class Text;

class CreateWorldMapToolPanel : public Component {
    // First, as the popups below build with it.
    EditorUi ui_{*this};

public:
    void Say(const std::string& message);
    void Open(Rectangle& popup);
    void Close(Rectangle& popup);

    bool BtnSave_OnClick();
    void BtnSaveAndTry_OnClick();
    void LoadGamePlayScreen();

    bool SaveWorld(int id, const InfoWorldStage& info);
    std::shared_ptr<InfoWorldStage> LoadWorld(int id);
    void DeleteFile(int pIndex);
    // The stage file of that id, or null without one (logged as the world editor reads it).
    static std::shared_ptr<InfoStage> LoadStage(int idStage);

    // A new world with that id and empty lists, written at once; refused with a message.
    bool OkCreateWorld(int id);
    void EditWorldOnClick(int id);
    void DeleteWorldOnClick(int id);

    void RefreshPopupGroupAll();
    void CheckRefreshBonusEnemy();
    void RefreshInfoWorldPopup();
    void ShowPopupAllGroup();
    // Opens the content popup on the selected world.
    void ShowContent();

    Ref<Text> txtNameStage;
    PopupCreateWorldUI popupCreateWorldUI;
    PopupInfoWorldTool popupInfoWorldTool;
    PopupAllGroupStageTool popupAllGroupStage;
    Ref<Button> btnSave, btnSaveAndTry;
    std::shared_ptr<InfoWorldStage> infoWorldStageNow;

protected:
    void Start() override;
    void Update() override;

private:
    void Back();

    PopupStack popups_;
    Ref<Rectangle> canvas_;
    Ref<Text> status_;
};

}  // namespace harrow
