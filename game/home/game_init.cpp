#include "game/home/game_init.h"

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene.h"
#include "engine/sdk/services.h"
#include "game/config/config.h"
#include "game/home/main_menu_panel.h"
#include "game/home/panels/world_map_view.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/game_config_group.h"
#include "game/meta/records/definitions.h"
#include "game/meta/services/ads_helper.h"
#include "services/payment/game_payment.h"

namespace harrow {
namespace {

constexpr int kFrameRate = 60;
constexpr const char* kBattleScene = "GamePlay";

}  // namespace

void GameInit::OnCreate() {
    if (m_Instance && m_Instance.TryGet() != this) {
        Destroy(Owner());
        return;
    }
    m_Instance = this;
}

void GameInit::OnDestroy() {
    if (m_Instance.TryGet() == this) m_Instance = nullptr;
}

void GameInit::Start() {
    if (m_SystemPanel) m_SystemPanel->SetActive(true);
}

std::vector<ProductListing> GameInit::StoreProducts() {
    std::vector<ProductListing> products;
    auto list = [&products](const ShopItemDefinition& row) {
        if (!row.sku.empty()) products.push_back({row.sku, row.name, row.CostText(), row.price});
    };
    BuiltinData& tables = BuiltinData::Instance();
    for (const ShopItemDefinition& row : tables.shopItems) list(row);
    for (const ChestDefinition& row : tables.chests) list(row);
    return products;
}

void GameInit::Init() {
    if (m_Initialized) return;
    Time::SetTargetFrameRate(kFrameRate);
    // The player's data and the ads helper live for the process: the battle reads the one and shows the other.
    if (GameData* data = GameData::Instance()) {
        KeepAcrossLoads(data->Owner());
        data->Init();
    }
    // Without it every app event is dropped: the social service is the one that keeps them.
    Services::Social()->Initialize(nullptr);
    if (AdsHelper* ads = AdsHelper::Instance()) KeepAcrossLoads(ads->Owner());
    if (PaymentHelper::Instance()) PaymentHelper::InitProducts(StoreProducts(), nullptr);
    m_Initialized = true;
}

void SceneHome::Start() {
    if (GameInit* init = GameInit::Instance()) init->Init();
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized()) {
        Log::Error("SceneHome: the player's data did not load");
        return;
    }
    // A new player goes straight into the first battle, unless there is no battle scene to go to.
    if (data->GameConfigGroup().IsFirstBattle() || !Scenes::IsKnown(kBattleScene)) {
        if (m_WorldMap) m_WorldMap->Init();
        if (m_MainMenu) m_MainMenu->Init();
        return;
    }
    if (m_MainMenu) m_MainMenu->Owner().SetActive(false);
    StartRoutine(StartFirstBattle());
}

Routine SceneHome::StartFirstBattle() {
    co_await NextFrame{};
    Config::worldIdSelect = FIRST_WORLD;
    Scenes::Load(kBattleScene);
}

}  // namespace harrow
