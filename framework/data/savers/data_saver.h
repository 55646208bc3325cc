// One named, flat list of key/text entries, kept in memory and stored as one compact JSON array
// ([{"k":"1.1.1.0","v":"120"},...]) under the saver's id. The nodes of the saved tree read and write their
// entries here; the data manager writes the list to the store. Savers are owned by DataSaverContainer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace harrow {

// One saver entry: the key of the leaf that owns it and the leaf's value text.
struct KeyValue {
    FIELDS(k, v)

    KeyValue() = default;
    KeyValue(std::string key, std::string value) : k(std::move(key)), v(std::move(value)) {}

    // Orders by the dotted key's numbers, part by part (2.9 before 2.10). A key that is a prefix of the other
    // compares equal: this is no strict order, so sort only with a sort that tolerates it.
    int CompareTo(const KeyValue& other) const;

    std::string k;
    std::string v;
};

// The saved-game format of a list of entries, and its reading; false when the text is not such a list.
std::string EntriesToJson(const std::vector<KeyValue>& entries);
bool EntriesFromJson(std::string_view text, std::vector<KeyValue>& entries, std::string* error = nullptr);

class DataSaver {
public:
    // Reads the stored text of that id; an unreadable text is kept aside and the saver starts empty.
    explicit DataSaver(std::string id);

    const std::string& IdString() const { return idString; }
    const std::vector<KeyValue>& DataList() const { return dataList; }
    bool IsChanged() const { return mIsChanged; }
    // Grows whenever entries move or the list is replaced, so that nodes drop their cached positions.
    uint64_t Generation() const { return mGeneration; }

    // The position of the first entry with that key, replaced, or of a new entry appended.
    int Set(const std::string& key, std::string_view text);
    // Throws std::out_of_range for a position outside the list.
    void Set(int position, std::string_view text);
    std::optional<std::string> Get(const std::string& key, int& position) const;
    std::optional<std::string> Get(int position) const;
    bool GetBoolean(const std::string& key, int& position, bool fallback) const;

    void Save(bool force);
    std::string GetSavedData() const;
    // The entries sorted by key; the list itself keeps its order.
    std::string GetCurrentData() const;

    void Remove(const std::string& key);
    void RemoveKeys(std::vector<int>& positions);
    void RemoveAll();
    // Takes the stored text again (after an import replaced it); the list is not changed afterwards.
    void ReadStored();

private:
    void Moved() { mGeneration++; }

    std::string idString;
    std::vector<KeyValue> dataList;
    bool mIsChanged = false;
    uint64_t mGeneration = 1;
};

}  // namespace harrow
