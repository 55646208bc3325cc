// The world map: a small scene of map pictures, away from the rest of the world, filmed by a camera of its own
// into a screen-sized picture that the campaign tab shows. The camera glides from map to map with an eased tween
// and reports the moves to the campaign panel. MapView is one map's picture with a focused and an unfocused look.
// A scene singleton owned by its object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/device/renderer.h"
#include "game/meta/groups/maps_group.h"

namespace harrow {

class RenderTarget;

class MapView : public Component {
public:
    FIELDS(m_FixedId, m_MapAvatarActive, m_MapAvatarInactive)

    void Init(std::shared_ptr<MapData> data);
    void Show();
    void Hide();
    int FixedId() const { return m_FixedId; }
    const std::shared_ptr<MapData>& Data() const { return m_Data; }

    int m_FixedId = 0;
    Ref<SpriteRenderer> m_MapAvatarActive;
    Ref<SpriteRenderer> m_MapAvatarInactive;

private:
    std::shared_ptr<MapData> m_Data;
};

class WorldMapView : public Component {
public:
    FIELDS(m_camera, m_MapViews, m_MoveSpeed)

    static WorldMapView* Instance() { return m_Instance.TryGet(); }

    void Init();
    void MoveToMap(int index, bool immediately);
    void MoveToNextMap() { MoveToMap(m_CurMapIndex + 1, false); }
    void MoveToPrevMap() { MoveToMap(m_CurMapIndex - 1, false); }
    void MoveToHightMapUnlocked(const MapData& map);
    MapView* GetFocusedMap() const;
    bool CanMoveToNextMap() const { return HasMapAt(m_CurMapIndex + 1); }
    bool CanMoveToPrevMap() const { return HasMapAt(m_CurMapIndex - 1); }
    int ValidateMapIndex(int index) const;
    bool Moving() const { return m_Moving; }
    Camera* GetCamera() const { return m_camera.TryGet(); }
    // The camera's picture; null without a screen to size it by.
    const Sprite* Picture() const;

    void OnMovingMap(std::function<void()> callback) { m_OnMovingMap = std::move(callback); }
    void OnStartMovingMap(std::function<void()> callback) { m_OnStartMovingMap = std::move(callback); }
    void OnStopMovingMap(std::function<void()> callback) { m_OnStopMovingMap = std::move(callback); }

    std::function<void()> m_OnMovingMap;
    std::function<void()> m_OnStartMovingMap;
    std::function<void()> m_OnStopMovingMap;

    Ref<Camera> m_camera;
    std::vector<Ref<MapView>> m_MapViews;
    // A glide's duration is its distance over this many units a frame's time.
    float m_MoveSpeed = 500.0f;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline Ref<WorldMapView> m_Instance;

    bool HasMapAt(int index) const;
    MapView* ViewAt(int index) const;
    void FocusOnly(int index);
    void Glide(const MapView& view);

    int m_CurMapIndex = -1;
    bool m_Moving = false;
    std::shared_ptr<RenderTarget> m_Target;
};

}  // namespace harrow
