// Small operations on scene objects used throughout the UI and the pools: null-safe show and hide, hierarchy
// searches (inactive objects included), the template test, image sizing from sprites, list growth, and the
// list-as-pool operations, where a list item is free while its object is inactive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/debug.h"

namespace harrow {

class ComponentExtension {
public:
    // Shows or hides the component's object; an empty or destroyed one is logged (gated) and ignored.
    template <class T>
    static void SetActive(const Ref<T>& component, bool active) {
        try {
            ActivateOwner(*component, active);
        } catch (const std::exception& e) {
            Debug::LogError(e.what());
        }
    }
    // Keeps red, green and blue.
    static void SetAlpha(Graphic& image, float alpha) { image.SetAlpha(alpha); }
    // Moves under the parent, keeping the world position.
    static void SetParent(Component& component, Transform* parent) { component.GetTransform().SetParent(parent, true); }

    // The root's own T, else depth first through the children in order; inactive objects count.
    template <class T>
    static T* FindComponentInChildren(const SceneObject& root) {
        if (T* found = root.GetComponent<T>()) return found;
        for (Transform* child : root.GetTransform().Children()) {
            if (T* found = FindComponentInChildren<T>(child->Owner())) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindComponentsInChildren(const SceneObject& root) {
        return root.GetComponentsInChildren<T>(true);
    }
    // The root or the first object depth first whose name is (or, with contain, holds) the name.
    static SceneObject* FindChildObject(SceneObject& root, std::string_view name, bool contain);
    // A template rather than an object of a running scene.
    static bool IsPrefab(const SceneObject& object) { return object.IsTemplate(); }

    // The sprite's size in pixels at the reference resolution (its world size times its pixels per unit).
    static Vector2 NativeSize(const Sprite& sprite) { return sprite.ReferenceSize(); }
    // Sizes the image to the width with the sprite's aspect; with preferNative a narrower sprite keeps its own
    // size. Without a sprite nothing changes and (0, 0) comes back. Returns the size delta written.
    static Vector2 SketchByWidth(Image& image, float width, bool preferNative);
    // The sprite's own size, clamped per axis to max (the aspect is not kept); max itself without a sprite.
    static Vector2 SetNativeSize(Image& image, Vector2 max);

    template <class T>
    static std::vector<T> Add(const std::vector<T>& items, T item) {
        std::vector<T> grown = items;
        grown.push_back(std::move(item));
        return grown;
    }

    // count copies of the template under the parent, each deactivated, named (when a name is given), appended.
    template <class T>
    static void Prepare(std::vector<Ref<T>>& list, const T& prefab, Transform* parent, int count,
                        std::string_view name = {}) {
        for (int i = 0; i < count; i++) {
            T& copy = Instantiate(prefab, parent);
            copy.Owner().SetActive(false);
            if (!name.empty()) copy.Owner().SetName(std::string(name));
            list.push_back(Ref<T>(copy));
        }
    }

    // The first free item, moved under the parent at local (0, 0, 0); else a copy of the first item, which keeps
    // that item's active state. The caller shows it. The list must hold at least one live item.
    template <class T>
    static T& Obtain(std::vector<Ref<T>>& list, Transform* parent, const char* name = nullptr) {
        for (const Ref<T>& item : list) {
            if (item && !item->Owner().ActiveSelf()) {
                Place(*item, parent);
                return *item;
            }
        }
        T& first = *list.at(0);
        T& copy = Instantiate(first, parent);
        copy.Owner().SetName(name ? std::string(name) : Format("{0}_{1}", first.Owner().Name(), list.size() + 1));
        copy.GetTransform().SetLocalPosition({0, 0, 0});
        list.push_back(Ref<T>(copy));
        return copy;
    }

    template <class T>
    static void Free(std::vector<Ref<T>>& list) {
        for (const Ref<T>& item : list) SetActive(item, false);
    }
    template <class T>
    static void Free(std::vector<Ref<T>>& list, Transform* parent) {
        for (const Ref<T>& item : list) {
            if (!item) continue;
            item->GetTransform().SetParent(parent, true);
            item->Owner().SetActive(false);
        }
    }

private:
    static void ActivateOwner(Component& component, bool active) { component.Owner().SetActive(active); }
    static void ActivateOwner(SceneObject& object, bool active) { object.SetActive(active); }
    static void Place(Component& item, Transform* parent) {
        item.GetTransform().SetParent(parent, true);
        item.GetTransform().SetLocalPosition({0, 0, 0});
    }
};

// One coordinate of a world position, and the corners and centre of a UI rectangle in the frame of its anchored
// position (the parent's, relative to the anchors).
class TransformExtension {
public:
    static Transform& SetPosX(Transform& t, float x);
    static Transform& SetPosY(Transform& t, float y);
    static Transform& SetPosZ(Transform& t, float z);

    static void SetX(Rectangle& rect, float x);
    static Vector2 TopRight(const Rectangle& rect);
    static Vector2 BotLeft(const Rectangle& rect);
    static Vector2 Center(const Rectangle& rect);
    // The box around the rectangle, centred on Center, as a flat rectangle (its depth is 0).
    static harrow::Rect Bounds(const Rectangle& rect);
    // The anchored position to give the scroll content so that the item, one of its children, comes into view.
    static Vector2 CovertAnchoredPosFromChildToParent(const Rectangle& item, const Rectangle& content);
};

}  // namespace harrow
