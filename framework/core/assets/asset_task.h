// An awaitable result of the asset facade's task forms: done once, with a value or an error; continuations
// added later run at once. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/async_operation.h"

namespace harrow {

template <class T>
class AssetTask {
public:
    AssetTask() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }
    bool IsFaulted() const { return state_->done && !state_->error.empty(); }
    const std::string& Error() const { return state_->error; }
    // Throws the task's error, or std::logic_error while it is not done.
    const T& Result() const {
        if (!state_->done) throw std::logic_error("the task is not done");
        if (!state_->error.empty()) throw std::runtime_error(state_->error);
        return *state_->value;
    }
    void Then(std::function<void(const AssetTask<T>&)> next) const {
        if (state_->done) {
            next(*this);
        } else {
            state_->next.push_back(std::move(next));
        }
    }

    void SetResult(T value) const { Finish(std::move(value), {}); }
    void SetError(std::string error) const { Finish(std::nullopt, error.empty() ? "failed" : std::move(error)); }

    // A task done when the handle is: its value is the handle; a failed operation is the task's error.
    static AssetTask<T> FromHandle(const T& handle) {
        AssetTask<T> task;
        // The task holds the handle until it is done: the handle is its result.
        handle.Completed([task, keep = handle](T done) {
            if (done.Status() == AsyncOperationStatus::Failed) {
                task.SetError(done.OperationException());
            } else {
                task.SetResult(done);
            }
        });
        return task;
    }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::string error;
        std::vector<std::function<void(const AssetTask<T>&)>> next;
    };

    void Finish(std::optional<T> value, std::string error) const {
        if (state_->done) return;
        state_->done = true;
        state_->value = std::move(value);
        state_->error = std::move(error);
        auto next = std::move(state_->next);
        for (auto& fn : next) fn(*this);
    }

    std::shared_ptr<State> state_;
};

// Runs `one` on each item in order, one at a time, collecting the results; the first error ends it.
template <class In, class Out>
AssetTask<std::vector<Out>> RunInOrder(std::vector<In> items, std::function<AssetTask<Out>(const In&)> one) {
    AssetTask<std::vector<Out>> all;
    auto results = std::make_shared<std::vector<Out>>();
    auto list = std::make_shared<std::vector<In>>(std::move(items));
    auto step = std::make_shared<std::function<void(size_t)>>();
    *step = [all, results, list, one, step](size_t i) {
        if (i >= list->size()) {
            all.SetResult(*results);
            *step = nullptr;  // lets go of the captures
            return;
        }
        one((*list)[i]).Then([all, results, step, i](const AssetTask<Out>& done) {
            if (done.IsFaulted()) {
                all.SetError(done.Error());
                *step = nullptr;
                return;
            }
            results->push_back(done.Result());
            (*step)(i + 1);
        });
    };
    (*step)(0);
    return all;
}

}  // namespace harrow
