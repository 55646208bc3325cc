/*
 * Keeps mods in two forms: a map of summed values by mod id and, in TotalStats, the named fields
 * that the totals are worked out from. Adding and removing differ by a sign of +1 or -1. In
 * TotalStats, Apply first finds the mod's field and changes it, then Record updates the map and
 * raises the event. Totals are computed from the fields on demand, so nothing has to be refreshed
 * after a mod changes.
 */
#include "game/meta/records/stats.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "game/meta/builtin_data.h"
#include "game/meta/meta_ids.h"
#include "game/meta/records/definitions.h"

namespace harrow {

namespace {

const char* kNotStackable = "This mod should not be stackable, please make a little check!";

// The value at an index; a mod with too few values is a table error, named and read as 0.
float ValueAt(const Mod& mod, size_t index) {
    if (index < mod.values.size()) return mod.values[index];
    Log::Error("Mod " + std::to_string(mod.id) + " has " + std::to_string(mod.values.size()) + " values where " +
               std::to_string(index + 1) + " are needed");
    return 0.0f;
}

}  // namespace

const ModDefinition* Mod::GetDescription() const {
    return BuiltinData::Instance().GetMod(id);
}

void Stats::AddMods(const std::vector<Mod>& list, bool sendEvent, bool record) {
    // AddMod is virtual, so on a TotalStats this loop changes the fields too. Single events are
    // off; listeners get one for the whole list, after its last mod.
    for (const Mod& mod : list) AddMod(mod, false, record);
    if (sendEvent) onModsChanged.Raise(list);
}

bool Stats::AddMod(const Mod& mod, bool sendEvent, bool record) {
    Record(mod, sendEvent, record, 1.0f);
    return false;
}

void Stats::RemoveMods(const std::vector<Mod>& list, bool sendEvent, bool record) {
    for (const Mod& mod : list) RemoveMod(mod, false, record);
    if (sendEvent) onModsChanged.Raise(list);
}

bool Stats::RemoveMod(const Mod& mod, bool sendEvent, bool record) {
    Record(mod, sendEvent, record, -1.0f);
    return true;
}

// The stored array is a copy: the mod passed in and the row it came from never change.
void Stats::Record(const Mod& mod, bool sendEvent, bool record, float sign) {
    if (record) {
        auto found = mods.find(mod.id);
        if (found == mods.end()) {
            // Removing an id that was never recorded stores nothing, so no negative entry appears.
            if (sign > 0.0f) mods[mod.id] = mod.values;
        } else {
            std::vector<float>& stored = found->second;
            if (stored.size() < mod.values.size()) stored.resize(mod.values.size());
            for (size_t i = 0; i < mod.values.size(); i++) stored[i] += sign * mod.values[i];
        }
    }
    if (sendEvent) onModChanged.Raise(mod);
}

void TotalStats::AddMods(const std::vector<Mod>& list) {
    for (const Mod& mod : list) AddMod(mod, true, true);
}

bool TotalStats::AddMod(const Mod& mod, bool sendEvent, bool record) {
    // The fields change before Record raises the event, so a listener that reads the totals sees
    // the new ones. An id without a field is still recorded.
    bool known = Apply(mod, 1.0f);
    Record(mod, sendEvent, record, 1.0f);
    return known;
}

bool TotalStats::RemoveMod(const Mod& mod, bool sendEvent, bool record) {
    bool known = Apply(mod, -1.0f);
    Record(mod, sendEvent, record, -1.0f);
    return known;
}

int TotalStats::MagazineBonus() const {
    return static_cast<int>(std::nearbyint(magazineInc * static_cast<float>(magazine) / 100.0f));
}

int TotalStats::MagazineTotal() const {
    int extra = MagazineBonus();
    // With 6 rounds, +25% is 1.5 and gives 2 extra; +5% is 0.3, which rounds to 0 and is lifted to
    // 1, for 7 in total.
    if (extra == 0) extra = magazineInc > 0.0f ? 1 : 0;
    return magazine + extra;
}

// The percentage bonus works on atkBase alone; flat bonuses come after it and the weapon
// multiplier scales the whole sum. Base 100 with +20%, 10 against bosses, 5 flat and a multiplier
// of 2 gives (120 + 10 + 5) * 2 = 270. The multiplier's field starts at 0, so its mod must be
// applied first.
float TotalStats::GetAtk(int enemyType, int enemyCombatType, int enemyMovementType, int weaponId) const {
    float x = atkBase + AtkBonus();
    if (enemyType == IDs::E_BOSS) x += atkPlusToBossUnit;
    if (enemyCombatType == IDs::CB_RANGE) {
        x += atkPlusToRangedUnit;
    } else if (enemyCombatType == IDs::CB_MELEE) {
        x += atkPlusToMeleeUnit;
    }
    if (enemyMovementType == IDs::MOVE_FLY) x += atkPlusToFlyUnit;
    if (weaponId == IDs::WP_REVOLVER) x += atkPlusWithRevolver;
    if (weaponId == IDs::WP_SHOTGUN) x += atkPlusWithShotgun;
    if (weaponId == IDs::WP_ASS_RIFLE) x += atkPlusWithAssRifle;
    return (x + atkPlus) * atkMultiplierFromWeapon;
}

float TotalStats::GetTotalAtkToDisplay(int weaponId) const {
    float a = atkBase + AtkBonus();
    if (weaponId == IDs::WP_REVOLVER) a += atkPlusWithRevolver;
    if (weaponId == IDs::WP_SHOTGUN) a += atkPlusWithShotgun;
    if (weaponId == IDs::WP_ASS_RIFLE) a += atkPlusWithAssRifle;
    // A multiplier of 0 means none was applied, and the plain sum is shown.
    if (atkMultiplierFromWeapon > 0.0f) return (a + atkPlus) * atkMultiplierFromWeapon;
    return a + atkPlus;
}

bool TotalStats::ApplyArray(const Mod& mod, std::vector<float>& field, float sign, bool warn) {
    // The warning does not stop the sum. The field's size, not the mod's, sets how many values are
    // read.
    if (warn && sign > 0.0f && field[0] > 0.0f) Log::Error(kNotStackable);
    for (size_t i = 0; i < field.size(); i++) field[i] += sign * ValueAt(mod, i);
    return true;
}

bool TotalStats::Apply(const Mod& mod, float sign) {
    if (float* field = ScalarField(mod.id)) {
        if (mod.id == IDs::MOD_INSTANT_RELOAD_WHEN_NO_SHOOT && sign > 0.0f && *field > 0.0f) Log::Error(kNotStackable);
        *field += sign * ValueAt(mod, 0);
        return true;
    }
    // The outlaw mod is in none of the lookup tables; without this branch it would end as an
    // unknown id.
    if (mod.id == IDs::MOD_OUTLAW) return ApplyOutlaw(mod, sign);
    bool warnWhenStacked = false;
    if (std::vector<float>* field = ArrayField(mod.id, warnWhenStacked)) {
        return ApplyArray(mod, *field, sign, warnWhenStacked);
    }
    return ApplyCount(mod, sign);
}

// Replaces rather than adds: one outlaw perk at a time.
bool TotalStats::ApplyOutlaw(const Mod& mod, float sign) {
    if (sign > 0.0f && theOutlaw[0] > 0.0f) Log::Error(kNotStackable);
    for (size_t i = 0; i < theOutlaw.size(); i++) {
        // With {5, 2} held, adding {8, 3} leaves {8, 3}, not {13, 5}.
        theOutlaw[i] = sign > 0.0f ? ValueAt(mod, i) : theOutlaw[i] - ValueAt(mod, i);
    }
    return true;
}

bool TotalStats::ApplyCount(const Mod& mod, float sign) {
    bool truncates = false;
    int* field = CountField(mod.id, truncates);
    if (field == nullptr) return false;
    float x1 = ValueAt(mod, 0);
    // Rounding comes before the sign, so removing a mod undoes exactly what adding it did: -1.5
    // floored is -2, added as -2 and removed as +2.
    int steps = truncates ? static_cast<int>(x1) : static_cast<int>(std::floor(x1));
    *field += (sign > 0.0f ? 1 : -1) * steps;
    return true;
}

EnemyStats::EnemyStats(const EnemyDefinition& row)
    : combatType(row.combatType),
      movementType(row.movementType),
      enemyType(row.enemyType),
      attackCooldownBase(row.atkCooldown),
      attackRanges(row.atkRanges) {
    maximumHPBase = static_cast<float>(row.hp);
    atkBase = static_cast<float>(row.atk);
    moveSpeedBase = row.moveSpeed;
}

}  // namespace harrow
