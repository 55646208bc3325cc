/*
 * Ties the saved groups to one saver and computes what the player earns while away. OnCreate
 * registers the first instance, and Init must then run before the group accessors or the offline
 * rewards are used, as the group pointers are null until then. CalcOfflineRewards reads the
 * talents and the offline time and caches a non-empty result, which ResetOfflineTime drops
 * together with the time.
 */
#include "game/meta/game_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/data/savers/data_saver_container.h"
#include "game/meta/builtin_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/groups/game_config_group.h"
#include "game/meta/groups/heroes_group.h"
#include "game/meta/groups/maps_group.h"
#include "game/meta/groups/misc_group.h"
#include "game/meta/groups/offline_time_group.h"
#include "game/meta/groups/shop_items_group.h"
#include "game/meta/groups/talents_group.h"
#include "game/meta/meta_ids.h"

namespace harrow {

namespace {

// Holds a plain pointer without ownership; OnCreate sets it and OnDestroy clears it.
GameData*& Registered() {
    static GameData* mInstance = nullptr;
    return mInstance;
}

// One scrap draw for every 520 coin earned.
constexpr float kCoinPerScrapDraw = 520.0f;

}  // namespace

GameData* GameData::Instance() {
    return Registered();
}

std::string GameData::LoadFile(const std::string& path, bool) {
    return DataManager::LoadFile(path);
}

// Does nothing without an instance or before Init, so groups can call it without checking.
void GameData::SaveUnforced() {
    if (GameData* data = Instance(); data && data->mInitialized) data->Save(false);
}

void GameData::OnCreate() {
    // A second instance, for example when the home scene loads again, destroys its own object and
    // leaves the first one registered.
    if (Registered() && Registered() != this) {
        Destroy(Owner());
        return;
    }
    Registered() = this;
}

void GameData::OnDestroy() {
    // The check keeps a discarded duplicate from clearing the registration of the surviving
    // instance.
    if (Registered() == this) Registered() = nullptr;
}

void GameData::Update() {
    // Updates can arrive before Init has created the group.
    if (m_OfflineTimeGroup) m_OfflineTimeGroup->CountTime(Time::DeltaTime());
}

void GameData::Init() {
    if (mInitialized) return;
    // The definition tables are loaded before any group is built or loaded, so group code can look
    // up rows.
    BuiltinData::Instance().Init();
    mInitialized = true;
    m_DataSaver = DataSaverContainer::CreateSaver("main");
    // When no new saver is created, the one already registered under that name is used.
    if (!m_DataSaver) m_DataSaver = DataSaverContainer::GetSaver("main");
    const DataSaver& saver = *m_DataSaver;
    m_CurrenciesGroup = AddMainDataGroup(std::make_shared<class CurrenciesGroup>(), saver);
    m_MapsGroup = AddMainDataGroup(std::make_shared<class MapsGroup>(), saver);
    m_TalentsGroup = AddMainDataGroup(std::make_shared<class TalentsGroup>(), saver);
    m_ShopItemsGroup = AddMainDataGroup(std::make_shared<class ShopItemsGroup>(), saver);
    m_EquipmentsGroup = AddMainDataGroup(std::make_shared<class EquipmentsGroup>(), saver);
    m_MiscGroup = AddMainDataGroup(std::make_shared<class MiscGroup>(), saver);
    m_HeroesGroup = AddMainDataGroup(std::make_shared<class HeroesGroup>(), saver);
    m_GameConfigGroup = AddMainDataGroup(std::make_shared<class GameConfigGroup>(), saver);
    m_OfflineTimeGroup = AddMainDataGroup(std::make_shared<class OfflineTimeGroup>(), saver);
    // Runs last, after all nine groups have been added.
    DataManager::Init();
}

// The rate comes from a fresh TotalStats given only the talent mods. Time away is capped, then
// counted in steps. With 100 steps and a rate of 52 the coin is 5200, and the draws are 100 * 52 /
// 520 = 10.
std::shared_ptr<RewardList> GameData::CalcOfflineRewards() {
    if (m_OfflineRewards) return m_OfflineRewards;
    auto rewards = std::make_shared<RewardList>();
    TotalStats stats;
    stats.AddMods(m_TalentsGroup->GetMods());
    float rate = stats.coinOffline;
    float minutes =
        std::min(m_OfflineTimeGroup->GetOfflineSeconds(), static_cast<float>(Constants::OFFLINE_MAX_SECONDS)) /
        static_cast<float>(Constants::OFFLINE_STEP_SECONDS);
    // Less than one full step pays nothing, and nothing is cached, so a later call computes again.
    if (minutes < 1.0f || rate <= 0.0f) return rewards;
    int coin = static_cast<int>(std::nearbyint(minutes * rate));
    int draws = static_cast<int>(std::nearbyint(minutes * (rate / kCoinPerScrapDraw)));
    if (coin >= 1) rewards->push_back(std::make_shared<RewardInfo>(IDs::REWARD_CURRENCY, IDs::CURRENCY_GOLD, coin, 5));
    if (draws >= 1) {
        // Draw results 0 to 3 count armor scraps, weapon scraps, drone scraps and scrap metals.
        constexpr int kScrapOfDraw[] = {IDs::MATERIAL_ARMOR, IDs::MATERIAL_WEAPON, IDs::MATERIAL_DRONE,
                                        IDs::MATERIAL_ARMOR_PART};
        int counts[4] = {0, 0, 0, 0};
        // 100 is a multiple of 4, so the four scraps have equal odds.
        for (int i = 0; i < draws; i++) counts[Random::Range(0, 100) % 4]++;
        for (int k = 0; k < 4; k++) {
            if (counts[k] >= 1)
                rewards->push_back(std::make_shared<RewardInfo>(IDs::REWARD_CURRENCY, kScrapOfDraw[k], counts[k], 1));
        }
    }
    if (!rewards->empty()) m_OfflineRewards = rewards;
    return rewards;
}

// Time and cache go together: with only the time reset, the next calculation would hand out the
// old list again.
void GameData::ResetOfflineTime() {
    m_OfflineTimeGroup->ResetTime();
    m_OfflineRewards = nullptr;
}

}  // namespace harrow
