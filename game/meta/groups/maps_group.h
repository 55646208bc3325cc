// The campaign progress (saved group 2): for every map of "Data/Maps" whether it is unlocked, the highest stage
// reached and the stage rewards claimed, and the map chosen for the next battle. A map is completed when its
// highest stage reaches its number of stages; completing it unlocks the next one. Owned by GameData.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/list_data.h"
#include "framework/data/nodes/value_data.h"
#include "game/meta/records/reward_info.h"

namespace harrow {

class Sprite;
struct MapDefinition;
struct StageRewardDefinition;

class MapData : public DataGroup {
public:
    explicit MapData(const MapDefinition& row);

    bool Unlocked() const { return m_Unlocked->Value(); }
    int HighestStage() const { return m_HighestStage->Value(); }
    int TotalStages() const { return m_TotalStages; }
    int TotalGold() const { return m_TotalGold; }
    float TotalPats() const { return m_TotalPats; }
    float TotalEquipment() const { return m_TotalEquipment; }
    int expPlay() const { return m_expPlay; }
    bool Buzzed() const { return m_Buzzed->Value(); }
    void Buzzed(bool value) { m_Buzzed->Value(value); }
    bool Completed() const { return HighestStage() >= TotalStages(); }
    const MapDefinition& GetDefinition() const;
    Ref<Sprite> GetIcon() const;

    // False when nothing would change. Map 1 never locks.
    bool Unlock(bool value);
    // Never lowers; while completed, every call unlocks the next map and raises MapCompletedEvent.
    void SetHighestStage(int stage);
    bool IsClaimed(int stage) const { return m_ClaimedStageRewards->Contain(stage); }
    bool CanClaimStageReward(int stage) const { return HighestStage() >= stage && !IsClaimed(stage); }
    // None when the stage cannot be claimed.
    std::optional<RewardList> ClaimStageRewards(int stage);
    std::optional<RewardList> ClaimStageRewards(const StageRewardDefinition& row);
    const StageRewardDefinition* GetNextStageReward() const;
    // A reward below the highest stage not yet claimed; one at exactly the highest stage does not count.
    bool HasClaimableStageReward() const;

private:
    std::shared_ptr<BoolData> m_Unlocked;
    std::shared_ptr<BoolData> m_Buzzed;
    std::shared_ptr<IntegerData> m_HighestStage;
    std::shared_ptr<ListData<int>> m_ClaimedStageRewards;
    int m_TotalStages = 0;
    int m_TotalGold = 0;
    float m_TotalPats = 0.0f;
    float m_TotalEquipment = 0.0f;
    int m_expPlay = 0;
};

class MapsGroup : public DataGroup {
public:
    MapsGroup();

    int CurMapId() const { return m_CurMapId->Value(); }
    void SetCurrentMapId(int id) { m_CurMapId->Value(id); }
    void Init();
    std::shared_ptr<MapData> GetMap(int id) const { return m_MapsGroup->GetData<MapData>(id); }
    std::vector<std::shared_ptr<MapData>> GetMaps() const;
    void UnlockAllMaps();
    void LockAllMaps();
    // The first map not completed and its next reward; none and no map when all are completed.
    const StageRewardDefinition* GetNextStageReward(std::shared_ptr<MapData>& map) const;
    bool HasClaimableStageReward() const;
    std::shared_ptr<MapData> GetMapHightMap() const;

private:
    std::shared_ptr<DataGroup> m_MapsGroup;
    std::shared_ptr<IntegerData> m_CurMapId;
};

}  // namespace harrow
