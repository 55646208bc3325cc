/*
 * Reads plan lists from a JSON text; a missing text gives empty lists, and a parse error is logged
 * before returning whatever was read.
 */
#include "game/ai/plans/plan_action.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text/json.h"

namespace harrow {

AllPlanUse AllPlanUse::CreateFromJSON(std::string_view path) {
    AllPlanUse plans;
    Ref<TextAsset> text = Resources::LoadText(path);
    if (!text) return plans;
    JsonError error;
    if (!JsonRead(text->Text(), plans, &error, path)) Log::Error(error.ToString());
    return plans;
}

}  // namespace harrow
