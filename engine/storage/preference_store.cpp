/*
 * Loads one SQLite table into a map in memory, answers reads from that map and writes to the file
 * on Save. Setters and deletes change the map and note the keys in dirty_, or a wipe in
 * deleteAll_; WritePending turns those notes into one transaction by looking each noted key up in
 * the map again. Open comes first, since it sets the path and the handle and drops what was held
 * before. Save clears the notes only after a commit, and Fail turns an error into a cause for the
 * log and the listener.
 */
#include "engine/storage/preference_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace harrow {

struct PreferenceStore::Database {
    sqlite3* handle = nullptr;
    // SQLite usually hands out a handle even when opening fails, and that one has to be closed
    // too; a null handle is accepted.
    ~Database() { sqlite3_close_v2(handle); }
};

// A failed write: SQLite's words and codes, or a cause found before SQLite was asked.
struct PreferenceStore::WriteError {
    std::string message;
    int code = SQLITE_OK;
    int systemErrno = 0;
    SaveFailure::Cause cause = SaveFailure::Cause::None;
};

// A row of the preferences table as a statement reads or writes it.
struct PreferenceStore::Row {
    sqlite3_stmt* statement = nullptr;
};

namespace {

struct StatementCloser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// The value column has no declared type, so SQLite keeps an integer, a real or a text as it was
// bound. IF NOT EXISTS passes over a foreign table of the same name; the SELECT in Load then fails
// on its missing columns.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
// The side files a damaged store may have; each goes aside with it so that none is replayed into the new one.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. A locked file or a full disk is no damage, so Open leaves such a
// file in place.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Null when the SQL does not compile, for instance on a missing table. The return code is dropped,
// so callers test the result and read the reason from the connection.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

// Empty when the file passes SQLite's own structural check; else the first complaint.
std::string QuickCheck(sqlite3* db, bool& damaged) {
    Statement check = Prepare(db, "PRAGMA quick_check");
    int code = check ? sqlite3_step(check.get()) : sqlite3_errcode(db);
    // Without a row the check itself could not run, perhaps because of a lock or a read error, so
    // the code decides whether this is damage. A row other than "ok" is a finding about the file
    // and counts as damage.
    if (code != SQLITE_ROW) {
        damaged = IsDamage(sqlite3_errcode(db));
        return sqlite3_errmsg(db);
    }
    const unsigned char* text = sqlite3_column_text(check.get(), 0);
    std::string answer = text ? reinterpret_cast<const char*>(text) : "";
    if (answer == "ok") return {};
    damaged = true;
    return answer;
}

// Moves the file and its side files aside; false with the reason.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
    if (!MoveAsideDamaged(path, aside, error)) return false;
    for (const char* side : kSideFiles) {
        // SQLite finds side files by name, so the suffix follows the new name: with aside
        // "p.db.damaged-T", "p.db-wal" becomes "p.db.damaged-T-wal" and still belongs to its
        // database.
        std::string from = path + side;
        if (FileExists(from)) std::rename(from.c_str(), (aside + side).c_str());
    }
    return true;
}

// The errno is needed because SQLite may report a failed write as a general I/O error:
// SQLITE_IOERR_WRITE is 778, whose low byte 10 matches nothing here, yet ENOSPC beside it still
// gives DiskFull.
SaveFailure::Cause CauseOf(int code, int systemErrno) {
    int primary = code & 0xff;
    if (primary == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT) return SaveFailure::Cause::DiskFull;
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || systemErrno == EACCES ||
        systemErrno == EROFS || systemErrno == EPERM)
        return SaveFailure::Cause::ReadOnly;
    return SaveFailure::Cause::Other;
}

std::string CauseText(const SaveFailure& f) {
    switch (f.cause) {
        case SaveFailure::Cause::DiskFull:
            return "the disk is full";
        case SaveFailure::Cause::FolderGone:
            return "its folder " + f.folder + " is gone and cannot be made again";
        case SaveFailure::Cause::ReadOnly:
            return "the folder " + f.folder + " cannot be written";
        default:
            return "";
    }
}

}  // namespace

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

// Tries at most twice, the second time only after a damaged file went aside. Unsaved changes from
// an earlier Open are dropped.
std::string PreferenceStore::Open(const std::string& path) {
    db_.reset();
    values_.clear();
    dirty_.clear();
    deleteAll_ = false;
    path_ = path;
    failure_ = {};
    opened_ = false;
    bool damaged = false;
    std::string error = OpenAndLoad(path, damaged);
    opened_ = error.empty();
    if (opened_) return {};
    // The handle is closed before the file is renamed, and rows read before the error must not
    // pass for a loaded store.
    db_.reset();
    values_.clear();
    if (!damaged) return error;
    std::string aside;
    std::string moveError;
    if (!MoveAside(path, aside, moveError)) {
        Log::Error(fmt::format("the preference store {} is damaged ({}) and {}", path, error, moveError));
        return moveError;
    }
    Log::Error(
        fmt::format("the preference store {} was damaged ({}); moved it to {} and started afresh", path, error, aside));
    error = OpenAndLoad(path, damaged);
    opened_ = error.empty();
    if (!opened_) db_.reset();
    return error;
}

