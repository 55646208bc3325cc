/*
 * Records which attack or skill a unit is using by writing its index, and for a skill its x and y
 * range window, into the unit's data. Both setters share one helper that formats the ids for their
 * error line.
 */
#include "game/units/records/base_unit_data.h"

#include <string>

#include "engine/core/log.h"

namespace harrow {

namespace {

std::string IdsOf(const BaseUnitData& data) {
    return std::to_string(data.idUnit) + "  " + std::to_string(data.keyDicMain) + "   " +
           std::to_string(data.keyDicMainTarget);
}

}  // namespace

void BaseUnitData::SetIdAttackNow(int idAttack) {
    if (idAttack == -1) Log::Error("ERROR idAttack id fall : " + IdsOf(*this));
    indexAttackUse = idAttack;
}

void BaseUnitData::SetIdSkillNow(int idSkill, float pMinRangeSkillX, float pMaxRangeSkillX, float pMinRangeSkillY,
                                 float pMaxRangeSkillY) {
    if (idSkill == -1) Log::Error("ERROR skill id fall : " + IdsOf(*this));
    indexSkillUse = idSkill;
    // The window replaces the previous skill's even when idSkill is -1.
    minRangeSkillX = pMinRangeSkillX;
    maxRangeSkillX = pMaxRangeSkillX;
    minRangeSkillY = pMinRangeSkillY;
    maxRangeSkillY = pMaxRangeSkillY;
}

}  // namespace harrow
