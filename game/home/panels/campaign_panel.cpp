/*
 * Shows the map in focus on the world map and starts its battle. The panel holds no map of its
 * own: it asks WorldMapView for the focused one each time, and the map's start and stop callbacks,
 * hooked up in Start, fade the board out, then refill it and fade it in. Player data drives the
 * stage reward line and the offline reward button through Refresh. A press on play goes through
 * PlayableMap, the stamina payment and LoadBattle in that order, so stamina is paid only when a
 * load follows.
 */
#include "game/home/panels/campaign_panel.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rectangle.h"
#include "framework/core/dev_setting.h"
#include "game/config/config.h"
#include "game/home/main_menu_panel.h"
#include "game/home/panels/world_map_view.h"
#include "game/home/popups/rewards_popup.h"
#include "game/meta/currencies_group.h"
#include "game/meta/definitions.h"
#include "game/meta/game_data.h"
#include "game/meta/maps_group.h"

namespace harrow {
namespace {

constexpr float kFadeSeconds = 0.5f;
const Vector2 kWarningSize{200, 100};

bool HasOfflineRewards(GameData& data) {
    std::shared_ptr<RewardList> offline = data.CalcOfflineRewards();
    return offline && !offline->empty();
}

}  // namespace

void CampaignPanel::Start() {
    struct Wire {
        Ref<Button>& button;
        void (CampaignPanel::*handler)();
    };
    for (const Wire& w :
         {Wire{m_BtnNext, &CampaignPanel::BtnNext_Pressed}, Wire{m_BtnPrev, &CampaignPanel::BtnPrev_Pressed},
          Wire{m_BtnPlay, &CampaignPanel::BtnPlay_Pressed},
          Wire{m_BtnStageRewards, &CampaignPanel::BtnStageRewards_Pressed},
          Wire{m_BtnOfflineRewards, &CampaignPanel::BtnOfflineRewards_Pressed},
          Wire{m_BtnSettings, &CampaignPanel::BtnSettings_Pressed},
          Wire{m_BtnDebugPanel, &CampaignPanel::BtnDebugPanel_Pressed}}) {
        if (w.button) w.button->clicked.Add(this, w.handler);
    }
    // The developer's panel is for builds whose developer settings allow cheats.
    if (m_BtnDebugPanel) m_BtnDebugPanel->Owner().SetActive(DevSetting::Instance().enableCheat());
    // The map is a separate component and may outlive this panel, so each callback holds a Ref and
    // does nothing once the panel is gone.
    if (WorldMapView* map = WorldMapView::Instance()) {
        Ref<CampaignPanel> self(this);
        map->OnMovingMap([self] {
            if (CampaignPanel* p = self.TryGet()) p->OnMovingMap();
        });
        map->OnStartMovingMap([self] {
            if (CampaignPanel* p = self.TryGet()) p->OnStartMovingMap();
        });
        map->OnStopMovingMap([self] {
            if (CampaignPanel* p = self.TryGet()) p->OnStopMovingMap();
        });
        if (m_RawImageMap) m_RawImageMap->SetTexture(map->Picture());
    }
}

void CampaignPanel::Init() {
    StartRoutine(FirstRefresh());
}

Routine CampaignPanel::FirstRefresh() {
    co_await NextFrame{};
    RefreshMapInfo();
    Refresh();
    GameData* data = GameData::Instance();
    WorldMapView* map = WorldMapView::Instance();
    if (!data || !map) co_return;
    if (std::shared_ptr<MapData> highest = data->MapsGroup().GetMapHightMap()) map->MoveToHightMapUnlocked(*highest);
}

void CampaignPanel::Refresh() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized()) return;
    std::shared_ptr<MapData> map;
    // Fills map with the map that the reward belongs to; the text below needs both, as the stages
    // left are counted on that map.
    const StageRewardDefinition* next = data->MapsGroup().GetNextStageReward(map);
    if (m_TxtStageRewards) {
        if (next && map) {
            // With the reward at stage 10 and the highest stage at 7 the text is "3 more stages";
            // at 9 it is "1 more stage".
            int n = next->stage - map->HighestStage();
            m_TxtStageRewards->SetText(Format(n > 1 ? "{0} more stages" : "{0} more stage", n));
        } else {
            // Every reward of the open maps is behind the player.
            m_TxtStageRewards->SetText("All claimed");
        }
    }
    if (m_RewardBuzz) m_RewardBuzz->SetActive(data->MapsGroup().HasClaimableStageReward());
    if (m_BtnOfflineRewards) {
        MainMenuPanel* menu = MainMenuPanel::Instance();
        OfflineRewardPopup* popup = menu ? menu->GetOfflineRewardPopup() : nullptr;
        bool bonus = popup && popup->BonusRewards();
        // A waiting bonus alone is enough, and the offline list is then not worked out at all.
        m_BtnOfflineRewards->Owner().SetActive(bonus || HasOfflineRewards(*data));
    }
}

