/*
 * Shows the maps as views in a world that a camera films into a picture, and moves that camera
 * from one map to another. Init pairs the views with the player's maps by id, and a view without
 * map data cannot be focused, so it has to run before a move can land. MoveToMap picks the view,
 * records it as focused, and then either places the camera at once or hands over to Glide. The
 * moving callbacks tell listeners when the camera starts, moves and stops.
 */
#include "game/home/panels/world_map_view.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens/tweens.h"
#include "engine/core/time/time.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/meta/game_data.h"
#include "game/meta/records/definitions.h"
#include "game/meta/services/general_assets.h"

namespace harrow {
namespace {

// A frame's time when the loop has not stepped yet, so that a glide never divides by zero.
constexpr float kFallbackFrameSeconds = 1.0f / 60.0f;
constexpr float kReferenceAspect = 16.0f / 9.0f;

}  // namespace

// Both avatars get the same sprite, so Show and Hide only have to switch which of the two is
// enabled. Null data leaves the sprites as they were.
void MapView::Init(std::shared_ptr<MapData> data) {
    m_Data = std::move(data);
    if (!m_Data) return;
    Sprite* sprite = GeneralAssets::Instance().mapIcons.GetAsset(m_Data->GetDefinition().id - 1).TryGet();
    if (m_MapAvatarActive) m_MapAvatarActive->sprite = sprite;
    if (m_MapAvatarInactive) m_MapAvatarInactive->sprite = sprite;
}

void MapView::Show() {
    if (m_MapAvatarActive) m_MapAvatarActive->SetEnabled(true);
    if (m_MapAvatarInactive) m_MapAvatarInactive->SetEnabled(false);
}

void MapView::Hide() {
    if (m_MapAvatarActive) m_MapAvatarActive->SetEnabled(false);
    if (m_MapAvatarInactive) m_MapAvatarInactive->SetEnabled(true);
}

void WorldMapView::OnCreate() {
    // Only the first instance stays; a later one destroys its own object before it makes a render
    // target.
    if (m_Instance && m_Instance.TryGet() != this) {
        Destroy(Owner());
        return;
    }
    m_Instance = this;
    // The camera films into a picture of the screen's size, made once.
    if (!m_camera || !Graphics::Installed()) return;
    Vector2Int size = Graphics::Device().DrawableSize();
    if (size.x <= 0 || size.y <= 0) return;
    m_Target = Graphics::Device().CreateRenderTarget(size.x, size.y);
    m_camera->SetTarget(m_Target);
    // A screen narrower than the reference keeps the reference's width in view, as the menus do.
    float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // On a 1440 by 1080 screen the aspect is 1.33 against 1.78, so the size grows by a third: 5
    // becomes 6.67, and the width in view, which follows size times aspect, stays the same.
    if (aspect < kReferenceAspect) m_camera->orthographicSize *= kReferenceAspect / aspect;
}

void WorldMapView::OnDestroy() {
    Tweens::Kill(GetInstanceId());
    // A duplicate being destroyed must not clear the reference to the instance that stays.
    if (m_Instance.TryGet() == this) m_Instance = nullptr;
}

const Sprite* WorldMapView::Picture() const {
    return m_Target ? &m_Target->GetSprite() : nullptr;
}

void WorldMapView::Start() {
    MoveToMap(0, true);
}

void WorldMapView::MoveToHightMapUnlocked(const MapData& map) {
    // Map ids count from 1 and view indices from 0, so map 3 is sought at view 2; this relies on
    // m_MapViews being listed in id order.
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
        // A view whose fixed id matches none of the player's maps is hidden.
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
    // With five views, -1 becomes 0 and 7 becomes 4. The inner max keeps the upper bound from
    // falling to -1 on an empty list, since clamp needs its bounds in order.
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

void WorldMapView::MoveToMap(int index, bool immediately) {
    if (m_MapViews.empty()) return;
    int target = ValidateMapIndex(index);
    if (target == m_CurMapIndex) return;
    // The search for a usable view goes on in the direction of travel, so it never comes back to
    // the current map: going from 1 to 2 with no map at 2 tries 3 next, while going from 4 to 2
    // tries 1.
    int step = m_CurMapIndex >= target ? -1 : 1;
    int found = target;
    while (found >= 0 && found < static_cast<int>(m_MapViews.size()) && !HasMapAt(found)) found += step;
    // Running off either end finds nothing, and the focus and camera stay where they were.
    if (!HasMapAt(found)) return;
    // The focus changes before the camera moves, so GetFocusedMap already gives the new map while
    // a glide is under way.
    m_CurMapIndex = found;
    FocusOnly(found);
    MapView& view = *ViewAt(found);
    if (!m_camera) return;
    if (immediately) {
        Transform& eye = m_camera->GetTransform();
        Vector3 at = view.GetTransform().Position();
        eye.SetPosition({at.x, at.y, eye.Position().z});
        // An immediate move reports only the stop, as there is no travel to announce.
        if (m_OnStopMovingMap) m_OnStopMovingMap();
        return;
    }
    Glide(view);
}

void WorldMapView::Glide(const MapView& view) {
    Transform& eye = m_camera->GetTransform();
    Vector3 from = eye.Position();
    Vector3 at = view.GetTransform().Position();
    // The camera keeps its own depth, so the distance is measured over x and y alone.
    Vector3 to{at.x, at.y, from.z};
    float distance = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
    float frame = Time::DeltaTime() > 0.0f ? Time::DeltaTime() : kFallbackFrameSeconds;
    float seconds = distance / (m_MoveSpeed * frame);
    // A glide still running under this id would pull the same camera towards the earlier map, so
    // it is ended before the new one begins.
    Tweens::Kill(GetInstanceId());
    // The callbacks run on later frames, so they hold references and check them before each use
    // instead of relying on raw pointers.
    Ref<WorldMapView> self(this);
    Ref<Transform> moved(&eye);
    Tweens::To([moved] { return moved ? moved->Position() : Vector3{}; },
               [moved](Vector3 p) {
                   if (moved) moved->SetPosition(p);
               },
               to, seconds)
        .SetEase(Ease::InOutCirc)
        .SetId(GetInstanceId())
        .SetTarget(*this)
        .OnStart([self] {
            if (!self) return;
            self->m_Moving = true;
            if (self->m_OnStartMovingMap) self->m_OnStartMovingMap();
        })
        .OnUpdate([self] {
            if (self && self->m_OnMovingMap) self->m_OnMovingMap();
        })
        .OnComplete([self] {
            if (!self) return;
            // Cleared before the callback, so a listener that looks at m_Moving finds the glide
            // already over.
            self->m_Moving = false;
            if (self->m_OnStopMovingMap) self->m_OnStopMovingMap();
        });
}

}  // namespace harrow
