// The files under resources/, addressed by a path without extension ("Data/Maps", "Unit/U3001").
// Each asset kind has a loader that knows its file endings; loaded assets are cached for the whole process.
// The folder is found from any working directory: $HARROWLINE_RESOURCES, beside the program, above it, or the
// source tree the program was built from. Files that the build renders (the sounds) lie in a second folder,
// "generated" beside the program, looked in after the first.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace harrow {

// A text file as it stands on disk.
class TextAsset : public Object {
public:
    TextAsset(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}
    const std::string& Path() const { return path_; }
    const std::string& Text() const { return text_; }

private:
    std::string path_;
    std::string text_;
};

class Resources {
public:
    // Makes the asset at `path`, or returns null having logged why. The result is cached by path and kind.
    using Loader = std::function<std::shared_ptr<Object>(std::string_view path)>;

    // Looks for resources/ as described above; false (logged) when none is found.
    static bool FindRoot(const char* argv0);
    static void SetRoot(std::filesystem::path root);
    static void SetGeneratedRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file of `path` with the first of `extensions` that exists; empty when none does or the path is unsafe.
    static std::filesystem::path FindFile(std::string_view path, std::initializer_list<std::string_view> extensions);
    static bool Exists(std::string_view path, std::initializer_list<std::string_view> extensions);
    // Every resource path directly in a folder with one of the endings, sorted by name.
    static std::vector<std::string> List(std::string_view folder, std::initializer_list<std::string_view> extensions);

    static void RegisterLoader(std::type_index kind, Loader loader);
    // A kind whose loading is slow may also read many files at once ahead of their loads (in parallel), so that
    // the loads that follow, in their own order, only finish the work.
    using Preparer = std::function<void(const std::vector<std::string>& paths)>;
    static void RegisterPreparer(std::type_index kind, Preparer preparer);
    // Hands the paths of this kind that are not loaded yet to its preparer, if it has one; each is loaded later
    // with LoadAs as usual.
    static void Prepare(std::type_index kind, const std::vector<std::string>& paths);
    static bool HasLoader(std::type_index kind);
    // The whole file; false, logged, when it cannot be read.
    static bool ReadFile(const std::filesystem::path& file, std::string& out);
    // A resource path of a loaded asset, for writing references back; "" when it was not loaded by path.
    static std::string PathOf(const Object* asset);

    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Ref<T>::From(LoadAs(typeid(T), path));
    }
    // A text resource (.json or .txt); an empty Ref, logged, when it is missing.
    static Ref<TextAsset> LoadText(std::string_view path) { return Load<TextAsset>(path); }
    // Whether a load of this kind failed before; quiet callers test this first.
    static bool Has(std::type_index kind, std::string_view path);

    // Drops the cache; assets that others still point at stay alive through their Refs only as long as the
    // cache held them, so this is for tests and for shutdown.
    static void UnloadAll();

    static Ref<Object> LoadAs(std::type_index kind, std::string_view path);
    // A fresh asset that the cache does not keep: the caller owns it. Quiet: null, with the reason, on failure.
    static std::shared_ptr<Object> LoadUncached(std::type_index kind, std::string_view path, std::string& error);
};

}  // namespace harrow
