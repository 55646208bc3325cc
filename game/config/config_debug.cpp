/*
 * Decides whether a plan AI trace applies to a given unit, plan and action, and turns type numbers
 * into readable names for the log. The filters are nested: the action check asks the plan check,
 * which asks the unit check, so a call passes only if every outer level passes too. The names come
 * from the constants in TypeManager, matched by family prefix and value. The DKACTION_ names are
 * gathered once into an array, while the other two families are searched on each call.
 */
#include "game/config/config_debug.h"

#include <array>
#include <string_view>

#include "engine/core/text/text.h"
#include "engine/core/time/time.h"
#include "game/config/type_manager.h"

namespace harrow {

namespace {

constexpr int kDkActionNames = 72;
constexpr const char* kUnknownDkAction = "Chua co typeDKAction nay : typeDKAction ";
// Entry 68 of the trace table carries an older spelling of the constant.
constexpr const char* kDkAction68 = "DKACTION_SWITCH_TARGET_KH_BY_GOAL_UNIT";
constexpr int kLastNamedPlan = 37;
constexpr int kLastNamedAction = 19;

std::array<std::string, kDkActionNames> BuildDkActionNames() {
    std::array<std::string, kDkActionNames> names;
    // Numbers without a constant keep this text, so a gap in the family reads as unknown instead
    // of as an empty string.
    names.fill(kUnknownDkAction);
    for (const TypeManagerConstant& c : TypeManager::All()) {
        if (std::string_view(c.family) == "DKACTION_" && c.value >= 0 && c.value < kDkActionNames) {
            names[static_cast<size_t>(c.value)] = c.name;
        }
    }
    // 67 has no trace text of its own.
    names[67] = kUnknownDkAction;
    // Has to come after the loop, which would otherwise overwrite it with the TypeManager name.
    names[68] = kDkAction68;
    return names;
}

// The first match wins. A value above lastValue counts as unknown even if the table holds a
// constant for it, so a newly added constant stays unnamed until the limit is raised.
const char* FindName(std::string_view family, int value, int lastValue) {
    if (value > lastValue) return nullptr;
    for (const TypeManagerConstant& c : TypeManager::All()) {
        if (c.value == value && std::string_view(c.family) == family) return c.name;
    }
    return nullptr;
}

}  // namespace

int ConfigDebug::GetKeyCheckPlan() {
    return static_cast<int>(Time::FrameCount() % 1000);
}

bool ConfigDebug::CheckDebugPlanAI() {
    return isDebugPlanAI;
}

// Key and id are alternatives: with the initial settings, a unit with key 10 or with id 3 passes.
// With both switches off, no unit does.
bool ConfigDebug::CheckDebugUnit(int keyUnit, int idUnit) {
    if (!isDebugPlanAI) return false;
    return (isCheckKeyUnit && keyUnit == keyMainUnitDebug) || (isCheckIDUnit && idUnit == idUnitDebug);
}

// A switched-off isCheckTypePlanAI rejects every plan rather than letting all through; to accept
// all kinds, turn it on and leave typePlanAIDebug at -1.
bool ConfigDebug::CheckTypePlanAI(int typePlanAI, int keyUnit, int idUnit) {
    return CheckDebugUnit(keyUnit, idUnit) && isCheckTypePlanAI &&
           (typePlanAI == typePlanAIDebug || typePlanAIDebug == -1);
}

bool ConfigDebug::CheckActionAIPlan(int typeActionAI, int typePlanAI, int keyUnit, int idUnit) {
    return CheckTypePlanAI(typePlanAI, keyUnit, idUnit) && isCheckTypeActionAI &&
           (typeActionAI == typeActionAIDebug || typeActionAIDebug == -1);
}

std::string ConfigDebug::GetStrDKActionType(int type) {
    static const std::array<std::string, kDkActionNames> names = BuildDkActionNames();
    if (type < 0 || type >= kDkActionNames) return kUnknownDkAction;
    return names[static_cast<size_t>(type)];
}

std::string ConfigDebug::GetStrAction(int type) {
    const char* name = FindName("ACTION_", type, kLastNamedAction);
    return name ? std::string(name) : "chua co typeAction nay` : " + IntText(type);
}

std::string ConfigDebug::GetStrKeHoach(int type) {
    const char* name = FindName("KEHOACH_", type, kLastNamedPlan);
    return name ? std::string(name) : "Chua co typeKH nay : " + IntText(type);
}

}  // namespace harrow
