// ListData<T>: a leaf that stores a list as one JSON array text ([1,0,0], or records with their fields as
// members). T is an integer or std::shared_ptr of a FIELDS record (items are held and edited in place by their
// owners). The default list is shared, not copied: while nothing is stored the live list is the default list
// itself, so changes reach the default too and Reset gives the changed list back.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "framework/core/json_helper.h"
#include "framework/data/nodes/fun_data.h"

namespace harrow {

template <class T>
class ListData : public FunData {
public:
    using List = std::vector<T>;
    using ListPtr = std::shared_ptr<List>;

    ListData(int id, ListPtr defaultValues = nullptr) : FunData(id), mDefaultValues(std::move(defaultValues)) {}
    ListData(int id, const List& defaultArray) : FunData(id), mDefaultValues(std::make_shared<List>(defaultArray)) {}

    int Count() const { return mValues ? static_cast<int>(mValues->size()) : 0; }
    const T& Item(int index) const { return Values().at(Checked(index)); }
    void Item(int index, T value) {
        ExistingList().at(Checked(index)) = std::move(value);
        mChanged = true;
    }
    void Add(T value) {
        if (!mValues) mValues = std::make_shared<List>();
        mValues->push_back(std::move(value));
        mChanged = true;
    }
    void AddRange(const List& values) {
        if (!mValues) mValues = std::make_shared<List>();
        mValues->insert(mValues->end(), values.begin(), values.end());
        mChanged = true;
    }
    // Marks the leaf changed also when the value was not there.
    void Remove(const T& value) {
        List& list = ExistingList();
        auto found = std::find(list.begin(), list.end(), value);
        if (found != list.end()) list.erase(found);
        mChanged = true;
    }
    void RemoveAt(int index) {
        List& list = ExistingList();
        list.erase(list.begin() + Checked(index));
        mChanged = true;
    }
    // Integers ascending, records by their CompareTo.
    void Sort() {
        List& list = ExistingList();
        if constexpr (std::is_arithmetic_v<T>) {
            std::sort(list.begin(), list.end());
        } else {
            // A record order need not be strict, so the sort must tolerate ties that are not equivalences.
            std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) {
                if (!a || !b) return !a && b;
                return a->CompareTo(*b) < 0;
            });
        }
        mChanged = true;
    }
    void Reverse() {
        List& list = ExistingList();
        std::reverse(list.begin(), list.end());
        mChanged = true;
    }
    bool Contain(const T& value) const {
        return mValues && std::find(mValues->begin(), mValues->end(), value) != mValues->end();
    }

    // Takes that list object as the value list; shared with the caller.
    void Values(ListPtr values) {
        if (values == mValues) return;
        mValues = std::move(values);
        mChanged = true;
    }
    // The value list itself, or null; direct edits are staged only after MarkChange.
    const ListPtr& GetValues() const { return mValues; }
    void MarkChange() { mChanged = true; }
    bool IsChanged() const { return mChanged; }

    // The stored list; the default list without an entry, and also for an unreadable text (logged and kept).
    ListPtr GetSavedValues() {
        std::optional<std::string> text = GetStringValue();
        if (!text || text->empty()) return mDefaultValues;
        std::string reason;
        std::optional<List> parsed = JsonHelper::GetJsonList<T>(*text, &reason);
        if (parsed) return std::make_shared<List>(std::move(*parsed));
        Log::Error("The stored list of key " + mKey + " cannot be read (" + reason +
                   "); the default list is used and the unreadable text is kept under \"" + KeepUnreadable(*text) +
                   "\"");
        return mDefaultValues;
    }

    void Load(const std::string& baseKey, const std::string& saverId) override {
        FunData::Load(baseKey, saverId);
        mValues = GetSavedValues();
    }
    void Reload(bool clearIndex) override {
        FunData::Reload(clearIndex);
        mValues = GetSavedValues();
        mChanged = false;
    }
    void Reset() override {
        mValues = mDefaultValues;
        mChanged = true;
    }
    bool Stage() override {
        if (!mChanged) return false;
        SetStringValue(JsonHelper::ListToJson(mValues ? *mValues : List{}));
        mChanged = false;
        return true;
    }
    bool Cleanable() override { return false; }

private:
    const List& Values() const {
        if (!mValues) throw std::logic_error("The list of key " + mKey + " does not exist");
        return *mValues;
    }
    List& ExistingList() {
        if (!mValues) throw std::logic_error("The list of key " + mKey + " does not exist");
        return *mValues;
    }
    size_t Checked(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("Index " + std::to_string(index) + " is outside the list of key " + mKey);
        return static_cast<size_t>(index);
    }

    ListPtr mValues;
    ListPtr mDefaultValues;
    bool mChanged = false;
};

}  // namespace harrow
