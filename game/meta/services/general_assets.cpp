#include "game/meta/services/general_assets.h"

#include <memory>

#include "engine/assets/data_asset.h"
#include "framework/core/debug.h"

namespace harrow {

namespace {

struct InstanceState {
    Ref<GeneralAssets> asset;
    // Empty lists stand in when the asset file is missing: every lookup gives an empty sprite.
    std::shared_ptr<GeneralAssets> fallback;
};

InstanceState& State() {
    static InstanceState state;
    return state;
}

}  // namespace

GeneralAssets& GeneralAssets::Instance() {
    InstanceState& s = State();
    if (s.asset) return *s.asset;
    if (s.fallback) return *s.fallback;
    // The loader must be known before Load below; the check avoids registering it again after a
    // reset.
    if (!Resources::HasLoader(typeid(GeneralAssets))) RegisterDataAsset<GeneralAssets>();
    s.asset = Resources::Load<GeneralAssets>("GeneralAssets");
    if (GeneralAssets* assets = s.asset.TryGet()) return *assets;
    Debug::LogError("The data asset GeneralAssets is missing: icons are empty");
    // Kept until ResetInstance, so a failed load is logged once and not tried again at each
    // lookup.
    s.fallback = std::make_shared<GeneralAssets>();
    return *s.fallback;
}

// The next Instance call loads anew. The fallback is owned here alone, so references to it end
// with this call.
void GeneralAssets::ResetInstance() {
    State() = InstanceState{};
}

}  // namespace harrow
