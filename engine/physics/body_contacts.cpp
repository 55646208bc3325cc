#include "engine/physics/body_contacts.h"

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace harrow {
namespace {

void Raise(const ContactNote& n) {
    Rigidbody2D* a = n.bodyA.TryGet();
    Rigidbody2D* b = n.bodyB.TryGet();
    Collider2D* ca = n.colliderA.TryGet();
    Collider2D* cb = n.colliderB.TryGet();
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
            Log::Exception(e, "Rigidbody2D contact event");
        }
    }
}

}  // namespace harrow
