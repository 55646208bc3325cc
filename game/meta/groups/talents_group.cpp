/*
 * Stores one level per talent group and derives the rest from the built-in talent rows: the
 * current row, the next row with its price and conditions, and the mods in force. NextRow is the
 * common step behind the price, the checks and the upgrade; its null result means that the group
 * has no further level. PostLoad brings loaded levels into line with the table before they are
 * used.
 */
#include "game/meta/groups/talents_group.h"

#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/groups/maps_group.h"
#include "game/meta/groups/misc_group.h"
#include "game/meta/saved_ranges.h"

namespace harrow {

namespace {

std::vector<const TalentDefinition*> RowsOf(int group) {
    return BuiltinData::Instance().GetTalents(group);
}

GameData& Data() {
    GameData* data = GameData::Instance();
    if (!data) throw std::logic_error("The player data is not set up");
    return *data;
}

}  // namespace

TalentsGroup::TalentsGroup() : DataGroup(3) {
    // The list has one entry per group and is indexed by group - 1, so group ids have to run from
    // 1 without gaps; a higher id reads as level 0 and cannot be upgraded.
    size_t groups = BuiltinData::Instance().GetTalents().size();
    m_GroupLevels = AddData(std::make_shared<ListData<int>>(1, std::vector<int>(groups, 0)));
}

std::vector<int> TalentsGroup::Groups() const {
    std::vector<int> groups;
    for (const auto& [group, rows] : BuiltinData::Instance().GetTalents()) groups.push_back(group);
    return groups;
}

int TalentsGroup::GetLevel(int group) const {
    if (group < 1 || group > m_GroupLevels->Count()) return 0;
    return m_GroupLevels->Item(group - 1);
}

int TalentsGroup::GetMaxLevel(int group) const {
    return static_cast<int>(RowsOf(group).size());
}

const TalentDefinition* TalentsGroup::GetTalent(int group) const {
    std::vector<const TalentDefinition*> rows = RowsOf(group);
    if (rows.empty()) return nullptr;
    int level = GetLevel(group);
    // Level k sits at index k - 1. Level 0 is clamped to 1 and gives the first row; level 7 in a
    // group of 5 rows gives the fifth.
    return rows[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(rows.size())) - 1)];
}

std::vector<const TalentDefinition*> TalentsGroup::GetTalents() const {
    std::vector<const TalentDefinition*> rows;
    for (int group : Groups()) {
        if (const TalentDefinition* row = GetTalent(group)) rows.push_back(row);
    }
    return rows;
}

const TalentDefinition* TalentsGroup::NextRow(int group) const {
    std::vector<const TalentDefinition*> rows = RowsOf(group);
    int level = GetLevel(group);
    if (level < 0 || level >= static_cast<int>(rows.size())) return nullptr;
    // The next level's row has the current level as its index: at level 2 it is rows[2], the third
    // row, and at level 3 of 3 the test above has already returned null.
    return rows[static_cast<size_t>(level)];
}

int TalentsGroup::GetCostNextLevel(int group) const {
    const TalentDefinition* next = NextRow(group);
    return next ? next->cost : -1;
}

bool TalentsGroup::CheckConditions(int group) const {
    const TalentDefinition* next = NextRow(group);
    if (!next) return false;
    GameData& data = Data();
    if (next->requiredLevel > 0 && data.MiscGroup().PlayerLevel() < next->requiredLevel) return false;
    if (next->requiredChapter > 0) {
        std::shared_ptr<MapData> map = data.MapsGroup().GetMap(next->requiredChapter);
        if (!map || !map->Completed()) return false;
    }
    return true;
}

bool TalentsGroup::CanUnlockOrUpgrade(int group, int& requiredLevel, int& requiredChapter, int& cost) const {
    requiredLevel = requiredChapter = cost = 0;
    const TalentDefinition* next = NextRow(group);
    if (!next) return false;
    // Both requirements are filled in before the check, so a caller can show them when it fails;
    // cost stays 0 in that case.
    requiredLevel = next->requiredLevel;
    requiredChapter = next->requiredChapter;
    if (!CheckConditions(group)) return false;
    cost = next->cost;
    return Data().CurrenciesGroup().CanPayGold(cost);
}

bool TalentsGroup::CanPayForUpgrade(int group) const {
    const TalentDefinition* next = NextRow(group);
    return next && Data().CurrenciesGroup().CanPayGold(next->cost);
}

const TalentDefinition* TalentsGroup::Upgrade(int group) {
    const TalentDefinition* next = NextRow(group);
    // The range test comes before the payment: a group past the end of the list reads as level 0
    // and can still have a next row, so coin would be spent with no entry to raise.
    if (!next || group < 1 || group > m_GroupLevels->Count()) return nullptr;
    if (!Data().CurrenciesGroup().PayGold(next->cost)) return nullptr;
    m_GroupLevels->Item(group - 1, GetLevel(group) + 1);
    return next;
}

std::vector<Mod> TalentsGroup::GetMods() const {
    std::vector<Mod> mods;
    for (int group : Groups()) {
        const TalentDefinition* row = GetTalent(group);
        // GetTalent also returns a row at level 0, so the level is tested here to keep a locked
        // group from giving its mod.
        if (row && GetLevel(group) > 0) mods.emplace_back(row->mod, static_cast<float>(row->value));
    }
    return mods;
}

bool TalentsGroup::CheckUpgradeableTalents() const {
    for (int group : Groups()) {
        int level = 0, chapter = 0, cost = 0;
        if (CanUnlockOrUpgrade(group, level, chapter, cost)) return true;
    }
    return false;
}

// An unreadable stored list loads as none, a group added to the table later lies beyond a stored one, and a
// stored level may lie beyond its group's rows.
void TalentsGroup::PostLoad() {
    DataGroup::PostLoad();
    size_t groups = BuiltinData::Instance().GetTalents().size();
    const std::shared_ptr<std::vector<int>>& stored = m_GroupLevels->GetValues();
    // Works on a copy, so the result can be compared with the loaded list and written only if it
    // differs: {3, 1} with three groups grows to {3, 1, 0} and is stored.
    auto levels = std::make_shared<std::vector<int>>(stored ? *stored : std::vector<int>{});
    if (levels->size() < groups) levels->resize(groups, 0);
    for (size_t i = 0; i < levels->size(); i++) {
        int group = static_cast<int>(i) + 1;
        std::string what = "level of talent group " + std::to_string(group) + " in " + m_GroupLevels->Key();
        (*levels)[i] = SavedRanges::Kept((*levels)[i], 0, GetMaxLevel(group), what);
    }
    if (!stored || *stored != *levels) m_GroupLevels->Values(levels);
}

}  // namespace harrow
