/*
 * Routes saver texts to the preference store, to the files of BinarySaver or to both, as two
 * switches say, and keeps the registry of savers in memory. The stored id list is separate from
 * that registry. Exporting and logging walk the id list, so they also reach ids of an earlier run
 * that have no saver yet, while deletion walks the registry.
 */
#include "framework/data/savers/data_saver_container.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/core/time/date_time.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "framework/data/savers/binary_saver.h"

namespace harrow {

std::map<std::string, std::unique_ptr<DataSaver>>& DataSaverContainer::savers() {
    // Built on first use, so a saver created during static initialisation elsewhere still finds a
    // ready registry.
    static std::map<std::string, std::unique_ptr<DataSaver>> registry;
    return registry;
}

DataSaver* DataSaverContainer::CreateSaver(const std::string& id) {
    if (savers().count(id)) {
        Log::Error("Saver " + id + " Existed");
        return nullptr;
    }
    // The constructor reads the stored text, so the store switches must be set before a saver is
    // created.
    auto saver = std::make_unique<DataSaver>(id);
    StoreSaverKey(id);
    DataSaver* raw = saver.get();
    savers()[id] = std::move(saver);
    return raw;
}

DataSaver* DataSaverContainer::GetSaver(const std::string& id) {
    auto found = savers().find(id);
    return found == savers().end() ? nullptr : found->second.get();
}

// Adds an id once: "main" becomes "main:example", and an id already listed leaves the store
// untouched. An id must not contain ':', or it would be read back as two.
void DataSaverContainer::StoreSaverKey(const std::string& id) {
    std::string list = Preferences::Get().GetString(NOTHING);
    if (!list.empty()) {
        for (const std::string& piece : Split(list, ':')) {
            if (piece == id) return;
        }
    }
    list += list.empty() ? id : ":" + id;
    Preferences::Get().SetString(NOTHING, list);
    Preferences::Get().Save();
}

std::vector<std::string> DataSaverContainer::GetSaverKeys() {
    std::string list = Preferences::Get().GetString(NOTHING);
    if (list.empty()) return {};
    return Split(list, ':');
}

void DataSaverContainer::SetData(const std::string& id, std::string_view text) {
    if (USE_PLAYERPREFS) {
        Preferences::Get().SetString(id, text);
        Preferences::Get().Save();
    }
    if (USE_BINARY) BinarySaver::SaveBinary(text, id);
}

void DataSaverContainer::Flush() {
    if (USE_PLAYERPREFS && Preferences::Get().HasPendingChanges()) Preferences::Get().Save();
}

std::string DataSaverContainer::GetData(const std::string& id) {
    // With both switches on, the files alone answer, though SetData writes to both stores.
    if (USE_BINARY) return BinarySaver::LoadBinary(id);
    if (USE_PLAYERPREFS) return Preferences::Get().GetString(id);
    return {};
}

// If "main.unreadable" already holds the same text, nothing is written and that key is returned; a
// different text goes to a key with the time added. These keys do not enter the id list, so
// exports and logs leave them out.
std::string DataSaverContainer::KeepUnreadable(const std::string& id, std::string_view text) {
    std::string key = id + ".unreadable";
    std::string held = GetData(key);
    if (held == text) return key;
    if (!held.empty()) key += "." + DateTime::Now().ToString("yyyyMMdd-HHmmss");
    SetData(key, text);
    return key;
}

// Each saver's stored text, itself JSON, becomes the value of one outer entry, the shape
// ImportData reads. Changes not yet saved are absent, because the texts come from the store.
std::string DataSaverContainer::GetAllData() {
    std::vector<KeyValue> all;
    for (const std::string& id : GetSaverKeys()) {
        if (!id.empty()) all.emplace_back(id, GetData(id));
    }
    return EntriesToJson(all);
}

// The whole text is read before anything is stored, so an unreadable one changes nothing. Keys the
// text does not name keep what they have.
void DataSaverContainer::ImportData(std::string_view text) {
    std::vector<KeyValue> entries;
    std::string reason;
    if (!EntriesFromJson(text, entries, &reason)) {
        Log::Error("Cannot import saved data: " + reason);
        return;
    }
    for (const KeyValue& entry : entries) {
        // A key becomes a file name in the file store: one that would reach outside the data folder is refused.
        if (USE_BINARY && !BinarySaver::IsSafeName(entry.k)) {
            Log::Error("Refused to import the key \"" + entry.k + "\": it is not a plain file name");
            continue;
        }
        // Written directly rather than through SetData, so one save after the loop serves all the
        // entries.
        if (USE_PLAYERPREFS) Preferences::Get().SetString(entry.k, entry.v);
        if (USE_BINARY) BinarySaver::SaveBinary(entry.v, entry.k);
        Log::Message(Format("Restored {0}\n{1}", entry.k, entry.v));
    }
    Preferences::Get().Save();
    // The registered savers take the imported texts, so their next write keeps the import.
    for (const KeyValue& entry : entries) {
        // Needs the texts stored first, as ReadStored fetches them through GetData. Unsaved
        // changes in these savers are dropped.
        if (DataSaver* saver = GetSaver(entry.k)) saver->ReadStored();
    }
}

std::optional<std::vector<KeyValue>> DataSaverContainer::GetAllDataKeyValues(const std::string& id) {
    std::vector<KeyValue> entries;
    if (!EntriesFromJson(GetData(id), entries)) return std::nullopt;
    return entries;
}

std::map<std::string, std::vector<KeyValue>> DataSaverContainer::GetAllDataKeyValues() {
    std::map<std::string, std::vector<KeyValue>> all;
    for (const std::string& id : GetSaverKeys()) {
        if (id.empty()) continue;
        // A text that does not read as a list appears as an empty one, so its id still shows in
        // the result.
        all[id] = GetAllDataKeyValues(id).value_or(std::vector<KeyValue>{});
    }
    return all;
}

void DataSaverContainer::LogData() {
    bool any = false;
    for (const std::string& id : GetSaverKeys()) {
        if (id.empty()) continue;
        Log::Message(Format("Key {0}: {1}", id, GetData(id)));
        any = true;
    }
    if (!any) Log::Message("No Data");
}

void DataSaverContainer::BackupData(const std::string& filePath) {
    std::string text = GetAllData();
    std::string error;
    if (!WriteFileAtomically(filePath, text + "\n", error)) throw std::runtime_error(error);
    Log::Message("Backup Success full\n" + text);
}

void DataSaverContainer::RestoreData(const std::string& filePath) {
    std::string text, error;
    if (!ReadTextFile(filePath, text, error)) throw std::runtime_error(error);
    if (!text.empty()) ImportData(text);
}

// Only the running-application form exists here: every registered saver is emptied, and the id list stays.
void DataSaverContainer::DeleteAll() {
    // RemoveAll saves by force, so the stored texts become empty lists too. The savers stay
    // registered and pointers to them stay valid; an id without a registered saver keeps its
    // stored text.
    for (auto& [id, saver] : savers()) saver->RemoveAll();
}

void DataSaverContainer::ResetRegistry() {
    // Destroys the savers, so pointers obtained from CreateSaver or GetSaver must not be used
    // afterwards. The stored texts and the id list remain.
    savers().clear();
    USE_PLAYERPREFS = true;
    USE_BINARY = false;
}

}  // namespace harrow
