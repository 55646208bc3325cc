// The sample scene's pools and timers: a pools container of transforms with a cap of ten active copies per
// template and delayed releases on its own countdown list, a benchmark and countdown and condition events that
// log as they fire, and a spawner that keeps pooled shapes coming from points that glide apart and together.
// ExampleScene starts the sample's services on its first frame. Placed in the ExampleScene scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "framework/core/assets_list.h"
#include "framework/core/custom_pool.h"
#include "framework/core/debug/fps_counter.h"
#include "framework/core/events/countdown_events_manager.h"
#include "framework/core/pools_container.h"
#include "framework/ui/layout/horizontal_alignment.h"

namespace harrow {

class BuiltInTransformPool : public CustomPool<Transform> {
public:
    using CustomPool<Transform>::CustomPool;
};

class ExamplePoolsManager : public Component {
public:
    FIELDS(builtInPrefab, builtInCount, redCubePrefab, blueCubePrefab, greenCubePrefab, spherePrefab)

    // Copies of one template that may be active at once; a further spawn recycles the oldest.
    static constexpr int kMaxActivePerTemplate = 10;

    static ExamplePoolsManager* Instance();

    void Init();
    Transform& Spawn(Transform& prefab, Vector3 position);
    Transform& Spawn(Transform& prefab, const Transform& point) { return Spawn(prefab, point.Position()); }
    void Release(Transform& item);
    void Release(SceneObject& item);
    void Release(Transform& item, float delay);
    void Release(SceneObject& item, float delay);
    void RegisterWait(const WaitUtil::CountdownPtr& e);
    void UnRegistereWait(int id);

    // The scene's built-in pool: the template object placed in the scene and how many copies to prepare.
    Ref<Transform> builtInPrefab;
    int builtInCount = 3;
    std::unique_ptr<BuiltInTransformPool> mBuiltInPool;
    std::unique_ptr<PoolsContainer<Transform>> mPoolsContainerTransform;
    std::unique_ptr<PoolsContainer<Image>> mImagePools;
    CountdownEventsManager mCountdownEventsManager;
    FPSCounter mFPSCounter;
    Ref<SceneObject> redCubePrefab;
    Ref<SceneObject> blueCubePrefab;
    Ref<SceneObject> greenCubePrefab;
    Ref<SceneObject> spherePrefab;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ReleaseLater(SceneObject& item, float delay);
    // Set to 9 by the last countdown; the condition event waits for it.
    int mCounter = 0;
};

class ExampleSpawner : public Component {
public:
    FIELDS(spawnPositions, alignment)

    static constexpr float kSpawnSeconds = 0.1f;
    static constexpr float kAlignSeconds = 1.0f;

    std::vector<Ref<Transform>> spawnPositions;
    Ref<HorizontalAlignment> alignment;

protected:
    void OnEnable() override;

private:
    Routine KeepSpawning();
    Routine KeepAligning();
};

// Gives a pooled shape a toss when it comes out of its pool: it rises, spins and falls back.
class SampleToss : public Component {
public:
    FIELDS(gravity)

    float gravity = 9.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Vector2 mVelocity;
    float mSpin = 0.0f;
};

// Starts the sample's data, panels and pools on its first frame.
class ExampleScene : public Component {
protected:
    void Start() override;
};

// Marks the sample scene's root; no behaviour.
class DemoScene : public Component {};

class PrefabsList : public AssetsList<SceneObject> {
public:
    using AssetsList<SceneObject>::AssetsList;
    bool showBox() const override { return false; }
    bool readonly() const override { return false; }
};

class ExampleAssetsCollection : public Object {
public:
    FIELDS(icons, objects, prefabs)

    SpritesList icons;
    std::vector<Ref<SceneObject>> objects;
    PrefabsList prefabs;
};

}  // namespace harrow