void CampaignPanel::RefreshMapInfo() {
    WorldMapView* world = WorldMapView::Instance();
    MapView* view = world ? world->GetFocusedMap() : nullptr;
    std::shared_ptr<MapData> map = view ? view->Data() : nullptr;
    if (map) {
        const MapDefinition& def = map->GetDefinition();
        if (m_TxtMapName) m_TxtMapName->SetText(Format("{0}. {1}", def.id, def.name));
        if (m_TxtMapDescription) m_TxtMapDescription->SetText(def.description);
        if (m_TxtHighestStage) {
            // Map 3 reads "Reach: 12/50" when unlocked with stage 12 of 50 reached, and "Clear Map
            // 2 To Unlock" while locked.
            m_TxtHighestStage->SetText(map->Unlocked() ? Format("Reach: {0}/{1}", map->HighestStage(), def.totalStages)
                                                       : Format("Clear Map {0} To Unlock", def.id - 1));
        }
        // Stage 12 of 50 gives 0.24; without the casts the integer division would give 0. A locked
        // map or one with no stages shows an empty bar, and the test also keeps the divisor above
        // zero.
        if (m_StageBar)
            m_StageBar->SetValueWithoutNotify(def.totalStages > 0 && map->Unlocked()
                                                  ? static_cast<float>(map->HighestStage()) /
                                                        static_cast<float>(def.totalStages)
                                                  : 0.0f);
        if (m_BtnPlay) m_BtnPlay->Owner().SetActive(map->Unlocked());
    } else {
        for (Text* text : {m_TxtMapName.TryGet(), m_TxtMapDescription.TryGet(), m_TxtHighestStage.TryGet()})
            if (text) text->SetText("");
        if (m_BtnPlay) m_BtnPlay->Owner().SetActive(false);
    }
    RefreshArrows();
}

void CampaignPanel::RefreshArrows() {
    WorldMapView* world = WorldMapView::Instance();
    if (m_BtnNext) m_BtnNext->Owner().SetActive(world && world->CanMoveToNextMap());
    if (m_BtnPrev) m_BtnPrev->Owner().SetActive(world && world->CanMoveToPrevMap());
}

void CampaignPanel::HideOfflineRewards() {
    if (m_BtnOfflineRewards) m_BtnOfflineRewards->Owner().SetActive(false);
}

void CampaignPanel::OnStartMovingMap() {
    FadeBoard(0.0f);
    RefreshArrows();
}

void CampaignPanel::OnStopMovingMap() {
    FadeBoard(1.0f);
    // The text waits for the stop, when the focus has settled; at the start of a move only the
    // arrows are refreshed.
    RefreshMapInfo();
}

void CampaignPanel::FadeBoard(float to) {
    if (!m_MapInfoBoard) return;
    // Two fades at once would fight over the alpha, so the old one is stopped. The new one starts
    // from the alpha reached: stopped at 0.4, the board goes on from 0.4 to 1 without a jump.
    if (mFadeId) StopRoutine(mFadeId);
    mFadeId = StartRoutine(Fade(m_MapInfoBoard->alpha, to, kFadeSeconds));
}

