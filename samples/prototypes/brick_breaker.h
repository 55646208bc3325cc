// Small play prototypes, independent of the game and of each other: a paddle, a ball that breaks the tiles it
// hits and a goal that restarts the first prototype; a bomb that clears the tiles around a clicked cell; a
// trigger that moves a player between height levels; and the hiding of a tilemap collider's drawing. Each is
// owned by its scene object.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/tilemap.h"
#include "game/config/rows/blittable_bool.h"

namespace harrow {

// The prototype scenes by build index; index 0 is the one a goal restarts.
const std::vector<std::string>& PrototypeScenes();

class Brick : public Component {
public:
    FIELDS(moveSpeed)

    float moveSpeed = 1.0f;
    Ref<RigidBody> rb;

protected:
    void Start() override;
    void Update() override;
};

class Ball : public Component {
public:
    FIELDS(initialVelocity, tilemapObject)

    Vector2 initialVelocity{1.0f, 10.0f};
    Ref<SceneObject> tilemapObject;
    Ref<Tilemap> tilemap;

protected:
    void Start() override;

private:
    void OnCollisionEnter(const Collision& collision);
};

class GameEnd : public Component {
protected:
    void Start() override;

private:
    void OnTriggerEnter(Collider& other);
};

class MouseClickBomb : public Component {
public:
    FIELDS(m_Border, m_ExplodedFloor, m_Explosion)

    static inline const std::string k_Key = "exploded";

    // Explodes the cell and the four arms of two cells around it.
    void ExplodeAround(Vector2Int cell);
    void Explode(Vector2Int cell);

    std::string m_Border;
    std::string m_ExplodedFloor;
    Ref<SceneObject> m_Explosion;
    Ref<Grid> m_Grid;
    Ref<Tilemap> m_Foreground;
    Ref<Tilemap> m_BackGround;
    Ref<GridInformation> m_Info;

protected:
    void Start() override;
    void Update() override;
};

class ToggleHeightLevel : public Component {
public:
    FIELDS(height, enableCollider, disableCollider)

    float height = 0.0f;
    std::vector<Ref<Collider>> enableCollider;
    std::vector<Ref<Collider>> disableCollider;

    void OnTriggerExit(Collider& other);

protected:
    void Start() override;
};

class HideTilemapColliderOnPlay : public Component {
public:
    Ref<Renderer> colliderRenderer;

protected:
    void Start() override;
};

// A fixed-layout ball state that nothing reads.
struct BallPlayerData {
    int keyBall = 0;
    BlittableBool isActive;
    Vector3 position;
    Vector3 Direction;
    float Speed = 0.0f;
    int atkBonus = 0;
    float timeToConsiderBeingStuck = 0.0f;  // seconds
    float timer = 0.0f;                     // seconds
    Vector3 baseOffsetDirection;
    BlittableBool hasEffectAddDam;

    // A copy of the shared all-zero record.
    static BallPlayerData defaultNew();
    void ResetValue();
};

}  // namespace harrow
