// A rigid body of the 2D simulation, a component owned by its scene object; the simulation moves the object's
// transform (position x, y and rotation about z) after each fixed step.
//
// By default a body has no contacts at all: it falls under gravity, takes forces and turns, and passes through
// everything (flying debris). With `contacts` set, its object's BoxCollider or CircleCollider collides with
// the other bodies that have contacts set (bouncing bodies and static walls of a prototype), and reports
// collisions and trigger overlaps through the events below, raised after the step. The queries of Physics
// never see bodies; they see box colliders only.
//
// The world steps once a fixed step, after the components' FixedStep calls (LoopPhase::AfterFixedStep). A body
// takes its shape and mass from its object's collider and scale when it is made (at its first step or first
// force after being enabled); later changes reach it after disabling and enabling it, which also stops it.
// Moving the object by code moves the body there.
#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class Collider;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class RigidBody;

struct Collision {
    // The other side, valid during the event.
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
    Vector2 point;
    // Points from the other side towards this body: the way this body is pushed.
    Vector2 normal;
};

class RigidBody final : public Component {
public:
    FIELDS(bodyType, mass, gravityScale, linearDrag, angularDrag, contacts, bounciness, friction)

    ~RigidBody() override;

    // Force: spread over the next fixed step (mass x units / s^2). Impulse: a change of momentum at once.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    // About z, radian based (mass x units^2 / s^2 for a force).
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    // Units per second.
    Vector2 Velocity();
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity();
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    BodyType Type() const { return bodyType; }
    float Mass() const { return mass; }

    Event<const Collision&> collisionEnter;
    Event<const Collision&> collisionExit;
    Event<Collider&> triggerEnter;
    Event<Collider&> triggerExit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct BodyAccess;
    // The body is made on first use, so that a collider added after this component still shapes it.
    int EnsureBody();
    void BuildTileFixtures(class TilemapCollider& tiles);

    BodyType bodyType = BodyType::Dynamic;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    bool contacts = false;
    float bounciness = 0.0f;
    float friction = 0.4f;
    int body_ = -1;
    bool tilesHooked_ = false;
};

}  // namespace harrow
