// The scenes, each owning its scene objects. One scene is active at a time; a second, persistent one holds the
// objects that survive scene loads; a third, the template store, holds templates that never run.
//
// Scene contents come from data: engine/assets installs the builder that makes a scene from resources by name.
// Loads are deferred to the end of the frame; an asynchronous load can hold its activation.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace harrow {

class Scene {
public:
    enum class Kind { Normal, Persistent, Templates };

    Scene(std::string name, Kind kind);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Kind GetKind() const { return kind_; }
    bool Runs() const { return kind_ != Kind::Templates; }

    // Root objects in sibling order.
    const std::vector<Transform*>& Roots() const { return roots_; }
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

    // By name among the roots, or by a path "Root/Child/Leaf"; inactive objects count. nullptr when absent.
    SceneObject* Find(std::string_view path) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Transform* root : roots_) {
            for (T* t : root->Owner().GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
        }
        return found;
    }

private:
    friend class SceneRuntime;
    friend class Transform;
    friend void MoveToScene(SceneObject& object, Scene& scene);
    friend SceneObject& CreateObjectWith(std::string, std::unique_ptr<Transform>, Transform*, Scene*);

    std::string name_;
    Kind kind_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
};

// A scene load in progress. Progress runs to 0.9 while activation is held, and to 1 once the scene is active.
struct SceneLoad {
    std::string name;
    float progress = 0.0f;
    bool allowActivation = true;
    bool done = false;
    bool failed = false;
    std::function<void()> onDone;
};

// Builds the named scene's objects into `scene`; returns false (having logged why) for an unknown or bad scene.
using SceneBuilder = std::function<bool(std::string_view name, Scene& scene)>;

class Scenes {
public:
    static Scene& Active();
    static Scene& Persistent();
    static Scene& Templates();
    static bool HasActive();

    // Replaces the active scene at the end of this frame.
    static std::shared_ptr<SceneLoad> Load(std::string name);
    // The same, over a few frames, reporting progress; with allowActivation false it stops at 0.9.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, bool allowActivation = true);
    static void SetBuilder(SceneBuilder builder);
    static bool IsKnown(std::string_view name);
    static void SetKnownScenes(std::function<bool(std::string_view)> test);
    // Raised after a new scene became active, before its objects' first update.
    static Event<const Scene&>& Loaded();

    // Called by the loop.
    static void ProcessLoads();
    // Destroys every scene; used at quit and between tests.
    static void Shutdown();
};

// ---- making, copying and destroying objects ----

// A new active object at the root of `scene` (the active scene by default).
SceneObject& CreateObject(std::string name, Scene* scene = nullptr);
SceneObject& CreateObject(std::string name, Transform* parent);
// With a transform of a derived kind, such as a UI rectangle.
SceneObject& CreateObjectWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                              Scene* scene = nullptr);

// Copies an object (a template or a live one) with its children, components and fields. References inside the
// original point into the copy; others are kept. The copy is active if the original is; it goes under `parent`
// (or the active scene's root), keeping the original's local values.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);
template <class T>
T& Instantiate(const T& originalComponent, Transform* parent = nullptr) {
    SceneObject& copy = Instantiate(originalComponent.Owner(), parent);
    return *copy.GetComponent<T>();
}

// Destroys at the end of the frame, or after `delaySeconds` of scaled time. Safe on an object already going.
void Destroy(SceneObject& object, float delaySeconds = 0.0f);
void Destroy(Component& component, float delaySeconds = 0.0f);
// Moves a root object (or the root of the given object) into the persistent scene.
void KeepAcrossLoads(SceneObject& object);

// Moves an object and its children into another scene, as a root of it.
void MoveToScene(SceneObject& object, Scene& scene);

// Makes the scene layer's own components known to scene files.
void RegisterSceneComponents();

// Null-safe activation, for code that holds a Ref that may have gone.
void SetActive(const Ref<SceneObject>& object, bool active);

}  // namespace harrow
