/*
 * Turns leaf values into their stored text and back. The codecs pass the work to shared text
 * helpers, while the text and date-time leaves run their own cycle: Load and Reload take the value
 * from the stored text, setters change it in memory and raise the changed flag, and Stage writes
 * the text and lowers the flag.
 */
#include "framework/data/nodes/value_data.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"

namespace harrow {

// A damaged save may hold megabytes in one value: the line shows its start and its length.
constexpr size_t kLoggedValueBytes = 200;

void LogUnparsable(const std::string& key, const std::string& text, std::string_view suffix) {
    Log::Error("can not parse key " + key + " with value " + Excerpt(text, kLoggedValueBytes) + std::string(suffix));
}

std::string IntCodec::Text(int32_t v) {
    return IntText(v);
}
bool IntCodec::Parse(std::string_view text, int32_t& out) {
    return ParseInt(text, out);
}
std::string LongCodec::Text(int64_t v) {
    return IntText(v);
}
bool LongCodec::Parse(std::string_view text, int64_t& out) {
    return ParseInt64(text, out);
}
std::string FloatCodec::Text(float v) {
    return FloatG7(v);
}
bool FloatCodec::Parse(std::string_view text, float& out) {
    return ParseFloat(text, out);
}
std::string BoolCodec::Text(bool v) {
    return BoolText(v);
}
bool BoolCodec::Parse(std::string_view text, bool& out) {
    return ParseBool(text, out);
}

void StringData::Value(std::optional<std::string> value) {
    // An equal value leaves the flag as it was: going from "a" to "b" and back to "a" still counts
    // as changed and is written by the next Stage.
    if (value == mValue) return;
    mValue = std::move(value);
    mChanged = true;
}

void StringData::Load(const std::string& baseKey, const std::string& saverId) {
    FunData::Load(baseKey, saverId);
    std::optional<std::string> stored = GetSavedValue();
    // Only a missing entry selects the default; a stored empty text is loaded as a present, empty
    // value.
    mValue = stored ? stored : mDefaultValue;
}

void StringData::Reload(bool clearIndex) {
    FunData::Reload(clearIndex);
    std::optional<std::string> stored = GetSavedValue();
    mValue = stored ? stored : mDefaultValue;
    mChanged = false;
}

bool StringData::Stage() {
    if (!mChanged) return false;
    SetStringValue(mValue ? *mValue : std::string());
    mChanged = false;
    return true;
}

void DateTimeData::Value(std::optional<DateTime> value) {
    if (value == mValue) return;
    mValue = value;
    mCompareValue = value;
    mChanged = true;
}

std::optional<DateTime> DateTimeData::GetSavedValue() {
    std::optional<std::string> text = GetStringValue();
    // Unlike the text leaf, an empty stored text counts here as no entry and gives the default.
    if (!text || text->empty()) return mDefaultValue;
    DateTime parsed;
    if (DateTime::TryParse(*text, parsed)) return parsed;
    LogUnparsable(mKey, *text, " to DateTime");
    return mDefaultValue;
}

void DateTimeData::AddYears(int amount) {
    // Shift raises the changed flag without comparing, so even an amount of 0 makes the next Stage
    // write, provided there is a value.
    Shift([&](const DateTime& d) { return d.AddYears(amount); });
}
void DateTimeData::AddMonths(int amount) {
    Shift([&](const DateTime& d) { return d.AddMonths(amount); });
}
void DateTimeData::AddDays(int amount) {
    Shift([&](const DateTime& d) { return d.AddDays(amount); });
}
void DateTimeData::AddHours(int amount) {
    Shift([&](const DateTime& d) { return d.AddHours(amount); });
}
void DateTimeData::AddMinutes(int amount) {
    Shift([&](const DateTime& d) { return d.AddMinutes(amount); });
}
void DateTimeData::AddSeconds(int amount) {
    Shift([&](const DateTime& d) { return d.AddSeconds(amount); });
}

void DateTimeData::Load(const std::string& baseKey, const std::string& saverId) {
    FunData::Load(baseKey, saverId);
    mValue = GetSavedValue();
    mCompareValue = mValue;
}

void DateTimeData::Reload(bool clearIndex) {
    FunData::Reload(clearIndex);
    mValue = GetSavedValue();
    mCompareValue = mValue;
    mChanged = false;
}

bool DateTimeData::Stage() {
    // The setter moves the compare copy along with the value, so after a set only the flag tells
    // that a write is due; after a Shift the copy still holds the earlier value.
    if (mValue == mCompareValue && !mChanged) return false;
    SetStringValue(mValue ? mValue->ToString() : std::string());
    mCompareValue = mValue;
    mChanged = false;
    return true;
}

}  // namespace harrow
