// The key-value preference store: strings, 32-bit ints and floats kept in one SQLite table. Changes wait in
// memory until Save, which commits all of them in one transaction or none, so a crash or a kill at any moment
// leaves the file holding one whole committed state. Values are typed: reading a key as another type gives the
// default. A damaged file is moved aside, never overwritten, and the store starts fresh. A save that fails
// keeps every change pending for the next one and says why; a file whose folder was removed under the running
// store is made again, holding every value.
//
// Preferences owns the process-wide store, opened lazily in the data folder. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace harrow {

// Why saves fail, in words for the player's notice and the log.
struct SaveFailure {
    enum class Cause { None, DiskFull, FolderGone, ReadOnly, Other };
    Cause cause = Cause::None;
    // The folder that holds the store's file.
    std::string folder;
    // SQLite's or the file system's own words.
    std::string reason;
};

class PreferenceStore {
public:
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Empty on success, else the reason. A damaged file is moved to path + ".damaged-<time>" and a fresh store is
    // made in its place; that is logged and is not a failure. After a failure the store works in memory only
    // and Save returns false.
    std::string Open(const std::string& path);
    const std::string& Path() const { return path_; }

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every pending change in one transaction. False (logged with its cause) when the file cannot be
    // written; the file keeps its former content and the changes stay pending for the next Save. When the file
    // of an open store is gone (its folder removed), the folder and the file are made again and every value is
    // written into them.
    bool Save();
    bool HasPendingChanges() const { return deleteAll_ || !dirty_.empty(); }
    // Cause None since the last good save.
    const SaveFailure& LastFailure() const { return failure_; }
    // Called at the first failed save after a good one, and again when the cause changes; not for each retry.
    // Also called by Open for a file that can only be read.
    std::function<void(const SaveFailure&)> onFailure;

private:
    enum class Type { String = 0, Int = 1, Float = 2 };
    struct Value {
        Type type = Type::String;
        std::string text;
        int integer = 0;
        float real = 0.0f;
    };
    struct Database;
    struct Row;

    struct WriteError;

    std::string OpenFile(const std::string& path, bool& damaged);
    std::string OpenAndLoad(const std::string& path, bool& damaged);
    bool Load(std::string& error, bool& damaged);
    bool Reopen(WriteError& error);
    void Fail(const WriteError& error);
    bool ReadValue(const Row& row, const char* key, Value& value) const;
    bool WritePending(WriteError& error);
    static void BindValue(const Row& row, const Value& value);
    const Value* Find(std::string_view key, Type type) const;
    void Put(std::string_view key, Value value);

    std::unique_ptr<Database> db_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    bool deleteAll_ = false;
    // Open succeeded: a file that goes missing later is made again.
    bool opened_ = false;
    SaveFailure failure_;
};

class Preferences {
public:
    // Opened on first use at DataFolder()/preferences.db.
    static PreferenceStore& Get();
    // Replaces the process-wide store with one on this file (for --data-dir and tests); empty or the reason.
    static std::string UseFile(const std::string& path);
    // Drops the store without saving; the next Get opens the default file again.
    static void Close();
    // Raised as the process-wide store's onFailure is: once when its saves start failing or change their cause.
    static Event<const SaveFailure&>& SaveFailed();
};

}  // namespace harrow
