/*
 * Keeps the scene slots, queues scene loads, and makes, moves and destroys scene objects. Scenes
 * are created on first use in slots that SceneRuntime holds. Load and LoadAsync only queue a
 * request; a later ProcessLoads call checks the oldest one and then swaps the active scene for a
 * newly built one. A scene keeps objects_ for ownership and roots_ for the parentless objects, and
 * the functions here that add or move an object update both lists before they refresh its
 * activity.
 */
#include "engine/scene/scene.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/scene_runtime.h"

namespace harrow {
namespace {

// With no known test set, IsKnown is false for every name and each load fails before activation;
// with no builder set, a load fails in Activate.
struct LoadState {
    SceneBuilder builder;
    std::function<bool(std::string_view)> known;
    std::vector<std::shared_ptr<SceneLoad>> pending;
    Event<const Scene&> loaded;
};

LoadState& Loads() {
    static LoadState state;
    return state;
}

Scene& Ensure(std::unique_ptr<Scene>& slot, const char* name, Scene::Kind kind) {
    if (!slot) slot = std::make_unique<Scene>(name, kind);
    return *slot;
}

}  // namespace

Scene::Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}

Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Transform* root : roots_) {
        if (root->Owner().Name() != rootName) continue;
        if (slash == std::string_view::npos) return &root->Owner();
        // For "Root/Child/Leaf", rootName is "Root" and the transform looks up "Child/Leaf". Root
        // names may repeat, so a miss moves on to the next root of that name.
        if (Transform* t = root->Find(path.substr(slash + 1))) return &t->Owner();
    }
    return nullptr;
}

// ---- scenes ----

Scene& Scenes::Active() {
    return Ensure(SceneRuntime::Get().ActiveScene(), "Untitled", Scene::Kind::Normal);
}
Scene& Scenes::Persistent() {
    return Ensure(SceneRuntime::Get().PersistentScene(), "Persistent", Scene::Kind::Persistent);
}
Scene& Scenes::Templates() {
    return Ensure(SceneRuntime::Get().TemplateScene(), "Templates", Scene::Kind::Templates);
}
bool Scenes::HasActive() {
    return SceneRuntime::Get().ActiveScene() != nullptr;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name) {
    return LoadAsync(std::move(name), true);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, bool allowActivation) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    load->allowActivation = allowActivation;
    Loads().pending.push_back(load);
    return load;
}

void Scenes::SetBuilder(SceneBuilder builder) {
    Loads().builder = std::move(builder);
}
void Scenes::SetKnownScenes(std::function<bool(std::string_view)> test) {
    Loads().known = std::move(test);
}
bool Scenes::IsKnown(std::string_view name) {
    return Loads().known && Loads().known(name);
}
Event<const Scene&>& Scenes::Loaded() {
    return Loads().loaded;
}

namespace {

// Whether the oldest load may replace the active scene now. An unknown scene fails and leaves the queue; a load
// that is held waits at 0.9 progress.
bool ReadyToActivate(LoadState& state, SceneLoad& load) {
    // The name is checked once: after that progress is 0.9, this test fails, and a held load waits
    // for allowActivation alone.
    if (load.progress < 0.9f) {
        if (!Scenes::IsKnown(load.name)) {
            Log::Error("unknown scene: " + load.name);
            load.failed = true;
            load.done = true;
            state.pending.erase(state.pending.begin());
            return false;
        }
        load.progress = 0.9f;
    }
    if (!load.allowActivation) return false;
    // Removes the front, which is this load, as ProcessLoads passes no other. It happens before
    // the build, so a load queued by the builder or a callback goes behind those waiting and is
    // handled by a later ProcessLoads call.
    state.pending.erase(state.pending.begin());
    return true;
}

// Destroys the active scene and builds the loaded one in its place; its objects wake once it is whole.
void Activate(LoadState& state, SceneLoad& load) {
    SceneRuntime& runtime = SceneRuntime::Get();
    if (runtime.ActiveScene()) runtime.DestroyAll(*runtime.ActiveScene());
    runtime.ActiveScene() = std::make_unique<Scene>(load.name, Scene::Kind::Normal);
    Scene& scene = *runtime.ActiveScene();
    // While a build is open RefreshActivity keeps objects inactive, so none wakes before the rest
    // of the scene exists.
    runtime.BeginBuild();
    bool ok = state.builder && state.builder(load.name, scene);
    std::vector<SceneObject*> roots;
    for (Transform* root : scene.Roots()) roots.push_back(&root->Owner());
    runtime.EndBuild(roots);
    // A failed build still leaves the new scene active with whatever was made; the load ends with
    // failed set and progress 1, and the notifications below still go out.
    load.failed = !ok;
    load.progress = 1.0f;
    load.done = true;
    state.loaded.Raise(scene);
    if (load.onDone) load.onDone();
}

}  // namespace

