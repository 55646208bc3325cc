/*
 * Runs the sample scene: a manager spawns and releases pooled objects, a spawner feeds it at
 * intervals, and tossed objects move themselves. Instance finds the manager in the active scene
 * and caches it in a shared reference that OnDestroy clears. Spawn goes through the pools
 * container, while a delayed release waits as a countdown keyed by the object's instance id and
 * advanced from LateUpdate. ExampleScene starts data, panel and pools in that order.
 */
#include "samples/demo/example_pools_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text/text.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/events/wait_util.h"
#include "samples/demo/example_game_data.h"
#include "samples/demo/sample_panels.h"

namespace harrow {
namespace {

constexpr float kBenchmarkSeconds = 15.0f;
constexpr int kContainerCopies = 3;
constexpr int kCounterTarget = 9;

Ref<ExamplePoolsManager>& Found() {
    static Ref<ExamplePoolsManager> manager;
    return manager;
}

}  // namespace

ExamplePoolsManager* ExamplePoolsManager::Instance() {
    Ref<ExamplePoolsManager>& found = Found();
    // The search repeats on each call until a manager is found, so asking too early does not fix a
    // null answer.
    if (!found && Scenes::HasActive()) {
        std::vector<ExamplePoolsManager*> all = Scenes::Active().FindComponents<ExamplePoolsManager>(true);
        if (!all.empty()) found = all.front();
    }
    return found.TryGet();
}

void ExamplePoolsManager::OnCreate() {
    if (builtInPrefab) {
        // The pool is built without a parent because the container does not exist yet; Init adopts
        // it later.
        mBuiltInPool = std::make_unique<BuiltInTransformPool>(*builtInPrefab, builtInCount, nullptr, "BuiltIn", true);
    }
}

void ExamplePoolsManager::OnDestroy() {
    if (Found().TryGet() == this) Found() = nullptr;
}

void ExamplePoolsManager::Start() {
    Benchmark::Instance().StartBenchmark(kBenchmarkSeconds, [](int fps, int minFps, int maxFps) {
        Log::Message(Format("Benmark Finished: FPS:{0} MinFPS:{1} MaxFPS:{2}", fps, minFps, maxFps));
    });
    WaitUtil::Start(3.0f, [](float) { Log::Message("Wait 3s"); });
    WaitUtil::Start(5.0f, [](float) { Log::Message("Wait 5f"); });
    WaitUtil::Start(7.0f, [](float) { Log::Message("Wait 7f"); });
    // The waits can outlast this component, so they hold a Ref and test it instead of capturing
    // this.
    Ref<ExamplePoolsManager> self(this);
    WaitUtil::Start(9.0f, [self](float) {
        Log::Message("Wait 9f");
        if (self) self->mCounter = kCounterTarget;
    });
    // Passes only after the nine-second wait above has set mCounter to 9, so this message follows
    // "Wait 9f".
    WaitUtil::Start([self] { return self && self->mCounter == kCounterTarget; },
                    [] { Log::Message("Wait till a = 9"); });
}

void ExamplePoolsManager::Update() {
    mFPSCounter.Update(Time::DeltaTime());
    if (mFPSCounter.updated) Log::Message("FPS: " + IntText(mFPSCounter.fps));
}

void ExamplePoolsManager::LateUpdate() {
    mCountdownEventsManager.LateUpdate();
}

void ExamplePoolsManager::Init() {
    mPoolsContainerTransform = std::make_unique<PoolsContainer<Transform>>("Pools", kContainerCopies, &GetTransform());
    if (mBuiltInPool) {
        // Must come before the move below, which leaves mBuiltInPool empty. The container owns the
        // pool from then on.
        mBuiltInPool->SetParent(mPoolsContainerTransform->container.TryGet());
        mPoolsContainerTransform->Add(std::shared_ptr<BuiltInTransformPool>(std::move(mBuiltInPool)));
    }
}

Transform& ExamplePoolsManager::Spawn(Transform& prefab, Vector3 position) {
    // Lets a spawn work even before the scene has called Init.
    if (!mPoolsContainerTransform) Init();
    Transform& copy = mPoolsContainerTransform->Spawn(prefab, position);
    auto& pool = mPoolsContainerTransform->Get(prefab);
    // Counted after the spawn, so the new copy is included: with a limit of 10, the eleventh spawn
    // releases the front of the active list and leaves 10. Each call releases at most one.
    if (static_cast<int>(pool.ActiveList().size()) > kMaxActivePerTemplate) {
        if (Transform* oldest = pool.ActiveList().front().TryGet()) pool.Release(*oldest);
    }
    return copy;
}

void ExamplePoolsManager::Release(Transform& item) {
    if (mPoolsContainerTransform) mPoolsContainerTransform->Release(item);
}

void ExamplePoolsManager::Release(SceneObject& item) {
    if (mPoolsContainerTransform) mPoolsContainerTransform->Release(item);
}

// Goes through the owning object so that both delayed overloads use the same id for the same item.
void ExamplePoolsManager::Release(Transform& item, float delay) {
    ReleaseLater(item.Owner(), delay);
}

void ExamplePoolsManager::Release(SceneObject& item, float delay) {
    ReleaseLater(item, delay);
}

void ExamplePoolsManager::ReleaseLater(SceneObject& item, float delay) {
    int id = item.GetInstanceId();
    if (delay == 0.0f) {
        // Drops a countdown still pending for this object. Otherwise it would fire later and
        // release the object again, perhaps after the pool had already handed it out for a new
        // spawn.
        UnRegistereWait(id);
        Release(item);
        return;
    }
    auto e = std::make_shared<WaitUtil::CountdownEvent>(id);
    e->waitTime = delay;
    // Both sides are held as Refs, since the object or the manager may be destroyed before the
    // countdown ends; the release is then skipped.
    Ref<SceneObject> target(&item);
    Ref<ExamplePoolsManager> self(this);
    e->doSomething = [self, target](float) {
        if (self && target) self->Release(*target);
    };
    RegisterWait(e);
}

void ExamplePoolsManager::RegisterWait(const WaitUtil::CountdownPtr& e) {
    mCountdownEventsManager.Register(e);
    // The countdowns advance in this component's LateUpdate, so it has to be enabled for them to
    // finish.
    SetEnabled(true);
}

void ExamplePoolsManager::UnRegistereWait(int id) {
    mCountdownEventsManager.UnRegister(id);
}

void ExampleSpawner::OnEnable() {
    StartRoutine(KeepSpawning());
    StartRoutine(KeepAligning());
}

Routine ExampleSpawner::KeepSpawning() {
    while (true) {
        ExamplePoolsManager* manager = ExamplePoolsManager::Instance();
        SceneObject* prefab = nullptr;
        if (manager) {
            const Ref<SceneObject>* choices[] = {&manager->redCubePrefab, &manager->blueCubePrefab,
                                                 &manager->greenCubePrefab, &manager->spherePrefab};
            // The bound must match the number of entries in choices; change both together.
            prefab = choices[Random::Range(0, 4)]->TryGet();
        }
        co_await Seconds{kSpawnSeconds};
        // Looked up again because the manager may have gone or changed during the wait.
        manager = ExamplePoolsManager::Instance();
        // The empty test also protects the random index below, which needs at least one position.
        // Continuing cannot spin, as each round passes the wait above.
        if (!manager || !prefab || spawnPositions.empty()) continue;
        const Ref<Transform>& point =
            spawnPositions[static_cast<size_t>(Random::Range(0, static_cast<int>(spawnPositions.size())))];
        if (point) manager->Spawn(prefab->GetTransform(), point->Position());
    }
}

Routine ExampleSpawner::KeepAligning() {
    while (true) {
        // Waiting first keeps the loop from spinning when there is no alignment to drive.
        co_await Seconds{kAlignSeconds};
        if (!alignment) continue;
        alignment->cellDistance = Random::Range(1.0f, 3.0f);
        alignment->AlignByTweener({});
    }
}

// Speed, spin and rotation are set on each enable rather than once at creation, so a reused copy
// does not carry on with its previous motion.
void SampleToss::OnEnable() {
    mVelocity = {Random::Range(-1.5f, 1.5f), Random::Range(4.0f, 6.5f)};
    mSpin = Random::Range(-240.0f, 240.0f);
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void SampleToss::Update() {
    float dt = Time::DeltaTime();
    // Gravity changes the velocity before the move uses it. With gravity 10, a step of 0.1 s and
    // an upward speed of 5, the speed drops to 4 and the object rises 0.4.
    mVelocity.y -= gravity * dt;
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + Vector3{mVelocity.x * dt, mVelocity.y * dt, 0.0f});
    t.SetLocalEulerAngles(t.LocalEulerAngles() + Vector3{0.0f, 0.0f, mSpin * dt});
}

void ExampleScene::Start() {
    // The data comes first, so its groups exist by the time the panel's Init runs.
    for (ExampleGameData* data : Scenes::Active().FindComponents<ExampleGameData>(true)) data->Init();
    if (MainPanel* main = MainPanel::instance()) main->Init();
    if (ExamplePoolsManager* pools = ExamplePoolsManager::Instance()) pools->Init();
}

}  // namespace harrow
