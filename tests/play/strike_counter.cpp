/*
 * Infers strikes from the attack wait of each unit instead of being told of them. Sample advances
 * a clock and compares every active unit's wait with the one it saw last; a rise goes to Strike,
 * which adds it to the totals of that unit id and side. Report and SlowerOnIce read those totals
 * alone, so they know nothing that Sample has not been called for. Two restarts between two
 * samples would count as one strike.
 */
#include "tests/play/strike_counter.h"

#include "engine/core/text/text.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "game/battle/main_game_play.h"
#include "game/units/base_unit.h"

namespace harrow {

void StrikeCounter::Sample(float seconds) {
    now_ += seconds;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle) return;
    for (const auto& [key, ref] : battle->dicCountUnit) {
        BaseUnit* unit = ref.TryGet();
        if (!unit || !unit->Owner().ActiveInHierarchy()) continue;
        UnitStrikes& seen = units_[key];
        // Keys are handed out again after a death: a new unit under the key starts a new count.
        if (seen.unit != unit || seen.idUnit != unit->idUnit) {
            // The first sight of a unit just records its wait as the baseline, so a wait it
            // already has on appearing is not taken for a strike.
            seen = UnitStrikes{unit, unit->idUnit, unit->baseUnitData.indexTag, unit->infoUnit.timeWaitAttack};
            continue;
        }
        const float wait = unit->infoUnit.timeWaitAttack;
        // The wait only counts down between strikes; a strike sets it afresh.
        if (wait > seen.lastWait + 1e-4f) Strike(seen, unit->infoAreaJoinData.isTriggerSurfaceIce);
        seen.lastWait = wait;
    }
}

void StrikeCounter::Strike(UnitStrikes& unit, bool onIce) {
    Footing& f = totals_[{unit.idUnit, unit.tag}].footing[onIce ? 1 : 0];
    f.strikes++;
    // A gap needs an earlier strike, which a negative lastStrike denies, on the same footing.
    // Strikes at 1.0 and 2.5 s off ice, then 4.0 and 6.0 s on ice, give one gap of 1.5 off and one
    // of 2.0 on; the 1.5 s across the change counts for neither.
    if (unit.lastStrike >= 0.0f && unit.lastOnIce == onIce) {
        f.gaps++;
        f.gapSeconds += now_ - unit.lastStrike;
    }
    unit.lastStrike = now_;
    unit.lastOnIce = onIce;
}

std::vector<std::string> StrikeCounter::Report() const {
    std::vector<std::string> lines;
    for (const auto& [who, totals] : totals_) {
        std::string line = "strikes unit " + std::to_string(who.first) + " side " + std::to_string(who.second);
        const char* names[] = {"off ice", "on ice"};
        for (int i = 0; i < 2; ++i) {
            const Footing& f = totals.footing[i];
            line += std::string(", ") + names[i] + " " + std::to_string(f.strikes);
            if (f.gaps > 0) {
                float mean = Mathf::Round(f.gapSeconds / static_cast<float>(f.gaps) * 100.0f) / 100.0f;
                line += " (" + FloatText(mean) + " s apart)";
            }
        }
        lines.push_back(line);
    }
    return lines;
}

bool StrikeCounter::SlowerOnIce(int idUnit, std::string& why) const {
    Footing sum[2];
    for (const auto& [who, totals] : totals_) {
        if (who.first != idUnit) continue;
        for (int i = 0; i < 2; ++i) {
            // Adding up gaps and seconds, not each side's mean, lets a side weigh by how many gaps
            // it has.
            sum[i].gaps += totals.footing[i].gaps;
            sum[i].gapSeconds += totals.footing[i].gapSeconds;
        }
    }
    // This also keeps the divisions below from dividing by zero.
    if (sum[0].gaps == 0 || sum[1].gaps == 0) {
        why = "unit " + std::to_string(idUnit) + " did not strike twice in a row both on and off ice";
        return false;
    }
    const float off = sum[0].gapSeconds / static_cast<float>(sum[0].gaps);
    const float on = sum[1].gapSeconds / static_cast<float>(sum[1].gaps);
    if (on > off) return true;
    why = "unit " + std::to_string(idUnit) + " struck every " + FloatText(on) + " s on ice and every " +
          FloatText(off) + " s off it";
    return false;
}

void StrikeCounter::Clear() {
    totals_.clear();
    // The units keep their last wait, so a strike in the very next sample is still seen. Resetting
    // lastStrike stops a gap from reaching back before the clear.
    for (auto& [key, unit] : units_) unit.lastStrike = -1.0f;
}

}  // namespace harrow
