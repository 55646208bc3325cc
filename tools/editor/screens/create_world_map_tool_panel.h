// The world editor scene's one component: the list of world files, the content of the selected world (groups,
// pools and the enemy bonus of each stage of the run), the group editor, and saving and trying the world.
// Placed on an object of the WorldEditor scene; it owns everything it builds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/config/info_world_stage.h"
#include "tools/editor/screens/editor_ui.h"

namespace harrow {

class Button;
class Rectangle;
class Text;

class CreateWorldMapToolPanel : public Component {
protected:
    void Start() override;
    void Update() override;

private:
    void Say(const std::string& message);
    void Open(Rectangle& popup);
    void Close(Rectangle& popup);
    void Back();
    bool BtnSave_OnClick();
    void BtnSaveAndTry_OnClick();
    void LoadGamePlayScreen();

    void ShowWorldList();
    void ShowWorldActions(int id);
    void OkCreateWorld();
    void EditWorldOnClick(int id);
    void ShowContent();
    void RefreshListInfoBonus();
    void ShowPopupAllGroup();
    void AmountChanged(const std::shared_ptr<InfoPoolInWorldStage>& pool, const std::string& text);

    EditorUi ui_{*this};
    std::shared_ptr<InfoWorldStage> world_;
    std::vector<Ref<Rectangle>> openPopups_;
    Ref<Rectangle> canvas_;
    Ref<Text> title_;
    Ref<Text> status_;
    Ref<Button> back_;
    Ref<Rectangle> worldList_, worldRows_, createWorld_, worldActions_, content_, bonusRows_, groups_, groupRows_;
};

}  // namespace harrow
