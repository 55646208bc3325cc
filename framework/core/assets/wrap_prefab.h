// A loaded template's (or a made copy's) component with the handle of that load, which its holder releases.
#pragma once

#include "engine/assets/asset_system.h"

namespace harrow {

template <class TComponent>
struct WrapPrefab {
    // None when the object has no such component.
    Ref<TComponent> prefab;
    AsyncOperationHandleAny operation;

    void Release() { AssetSystem::Release(operation); }
};

}  // namespace harrow
