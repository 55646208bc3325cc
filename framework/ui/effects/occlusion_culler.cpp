/*
 * Compares the bounds of registered renderers with the camera's world rectangle and switches them
 * on or off. Each OcclusionCulledRenderer finds the culler and registers itself on creation, then
 * leaves the list on destruction. The culler waits for a camera after its start, and from then on
 * LateUpdate checks the list once the camera's position or rotation differs from the last check.
 */
#include "framework/ui/effects/occlusion_culler.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace harrow {

harrow::Rect CameraView(const Camera& camera) {
    OrthoCamera view = camera.View();
    return view.VisibleWorld();
}

OcclusionCuller* OcclusionCuller::Instance() {
    // The search runs only while no live culler is cached, so a new one is found after the old one
    // is destroyed.
    if (!mInstance && Scenes::HasActive()) {
        const std::vector<OcclusionCuller*> found = Scenes::Active().FindComponents<OcclusionCuller>(true);
        if (!found.empty()) mInstance = found.front();
    }
    return mInstance.TryGet();
}

void OcclusionCuller::Register(OcclusionCulledRenderer& renderer) {
    for (const Ref<OcclusionCulledRenderer>& r : culledRenderers) {
        // A second registration is ignored, so visibleCount counts an object once.
        if (r.TryGet() == &renderer) return;
    }
    culledRenderers.emplace_back(renderer);
}

void OcclusionCuller::UnRegister(OcclusionCulledRenderer& renderer) {
    std::erase_if(culledRenderers, [&](const Ref<OcclusionCulledRenderer>& r) { return r.TryGet() == &renderer; });
}

Camera* OcclusionCuller::CullingCamera() const {
    return mainCamera ? mainCamera.TryGet() : Camera::Main();
}

void OcclusionCuller::Start() {
    StartRoutine(WaitForCamera());
}

Routine OcclusionCuller::WaitForCamera() {
    while (!CullingCamera()) co_await NextFrame{};
    initialized = true;
}

void OcclusionCuller::LateUpdate() {
    if (initialized) Check();
}

void OcclusionCuller::Check() {
    Camera* camera = CullingCamera();
    if (!camera) return;
    const Vector3 at = camera->GetTransform().Position();
    const Quaternion turn = camera->GetTransform().Rotation();
    // checkedOnce forces the first pass, as a camera standing at the initial values would
    // otherwise look unmoved. A registered object that moves by itself is judged again only when
    // the camera next moves.
    if (checkedOnce && at == mLastPosition && turn == mLastRotation) return;
    checkedOnce = true;
    mLastPosition = at;
    mLastRotation = turn;
    const harrow::Rect planes = CameraView(*camera);
    visibleCount = 0;
    for (const Ref<OcclusionCulledRenderer>& r : culledRenderers) {
        if (!r) continue;
        if (r->InSidePlanes(planes)) {
            r->MakeVisible();
            visibleCount++;
        } else {
            r->MakeInvisible();
        }
    }
}

void OcclusionCuller::OnDisable() {
    for (const Ref<OcclusionCulledRenderer>& r : culledRenderers) {
        // Nothing would switch the hidden renderers back on while the culler is disabled.
        // Resetting checkedOnce makes it check again once enabled, even under a still camera.
        if (r) r->MakeVisible();
    }
    checkedOnce = false;
}

void OcclusionCuller::OnDestroy() {
    if (mInstance.TryGet() == this) mInstance = nullptr;
}

void OcclusionCulledRenderer::MakeVisible() {
    for (const Ref<Renderer>& r : renderers) {
        if (r) r->SetEnabled(true);
    }
}

void OcclusionCulledRenderer::MakeInvisible() {
    for (const Ref<Renderer>& r : renderers) {
        if (r) r->SetEnabled(false);
    }
}

bool OcclusionCulledRenderer::IsVisible() const {
    // Asks the main camera, which can differ from the culler's own mainCamera, and counts only
    // enabled renderers.
    Camera* camera = Camera::Main();
    if (!camera) return false;
    const harrow::Rect view = CameraView(*camera);
    return std::any_of(renderers.begin(), renderers.end(), [&](const Ref<Renderer>& r) {
        return r && r->IsActiveAndEnabled() && r->WorldBounds().Overlaps(view);
    });
}

bool OcclusionCulledRenderer::InSidePlanes(const harrow::Rect& planes) const {
    // The enabled state is left out on purpose of the test: a renderer switched off by
    // MakeInvisible could otherwise never come back. One overlapping renderer is enough to show
    // them all, and an empty list counts as outside.
    return std::any_of(renderers.begin(), renderers.end(),
                       [&](const Ref<Renderer>& r) { return r && r->WorldBounds().Overlaps(planes); });
}

bool OcclusionCulledRenderer::InsideCamera(const Camera& camera) const {
    return InSidePlanes(CameraView(camera));
}

void OcclusionCulledRenderer::CacheRenderers() {
    if (scheme == RendererCachingScheme::Self) {
        renderers.clear();
        if (Renderer* own = Owner().GetComponent<Renderer>()) renderers.emplace_back(own);
    } else if (scheme == RendererCachingScheme::Children) {
        const std::vector<Renderer*> found = Owner().GetComponentsInChildren<Renderer>(true);
        // With no renderer found the old list stays, while Self empties it first. Manual leaves
        // the list alone.
        if (!found.empty()) renderers.assign(found.begin(), found.end());
    }
}

void OcclusionCulledRenderer::OnCreate() {
    OcclusionCuller* culler = OcclusionCuller::Instance();
    if (!culler) return;
    if (!isStatic) culler->Register(*this);
    Camera* camera = culler->CullingCamera();
    // The starting state is set here because Check may not run until the camera moves. Before the
    // culler has its camera this is skipped, and its first Check decides for the registered ones.
    if (culler->Initialized() && camera && !InsideCamera(*camera)) MakeInvisible();
}

void OcclusionCulledRenderer::OnDestroy() {
    if (OcclusionCuller* culler = OcclusionCuller::Instance()) culler->UnRegister(*this);
}

}  // namespace harrow
