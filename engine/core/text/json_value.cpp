/*
 * Holds a JSON value as a type tag beside plain members, and formats JsonError for display.
 * Getters test the tag and give the fallback on a mismatch. Lookups that find nothing return a
 * shared null or empty list, so a chain such as v["a"][2]["b"] works whatever the shape of the
 * data. Object members lie in a vector in insertion order and are searched from the front.
 * References and pointers handed out point into the value, so changing or destroying it can
 * invalidate them.
 */
#include <cmath>
#include <limits>

#include "engine/core/text/json.h"

namespace harrow {
namespace {

const JsonValue& NullValue() {
    // Built on first use and never changed, so references to it can be returned freely.
    static const JsonValue null;
    return null;
}

const std::vector<JsonValue>& NoElements() {
    static const std::vector<JsonValue> none;
    return none;
}

const std::vector<JsonValue::Member>& NoMembers() {
    static const std::vector<JsonValue::Member> none;
    return none;
}

}  // namespace

std::string JsonError::ToString() const {
    std::string out = source.empty() ? "<text>" : source;
    if (line > 0) out += ":" + std::to_string(line) + ":" + std::to_string(column);
    out += ": ";
    if (!path.empty()) out += path + ": ";
    out += message;
    if (count > 1) out += " (and " + std::to_string(count - 1) + " more errors)";
    return out;
}

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool v) : type_(Type::Bool), bool_(v) {}
JsonValue::JsonValue(int v) : JsonValue(static_cast<int64_t>(v)) {}
// Keeps the exact integer beside its nearest double: 9007199254740993 comes back whole from
// GetInt64, but as 9007199254740992 from GetDouble.
JsonValue::JsonValue(int64_t v) : type_(Type::Number), integral_(true), int_(v), number_(static_cast<double>(v)) {}
JsonValue::JsonValue(double v) : type_(Type::Number), number_(v) {}
JsonValue::JsonValue(std::string_view v) : type_(Type::String), string_(v) {}
// Without this overload a string literal would convert to bool. A null pointer gives an empty
// string, not a JSON null.
JsonValue::JsonValue(const char* v) : type_(Type::String), string_(v ? v : "") {}
JsonValue::JsonValue(const std::string& v) : type_(Type::String), string_(v) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::Array() {
    JsonValue v;
    v.type_ = Type::Array;
    return v;
}

JsonValue JsonValue::Object() {
    JsonValue v;
    v.type_ = Type::Object;
    return v;
}

bool JsonValue::GetBool(bool fallback) const {
    return type_ == Type::Bool ? bool_ : fallback;
}
double JsonValue::GetDouble(double fallback) const {
    return type_ == Type::Number ? number_ : fallback;
}
float JsonValue::GetFloat(float fallback) const {
    return type_ == Type::Number ? static_cast<float>(number_) : fallback;
}

int64_t JsonValue::GetInt64(int64_t fallback) const {
    if (type_ != Type::Number) return fallback;
    if (integral_) return int_;
    // A whole double within range, such as 3.0 or 1e3, counts as well.
    constexpr double kLimit = 9223372036854775808.0;
    // The range test comes before the cast, which is undefined outside it. NaN fails the first
    // comparison and infinities fail the bounds.
    if (std::trunc(number_) == number_ && number_ > -kLimit && number_ < kLimit) return static_cast<int64_t>(number_);
    return fallback;
}

int JsonValue::GetInt(int fallback) const {
    // The fallback passed down lies outside int, so a value of another type or a fraction such as
    // 2.5 fails the same range check as a number that is too large.
    int64_t wide = GetInt64(std::numeric_limits<int64_t>::min());
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(wide);
}

std::string JsonValue::GetString(std::string_view fallback) const {
    return type_ == Type::String ? string_ : std::string(fallback);
}

size_t JsonValue::Size() const {
    return type_ == Type::Array ? elements_.size() : type_ == Type::Object ? members_.size() : 0;
}

const JsonValue& JsonValue::operator[](size_t index) const {
    return type_ == Type::Array && index < elements_.size() ? elements_[index] : NullValue();
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    // A value that is not an object has no members, so the loop finds nothing.
    for (const Member& m : members_) {
        if (m.key == key) return &m.value;
    }
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* found = Find(key);
    return found ? *found : NullValue();
}

const std::vector<JsonValue>& JsonValue::Elements() const {
    return type_ == Type::Array ? elements_ : NoElements();
}

const std::vector<JsonValue::Member>& JsonValue::Members() const {
    return type_ == Type::Object ? members_ : NoMembers();
}

void JsonValue::Append(JsonValue v) {
    if (type_ == Type::Null) type_ = Type::Array;
    if (type_ == Type::Array) elements_.push_back(std::move(v));
}

void JsonValue::Set(std::string_view key, JsonValue v) {
    if (type_ == Type::Null) type_ = Type::Object;
    if (type_ != Type::Object) return;
    for (Member& m : members_) {
        if (m.key == key) {
            // The member keeps its position, so setting a again in an object with a and b leaves a
            // first.
            m.value = std::move(v);
            return;
        }
    }
    members_.push_back({std::string(key), std::move(v)});
}

}  // namespace harrow
