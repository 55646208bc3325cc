// The heroes of "Data/Heroes" with their unlocked flags and the current hero (saved group 7), and the assembly
// of the current hero's stats that the battle and the screens read. Owned by GameData.
#pragma once

#include <memory>
#include <vector>

#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"
#include "game/meta/records/stats.h"

namespace harrow {

struct HeroDefinition;

class HeroData : public DataGroup {
public:
    explicit HeroData(int id);

    bool Unlocked() const { return m_Unlocked->Value(); }
    const HeroDefinition& Definition() const;

private:
    std::shared_ptr<BoolData> m_Unlocked;
};

class HeroesGroup : public DataGroup {
public:
    HeroesGroup();

    int CurHeroId() const { return m_CurHeroId->Value(); }
    std::shared_ptr<HeroData> GetCurHero() const { return m_HeroesGroup->GetData<HeroData>(CurHeroId()); }
    std::vector<std::shared_ptr<HeroData>> GetHeroes() const;
    // A new record on every call: the hero row, the talents, then the equipped items in slot order. Throws
    // std::logic_error when the current hero id names no hero.
    HeroStats GetCurHeroStats() const;
    void PostLoad() override;

private:
    std::shared_ptr<DataGroup> m_HeroesGroup;
    std::shared_ptr<IntegerData> m_CurHeroId;
};

}  // namespace harrow
