/*
 * Fills the data record of an attack and reads a table of extra records, which can be searched by
 * id directly or turned into a map.
 */
#include "game/config/info/info_attack_unit.h"

#include "game/config/rows/record_file.h"

namespace harrow {

InfoAttackUnitData::InfoAttackUnitData(const InfoAttackUnit& pBaseData, Vector3 pPosStart, float pRateDamBonus,
                                       Vector2 pDirectionHit, float atkToMeleeUnit, float atkToRangedUnit,
                                       float atkToFlyUnit, float atkToNomralUnit, float atkToBossUnit)
    : baseData(pBaseData),
      posStart(pPosStart),
      rateDamBonus(pRateDamBonus),
      directionHit(pDirectionHit),
      atkToMeleeUnit(atkToMeleeUnit),
      atkToRangedUnit(atkToRangedUnit),
      atkToFlyUnit(atkToFlyUnit),
      atkToNomralUnit(atkToNomralUnit),
      atkToBossUnit(atkToBossUnit) {}

AllMoreInfoVT AllMoreInfoVT::CreateFromJSON(std::string_view path) {
    std::shared_ptr<AllMoreInfoVT> table = ReadRecordResource<AllMoreInfoVT>(path);
    // A failed read gives an empty table, so later lookups fall back to defaults.
    return table ? *table : AllMoreInfoVT{};
}

// Linear search; an unknown id yields a default-constructed record, not an error.
MoreInfoVT AllMoreInfoVT::GetMoreInfo(int id) const {
    for (const MoreInfoVT& info : arrInfoVT) {
        if (info.id == id) return info;
    }
    return MoreInfoVT{};
}

std::map<int, MoreInfoVT> AllMoreInfoVT::GetDicMoreInfo() const {
    std::map<int, MoreInfoVT> byId;
    // emplace keeps the first record of a repeated id, the same one GetMoreInfo finds.
    for (const MoreInfoVT& info : arrInfoVT) byId.emplace(info.id, info);
    return byId;
}

}  // namespace harrow
