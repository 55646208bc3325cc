// The talents (saved group 3): one level per talent group of "Data/Talents". Level k of a group is its k-th row
// in file order, with its coin cost, required player level and required completed map, and the total mod the
// group gives at that level. Owned by GameData.
#pragma once

#include <memory>
#include <vector>

#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/list_data.h"
#include "game/meta/records/stats.h"

namespace harrow {

struct TalentDefinition;

class TalentsGroup : public DataGroup {
public:
    TalentsGroup();

    // 0 for a group the stored list does not reach.
    int GetLevel(int group) const;
    bool IsTalentUnlocked(int group) const { return GetLevel(group) > 0; }
    int GetMaxLevel(int group) const;
    // The current row: the first row while the group is at level 0; none for a group without rows.
    const TalentDefinition* GetTalent(int group) const;
    std::vector<const TalentDefinition*> GetTalents() const;
    int GetCostNextLevel(int group) const;
    bool CheckConditions(int group) const;
    bool CanUnlockOrUpgrade(int group, int& requiredLevel, int& requiredChapter, int& cost) const;
    bool CanPayForUpgrade(int group) const;
    // The row paid for; none at the maximum or without enough coin. Conditions are the caller's.
    const TalentDefinition* Upgrade(int group);
    std::vector<Mod> GetMods() const;
    bool CheckUpgradeableTalents() const;

    void PostLoad() override;

private:
    const TalentDefinition* NextRow(int group) const;
    std::vector<int> Groups() const;

    std::shared_ptr<ListData<int>> m_GroupLevels;
};

}  // namespace harrow
