/*
 * Moves the player through the maps and pays out stage rewards. SetHighestStage drives the
 * progress: it records the stage and, on a completed map, reaches through GameData to unlock the
 * map with the next id. The same highest stage, together with the list of claimed stages, decides
 * which rewards can be taken. Claiming requests a save itself, whereas unlocking and stage
 * progress only change the data here.
 */
#include "game/meta/groups/maps_group.h"

#include "framework/core/events/event_dispatcher.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/meta_events.h"
#include "game/meta/services/general_api.h"
#include "game/meta/services/general_assets.h"

namespace harrow {

MapData::MapData(const MapDefinition& row) : DataGroup(row.id) {
    // Map 1 starts unlocked, so a new player has a map to play. The totals further down are plain
    // copies of the row, not data nodes, so they follow the table and not the save.
    m_Unlocked = AddData(std::make_shared<BoolData>(1, row.id == 1));
    m_Buzzed = AddData(std::make_shared<BoolData>(2, false));
    m_HighestStage = AddData(std::make_shared<IntegerData>(3, 0));
    m_ClaimedStageRewards = AddData(std::make_shared<ListData<int>>(4, std::vector<int>{}));
    m_TotalStages = row.totalStages;
    m_TotalGold = row.totalGold;
    m_TotalPats = static_cast<float>(row.totalParts);
    m_TotalEquipment = static_cast<float>(row.totalEquipment);
    m_expPlay = row.expPlay;
}

const MapDefinition& MapData::GetDefinition() const {
    return BuiltinData::Instance().GetMap(Id());
}

Ref<Sprite> MapData::GetIcon() const {
    return GeneralAssets::Instance().mapIcons.GetAsset(Id() - 1);
}

bool MapData::Unlock(bool value) {
    // Stops a repeated unlock from setting the buzz flag and raising the event again;
    // SetHighestStage relies on this, as it unlocks the next map on every call while this one is
    // completed.
    if (value == Unlocked()) return false;
    if (value) {
        m_Unlocked->Value(true);
        m_Buzzed->Value(true);
        EventDispatcher::Raise(MapUnlockedEvent(Id()));
    } else if (Id() != 1) {
        m_Unlocked->Value(false);
    }
    return true;
}

void MapData::SetHighestStage(int stage) {
    if (stage > HighestStage()) m_HighestStage->Value(stage);
    if (!Completed()) return;
    if (GameData* data = GameData::Instance()) {
        if (std::shared_ptr<MapData> next = data->MapsGroup().GetMap(Id() + 1)) next->Unlock(true);
    }
    EventDispatcher::Raise(MapCompletedEvent(Id()));
}

std::optional<RewardList> MapData::ClaimStageRewards(int stage) {
    if (!CanClaimStageReward(stage)) return std::nullopt;
    const StageRewardDefinition* row = BuiltinData::Instance().GetStageReward(Id(), stage);
    if (!row) return std::nullopt;
    return ClaimStageRewards(*row);
}

std::optional<RewardList> MapData::ClaimStageRewards(const StageRewardDefinition& row) {
    if (!CanClaimStageReward(row.stage)) return std::nullopt;
    RewardList rewards;
    for (size_t i = 0; i < row.rewardIds.size(); i++) {
        // The three lists are matched by index and may differ in length: with three ids and two
        // types, the third reward gets type 0.
        int type = i < row.rewardTypes.size() ? row.rewardTypes[i] : 0;
        int value = i < row.rewardValues.size() ? row.rewardValues[i] : 0;
        rewards.push_back(std::make_shared<RewardInfo>(type, row.rewardIds[i], value, 1));
    }
    // The rewards are granted first and the stage is marked next, so the save requested afterwards
    // covers both.
    RewardList claimed = GeneralAPI::ClaimRewards(rewards);
    m_ClaimedStageRewards->Add(row.stage);
    GameData::SaveUnforced();
    return claimed;
}

const StageRewardDefinition* MapData::GetNextStageReward() const {
    int h = HighestStage();
    // At highest stage 5 the lookup is given 5 while that stage is unclaimed, and 6 once it has
    // been claimed.
    return BuiltinData::Instance().GetNextStageReward(Id(), IsClaimed(h) ? h + 1 : h);
}

bool MapData::HasClaimableStageReward() const {
    for (const StageRewardDefinition* row : BuiltinData::Instance().GetStageRewards(Id())) {
        if (row->stage < HighestStage() && !IsClaimed(row->stage)) return true;
    }
    return false;
}

MapsGroup::MapsGroup() : DataGroup(2) {
    m_MapsGroup = AddData(std::make_shared<DataGroup>(0));
    m_CurMapId = AddData(std::make_shared<IntegerData>(1, 1));
    Init();
}

void MapsGroup::Init() {
    for (const MapDefinition& row : BuiltinData::Instance().maps) m_MapsGroup->AddData(std::make_shared<MapData>(row));
}

std::vector<std::shared_ptr<MapData>> MapsGroup::GetMaps() const {
    std::vector<std::shared_ptr<MapData>> maps;
    for (const auto& child : *m_MapsGroup->Children()) maps.push_back(std::static_pointer_cast<MapData>(child));
    return maps;
}

void MapsGroup::UnlockAllMaps() {
    for (const auto& map : GetMaps()) map->Unlock(true);
}

void MapsGroup::LockAllMaps() {
    for (const auto& map : GetMaps()) {
        if (map->Id() > 1) map->Unlock(false);
    }
}

const StageRewardDefinition* MapsGroup::GetNextStageReward(std::shared_ptr<MapData>& map) const {
    for (const auto& candidate : GetMaps()) {
        if (candidate->Completed()) continue;
        // Only the first uncompleted map is asked: if it has no further reward, the result is null
        // with map still set, and later maps are not tried.
        map = candidate;
        return candidate->GetNextStageReward();
    }
    map = nullptr;
    return nullptr;
}

bool MapsGroup::HasClaimableStageReward() const {
    for (const auto& map : GetMaps()) {
        if (map->HasClaimableStageReward()) return true;
    }
    return false;
}

std::shared_ptr<MapData> MapsGroup::GetMapHightMap() const {
    std::shared_ptr<MapData> highest;
    for (const auto& map : GetMaps()) {
        // Comparing ids makes the result independent of the order of the maps; it stays null when
        // none is unlocked.
        if (map->Unlocked() && (!highest || map->Id() > highest->Id())) highest = map;
    }
    return highest;
}

}  // namespace harrow
