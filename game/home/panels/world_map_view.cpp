#include "game/home/panels/world_map_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/meta/definitions.h"
#include "game/meta/game_data.h"
#include "game/meta/general_assets.h"

namespace harrow {
namespace {

// In-out circular ease over t in 0..1.
float EaseInOutCirc(float t) {
    if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f;
    float u = -2.0f * t + 2.0f;
    return (std::sqrt(1.0f - u * u) + 1.0f) * 0.5f;
}

constexpr float kMinGlideSeconds = 0.25f;

}  // namespace

void MapView::Init(std::shared_ptr<MapData> data) {
    m_Data = std::move(data);
    if (!m_Data) return;
    Sprite* sprite = GeneralAssets::Instance().mapIcons.GetAsset(m_Data->GetDefinition().id - 1).TryGet();
    if (m_MapAvatarActive) m_MapAvatarActive->SetSprite(sprite);
    if (m_MapAvatarInactive) m_MapAvatarInactive->SetSprite(sprite);
}

void MapView::Show() {
    if (m_MapAvatarActive) m_MapAvatarActive->Owner().SetActive(true);
    if (m_MapAvatarInactive) m_MapAvatarInactive->Owner().SetActive(false);
}

void MapView::Hide() {
    if (m_MapAvatarActive) m_MapAvatarActive->Owner().SetActive(false);
    if (m_MapAvatarInactive) m_MapAvatarInactive->Owner().SetActive(true);
}

void WorldMapView::OnCreate() {
    if (m_Instance && m_Instance.TryGet() != this) {
        Destroy(Owner());
        return;
    }
    m_Instance = this;
}

void WorldMapView::OnDestroy() {
    if (m_Instance.TryGet() == this) m_Instance = nullptr;
}

void WorldMapView::Start() {
    MoveToMap(0, true);
}

void WorldMapView::MoveToHightMapUnlocked(const MapData& map) {
    MoveToMap(map.GetDefinition().id - 1, false);
}

void WorldMapView::Init() {
    GameData* data = GameData::Instance();
    if (!data) return;
    std::vector<std::shared_ptr<MapData>> maps = data->MapsGroup().GetMaps();
    for (const Ref<MapView>& view : m_MapViews) {
        if (!view) continue;
        bool matched = false;
        for (const std::shared_ptr<MapData>& map : maps) {
            if (map && map->GetDefinition().id == view->FixedId()) {
                view->Init(map);
                matched = true;
            }
        }
        view->Owner().SetActive(matched);
    }
    FocusOnly(m_CurMapIndex);
}

MapView* WorldMapView::ViewAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_MapViews.size())) return nullptr;
    return m_MapViews[static_cast<size_t>(index)].TryGet();
}

bool WorldMapView::HasMapAt(int index) const {
    MapView* view = ViewAt(index);
    return view && view->Data();
}

MapView* WorldMapView::GetFocusedMap() const {
    return ViewAt(m_CurMapIndex);
}

int WorldMapView::ValidateMapIndex(int index) const {
    return std::clamp(index, 0, std::max(0, static_cast<int>(m_MapViews.size()) - 1));
}

void WorldMapView::FocusOnly(int index) {
    for (int i = 0; i < static_cast<int>(m_MapViews.size()); ++i) {
        if (MapView* view = ViewAt(i)) {
            if (i == index) {
                view->Show();
            } else {
                view->Hide();
            }
        }
    }
}

Vector2 WorldMapView::StripPositionFor(const MapView& view) const {
    Vector2 at = dynamic_cast<Rectangle&>(view.GetTransform()).AnchoredPosition();
    return {-at.x, -at.y};
}

void WorldMapView::MoveToMap(int index, bool immediately) {
    if (m_MapViews.empty()) return;
    int target = ValidateMapIndex(index);
    if (target == m_CurMapIndex) return;
    int step = m_CurMapIndex >= target ? -1 : 1;
    int found = target;
    while (found >= 0 && found < static_cast<int>(m_MapViews.size()) && !HasMapAt(found)) found += step;
    if (!HasMapAt(found)) return;
    m_CurMapIndex = found;
    FocusOnly(found);
    MapView& view = *ViewAt(found);
    if (!m_Strip) return;
    Vector2 to = StripPositionFor(view);
    if (immediately) {
        m_Strip->SetAnchoredPosition(to);
        if (m_OnStopMovingMap) m_OnStopMovingMap();
        return;
    }
    if (m_GlideId) StopRoutine(m_GlideId);
    Vector2 from = m_Strip->AnchoredPosition();
    float distance = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
    float seconds = std::max(kMinGlideSeconds, distance / std::max(1.0f, m_MoveSpeed));
    m_GlideId = StartRoutine(Glide(from, to, seconds));
}

Routine WorldMapView::Glide(Vector2 from, Vector2 to, float seconds) {
    m_Moving = true;
    if (m_OnStartMovingMap) m_OnStartMovingMap();
    for (float t = 0.0f; t < seconds; t += Time::DeltaTime()) {
        float k = EaseInOutCirc(t / seconds);
        m_Strip->SetAnchoredPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
        if (m_OnMovingMap) m_OnMovingMap();
        co_await NextFrame{};
    }
    m_Strip->SetAnchoredPosition(to);
    m_Moving = false;
    m_GlideId = 0;
    if (m_OnStopMovingMap) m_OnStopMovingMap();
}

}  // namespace harrow
