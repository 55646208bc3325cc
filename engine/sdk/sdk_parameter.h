// A named value that an event hands to an outside service: a text, a whole number or a real number, as the
// analytics and social services take them. Plain values, owned by whoever holds them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/text/json.h"

namespace harrow {

struct SdkParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    SdkParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    SdkParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    SdkParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    SdkParameter(std::string n, int v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
    SdkParameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

using SdkParameters = std::vector<SdkParameter>;

// {name: value, ...} in the given order; a repeated name keeps its last value in the first one's place.
JsonValue ParametersToJson(const SdkParameters& parameters);

}  // namespace harrow