void Scenes::ProcessLoads() {
    LoadState& state = Loads();
    if (state.pending.empty()) return;
    // One load at a time, the oldest first; a held one blocks those after it. The shared pointer keeps the load
    // alive once it leaves the queue.
    std::shared_ptr<SceneLoad> load = state.pending.front();
    if (ReadyToActivate(state, *load)) Activate(state, *load);
}

void Scenes::Shutdown() {
    SceneRuntime::Get().Reset();
    Loads().pending.clear();
}

// ---- objects ----

SceneObject& CreateObjectWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent, Scene* scene) {
    // A parent decides the scene and the scene argument is then ignored, which keeps a child in
    // the same scene as its parent.
    Scene& target = parent ? parent->Owner().GetScene() : (scene ? *scene : Scenes::Active());
    auto object = std::make_unique<SceneObject>(std::move(name), target, std::move(transform));
    SceneObject& made = *object;
    target.objects_.push_back(std::move(object));
    target.roots_.push_back(&made.GetTransform());
    if (parent) made.GetTransform().SetParent(parent, false);
    // A new object starts out inactive in the hierarchy; this wakes it unless its parent is
    // inactive, the scene does not run or a build is open.
    made.RefreshActivity();
    return made;
}

SceneObject& CreateObject(std::string name, Scene* scene) {
    return CreateObjectWith(std::move(name), std::make_unique<Transform>(), nullptr, scene);
}

SceneObject& CreateObject(std::string name, Transform* parent) {
    return CreateObjectWith(std::move(name), std::make_unique<Transform>(), parent, nullptr);
}

void MoveToScene(SceneObject& object, Scene& to) {
    Scene& from = *object.scene_;
    if (&from == &to) return;
    Transform& t = object.GetTransform();
    // Detached first, so that the object moves as a root and keeps no parent in the old scene.
    if (t.Parent()) t.SetParent(nullptr, true);
    std::vector<SceneObject*> subtree;
    SceneRuntime::CollectSubtree(object, subtree);
    for (SceneObject* o : subtree) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [&](const std::unique_ptr<SceneObject>& p) { return p.get() == o; });
        if (it == from.objects_.end()) continue;
        // Ownership moves with the pointer, so the object's address stays the same and raw
        // pointers to it remain valid.
        to.objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        o->scene_ = &to;
    }
    std::erase(from.roots_, &t);
    to.roots_.push_back(&t);
    // Matters when only one of the two scenes runs: an active object moved into the template store
    // is deactivated here.
    object.RefreshActivity();
}

void KeepAcrossLoads(SceneObject& object) {
    MoveToScene(object.GetTransform().Root().Owner(), Scenes::Persistent());
}

void Destroy(SceneObject& object, float delaySeconds) {
    SceneRuntime::Get().QueueDestroy(object, delaySeconds);
}
void Destroy(Component& component, float delaySeconds) {
    SceneRuntime::Get().QueueDestroy(component, delaySeconds);
}

void RegisterSceneComponents() {
    RegisterComponent<Transform>("Transform");
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.TryGet()) {
        o->SetActive(active);
    } else {
        Log::Warning("SetActive on an object that is gone");
    }
}

}  // namespace harrow
