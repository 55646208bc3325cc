/*
 * Turns named parameters into one JSON object, visiting each variant so that a value keeps its
 * type.
 */
#include "engine/sdk/sdk_parameter.h"

namespace harrow {

JsonValue ParametersToJson(const SdkParameters& parameters) {
    JsonValue out = JsonValue::Object();
    for (const SdkParameter& p : parameters) {
        std::visit([&](const auto& v) { out.Set(p.name, JsonValue(v)); }, p.value);
    }
    return out;
}

}  // namespace harrow
