#include "engine/physics/body_contacts.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace harrow {
namespace {

void Raise(const ContactNote& n) {
    RigidBody* a = n.bodyA.TryGet();
    RigidBody* b = n.bodyB.TryGet();
    Collider* ca = n.colliderA.TryGet();
    Collider* cb = n.colliderB.TryGet();
    if (!a || !b || !ca || !cb) return;
    if (n.trigger) {
        (n.begin ? a->triggerEnter : a->triggerExit).Raise(*cb);
        (n.begin ? b->triggerEnter : b->triggerExit).Raise(*ca);
        return;
    }
    (n.begin ? a->collisionEnter : a->collisionExit).Raise({cb, b, n.point, -n.normalAToB});
    (n.begin ? b->collisionEnter : b->collisionExit).Raise({ca, a, n.point, n.normalAToB});
}

}  // namespace

void RaiseContacts(const std::vector<ContactNote>& notes) {
    for (const ContactNote& n : notes) {
        try {
            Raise(n);
        } catch (const std::exception& e) {
            Log::Exception(e, "RigidBody contact event");
        }
    }
}

}  // namespace harrow
