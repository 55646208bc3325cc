#include "engine/core/object.h"

#include <atomic>

namespace harrow {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : core_(std::make_shared<ObjectCore>()), instanceId_(nextInstanceId++) {
    core_->target = this;
}

Object::~Object() {
    core_->destroyed = true;
    core_->target = nullptr;
}

void RefBase::ThrowDead() const {
    throw DeadReference(core_ ? "use of a destroyed object" : "use of an unset reference");
}

}  // namespace harrow