std::string PreferenceStore::OpenAndLoad(const std::string& path, bool& damaged) {
    std::string error = OpenFile(path, damaged);
    if (!error.empty() || !Load(error, damaged)) return error;
    // SQLite falls back to read-only by itself when it may not write the file. Such a file gets
    // this far only if its table already exists, since creating one in OpenFile would have failed.
    if (sqlite3_db_readonly(db_->handle, "main") == 1) {
        Log::Error(fmt::format("the preference store {} can only be read: changes will not be kept", path));
        // Told now rather than at the first save, which would fail for the same reason.
        failure_ = {SaveFailure::Cause::ReadOnly, std::filesystem::path(path).parent_path().string(),
                    "the file can only be read"};
        // With ReadOnly already in failure_, a later Save that fails for the same cause is not
        // fresh to Fail and raises no second notice.
        if (onFailure) onFailure(failure_);
    }
    return {};
}

std::string PreferenceStore::OpenFile(const std::string& path, bool& damaged) {
    db_ = std::make_unique<Database>();
    int code = sqlite3_open_v2(path.c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return fmt::format("cannot open {}: {}", path, sqlite3_errstr(code));
    sqlite3* db = db_->handle;
    sqlite3_busy_timeout(db, 2000);
    // A rollback journal synced at every commit: a kill or a power cut leaves one whole committed state.
    code = sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        damaged = IsDamage(code);
        return sqlite3_errmsg(db);
    }
    std::string check = QuickCheck(db, damaged);
    if (!check.empty()) return check;
    code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        damaged = IsDamage(code);
        return sqlite3_errmsg(db);
    }
    return {};
}

bool PreferenceStore::Load(std::string& error, bool& damaged) {
    sqlite3* db = db_->handle;
    Statement select = Prepare(db, "SELECT key, type, value FROM preferences");
    if (!select) {
        // A table named as ours that cannot be read as ours: another program's file.
        damaged = true;
        error = sqlite3_errmsg(db);
        return false;
    }
    int code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        const unsigned char* key = sqlite3_column_text(row, 0);
        Value value;
        // A skipped row stays in the file: it enters neither values_ nor dirty_, so only a wipe or
        // a new write of that key replaces it.
        if (key && ReadValue(Row{row}, reinterpret_cast<const char*>(key), value)) {
            values_[reinterpret_cast<const char*>(key)] = std::move(value);
        }
    }
    if (code != SQLITE_DONE) {
        damaged = IsDamage(code);
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

// The value column of a row, by its type column; a type this store never writes is warned of and skipped.
bool PreferenceStore::ReadValue(const Row& read, const char* key, Value& value) const {
    sqlite3_stmt* row = read.statement;
    value.type = static_cast<Type>(sqlite3_column_int(row, 1));
    switch (value.type) {
        case Type::String: {
            const unsigned char* text = sqlite3_column_text(row, 2);
            value.text = text ? reinterpret_cast<const char*>(text) : "";
            return true;
        }
        case Type::Int:
            value.integer = sqlite3_column_int(row, 2);
            return true;
        case Type::Float:
            value.real = static_cast<float>(sqlite3_column_double(row, 2));
            return true;
        default:
            Log::Warning(fmt::format("preference store {}: key \"{}\" has unknown type {}; ignored", path_, key,
                                     sqlite3_column_int(row, 1)));
            return false;
    }
}

// A key held under another type counts as missing here, while HasKey ignores types: after
// SetFloat, GetInt gives its fallback although HasKey says true.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key, Type type) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == type ? &it->second : nullptr;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* v = Find(key, Type::String);
    return v ? v->text : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const Value* v = Find(key, Type::Int);
    return v ? v->integer : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const Value* v = Find(key, Type::Float);
    return v ? v->real : fallback;
}

// Marks the key even when the value is the same. Several writes to one key before a Save end in
// one row with the last value, as dirty_ holds names and not values.
void PreferenceStore::Put(std::string_view key, Value value) {
    std::string name(key);
    values_[name] = std::move(value);
    dirty_.insert(std::move(name));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, Value{Type::String, std::string(value)});
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, Value{Type::Int, {}, value});
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, Value{Type::Float, {}, 0, value});
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// The name enters dirty_ with no entry left in values_, and that absence is what WritePending
// takes as a delete. An unknown key causes no write.
void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_.insert(std::string(key));
}

