/*
 * Finds resource files under two shared roots and turns them into cached assets. LoadAs asks the
 * cache first, then LoadUncached, which reads text itself and hands other kinds to their
 * registered loader, and keeps only what succeeded. The roots, the loader and preparer tables and
 * the cache sit in one process-wide state. A root must be set before files can be found, and a
 * kind other than text needs its loader registered before its first load.
 */
#include "engine/assets/resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"

namespace harrow {
namespace fs = std::filesystem;

namespace {

// The cache key pairs kind with path, so one path may hold a separate asset for each kind. The
// shared_ptr in the cache is what LoadAs relies on to keep an asset alive, since it hands out a
// Ref built from the raw pointer.
struct ResourceState {
    fs::path root;
    fs::path generated;
    std::unordered_map<std::type_index, Resources::Loader> loaders;
    std::unordered_map<std::type_index, Resources::Preparer> preparers;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Object>> cache;
};

// Built on the first call, so a loader registered during static initialization of another source
// file still finds the tables ready.
ResourceState& State() {
    static ResourceState state;
    return state;
}

// Either folder is enough. The error_code overloads turn a missing or unreadable candidate into
// false instead of an exception.
bool LooksLikeRoot(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p / "Scenes", ec) || fs::is_directory(p / "Data", ec);
}

// A resource path stays inside the root: no absolute paths, no "..", no NUL.
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    // Compares whole parts between slashes: "Data/../x" fails at its second part, while
    // "Data/a..b" passes. After a trailing slash start equals the size, which substr still
    // accepts, and the empty last part ends the loop.
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// Tries .json before .txt within each root. Null covers both a missing and an unreadable file.
std::shared_ptr<Object> ReadTextAsset(std::string_view path) {
    fs::path file = Resources::FindFile(path, {".json", ".txt"});
    std::string text;
    if (file.empty() || !Resources::ReadFile(file, text)) return nullptr;
    return std::make_shared<TextAsset>(std::string(path), std::move(text));
}

}  // namespace

// The first candidate that looks like a root wins, so the order is the priority: environment, then
// each folder from the program upwards, then the source tree. For a program in /opt/h/bin the walk
// tries /opt/h/bin/resources, /opt/h/bin/share/harrowline/resources, /opt/h/resources and so on.
// An environment value that does not look like a root is passed over.
bool Resources::FindRoot(const char* argv0) {
    std::vector<fs::path> candidates;
    if (const char* env = std::getenv("HARROWLINE_RESOURCES")) candidates.emplace_back(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        candidates.push_back(dir / "resources");
        candidates.push_back(dir / "share" / "harrowline" / "resources");
        // The parent of the filesystem root is the root itself, so without this stop the walk
        // would never end.
        if (dir == dir.root_path()) break;
    }
#ifdef HARROWLINE_SOURCE_RESOURCES
    candidates.emplace_back(HARROWLINE_SOURCE_RESOURCES);
#endif
    // Set apart from the search below: the generated folder is optional and its absence is no
    // error.
    fs::path generated = exe.parent_path() / "generated";
    if (fs::is_directory(generated, ec)) SetGeneratedRoot(generated);
    for (const fs::path& c : candidates) {
        if (LooksLikeRoot(c)) {
            SetRoot(c);
            return true;
        }
    }
    Log::Error("cannot find the resources folder; set HARROWLINE_RESOURCES to it");
    return false;
}

// Cached assets are keyed without their root, so the cache must go, or old files would answer for
// paths under the new root.
void Resources::SetRoot(fs::path root) {
    State().root = std::move(root);
    State().cache.clear();
}

void Resources::SetGeneratedRoot(fs::path root) {
    State().generated = std::move(root);
    State().cache.clear();
}

const fs::path& Resources::Root() {
    return State().root;
}

// Roots form the outer loop, so a .txt in the main root beats a .json of the same path in the
// generated one. The ending is appended, not substituted, which keeps dots that belong to the
// path: "Maps/a.b" becomes "Maps/a.b.json".
fs::path Resources::FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!SafePath(path)) return {};
    std::error_code ec;
    for (const fs::path* root : {&State().root, &State().generated}) {
        if (root->empty()) continue;
        for (std::string_view ext : extensions) {
            fs::path file = *root / (std::string(path) + std::string(ext));
            if (fs::is_regular_file(file, ec)) return file;
        }
    }
    return {};
}

