// Reads the objects of one scene or template file into a scene: templates copied, placements and component
// fields applied, and the references resolved once every object of the file exists. The first error is logged
// with the file and the place; the reader then only notes that it failed. Used by the object-file loaders.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/text/json.h"
#include "engine/scene/scene.h"

namespace harrow {

class ObjectFileReader {
public:
    ObjectFileReader(std::string source, Scene& scene) : source_(std::move(source)), scene_(scene) {}

    SceneObject* ReadObject(const JsonValue& v, Transform* parent, const std::string& where);
    // Scene roots are found by name in the scene; a template's paths start below its one root.
    bool ResolveRefs(const std::vector<SceneObject*>& roots, bool sceneRoots);
    bool Failed() const { return failed_; }

private:
    struct PendingRef {
        RefBase* ref;
        const std::type_info* type;
        std::string path;
        std::string where;
    };

    // Collects references while fields are read; they are resolved once every object of the file exists.
    class DeferredRefs final : public JsonRefResolver {
    public:
        std::vector<PendingRef> pending;
        std::string where;

        bool Resolve(std::string_view path, const std::type_info& type, RefBase& ref) override;
        std::string PathOf(const RefBase&) override { return {}; }
    };

    // Lets slow kinds (pictures) read every resource this file names at once, before the references resolve.
    void PrepareResources() const;
    // Logs only the first error of the file.
    void Fail(const std::string& where, const std::string& message);
    std::unique_ptr<Transform> MakeTransform(const JsonValue& v, const std::string& where);
    void CheckKeys(const JsonValue& v, const std::string& where);
    SceneObject* MakeObject(const JsonValue& v, Transform* parent, const std::string& where);
    void ReadComponents(SceneObject& object, const JsonValue& comps, const std::string& where);
    void ApplyPlacement(SceneObject& o, const JsonValue& v, const std::string& where);
    // Missing keys keep what the component holds, so the same call serves new components and "set".
    void ReadComponentFields(Component& c, const JsonValue& fields, const std::string& where);
    bool ReadVector(const JsonValue& v, Vector3& out, const std::string& where);
    void ApplySets(SceneObject& root, const JsonValue& sets, const std::string& where);

    std::string source_;
    Scene& scene_;
    DeferredRefs refs_;
    bool failed_ = false;
};

}  // namespace harrow
