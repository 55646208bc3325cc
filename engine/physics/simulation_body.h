// The simulation's body behind a RigidBody, for the physics .cpp files. Only a forward declaration of the
// simulation library's body is seen here; the library itself stays in those .cpp files.
#pragma once

class b2Body;

namespace harrow {

class RigidBody;

// Makes the body first when it is due; null while the component is disabled.
b2Body* SimulationBody(RigidBody& body);

}  // namespace harrow