// Earlier notes are dropped because the wipe covers them; keys set afterwards are written after
// the DELETE. SetInt("a", 1), DeleteAll, SetInt("b", 2) and Save leave only b.
void PreferenceStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    deleteAll_ = true;
}

bool PreferenceStore::Save() {
    if (!HasPendingChanges()) return true;
    WriteError error;
    bool written = false;
    // A handle can outlive its file, and a commit through it would not bring the file back at its
    // path. After a Reopen that could not open the file db_ is null, so the next Save comes this
    // way again.
    if (opened_ && (!db_ || !FileExists(path_))) {
        written = Reopen(error);
    } else if (!db_) {
        error.message = "the store is not open";
    } else {
        written = WritePending(error);
    }
    if (!written) {
        Fail(error);
        return false;
    }
    dirty_.clear();
    deleteAll_ = false;
    failure_ = {};
    return true;
}

// The file of an open store is gone, most likely with its folder: both are made again and every value is written,
// since the new file holds nothing of the old one.
bool PreferenceStore::Reopen(WriteError& error) {
    std::string folder = std::filesystem::path(path_).parent_path().string();
    if (!folder.empty() && !MakeFolders(folder, &error.message)) {
        error.cause = SaveFailure::Cause::FolderGone;
        return false;
    }
    bool damaged = false;
    error.message = OpenFile(path_, damaged);
    if (!error.message.empty()) {
        error.cause = SaveFailure::Cause::FolderGone;
        db_.reset();
        return false;
    }
    // These notes survive a failed write, so a next Save that finds the new file present goes to
    // WritePending and still writes the whole map, not just the latest changes.
    deleteAll_ = true;
    for (const auto& [key, value] : values_) dirty_.insert(key);
    if (!WritePending(error)) return false;
    Log::Warning(fmt::format("the preference store {} was gone; made it again and wrote every value into it", path_));
    return true;
}

void PreferenceStore::Fail(const WriteError& error) {
    SaveFailure failure;
    failure.cause = error.cause != SaveFailure::Cause::None ? error.cause : CauseOf(error.code, error.systemErrno);
    failure.folder = std::filesystem::path(path_).parent_path().string();
    failure.reason = error.message;
    std::string cause = CauseText(failure);
    Log::Error(fmt::format("cannot save the preference store {}: {}{}; the changes are kept for the next save", path_,
                           error.message, cause.empty() ? "" : " (" + cause + ")"));
    // Compared before failure_ is replaced: DiskFull twice in a row calls the listener once, and a
    // change to ReadOnly calls it again. The new failure is stored before the call, so LastFailure
    // already agrees inside the callback.
    bool fresh = failure.cause != failure_.cause;
    failure_ = std::move(failure);
    if (fresh && onFailure) onFailure(failure_);
}

// The type and value columns of an upsert, as ReadValue reads them back.
void PreferenceStore::BindValue(const Row& row, const Value& v) {
    sqlite3_stmt* s = row.statement;
    sqlite3_bind_int(s, 2, static_cast<int>(v.type));
    if (v.type == Type::String) {
        sqlite3_bind_text(s, 3, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
    } else if (v.type == Type::Int) {
        sqlite3_bind_int(s, 3, v.integer);
    } else {
        sqlite3_bind_double(s, 3, static_cast<double>(v.real));
    }
}

bool PreferenceStore::WritePending(WriteError& error) {
    sqlite3* db = db_->handle;
    auto fail = [&] {
        // Read before the rollback, which sets codes of its own.
        error.message = sqlite3_errmsg(db);
        error.code = sqlite3_extended_errcode(db);
        error.systemErrno = sqlite3_system_errno(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // IMMEDIATE takes the write lock at the start, so a competing writer shows up here, after the
    // busy wait, and not halfway through the rows.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    if (deleteAll_ && sqlite3_exec(db, "DELETE FROM preferences", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail();
    }
    Statement upsert = Prepare(db, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?, ?, ?)");
    Statement erase = Prepare(db, "DELETE FROM preferences WHERE key = ?");
    if (!upsert || !erase) return fail();
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        sqlite3_stmt* s = it == values_.end() ? erase.get() : upsert.get();
        // SQLite refuses to bind to a statement that was stepped and not reset, and both
        // statements serve many keys.
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != values_.end()) BindValue(Row{s}, it->second);
        if (sqlite3_step(s) != SQLITE_DONE) return fail();
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    return true;
}

}  // namespace harrow
