/*
 * Reads single members of free-form JSON with a fallback. Each getter looks its key up through
 * Member, which turns a null node into a missing value, and then applies its own rule for the
 * types it accepts.
 */
#include "framework/core/helpers/json_helper.h"

namespace harrow {
namespace {

const JsonValue* Member(const JsonValue* node, std::string_view key) {
    return node ? node->Find(key) : nullptr;
}

}  // namespace

std::string JSONNodeExt::GetString(const JsonValue* node, std::string_view key, std::string_view defaultValue) {
    const JsonValue* v = Member(node, key);
    if (!v || v->IsNull() || v->IsArray() || v->IsObject()) return std::string(defaultValue);
    if (v->IsString()) return v->GetString();
    // What remains is a number or a boolean, returned as its JSON text: 5 gives "5" and true gives
    // "true".
    return v->Dump();
}

bool JSONNodeExt::GetBoolean(const JsonValue* node, std::string_view key, bool defaultValue) {
    const JsonValue* v = Member(node, key);
    // Nothing is converted: 1 or "true" gives the default.
    return v && v->IsBool() ? v->GetBool() : defaultValue;
}

int JSONNodeExt::GetInt(const JsonValue* node, std::string_view key, int defaultValue) {
    const JsonValue* v = Member(node, key);
    // Unlike the other getters, this one leaves the type check to the value's own GetInt.
    return v ? v->GetInt(defaultValue) : defaultValue;
}

float JSONNodeExt::GetFloat(const JsonValue* node, std::string_view key, float defaultValue) {
    const JsonValue* v = Member(node, key);
    return v && v->IsNumber() ? v->GetFloat(defaultValue) : defaultValue;
}

}  // namespace harrow
