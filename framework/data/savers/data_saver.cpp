/*
 * Keeps a saver's entries as a flat list, searched from the front, and moves that list as JSON to
 * and from the container's store. Construction fills it through ReadStored; later changes stay in
 * memory and mark the list changed until Save writes it whole. A caller may hold an entry's
 * position to skip the key search. Removals and reloads raise the generation, which tells such a
 * caller that its position no longer holds.
 */
#include "framework/data/savers/data_saver.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/core/json_helper.h"
#include "framework/data/savers/data_saver_container.h"

namespace harrow {

namespace {

// Two parts compare as numbers only when both parse as integers, so "9" comes before "10".
// Otherwise text order decides, and "10a" comes before "9a".
int ComparePart(const std::string& a, const std::string& b) {
    int x = 0, y = 0;
    if (ParseInt(a, x) && ParseInt(b, y)) return x < y ? -1 : (x > y ? 1 : 0);
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int KeyValue::CompareTo(const KeyValue& other) const {
    std::vector<std::string> a = Split(k, '.');
    std::vector<std::string> b = Split(other.k, '.');
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; i++) {
        int c = ComparePart(a[i], b[i]);
        if (c != 0) return c;
    }
    return 0;
}

std::string EntriesToJson(const std::vector<KeyValue>& entries) {
    return JsonHelper::ListToJson(entries);
}

bool EntriesFromJson(std::string_view text, std::vector<KeyValue>& entries, std::string* error) {
    std::optional<std::vector<KeyValue>> read = JsonHelper::GetJsonList<KeyValue>(text, error);
    if (!read) return false;
    // Assigned only after a complete read, so a failed one leaves the caller's list as it was.
    entries = std::move(*read);
    return true;
}

DataSaver::DataSaver(std::string id) : idString(std::move(id)) {
    ReadStored();
}

void DataSaver::ReadStored() {
    std::string text = DataSaverContainer::GetData(idString);
    dataList.clear();
    mIsChanged = false;
    // Raised before the early returns below, because the old positions are void on each of those
    // paths.
    Moved();
    if (text.empty()) return;
    std::string reason;
    if (EntriesFromJson(text, dataList, &reason)) return;
    dataList.clear();
    std::string aside = DataSaverContainer::KeepUnreadable(idString, text);
    Log::Error("The saved data \"" + idString + "\" cannot be read (" + reason +
               "); starting from the defaults. The unreadable text is kept under \"" + aside + "\".");
}

// Replacing keeps the entry's place and appending goes to the end, so positions handed out earlier
// stay valid and the generation is left alone. The list counts as changed even when the new text
// equals the old.
int DataSaver::Set(const std::string& key, std::string_view text) {
    mIsChanged = true;
    for (size_t i = 0; i < dataList.size(); i++) {
        if (dataList[i].k == key) {
            dataList[i].v = std::string(text);
            return static_cast<int>(i);
        }
    }
    dataList.emplace_back(key, std::string(text));
    return static_cast<int>(dataList.size()) - 1;
}

void DataSaver::Set(int position, std::string_view text) {
    // Checked before the write, so a refused position alters neither the list nor the flag.
    if (position < 0 || position >= static_cast<int>(dataList.size()))
        throw std::out_of_range("Position " + std::to_string(position) + " is outside the saver \"" + idString +
                                "\" of " + std::to_string(dataList.size()) + " entries");
    dataList[static_cast<size_t>(position)].v = std::string(text);
    mIsChanged = true;
}

std::optional<std::string> DataSaver::Get(const std::string& key, int& position) const {
    for (size_t i = 0; i < dataList.size(); i++) {
        if (dataList[i].k == key) {
            position = static_cast<int>(i);
            return dataList[i].v;
        }
    }
    // The overload by position answers -1 with nothing, while Set by position throws on it.
    position = -1;
    return std::nullopt;
}

std::optional<std::string> DataSaver::Get(int position) const {
    if (position < 0 || position >= static_cast<int>(dataList.size())) return std::nullopt;
    return dataList[static_cast<size_t>(position)].v;
}

bool DataSaver::GetBoolean(const std::string& key, int& position, bool fallback) const {
    std::optional<std::string> text = Get(key, position);
    bool value = fallback;
    if (text && ParseBool(*text, value)) return value;
    // Covers both a missing key and a text that is no boolean; position tells the two apart.
    return fallback;
}

void DataSaver::Save(bool force) {
    if (!mIsChanged && !force) return;
    DataSaverContainer::SetData(idString, EntriesToJson(dataList));
    mIsChanged = false;
}

std::string DataSaver::GetSavedData() const {
    return DataSaverContainer::GetData(idString);
}

std::string DataSaver::GetCurrentData() const {
    // Sorts a copy, since sorting the list itself would void the positions that callers hold.
    std::vector<KeyValue> sorted = dataList;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const KeyValue& a, const KeyValue& b) { return a.CompareTo(b) < 0; });
    return EntriesToJson(sorted);
}

void DataSaver::Remove(const std::string& key) {
    for (size_t i = 0; i < dataList.size(); i++) {
        if (dataList[i].k == key) {
            dataList.erase(dataList.begin() + static_cast<std::ptrdiff_t>(i));
            mIsChanged = true;
            Moved();
            return;
        }
    }
}

// Erases from the highest position down, so an erase does not shift those still to come. With {1,
// 3, 3}, entry 3 goes first, its repeat is skipped and 1 still names the same entry. The caller's
// vector comes back in descending order.
void DataSaver::RemoveKeys(std::vector<int>& positions) {
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    int last = -1;
    for (int p : positions) {
        if (p == last || p < 0 || p >= static_cast<int>(dataList.size())) continue;
        dataList.erase(dataList.begin() + p);
        last = p;
    }
    mIsChanged = true;
    Moved();
}

void DataSaver::RemoveAll() {
    dataList.clear();
    Moved();
    // Forced, so the empty list replaces the stored text at once even if nothing was marked
    // changed.
    Save(true);
}

}  // namespace harrow
