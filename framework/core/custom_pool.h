// A pool of copies of one template component: spawn takes the most recently released copy (or makes one),
// release hides it for reuse. An optional limit recycles the oldest active copy; copies placed in a scene can be
// adopted. Items are kept by Ref, so a copy destroyed from outside is simply skipped. Owned by whoever made it.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/text/text.h"
#include "engine/scene/scene.h"
#include "framework/core/helpers/component_extension.h"

namespace harrow {

template <class T>
class CustomPool {
public:
    // Without a parent a holder "Pool_<name>" is made for later copies; the initial copies go under the parent
    // given (the scene root when none). A template that lives in a scene joins the pool as its first free item.
    CustomPool(T& prefab, int initialCount, Transform* parent, std::string name = {}, bool autoRelocate = true)
        : mPrefab(prefab), mAutoRelocate(autoRelocate) {
        Setup(parent, std::move(name), initialCount, !ComponentExtension::IsPrefab(prefab.Owner()));
    }
    // The template as an object; builtInPrefab says whether that object itself joins the pool.
    CustomPool(SceneObject& prefab, bool builtInPrefab, int initialCount, Transform* parent, std::string name = {},
               bool autoRelocate = true)
        : mPrefab(prefab.GetComponent<T>()), mAutoRelocate(autoRelocate) {
        Setup(parent, std::move(name), initialCount, builtInPrefab);
    }

    std::function<void(T&)> onSpawn;

    T& Prefab() const { return *mPrefab; }
    Transform* Parent() const { return mParent.TryGet(); }
    const std::string& Name() const { return mName; }
    const std::vector<Ref<T>>& ActiveList() const { return mActiveList; }
    const std::vector<Ref<T>>& InactiveList() const { return mInactiveList; }
    bool& pushToLastSibling() { return mPushToLastSibling; }
    int& limitNumber() { return mLimitNumber; }
    void SetParent(Transform* parent) { mParent = parent; }
    void SetName(std::string name) { mName = std::move(name); }

    // Makes n more copies when fewer than n are free (n, not the shortfall).
    void Prepare(int n) {
        if (static_cast<int>(mInactiveList.size()) < n) {
            ComponentExtension::Prepare(mInactiveList, *mPrefab, Parent(), n, AssetName(mPrefab->Owner()));
        }
    }

    T& Spawn() { return Spawn({0, 0, 0}, false); }
    T& Spawn(const Transform& point) { return Spawn(point.Position(), true); }
    T& Spawn(Vector3 position, bool world) {
        bool reused = false;
        return Spawn(position, world, reused);
    }
    T& Spawn(Vector3 position, bool world, bool& reused) {
        reused = true;
        if (mLimitNumber > 0 && static_cast<int>(mActiveList.size()) == mLimitNumber) {
            mInactiveList.push_back(mActiveList.front());
            mActiveList.erase(mActiveList.begin());
        }
        DropDestroyed(mInactiveList);
        if (mInactiveList.empty()) {
            reused = false;
            if (mAutoRelocate) RelocateInactive();
            T& copy = Instantiate(*mPrefab, Parent());
            copy.Owner().SetName(mName);
            mInactiveList.push_back(Ref<T>(copy));
        }
        T& item = *mInactiveList.back();
        if (world) {
            item.GetTransform().SetPosition(position);
        } else {
            item.GetTransform().SetLocalPosition(position);
        }
        mActiveList.push_back(mInactiveList.back());
        mInactiveList.pop_back();
        item.Owner().SetActive(true);
        if (onSpawn) onSpawn(item);
        if (mPushToLastSibling) item.GetTransform().SetAsLastSibling();
        return item;
    }

    void Release(T& item) {
        auto found = std::find(mActiveList.begin(), mActiveList.end(), Ref<T>(item));
        if (found == mActiveList.end()) return;
        mActiveList.erase(found);
        mInactiveList.push_back(Ref<T>(item));
        item.Owner().SetActive(false);
    }
    void Release(const SceneObject& object) {
        if (T* item = Find(mActiveList, object)) Release(*item);
    }
    void ReleaseAll() {
        for (const Ref<T>& item : mActiveList) {
            if (!item) continue;
            mInactiveList.push_back(item);
            item->Owner().SetActive(false);
        }
        mActiveList.clear();
    }

