// ObjectData<T>: a leaf that stores one FIELDS record as its JSON text. T has CompareTo (0 for equal) and is
// deep-copied with the field list. The record is shared with whoever reads it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/data/nodes/fun_data.h"

namespace harrow {

template <class T>
class ObjectData : public FunData {
public:
    using Ptr = std::shared_ptr<T>;

    ObjectData(int id, Ptr defaultValue = nullptr) : FunData(id), mDefaultValue(std::move(defaultValue)) {}

    // The record, or the default record when there is none.
    Ptr Value() const { return mValue ? mValue : mDefaultValue; }
    void Value(Ptr value) {
        if (Same(value, mValue)) return;
        mValue = value;
        mCompareValue = Clone(value);
        mChanged = true;
    }
    static Ptr Clone(const Ptr& source) {
        if (!source) return nullptr;
        auto copy = std::make_shared<T>();
        CopyValue(*copy, *source);
        return copy;
    }
    bool IsChanged() const { return mChanged; }

    Ptr GetSavedValue() {
        std::optional<std::string> text = GetStringValue();
        if (!text || text->empty()) return mDefaultValue;
        auto read = std::make_shared<T>();
        JsonError error;
        if (JsonRead(*text, *read, &error, mKey)) return read;
        Log::Error("The stored record of key " + mKey + " cannot be read (" + error.ToString() +
                   "); the default is used and the unreadable text is kept under \"" + KeepUnreadable(*text) + "\"");
        Value(mDefaultValue);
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
    // A record just loaded has no compare copy, so its first staging writes it once more.
    bool Stage() override {
        if (Same(mValue, mCompareValue) && !mChanged) return false;
        SetStringValue(mValue ? JsonWrite(*mValue) : std::string());
        mCompareValue = Clone(Value());
        mChanged = false;
        return true;
    }
    bool Cleanable() override { return false; }

private:
    static bool Same(const Ptr& a, const Ptr& b) {
        if (!a || !b) return !a && !b;
        return a->CompareTo(*b) == 0;
    }

    Ptr mValue;
    Ptr mDefaultValue;
    Ptr mCompareValue;
    bool mChanged = false;
};

}  // namespace harrow
