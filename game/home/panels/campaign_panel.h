// The campaign tab: the world map, the focused map's name, description and progress, arrows to step between
// maps, the stage-reward, offline-earnings and settings buttons, and the play button that pays stamina and
// starts a battle on the focused map. The only way from home into a battle once the first one is played.
// Owned by its scene object under the main menu's pager.
#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/scene_loader.h"
#include "game/home/main_menu_scroll_item.h"
#include "game/home/popups/messages_popup.h"

namespace harrow {
class MainMenuPanel;
class MapData;

class CampaignPanel : public MainMenuScrollItem {
public:
    FIELDS_WITH_BASE(MainMenuScrollItem, m_MapInfoBoard, m_TxtMapName, m_TxtMapDescription, m_TxtHighestStage,
                     m_BtnNext, m_BtnPrev, m_BtnPlay, m_BtnStageRewards, m_TxtStageRewards, m_BtnSettings,
                     m_BtnDebugPanel, m_RawImageMap, m_RewardBuzz, m_BtnOfflineRewards, m_StageBar)

    static constexpr int BATTLE_COST_STAMINA = 5;
    static constexpr float MIN_LOAD_SECONDS = 1.5f;
    static constexpr const char* BATTLE_SCENE = "GamePlay";

    void Init() override;
    void Refresh() override;
    void RefreshMapInfo();
    void HideOfflineRewards();

    void BtnPlay_Pressed();
    void BtnPrev_Pressed();
    void BtnNext_Pressed();
    void BtnStageRewards_Pressed();
    void BtnSettings_Pressed();
    void BtnDebugPanel_Pressed();
    void BtnOfflineRewards_Pressed();

    Ref<CanvasGroup> m_MapInfoBoard;
    Ref<Text> m_TxtMapName;
    Ref<Text> m_TxtMapDescription;
    Ref<Text> m_TxtHighestStage;
    Ref<Button> m_BtnNext;
    Ref<Button> m_BtnPrev;
    Ref<Button> m_BtnPlay;
    Ref<Button> m_BtnStageRewards;
    Ref<Text> m_TxtStageRewards;
    Ref<Button> m_BtnSettings;
    Ref<Button> m_BtnDebugPanel;
    Ref<SceneObject> m_RewardBuzz;
    Ref<Button> m_BtnOfflineRewards;
    // Shows the world map camera's picture.
    Ref<RawImage> m_RawImageMap;
    // The progress bar under the map's texts: the highest stage over the map's stages.
    Ref<Slider> m_StageBar;

protected:
    void Start() override;

private:
    std::shared_ptr<MapData> PlayableMap() const;
    void LoadBattle(MainMenuPanel& menu);
    void OnStartMovingMap();
    void OnMovingMap() {}
    void OnStopMovingMap();
    void RefreshArrows();
    void FadeBoard(float to);
    Routine FirstRefresh();
    Routine Fade(float from, float to, float seconds);

    int mFadeId = 0;
    Ref<LoadingPopup> mLoading;
    std::shared_ptr<SceneLoad> mLoad;
};

}  // namespace harrow