    void AddOutsiders(const std::vector<Ref<T>>& items) {
        for (size_t i = items.size(); i-- > 0;) {
            if (items[i]) AddOutsider(*items[i]);
        }
    }
    void AddOutsider(T& item) {
        if (FindFromActive(item) || FindFromInactive(item)) return;
        (item.Owner().ActiveSelf() ? mActiveList : mInactiveList).push_back(Ref<T>(item));
        item.GetTransform().SetParent(Parent(), true);
    }

    T* FindFromActive(const T& item) const { return Contains(mActiveList, item) ? const_cast<T*>(&item) : nullptr; }
    T* FindFromInactive(const T& item) const { return Contains(mInactiveList, item) ? const_cast<T*>(&item) : nullptr; }
    T* FindComponent(const SceneObject& object) const {
        T* found = Find(mActiveList, object);
        return found ? found : Find(mInactiveList, object);
    }
    T* GetFromActive(int index) const {
        if (index < 0 || index >= static_cast<int>(mActiveList.size())) return nullptr;
        return mActiveList[static_cast<size_t>(index)].TryGet();
    }

    // Active items whose objects someone else hid go back to the free list.
    void RelocateInactive() {
        for (size_t i = mActiveList.size(); i-- > 0;) {
            Ref<T> item = mActiveList[i];
            if (item && item->Owner().ActiveSelf()) continue;
            mActiveList.erase(mActiveList.begin() + static_cast<std::ptrdiff_t>(i));
            if (!item) continue;
            mInactiveList.push_back(item);
            item->Owner().SetActive(false);
        }
    }

    void Destroy(T& item) {
        std::erase(mActiveList, Ref<T>(item));
        std::erase(mInactiveList, Ref<T>(item));
        harrow::Destroy(item.Owner());
    }
    void DestroyAll() {
        for (auto* list : {&mActiveList, &mInactiveList}) {
            for (size_t i = list->size(); i-- > 0;) {
                if ((*list)[i]) harrow::Destroy((*list)[i]->Owner());
            }
            list->clear();
        }
    }

    // Moves the item to the active (value) or free list, taking it out of the other at index (-1: by identity).
    void Active(T& item, bool value, int index = -1) {
        std::vector<Ref<T>>& from = value ? mInactiveList : mActiveList;
        if (index >= 0 && index < static_cast<int>(from.size())) {
            from.erase(from.begin() + index);
        } else {
            std::erase(from, Ref<T>(item));
        }
        (value ? mActiveList : mInactiveList).push_back(Ref<T>(item));
        ComponentExtension::SetActive(Ref<T>(item), value);
    }

private:
    void Setup(Transform* parent, std::string name, int initialCount, bool adoptPrefab) {
        mName = name.empty() ? mPrefab->Owner().Name() : std::move(name);
        mParent = parent ? parent : &CreateObject(Format("Pool_{0}", mName)).GetTransform();
        ComponentExtension::Prepare(mInactiveList, *mPrefab, parent, initialCount, mPrefab->Owner().Name());
        if (adoptPrefab) {
            mPrefab->GetTransform().SetParent(parent, true);
            mPrefab->GetTransform().SetAsLastSibling();
            mPrefab->Owner().SetActive(false);
            mInactiveList.push_back(mPrefab);
        }
    }
    static bool Contains(const std::vector<Ref<T>>& list, const T& item) {
        return std::find(list.begin(), list.end(), Ref<T>(const_cast<T&>(item))) != list.end();
    }
    static T* Find(const std::vector<Ref<T>>& list, const SceneObject& object) {
        for (const Ref<T>& item : list) {
            if (item && &item->Owner() == &object) return item.TryGet();
        }
        return nullptr;
    }
    static void DropDestroyed(std::vector<Ref<T>>& list) {
        std::erase_if(list, [](const Ref<T>& item) { return !item; });
    }

    Ref<T> mPrefab;
    Ref<Transform> mParent;
    std::string mName;
    bool mPushToLastSibling = false;
    bool mAutoRelocate = true;
    int mLimitNumber = 0;
    std::vector<Ref<T>> mActiveList;
    std::vector<Ref<T>> mInactiveList;
};

}  // namespace harrow
