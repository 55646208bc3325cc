// Designer-filled lists of assets (sprites, object templates, whatever asset kind a list is declared over), looked
// up by index or by name. A lookup never fails: a bad index or an unknown name logs (gated) and gives the list's
// default asset, which may itself be empty. Lists are plain records of the data assets that hold them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/fields.h"
#include "engine/core/text/text.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene_object.h"
#include "framework/core/debug.h"

namespace harrow {

// The name an asset is looked up by: its own name, or the last part of its resource path.
template <class T>
std::string AssetName(const T& asset) {
    if constexpr (requires { asset.Name(); }) {
        return std::string(asset.Name());
    } else {
        std::string path = Resources::PathOf(&asset);
        size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
}

template <class T>
class AssetsList {
public:
    FIELDS(source, defaultAsset)

    AssetsList() = default;
    AssetsList(std::vector<Ref<T>> list, Ref<T> fallback) { Init(std::move(list), std::move(fallback)); }
    virtual ~AssetsList() = default;

    AssetsList& Init(std::vector<Ref<T>> list, Ref<T> fallback) {
        source = std::move(list);
        defaultAsset = std::move(fallback);
        return *this;
    }

    // Editor display flags only.
    virtual bool showBox() const { return showBox_; }
    virtual bool readonly() const { return readonly_; }

    Ref<T> GetAsset(int index) const {
        if (index >= 0 && index < static_cast<int>(source.size())) return source[static_cast<size_t>(index)];
        Debug::LogError(Format("Index {0} {1} is invalid!", index, Debug::TypeName(typeid(T))));
        return defaultAsset;
    }
    // Ignores case; empty entries are skipped.
    Ref<T> GetAsset(std::string_view name) const {
        std::string wanted = ToLower(name);
        for (const Ref<T>& asset : source) {
            if (asset && ToLower(AssetName(*asset)) == wanted) return asset;
        }
        Debug::LogError(Format("Not found {0} with name {1}", Debug::TypeName(typeid(T)), name));
        return defaultAsset;
    }
    // Case matters here, unlike GetAsset.
    int GetAssetIndex(std::string_view name) const {
        for (size_t i = 0; i < source.size(); i++) {
            if (source[i] && AssetName(*source[i]) == name) return static_cast<int>(i);
        }
        Debug::LogError(Format("Not found {0} with name {1}", Debug::TypeName(typeid(T)), name));
        return -1;
    }
    Ref<T> operator[](int index) const { return GetAsset(index); }
    // Writing an element; the index must lie within the list.
    void Set(int index, Ref<T> asset) { source.at(static_cast<size_t>(index)) = std::move(asset); }

    std::vector<Ref<T>> source;
    Ref<T> defaultAsset;

private:
    bool showBox_ = false;
    bool readonly_ = false;
};

// The fixed-length form; the same lookups.
template <class T>
class AssetsArray : public AssetsList<T> {
public:
    using AssetsList<T>::AssetsList;
};

// Sprites, such as the icons of the definition tables; data files name them "@Art/Icons/gold".
class SpritesList : public AssetsList<Sprite> {
public:
    using AssetsList<Sprite>::AssetsList;
    bool showBox() const override { return true; }
    bool readonly() const override { return false; }
};

// Object templates, such as the rows of a list screen.
class GameObjectList : public AssetsList<SceneObject> {
public:
    using AssetsList<SceneObject>::AssetsList;
    bool showBox() const override { return false; }
    bool readonly() const override { return false; }
};

}  // namespace harrow
