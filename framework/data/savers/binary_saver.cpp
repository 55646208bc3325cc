/*
 * Keeps each text in its own file, wrapped in a JSON record. Names are checked before a path is
 * built from them, and failures are logged and answered with false or the empty text.
 */
#include "framework/data/savers/binary_saver.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace harrow {

namespace {

// Joins the name as it stands, so callers check it with IsSafeName first.
std::string PathOf(const std::string& name) {
    return DataFolder() + "/" + name + BinarySaver::EXTENSION;
}

}  // namespace

bool BinarySaver::IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the searched set; without it the literal would end
    // before the NUL. "a..b" passes, "a/b" does not.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool BinarySaver::SaveBinary(std::string_view text, const std::string& name) {
    if (!IsSafeName(name)) {
        Log::Error("Refused to save the file store entry \"" + name + "\": it is not a plain file name");
        return false;
    }
    std::string error;
    MakeFolders(DataFolder(), &error);
    DataWrap wrap{std::string(text)};
    if (WriteFileAtomically(PathOf(name), JsonWrite(wrap), error)) return true;
    Log::Error(error);
    return false;
}

std::string BinarySaver::LoadBinary(const std::string& name) {
    if (!IsSafeName(name) || !FileExists(PathOf(name))) return {};
    std::string bytes, error;
    DataWrap wrap;
    JsonError failure;
    // A file whose bytes cannot be read stays where it is; only one that was read but does not
    // parse is moved aside.
    if (!ReadTextFile(PathOf(name), bytes, error)) {
        Log::Error(error);
        return {};
    }
    if (!JsonRead(bytes, wrap, &failure, PathOf(name))) {
        // The saver starts empty and would write its defaults over the file: it goes aside first.
        std::string aside;
        if (MoveAsideDamaged(PathOf(name), aside, error)) {
            Log::Error("The file store entry cannot be read (" + failure.ToString() + "); it is kept as " + aside);
        } else {
            Log::Error("The file store entry cannot be read (" + failure.ToString() + ") and " + error);
        }
        return {};
    }
    return wrap.text;
}

void BinarySaver::DeleteFile(const std::string& name) {
    if (!IsSafeName(name)) return;
    std::string error;
    // The qualifier selects the free function; unqualified, the name would find this one-argument
    // member instead.
    if (!harrow::DeleteFile(PathOf(name), &error)) Log::Error(error);
}

}  // namespace harrow
