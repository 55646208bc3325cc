/*
 * Holds the behaviour of the small prototypes, most of it driven by physics events that the
 * components subscribe to in Start. The ball clears the tile it hits, and the goal reloads the
 * first prototype scene when a ball enters it. The bomb turns a click into a grid cell and
 * explodes a cross of cells, changing two tilemaps and leaving a mark per cell that BombGridView
 * reads. The height trigger and the renderer hider each work alone.
 */
#include "samples/prototypes/brick_breaker.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_router.h"

namespace harrow {
namespace {

// How far past the contact, against its normal, the broken cell is looked for.
constexpr float kIntoTile = 0.01f;
constexpr Vector2Int kBombArms[] = {{-1, 0}, {-2, 0}, {1, 0}, {2, 0}, {0, -1}, {0, -2}, {0, 1}, {0, 2}};

}  // namespace

const std::vector<std::string>& PrototypeScenes() {
    // GameEnd loads the first entry, so the order of this list matters.
    static const std::vector<std::string> scenes{"BrickBreaker", "TileBomb"};
    return scenes;
}

void Brick::Start() {
    rb = GetComponent<RigidBody>();
}

void Brick::Update() {
    // Velocity is set anew each frame, so the paddle stops when the axis returns to 0, and the
    // zero second component cancels vertical motion.
    if (rb) rb->SetVelocity({Input::GetAxis("Horizontal") * moveSpeed, 0.0f});
}

void Ball::Start() {
    RigidBody* body = GetComponent<RigidBody>();
    if (body) {
        float r = Random::Range(-1.0f, 1.0f);
        // Only the sideways part is random. With the default {1, 10}, r = 0.5 gives {0.5, -10}:
        // the ball starts downward at full vertical speed.
        body->SetVelocity({initialVelocity.x * r, -initialVelocity.y});
        body->collisionEnter.Add(this, &Ball::OnCollisionEnter);
    }
    if (tilemapObject) tilemap = tilemapObject->GetComponent<Tilemap>();
}

void Ball::OnCollisionEnter(const Collision& collision) {
    Tilemap* map = tilemap.TryGet();
    // Only contact with the tilemap's own object breaks a tile; hits on the paddle or on other
    // bodies are ignored.
    if (!map || !collision.body || &collision.body->Owner() != tilemapObject.TryGet()) return;
    // A contact lies on the tile's edge, where rounding could pick the neighbouring cell. For a
    // hit at y = 4.0 with normal {0, -1}, the point moves to y = 4.01, inside the tile above.
    Vector2 p = collision.point - collision.normal * kIntoTile;
    map->SetTile(map->WorldToCell({p.x, p.y, 0.0f}), {});
}

void GameEnd::Start() {
    if (RigidBody* body = GetComponent<RigidBody>()) body->triggerEnter.Add(this, &GameEnd::OnTriggerEnter);
}

void GameEnd::OnTriggerEnter(Collider& other) {
    if (other.Owner().GetComponent<Ball>()) Scenes::Load(PrototypeScenes().front());
}

void MouseClickBomb::Start() {
    m_Grid = GetComponent<Grid>();
    m_Info = GetComponent<GridInformation>();
    if (SceneObject* fg = Scenes::Active().Find("Foreground")) m_Foreground = fg->GetComponent<Tilemap>();
    if (SceneObject* bg = Scenes::Active().Find("Background")) m_BackGround = bg->GetComponent<Tilemap>();
    // The tilemaps usually sit under the grid rather than at the root.
    for (Tilemap* map : Owner().GetComponentsInChildren<Tilemap>(true)) {
        // Fills only what the scene search left unset, so a tilemap found there takes precedence.
        if (!m_Foreground && map->Owner().Name() == "Foreground") m_Foreground = map;
        if (!m_BackGround && map->Owner().Name() == "Background") m_BackGround = map;
    }
}

void MouseClickBomb::Update() {
    if (!m_Grid || !Input::GetMouseButtonDown(0)) return;
    // A press that a control on screen takes is not a click on the grid.
    if (PointerRouter::IsPointerOverUi()) return;
    Camera* camera = Camera::Main();
    if (!camera) return;
    ExplodeAround(m_Grid->WorldToCell(camera->ScreenToWorldPoint(Input::MousePosition())));
}

// Covers nine cells: for {5, 5}, x from 3 to 7 along the row and y from 3 to 7 along the column.
// Each cell is handled by itself, so a border at {6, 5} stays while {7, 5} still explodes.
void MouseClickBomb::ExplodeAround(Vector2Int cell) {
    Explode(cell);
    for (Vector2Int arm : kBombArms) Explode({cell.x + arm.x, cell.y + arm.y});
}

void MouseClickBomb::Explode(Vector2Int cell) {
    Tilemap* fg = m_Foreground.TryGet();
    // Border tiles are left whole, with no mark, floor or effect. An empty m_Border turns this
    // test off.
    if (fg && !m_Border.empty() && fg->GetTile(cell) == m_Border) return;
    if (GridInformation* info = m_Info.TryGet()) {
        info->ErasePositionProperty(cell, k_Key);
        info->SetPositionProperty(cell, k_Key, 1);
    }
    if (fg && m_BackGround) {
        // Lays exploded floor behind each cell of the 3 by 3 block that still has a foreground
        // tile. This has to come before the foreground tile is cleared below, or the exploded cell
        // itself would fail the HasTile test and get no floor.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                Vector2Int near{cell.x + dx, cell.y + dy};
                if (fg->HasTile(near)) m_BackGround->SetTile(near, m_ExplodedFloor);
            }
        }
    }
    if (fg) fg->SetTile(cell, {});
    if (m_Explosion && m_Grid) {
        Vector3 at = m_Grid->GetCellCenterLocal(cell);
        Instantiate(*m_Explosion, at, Quaternion::Identity());
    }
}

void ToggleHeightLevel::Start() {
    if (RigidBody* body = GetComponent<RigidBody>()) body->triggerExit.Add(this, &ToggleHeightLevel::OnTriggerExit);
}

// Acts on a tagged player that has a parent, since the parent is what gets the new height. If the
// parent is already at that height, the colliders are left as they are too.
void ToggleHeightLevel::OnTriggerExit(Collider& other) {
    SceneObject& object = other.Owner();
    Transform* parent = object.GetTransform().Parent();
    if (!object.CompareTag("Player") || !parent) return;
    if (parent->Position().z == height) return;
    for (const Ref<Collider>& c : enableCollider) {
        if (c) c->Owner().SetActive(true);
    }
    for (const Ref<Collider>& c : disableCollider) {
        if (c) c->Owner().SetActive(false);
    }
    Vector3 p = object.GetTransform().Position();
    parent->SetPosition({p.x, p.y, height});
}

// Switches off the drawing only; the collider is not touched.
void HideTilemapColliderOnPlay::Start() {
    colliderRenderer = GetComponent<Renderer>();
    if (colliderRenderer) colliderRenderer->SetEnabled(false);
}

BallPlayerData BallPlayerData::defaultNew() {
    static const BallPlayerData shared{};
    return shared;
}

// Restores only these five fields; the key, active flag, position, direction and speed keep their
// values. The result differs from defaultNew(), whose stuck time is 0 rather than 15 seconds.
void BallPlayerData::ResetValue() {
    timeToConsiderBeingStuck = 15.0f;
    timer = 0.0f;
    baseOffsetDirection = {0.0f, -0.1f, 0.0f};
    atkBonus = 0;
    hasEffectAddDam = BlittableBool{};
}

}  // namespace harrow
