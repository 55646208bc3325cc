// Asynchronous operations of the asset system and the handles that callers keep of them. An operation is done
// once, with a result and a status; listeners added later run at once. A handle is a counted claim on the
// operation's assets: releasing it (AssetSystem::Release) gives them back, and an asset goes when its last claim
// does. A released handle is no longer valid. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace harrow {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

class AsyncOperation {
public:
    bool IsDone() const { return done_; }
    // 0 to 1.
    float PercentComplete() const { return done_ ? 1.0f : progress_; }
    AsyncOperationStatus Status() const { return status_; }
    // The reason of a failure; empty otherwise.
    const std::string& OperationException() const { return error_; }
    const std::any& Result() const { return result_; }
    bool Released() const { return released_; }

    void SetProgress(float progress) { progress_ = progress; }
    // Once only; later calls are ignored. Runs the listeners.
    void Complete(std::any result, bool succeeded, std::string error = {});
    void OnCompleted(std::function<void(AsyncOperation&)> listener);

    // What releasing gives back; run once, by the first release.
    std::function<void()> onRelease;
    void Release();

private:
    bool done_ = false;
    bool released_ = false;
    float progress_ = 0.0f;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    std::string error_;
    std::any result_;
    std::vector<std::function<void(AsyncOperation&)>> listeners_;
};

// A handle with a result of type T; AsyncOperationHandle<std::any> is the untyped form.
template <class T>
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<AsyncOperation> op) : op_(std::move(op)) {}
    template <class U>
    explicit AsyncOperationHandle(const AsyncOperationHandle<U>& other) : op_(other.Operation()) {}

    bool IsValid() const { return op_ && !op_->Released(); }
    bool IsDone() const { return op_ && op_->IsDone(); }
    float PercentComplete() const { return op_ ? op_->PercentComplete() : 0.0f; }
    AsyncOperationStatus Status() const { return op_ ? op_->Status() : AsyncOperationStatus::None; }
    std::string OperationException() const { return op_ ? op_->OperationException() : "invalid handle"; }
    // The result as the operation gave it; the default value while there is none (also after a failure).
    T Result() const {
        if constexpr (std::is_same_v<T, std::any>) {
            return op_ ? op_->Result() : std::any{};
        } else {
            const T* value = op_ ? std::any_cast<T>(&op_->Result()) : nullptr;
            return value ? *value : T{};
        }
    }
    // Runs at once when the operation is already done.
    void Completed(std::function<void(AsyncOperationHandle<T>)> listener) const {
        if (!op_) return;
        // Weak: an operation that never completes must not keep itself alive through its listeners.
        std::weak_ptr<AsyncOperation> weak = op_;
        op_->OnCompleted([weak, fn = std::move(listener)](AsyncOperation&) {
            if (auto op = weak.lock()) fn(AsyncOperationHandle<T>(op));
        });
    }
    const std::shared_ptr<AsyncOperation>& Operation() const { return op_; }
    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) { return a.op_ == b.op_; }

private:
    std::shared_ptr<AsyncOperation> op_;
};

using AsyncOperationHandleAny = AsyncOperationHandle<std::any>;

}  // namespace harrow
