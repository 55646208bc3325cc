// Filters and log prefixes for tracing the plan AI of one unit. Owned by the battle configuration; the filters
// are static so that a developer can switch them from a debugger. Nothing in the game consults them.
#pragma once

#include <string>

#include "game/config/rows/blittable_bool.h"

namespace harrow {

class ConfigDebug {
public:
    ConfigDebug() = delete;

    static constexpr const char* strLogTarget = "A --->";
    static constexpr const char* strLogConditionGetNextAction = "TYPE_CONDITION_CHECK_GET_NEXT_ACTION:";
    static constexpr const char* strLogKHPlan = "TYPE_CONDITION_CHECK_GET_PLAN:";
    static constexpr const char* strLogEndAction = "TYPE_CONDITION_CHECK_END_ACTION:";
    static constexpr const char* strLogStartAction = "ACTION--->";
    static constexpr const char* strLogStartKHPlan = "KH PLAN--->";
    static constexpr const char* strLogCheckCondition = "CHECK CONDITION--->";
    static constexpr const char* strLogCheckGetNextAction = "JOB GET NEXT ACTION--->";
    static constexpr const char* strLogCheckEndAction = "JOB CHECK END ACTION--->";
    static constexpr const char* strLogCheckEndPlan = "***JOB CHECK END KH PLAN--->";
    static constexpr const char* strLogCheckGetPlan = "JOB CHECK GET PLAN--->";

    static inline BlittableBool isDebugPlanAI = true;
    static inline BlittableBool isCheckIDUnit = true;
    static inline int idUnitDebug = 3;
    static inline BlittableBool isCheckKeyUnit = true;
    static inline int keyMainUnitDebug = 10;
    static inline BlittableBool isCheckTypePlanAI = false;
    // -1 accepts every plan kind.
    static inline int typePlanAIDebug = -1;
    static inline BlittableBool isCheckTypeActionAI = false;
    static inline int typeActionAIDebug = -1;

    // The engine's frame count modulo 1000.
    static int GetKeyCheckPlan();
    static bool CheckDebugPlanAI();
    static bool CheckDebugUnit(int keyUnit, int idUnit);
    static bool CheckTypePlanAI(int typePlanAI, int keyUnit, int idUnit);
    static bool CheckActionAIPlan(int typeActionAI, int typePlanAI, int keyUnit, int idUnit);

    // The constant's name, or the "not known" text of the debug log.
    static std::string GetStrDKActionType(int type);
    static std::string GetStrAction(int type);
    static std::string GetStrKeHoach(int type);
};

}  // namespace harrow