Routine CampaignPanel::Fade(float from, float to, float seconds) {
    for (float t = 0.0f; t < seconds; t += Time::DeltaTime()) {
        // The change is linear: fading from 1 to 0 over 0.5 seconds, the alpha is 0.75 at t =
        // 0.125. t stays below seconds here, so the exact end value is set after the loop.
        if (m_MapInfoBoard) m_MapInfoBoard->SetAlpha(from + (to - from) * (t / seconds));
        co_await NextFrame{};
    }
    if (m_MapInfoBoard) m_MapInfoBoard->SetAlpha(to);
    mFadeId = 0;
}

void CampaignPanel::BtnPlay_Pressed() {
    GameData* data = GameData::Instance();
    MainMenuPanel* menu = MainMenuPanel::Instance();
    // mLoad is set once a load has begun, so a second press neither pays again nor starts a second
    // load.
    if (!data || !menu || mLoad) return;
    std::shared_ptr<MapData> map = PlayableMap();
    if (!map) return;
    if (!Scenes::IsKnown(BATTLE_SCENE)) {
        // Nothing is paid for a battle that cannot start.
        Log::Error(Format("the battle scene \"{0}\" is missing", BATTLE_SCENE));
        return;
    }
    if (!data->CurrenciesGroup().PayStamina(BATTLE_COST_STAMINA)) {
        Rectangle* at = m_BtnPlay ? &dynamic_cast<Rectangle&>(m_BtnPlay->GetTransform()) : nullptr;
        menu->ShowWarningBubble(at, "Not Enough Stamina", kWarningSize, false);
        return;
    }
    int id = map->GetDefinition().id;
    // The choice is stored in the player's data and in Config before the load starts, so the
    // battle scene can find it in either place.
    data->MapsGroup().SetCurrentMapId(id);
    Config::worldIdSelect = id;
    LoadBattle(*menu);
}

// A glide may have moved the focus already; only a settled, unlocked map is played.
std::shared_ptr<MapData> CampaignPanel::PlayableMap() const {
    WorldMapView* world = WorldMapView::Instance();
    MapView* view = world && !world->Moving() ? world->GetFocusedMap() : nullptr;
    std::shared_ptr<MapData> map = view ? view->Data() : nullptr;
    return map && map->Unlocked() ? map : nullptr;
}

void CampaignPanel::LoadBattle(MainMenuPanel& menu) {
    mLoading = menu.ShowLoadingPanel();
    // Copied into the callbacks in place of this, since progress can still be reported while the
    // scene that owns this panel is being replaced.
    Ref<LoadingPopup> loading = mLoading;
    mLoad = SceneLoader::LoadScene(
        BATTLE_SCENE, false, true,
        [loading](float p) {
            if (LoadingPopup* l = loading.TryGet()) l->UpdatePercent(p);
        },
        [loading] {
            if (LoadingPopup* l = loading.TryGet()) l->UpdatePercent(1.0f);
        },
        MIN_LOAD_SECONDS);
}

void CampaignPanel::BtnPrev_Pressed() {
    if (WorldMapView* world = WorldMapView::Instance()) world->MoveToPrevMap();
}

void CampaignPanel::BtnNext_Pressed() {
    if (WorldMapView* world = WorldMapView::Instance()) world->MoveToNextMap();
}

void CampaignPanel::BtnStageRewards_Pressed() {
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ShowStageRewardsPanel();
    // The badge goes off as soon as the button is pressed, claimed or not; the next Refresh lights
    // it again if a reward is still waiting.
    if (m_RewardBuzz) m_RewardBuzz->SetActive(false);
}

void CampaignPanel::BtnSettings_Pressed() {
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ShowSettingsPanel();
}

void CampaignPanel::BtnDebugPanel_Pressed() {
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ShowDebugPanel();
}

void CampaignPanel::BtnOfflineRewards_Pressed() {
    GameData* data = GameData::Instance();
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!data || !menu) return;
    // Worked out afresh on the press, since the button may have been shown some time ago. Offline
    // rewards come before a lone bonus, and with neither left the press does nothing.
    std::shared_ptr<RewardList> offline = data->CalcOfflineRewards();
    OfflineRewardPopup* popup = menu->GetOfflineRewardPopup();
    if (offline && !offline->empty()) {
        menu->ShowOfflineRewards(*offline);
    } else if (popup && popup->BonusRewards()) {
        menu->ShowOfflineRewardsOnlyBonus();
    }
}

}  // namespace harrow
