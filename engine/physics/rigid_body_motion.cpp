// What code asks of a moving body: forces, torques and velocities, each passed to the simulation's body.
#include <box2d/box2d.h>

#include "engine/math/mathf.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation_body.h"

namespace harrow {

// The first call may create the body. While the component is inactive or disabled the force is
// dropped, not stored for later. Passing true wakes a sleeping body, which would otherwise ignore
// the force; Box2D applies forces to dynamic bodies only.
void RigidBody::AddForce(Vector2 force, ForceMode mode) {
    b2Body* b = SimulationBody(*this);
    if (!b) return;
    if (mode == ForceMode::Impulse) {
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        b->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void RigidBody::AddTorque(float torque, ForceMode mode) {
    b2Body* b = SimulationBody(*this);
    if (!b) return;
    if (mode == ForceMode::Impulse) {
        b->ApplyAngularImpulse(torque, true);
    } else {
        b->ApplyTorque(torque, true);
    }
}

// Not const, because even reading may create the body; without one the result is zero.
Vector2 RigidBody::Velocity() {
    b2Body* b = SimulationBody(*this);
    return b ? Vector2{b->GetLinearVelocity().x, b->GetLinearVelocity().y} : Vector2{};
}

void RigidBody::SetVelocity(Vector2 velocity) {
    if (b2Body* b = SimulationBody(*this)) b->SetLinearVelocity({velocity.x, velocity.y});
}

float RigidBody::AngularVelocity() {
    b2Body* b = SimulationBody(*this);
    return b ? b->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    // Box2D works in radians: 180 degrees per second is passed on as about 3.14.
    if (b2Body* b = SimulationBody(*this)) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

}  // namespace harrow
