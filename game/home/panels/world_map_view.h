// The world map: one picture a map on a strip that slides under the campaign tab, moved from map to map with an
// eased glide and reported to the campaign panel. The pictures are UI images, so the map needs no camera of its
// own. MapView is one map's picture with a focused and an unfocused look. A scene singleton owned by its object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "game/meta/maps_group.h"

namespace harrow {

class MapView : public Component {
public:
    FIELDS(m_FixedId, m_MapAvatarActive, m_MapAvatarInactive)

    void Init(std::shared_ptr<MapData> data);
    void Show();
    void Hide();
    int FixedId() const { return m_FixedId; }
    const std::shared_ptr<MapData>& Data() const { return m_Data; }

    int m_FixedId = 0;
    Ref<Image> m_MapAvatarActive;
    Ref<Image> m_MapAvatarInactive;

private:
    std::shared_ptr<MapData> m_Data;
};

class WorldMapView : public Component {
public:
    FIELDS(m_Strip, m_MapViews, m_MoveSpeed)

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

    std::function<void()> m_OnMovingMap;
    std::function<void()> m_OnStartMovingMap;
    std::function<void()> m_OnStopMovingMap;

    // The strip that holds the pictures; it slides so that the focused picture sits at the strip's anchor.
    Ref<Rectangle> m_Strip;
    std::vector<Ref<MapView>> m_MapViews;
    // Reference pixels a second at the glide's mean speed.
    float m_MoveSpeed = 1800.0f;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline Ref<WorldMapView> m_Instance;

    bool HasMapAt(int index) const;
    MapView* ViewAt(int index) const;
    void FocusOnly(int index);
    Vector2 StripPositionFor(const MapView& view) const;
    Routine Glide(Vector2 from, Vector2 to, float seconds);

    int m_CurMapIndex = -1;
    bool m_Moving = false;
    int m_GlideId = 0;
};

}  // namespace harrow
