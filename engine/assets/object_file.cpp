// The loaders of scene and template files: each text is parsed, read by an ObjectFileReader and its
// references resolved; a template that includes itself is refused. Also a look ahead at what a scene will load.
#include "engine/assets/object_file.h"

#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "engine/assets/object_file_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text/json.h"
#include "engine/scene/scene_runtime.h"

namespace harrow {
namespace {

// The pointer returned is not null but owns nothing, so dropping it from the cache does not
// destroy the object.
std::shared_ptr<Object> LoadTemplate(std::string_view path) {
    auto file = Resources::FindFile(path, {".template.json"});
    std::string text;
    if (file.empty() || !Resources::ReadFile(file, text)) return nullptr;
    SceneObject* object = ReadTemplateText(text, file.string());
    if (!object) return nullptr;
    // The template store owns the object; the cache only points at it.
    return std::shared_ptr<Object>(std::shared_ptr<Object>{}, object);
}

// Source names of the templates being read right now, outermost first in time. If A starts from B
// and B from A, the second read of A finds its name here and stops instead of recursing without
// end.
std::set<std::string>& LoadingTemplates() {
    static std::set<std::string> loading;
    return loading;
}

// Adds the paths that one object file refers to, and follows the templates among them.
class PathScan {
public:
    void File(const std::filesystem::path& file) {
        // A file is marked before its text is scanned, so templates that refer to each other end
        // the recursion here.
        if (file.empty() || !files_.insert(file.string()).second) return;
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return;
        JsonEachString(text, [this](std::string_view key, std::string& value) {
            // A "template" value carries no "@": its file is followed, but its own path is not
            // added. "template": "Unit/Base" scans that template, while "@Art/hero" adds
            // "Art/hero" and is followed only if a template file of that name exists.
            if (key == "template") {
                File(Resources::FindFile(value, {".template.json"}));
            } else if (value.size() > 1 && value.front() == '@' && seen_.insert(value).second) {
                paths_.push_back(value.substr(1));
                File(Resources::FindFile(std::string_view(value).substr(1), {".template.json"}));
            }
        });
    }

    // Moves the list out, so a scan can be taken only once.
    std::vector<std::string> Take() { return std::move(paths_); }

private:
    std::set<std::string> files_;
    std::set<std::string> seen_;
    std::vector<std::string> paths_;
};

}  // namespace

std::vector<std::string> ScenePaths(std::string_view name) {
    PathScan scan;
    scan.File(Resources::FindFile("Scenes/" + std::string(name), {".scene.json"}));
    return scan.Take();
}

// Reads the object and links its references between BeginBuild and EndBuild. Reading may load
// further templates, which come back through this function and open a pair of their own inside
// this one.
SceneObject* ReadTemplateText(std::string_view text, std::string_view sourceName) {
    std::string source(sourceName);
    if (!LoadingTemplates().insert(source).second) {
        Log::Error(source + ": the template includes itself");
        return nullptr;
    }
    JsonValue root;
    JsonError error;
    SceneObject* object = nullptr;
    if (!JsonValue::Parse(text, root, &error, sourceName)) {
        Log::Error(error.ToString());
    } else {
        SceneRuntime::Get().BeginBuild();
        ObjectFileReader reader(source, Scenes::Templates());
        object = reader.ReadObject(root, nullptr, "");
        // Errors in children or components leave the object non-null, so the answer of ResolveRefs
        // decides whether the template is good.
        bool ok = object && reader.ResolveRefs({object}, false);
        SceneRuntime::Get().EndBuild({});
        // A half-read template is destroyed whole, after the build is closed, so that none of it
        // stays in the store.
        if (!ok && object) {
            SceneRuntime::Get().DestroyNow(*object);
            object = nullptr;
        }
    }
    // Reached after a parse error as well; a name left behind would make each later read of this
    // template look like an inclusion of itself.
    LoadingTemplates().erase(source);
    return object;
}

bool BuildSceneFromFile(std::string_view name, Scene& scene) {
    std::string path = "Scenes/" + std::string(name);
    auto file = Resources::FindFile(path, {".scene.json"});
    std::string text;
    if (file.empty()) {
        Log::Error("no scene file for " + std::string(name));
        return false;
    }
    if (!Resources::ReadFile(file, text)) return false;
    JsonValue root;
    JsonError error;
    if (!JsonValue::Parse(text, root, &error, file.string())) {
        Log::Error(error.ToString());
        return false;
    }
    ObjectFileReader reader(file.string(), scene);
    const JsonValue& objects = root["objects"];
    if (!objects.IsArray()) {
        Log::Error(file.string() + ": expected {\"objects\": [...]}");
        return false;
    }
    std::vector<SceneObject*> made;
    // Goes on past an object that cannot be made. The reader remembers the failure, so ResolveRefs
    // below returns false even if all the references are found.
    for (size_t i = 0; i < objects.Size(); i++) {
        if (SceneObject* o = reader.ReadObject(objects[i], nullptr, "objects[" + std::to_string(i) + "]")) {
            made.push_back(o);
        }
    }
    return reader.ResolveRefs(made, true);
}

// The scene test only asks whether the file exists. A file with errors therefore counts as known,
// and its errors show when the scene is built.
void InstallObjectFiles() {
    Resources::RegisterLoader(typeid(SceneObject), LoadTemplate);
    Scenes::SetBuilder(BuildSceneFromFile);
    Scenes::SetKnownScenes(
        [](std::string_view name) { return Resources::Exists("Scenes/" + std::string(name), {".scene.json"}); });
}

}  // namespace harrow