bool Resources::Exists(std::string_view path, std::initializer_list<std::string_view> extensions) {
    return !FindFile(path, extensions).empty();
}

std::vector<std::string> Resources::List(std::string_view folder, std::initializer_list<std::string_view> extensions) {
    std::vector<std::string> found;
    // An empty folder means the root itself and must skip the path check, which refuses empty
    // paths.
    if (!folder.empty() && !SafePath(folder)) return found;
    for (const fs::path* root : {&State().root, &State().generated}) {
        if (root->empty()) continue;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(*root / std::string(folder), ec)) {
            std::string name = entry.path().filename().string();
            for (std::string_view ext : extensions) {
                // The strict comparison leaves out a file named just ".json", whose resource path
                // would have an empty name.
                if (name.size() > ext.size() && name.ends_with(ext)) {
                    std::string stem = name.substr(0, name.size() - ext.size());
                    found.push_back(folder.empty() ? stem : std::string(folder) + "/" + stem);
                    break;
                }
            }
        }
    }
    // The same path turns up twice when both roots hold it or when it exists with two endings.
    // unique drops only neighbours, so the sort has to come first.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void Resources::RegisterLoader(std::type_index kind, Loader loader) {
    State().loaders[kind] = std::move(loader);
}

void Resources::RegisterPreparer(std::type_index kind, Preparer preparer) {
    // An empty function removes the entry, so Prepare never calls an empty std::function, which
    // would throw.
    if (preparer) {
        State().preparers[kind] = std::move(preparer);
    } else {
        State().preparers.erase(kind);
    }
}

void Resources::Prepare(std::type_index kind, const std::vector<std::string>& paths) {
    ResourceState& state = State();
    auto preparer = state.preparers.find(kind);
    if (preparer == state.preparers.end()) return;
    // Only the cache is consulted, so a path whose load failed earlier is handed over again.
    std::vector<std::string> missing;
    for (const std::string& path : paths) {
        if (!state.cache.count({kind, path})) missing.push_back(path);
    }
    if (!missing.empty()) preparer->second(missing);
}

// Text is built in, and LoadUncached tests for it before the table, so a loader registered for
// TextAsset is never called.
bool Resources::HasLoader(std::type_index kind) {
    return kind == std::type_index(typeid(TextAsset)) || State().loaders.count(kind) > 0;
}

bool Resources::ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("cannot open " + file.string());
        return false;
    }
    // An empty file puts only the string stream into a failed state, which is not tested, so it
    // reads as an empty string. The output argument changes only on success.
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("cannot read " + file.string());
        return false;
    }
    out = text.str();
    return true;
}

// Searches the whole cache by address, so the cost grows with the number of loaded assets.
std::string Resources::PathOf(const Object* asset) {
    if (!asset) return {};
    for (const auto& [key, value] : State().cache) {
        if (value.get() == asset) return key.second;
    }
    return {};
}

bool Resources::Has(std::type_index kind, std::string_view path) {
    return State().cache.count({kind, std::string(path)}) > 0;
}

std::shared_ptr<Object> Resources::LoadUncached(std::type_index kind, std::string_view path, std::string& error) {
    ResourceState& state = State();
    std::shared_ptr<Object> asset;
    if (kind == std::type_index(typeid(TextAsset))) {
        asset = ReadTextAsset(path);
    } else if (auto loader = state.loaders.find(kind); loader != state.loaders.end()) {
        asset = loader->second(path);
    } else {
        error = "no loader for the kind of resource " + std::string(path);
        return nullptr;
    }
    if (!asset) error = "resource not found: " + std::string(path);
    return asset;
}

Ref<Object> Resources::LoadAs(std::type_index kind, std::string_view path) {
    ResourceState& state = State();
    auto key = std::make_pair(kind, std::string(path));
    auto cached = state.cache.find(key);
    if (cached != state.cache.end()) return Ref<Object>(cached->second.get());
    std::string error;
    std::shared_ptr<Object> asset = LoadUncached(kind, path, error);
    // Failures are not cached: asking again for a missing path searches the disk and logs again,
    // and finds a file added since.
    if (!asset) {
        Log::Error(error);
        return {};
    }
    state.cache[key] = asset;
    return Ref<Object>(asset.get());
}

void Resources::UnloadAll() {
    State().cache.clear();
}

}  // namespace harrow
