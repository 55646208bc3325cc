// Plays the particle effects of the home screens from pooled copies: the gold and gem bursts that rise from a
// reward tile and fly to the menu's counters. The effects live in a corner of the world away from the map and are
// filmed by a camera of their own into a picture drawn over the menus, so they show above every popup. A scene
// singleton owned by its scene object.
#pragma once

#include <map>
#include <memory>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/core/custom_pool.h"
#include "framework/ui/effects/cfx_particle_component.h"

namespace harrow {

class RenderTarget;

class UIFXManager : public Component {
public:
    FIELDS(mFXGold, mFXGem, mFxCamera, mFxImage)

    static constexpr int GOLD = 1;
    static constexpr int GEM = 2;
    static constexpr float FLY_DELAY = 1.0f;
    static constexpr float FLY_SECONDS = 0.5f;

    static UIFXManager* instance() { return mInstance.TryGet(); }

    // The copy played at the target, or null for a missing target or a template without a pool.
    CFX_ParticleComponent* PlayFX(CFX_ParticleComponent* fxTemplate, Transform* target);
    void PlayCurrencyFX(int id, Transform* target);
    // Where a transform stands in the effects' space: a menu rectangle by its place on the canvas.
    Vector3 ToEffectSpace(const Transform& target) const;

    Ref<CFX_ParticleComponent> mFXGold;
    Ref<CFX_ParticleComponent> mFXGem;
    // Films the effects; its picture is shown by the image, which covers the screen and takes no touches.
    Ref<Camera> mFxCamera;
    Ref<RawImage> mFxImage;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline Ref<UIFXManager> mInstance;

    Transform& Destination(int id);
    void FitCamera();

    std::map<int, std::unique_ptr<CustomPool<CFX_ParticleComponent>>> mParticlePools;
    // Stand-ins for the counters' icons in the effects' space, by currency.
    std::map<int, Ref<Transform>> mDestinations;
    std::shared_ptr<RenderTarget> mTarget;
    Vector2Int mTargetSize;
};

}  // namespace harrow
