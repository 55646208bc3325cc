// The process-wide registry of savers. It creates and finds them, keeps the list of saver ids
// under one fixed preference key, and offers whole-store operations (export, import, backup to a file, restore,
// delete, log). It owns every saver it creates for the whole process.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/savers/data_saver.h"

namespace harrow {

class DataSaverContainer {
public:
    // The preference key of the saver-id list ("main", or "main:example").
    static inline const std::string NOTHING = "6597123654782136";
    static inline bool USE_PLAYERPREFS = true;
    static inline bool USE_BINARY = false;

    // Null, with an error logged, when the id is registered already.
    static DataSaver* CreateSaver(const std::string& id);
    static DataSaver* GetSaver(const std::string& id);
    static void StoreSaverKey(const std::string& id);
    static std::vector<std::string> GetSaverKeys();

    static void SetData(const std::string& id, std::string_view text);
    static std::string GetData(const std::string& id);
    // Writes what an earlier write could not (a full disk, a missing folder) and the store still holds.
    static void Flush();
    // Stores a text that could not be read under "<id>.unreadable" (or, when another unreadable text is kept
    // there already, under that key with the time), so that the next save cannot destroy it; gives the key used.
    static std::string KeepUnreadable(const std::string& id, std::string_view text);

    static std::string GetAllData();
    // Stores each entry's text under its key and refreshes the registered savers it names.
    static void ImportData(std::string_view text);
    static std::optional<std::vector<KeyValue>> GetAllDataKeyValues(const std::string& id);
    static std::map<std::string, std::vector<KeyValue>> GetAllDataKeyValues();
    static void LogData();
    // File errors throw std::runtime_error naming the path.
    static void BackupData(const std::string& filePath);
    static void RestoreData(const std::string& filePath);
    static void DeleteAll();

    // Forgets every saver and restores the switches; a new process state for tests.
    static void ResetRegistry();

private:
    static std::map<std::string, std::unique_ptr<DataSaver>>& savers();
};

}  // namespace harrow
