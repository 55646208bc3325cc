/*
 * Carries out the two one-time steps of an operation, completing and releasing, which do not
 * depend on each other: either may come first.
 */
#include "engine/assets/async_operation.h"

namespace harrow {

void AsyncOperation::Complete(std::any result, bool succeeded, std::string error) {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    status_ = succeeded ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    error_ = std::move(error);
    result_ = std::move(result);
    std::vector<std::function<void(AsyncOperation&)>> listeners;
    // The list is emptied before the calls, so a listener may add another one; as done_ is already
    // set, that one runs at once.
    listeners.swap(listeners_);
    for (auto& listener : listeners) listener(*this);
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> listener) {
    if (done_) {
        listener(*this);
    } else {
        listeners_.push_back(std::move(listener));
    }
}

void AsyncOperation::Release() {
    if (released_) return;
    released_ = true;
    if (onRelease) {
        auto release = std::move(onRelease);
        onRelease = nullptr;
        release();
    }
}

}  // namespace harrow
