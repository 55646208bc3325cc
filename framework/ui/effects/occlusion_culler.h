// Switches registered renderers off while they lie outside the main camera's view, checking again only when the
// camera has moved or turned. A renderer takes part through an OcclusionCulledRenderer on its object; static
// ones never register. One culler a scene, found on first use. Owned by their scene objects.
#pragma once

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/device/renderer.h"

namespace harrow {

class OcclusionCulledRenderer;

class OcclusionCuller : public Component {
public:
    FIELDS(mainCamera)

    static OcclusionCuller* Instance();
    void Register(OcclusionCulledRenderer& renderer);
    void UnRegister(OcclusionCulledRenderer& renderer);
    void Check();
    bool Initialized() const { return initialized; }
    Camera* CullingCamera() const;
    int VisibleCount() const { return visibleCount; }

    Ref<Camera> mainCamera;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine WaitForCamera();

    static inline Ref<OcclusionCuller> mInstance;
    std::vector<Ref<OcclusionCulledRenderer>> culledRenderers;
    int visibleCount = 0;
    bool initialized = false;
    bool checkedOnce = false;
    Vector3 mLastPosition;
    Quaternion mLastRotation;
};

class OcclusionCulledRenderer : public Component {
public:
    enum class RendererCachingScheme { Self = 0, Manual = 1, Children = 2 };

    FIELDS(isStatic, renderers, scheme)

    void MakeVisible();
    void MakeInvisible();
    bool IsVisible() const;
    // The camera's view is a world rectangle here: the four side planes of a flat view.
    bool InSidePlanes(const harrow::Rect& planes) const;
    bool InsideCamera(const Camera& camera) const;
    void CacheRenderers();

    bool isStatic = false;
    std::vector<Ref<Renderer>> renderers;
    RendererCachingScheme scheme = RendererCachingScheme::Self;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

// The world rectangle a camera shows.
harrow::Rect CameraView(const Camera& camera);

}  // namespace harrow
