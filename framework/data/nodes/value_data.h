// The value leaves of the saved tree: a 32-bit and a 64-bit integer, a float, a boolean, a text and an optional
// date-time, each with a default, change detection and a text form stored as the leaf's saver entry. Setters
// only mark the leaf changed; Stage writes the text. A leaf never changed has no entry and loads its default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time/date_time.h"
#include "framework/data/nodes/fun_data.h"

namespace harrow {

// Logs the unreadable stored text of a leaf, naming its key.
void LogUnparsable(const std::string& key, const std::string& text, std::string_view suffix);

// The simple leaves share everything but their value's text form, which a codec gives.
template <class T, class Codec>
class SimpleData : public FunData {
public:
    SimpleData(int id, T defaultValue) : FunData(id), mDefaultValue(defaultValue) {}

    T Value() const { return mValue; }
    void Value(T value) {
        if (value == mValue) return;
        mValue = value;
        mChanged = true;
    }
    T DefaultValue() const { return mDefaultValue; }
    bool IsChanged() const { return mChanged; }

    // The value the stored text gives; its default without an entry or with an unreadable one (logged).
    T GetSavedValue() {
        std::optional<std::string> text = GetStringValue();
        if (!text || text->empty()) return mDefaultValue;
        T parsed{};
        if (Codec::Parse(*text, parsed)) return parsed;
        LogUnparsable(mKey, *text, Codec::kSuffix);
        return mDefaultValue;
    }

    void Load(const std::string& baseKey, const std::string& saverId) override {
        FunData::Load(baseKey, saverId);
        mValue = GetSavedValue();
    }
    void Reload(bool clearIndex) override {
        FunData::Reload(clearIndex);
        mValue = GetSavedValue();
        mChanged = false;
    }
    void Reset() override { Value(mDefaultValue); }
    bool Stage() override {
        if (!mChanged) return false;
        SetStringValue(Codec::Text(mValue));
        mChanged = false;
        return true;
    }
    bool Cleanable() override { return Index() != -1 && mValue == mDefaultValue; }

protected:
    T mValue{};
    T mDefaultValue;
    bool mChanged = false;
};

struct IntCodec {
    static constexpr std::string_view kSuffix = " to int";
    static std::string Text(int32_t v);
    static bool Parse(std::string_view text, int32_t& out);
};
struct LongCodec {
    static constexpr std::string_view kSuffix = " to long";
    static std::string Text(int64_t v);
    static bool Parse(std::string_view text, int64_t& out);
};
// Seven significant digits: "123456.8", "1.677722E+07". A value read back may differ in its eighth digit.
struct FloatCodec {
    static constexpr std::string_view kSuffix = " to float";
    static std::string Text(float v);
    static bool Parse(std::string_view text, float& out);
};
struct BoolCodec {
    static constexpr std::string_view kSuffix = " to bool";
    static std::string Text(bool v);
    static bool Parse(std::string_view text, bool& out);
};

class IntegerData : public SimpleData<int32_t, IntCodec> {
public:
    IntegerData(int id, int32_t defaultValue = 0) : SimpleData(id, defaultValue) {}
};

class LongData : public SimpleData<int64_t, LongCodec> {
public:
    LongData(int id, int64_t defaultValue = 0) : SimpleData(id, defaultValue) {}
};

class FloatData : public SimpleData<float, FloatCodec> {
public:
    FloatData(int id, float defaultValue = 0.0f) : SimpleData(id, defaultValue) {}
};

class BoolData : public SimpleData<bool, BoolCodec> {
public:
    BoolData(int id, bool defaultValue = false) : SimpleData(id, defaultValue) {}
};

// A text, which may be none; none differs from the empty text, and is stored as the empty text.
class StringData : public FunData {
public:
    StringData(int id, std::optional<std::string> defaultValue = std::nullopt)
        : FunData(id), mDefaultValue(std::move(defaultValue)) {}

    const std::optional<std::string>& Value() const { return mValue; }
    void Value(std::optional<std::string> value);
    bool IsChanged() const { return mChanged; }
    // The stored text itself, or none without an entry.
    std::optional<std::string> GetSavedValue() { return GetStringValue(); }

    void Load(const std::string& baseKey, const std::string& saverId) override;
    void Reload(bool clearIndex) override;
    void Reset() override { Value(mDefaultValue); }
    bool Stage() override;
    bool Cleanable() override { return Index() != -1 && mValue == mDefaultValue; }

private:
    std::optional<std::string> mValue;
    std::optional<std::string> mDefaultValue;
    bool mChanged = false;
};

// An optional date-time, stored as "1/31/2024 5:04:03 PM" (no fractions, no kind) or as the empty text for none.
class DateTimeData : public FunData {
public:
    DateTimeData(int id, std::optional<DateTime> defaultValue = std::nullopt)
        : FunData(id), mDefaultValue(defaultValue) {}

    const std::optional<DateTime>& Value() const { return mValue; }
    void Value(std::optional<DateTime> value);
    bool IsNullOrEmpty() const { return !mValue; }
    bool IsChanged() const { return mChanged; }
    std::optional<DateTime> GetSavedValue();

    // Without a value these do nothing.
    void AddYears(int amount);
    void AddMonths(int amount);
    void AddDays(int amount);
    void AddHours(int amount);
    void AddMinutes(int amount);
    void AddSeconds(int amount);

    void Load(const std::string& baseKey, const std::string& saverId) override;
    void Reload(bool clearIndex) override;
    void Reset() override { Value(mDefaultValue); }
    bool Stage() override;
    bool Cleanable() override { return Index() != -1 && mValue == mDefaultValue; }

private:
    template <class F>
    void Shift(F&& move) {
        if (!mValue) return;
        mValue = move(*mValue);
        mChanged = true;
    }

    std::optional<DateTime> mValue;
    std::optional<DateTime> mDefaultValue;
    std::optional<DateTime> mCompareValue;
    bool mChanged = false;
};

}  // namespace harrow
