// Pools of many templates of one component type under one holder, keyed by the template's object, remembering
// which template each copy came from so that a copy can be released without naming its pool. Pools are kept
// in the order they were made. Owned by whoever made it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/custom_pool.h"
#include "framework/core/debug.h"

namespace harrow {

template <class T>
class PoolsContainer {
public:
    using Pool = CustomPool<T>;

    explicit PoolsContainer(Transform& holder) : container(&holder) {}
    PoolsContainer(const std::string& containerName, int initialNumber, Transform* parent)
        : mInitialNumber(initialNumber) {
        Transform& holder = CreateObject(containerName).GetTransform();
        holder.SetParent(parent, true);
        holder.SetLocalPosition({0, 0, 0});
        holder.SetLocalRotation(Quaternion::Identity());
        container = &holder;
    }

    Pool& Get(T& prefab) {
        if (Pool* pool = Find(IdOf(prefab))) return *pool;
        auto pool = std::make_shared<Pool>(prefab, mInitialNumber, container.TryGet(), std::string(), true);
        poolDict.emplace_back(IdOf(prefab), pool);
        return *pool;
    }
    Pool& Add(T& prefab) {
        if (Pool* pool = Find(IdOf(prefab))) {
            Debug::Log("Pool Prefab " + prefab.Owner().Name() + " has already existed!");
            return *pool;
        }
        return Get(prefab);
    }
    // Registers a pool made elsewhere; a pool of the same template takes over its items instead.
    void Add(std::shared_ptr<Pool> pool) {
        int id = IdOf(pool->Prefab());
        Pool* existing = Find(id);
        if (!existing) {
            poolDict.emplace_back(id, std::move(pool));
            return;
        }
        for (const Ref<T>& item : pool->ActiveList()) {
            if (item && !existing->FindFromActive(*item) && !existing->FindFromInactive(*item))
                existing->Active(*item, true);
        }
        for (const Ref<T>& item : pool->InactiveList()) {
            if (item && !existing->FindFromActive(*item) && !existing->FindFromInactive(*item))
                existing->Active(*item, false);
        }
    }
    Pool& CreatePool(T& prefab, const std::vector<Ref<T>>& copies) {
        Pool& pool = Get(prefab);
        pool.AddOutsiders(copies);
        return pool;
    }

    T& Spawn(T& prefab, Vector3 position) {
        T& copy = Get(prefab).Spawn(position, true);
        idOfAllClones.try_emplace(copy.Owner().GetInstanceId(), IdOf(prefab));
        return copy;
    }
    T& Spawn(T& prefab) { return Spawn(prefab, {0, 0, 0}); }
    T& Spawn(T& prefab, const Transform& point) { return Spawn(prefab, point.Position()); }

    void Release(T& copy) {
        auto found = idOfAllClones.find(copy.Owner().GetInstanceId());
        if (found != idOfAllClones.end()) {
            Release(found->second, copy);
        } else {
            for (auto& [id, pool] : poolDict) pool->Release(copy);
        }
    }
    void Release(T& prefab, T& copy) { Release(IdOf(prefab), copy); }
    void Release(int templateId, T& copy) {
        if (Pool* pool = Find(templateId)) {
            pool->Release(copy);
            return;
        }
        for (auto& [id, pool] : poolDict) pool->Release(copy);
    }
    void Release(const SceneObject& object) {
        for (auto& [id, pool] : poolDict) pool->Release(object);
    }
    void ReleaseAll() {
        for (auto& [id, pool] : poolDict) pool->ReleaseAll();
    }

    std::vector<Ref<T>> GetActiveList() const {
        std::vector<Ref<T>> all;
        for (const auto& [id, pool] : poolDict) {
            all.insert(all.end(), pool->ActiveList().begin(), pool->ActiveList().end());
        }
        return all;
    }
    T* FindComponent(const SceneObject& object) const {
        for (const auto& [id, pool] : poolDict) {
            if (T* found = pool->FindComponent(object)) return found;
        }
        return nullptr;
    }

    // Template object id -> pool, in the order made.
    std::vector<std::pair<int, std::shared_ptr<Pool>>> poolDict;
    Ref<Transform> container;
    int mInitialNumber = 0;
    // Copy object id -> template object id, for every copy spawned through the container; never shrinks.
    std::unordered_map<int, int> idOfAllClones;

private:
    static int IdOf(const T& prefab) { return prefab.Owner().GetInstanceId(); }
    Pool* Find(int id) const {
        for (const auto& [key, pool] : poolDict) {
            if (key == id) return pool.get();
        }
        return nullptr;
    }
};

}  // namespace harrow
