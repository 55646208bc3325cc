/*
 * Spawns pooled particle copies at menu positions and keeps the camera that films them matched to
 * the screen. PlayFX converts the target with ToEffectSpace, plays a copy and arranges its return
 * to the pool; PlayCurrencyFX adds the flight to a counter. FitCamera runs on every late update,
 * because the conversion holds only while the camera's view height equals the canvas height at the
 * same scale.
 */
#include "game/home/ui_fx_manager.h"

#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/debug.h"
#include "game/home/currency_view.h"
#include "game/home/main_menu_panel.h"

namespace harrow {
namespace {

// Canvas units (reference pixels) a world unit in the effects' space.
constexpr float kCanvasUnitsPerUnit = 100.0f;

}  // namespace

void UIFXManager::Start() {
    if (mInstance && mInstance.TryGet() != this) {
        Destroy(Owner());
        return;
    }
    mInstance = this;
    for (const Ref<CFX_ParticleComponent>* fx : {&mFXGold, &mFXGem}) {
        if (!*fx) continue;
        // Keyed by the template's instance id, which PlayFX looks up; a template without an entry
        // does not play.
        mParticlePools[(*fx)->GetInstanceId()] =
            std::make_unique<CustomPool<CFX_ParticleComponent>>(**fx, 0, &GetTransform(), (*fx)->Owner().Name(), true);
    }
    FitCamera();
}

void UIFXManager::OnDestroy() {
    if (mInstance.TryGet() == this) mInstance = nullptr;
}

void UIFXManager::LateUpdate() {
    FitCamera();
}

void UIFXManager::FitCamera() {
    Camera* camera = mFxCamera.TryGet();
    if (!camera) return;
    // Without a screen there is nothing to film into, and an untargeted camera would paint over the game's.
    if (!Graphics::Installed()) {
        camera->SetEnabled(false);
        return;
    }
    Vector2Int size = Graphics::Device().DrawableSize();
    // A window without area, as when minimised, keeps the previous target.
    if (size.x <= 0 || size.y <= 0) return;
    // Checked every frame but rebuilt only on a size change; camera and image must then both be
    // handed the new target.
    if (!mTarget || size.x != mTargetSize.x || size.y != mTargetSize.y) {
        mTarget = Graphics::Device().CreateRenderTarget(size.x, size.y);
        mTargetSize = size;
        camera->SetTarget(mTarget);
        if (mFxImage) mFxImage->SetTexture(&mTarget->GetSprite());
    }
    if (mFxImage) {
        // An orthographic size is half the view's height in world units, so a canvas 1920 high
        // gives 1920 / 100 / 2 = 9.6.
        if (Canvas* canvas = dynamic_cast<Rectangle&>(mFxImage->GetTransform()).RootCanvas())
            camera->orthographicSize = canvas->Rect().Size().y / kCanvasUnitsPerUnit / 2.0f;
    }
}

Vector3 UIFXManager::ToEffectSpace(const Transform& target) const {
    const auto* rect = dynamic_cast<const Rectangle*>(&target);
    Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas || !mFxCamera) return target.Position();
    // Offsets are taken from the canvas centre, which the camera looks at: on a 1080 x 1920 canvas
    // a centre at (740, 1160) lies (200, 200) off, so the effect stands 2 units right of and 2
    // above the eye.
    Vector2 size = canvas->Rect().Size();
    Vector2 centre = rect->CanvasRect().Center();
    Vector3 eye = mFxCamera->GetTransform().Position();
    return {eye.x + (centre.x - size.x / 2.0f) / kCanvasUnitsPerUnit,
            eye.y + (centre.y - size.y / 2.0f) / kCanvasUnitsPerUnit, 0.0f};
}

CFX_ParticleComponent* UIFXManager::PlayFX(CFX_ParticleComponent* fxTemplate, Transform* target) {
    if (!target) {
        Debug::LogError("No Target");
        return nullptr;
    }
    if (!fxTemplate) return nullptr;
    auto found = mParticlePools.find(fxTemplate->GetInstanceId());
    if (found == mParticlePools.end()) return nullptr;
    CustomPool<CFX_ParticleComponent>& pool = *found->second;
    CFX_ParticleComponent& copy = pool.Spawn(ToEffectSpace(*target), true);
    Ref<CFX_ParticleComponent> played(copy);
    // Set before Play, so an effect that hides at once still goes back. The Ref skips a copy
    // destroyed in the meantime.
    copy.onHidden = [&pool, played] {
        if (played) pool.Release(*played);
    };
    copy.Play(true);
    return &copy;
}

Transform& UIFXManager::Destination(int id) {
    Ref<Transform>& kept = mDestinations[id];
    // The flight needs a transform in the effects' space, which the canvas icon is not. One is
    // made on first use per currency and made again if it was destroyed.
    if (!kept) kept = &CreateObject(id == GOLD ? "GoldDestination" : "GemDestination", &GetTransform()).GetTransform();
    return *kept;
}

void UIFXManager::PlayCurrencyFX(int id, Transform* target) {
    CFX_ParticleComponent* fx = id == GOLD ? mFXGold.TryGet() : id == GEM ? mFXGem.TryGet() : nullptr;
    if (!fx) return;
    CFX_ParticleComponent* played = PlayFX(fx, target);
    MainMenuPanel* menu = MainMenuPanel::Instance();
    // Without a menu or a counter the burst still plays at the target; only the flight is left
    // out.
    if (!played || !menu) return;
    CurrencyView* counter = id == GOLD ? menu->CoinView() : menu->GemView();
    if (!counter || !counter->ImgIcon()) return;
    Transform& destination = Destination(id);
    // Placed anew for each flight, as the icon may have moved since the last one.
    destination.SetPosition(ToEffectSpace(counter->ImgIcon()->GetTransform()));
    StartRoutine(played->IE_MoveEmitsSeparately(Ref<Transform>(destination), FLY_SECONDS, FLY_DELAY));
}

}  // namespace harrow
