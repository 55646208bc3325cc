/*
 * Moves the waiting calls into a local list before running them, so a call that adds another never
 * changes the list being walked.
 */
#include "engine/sdk/deferred_calls.h"

#include <exception>

#include "engine/core/log.h"

namespace harrow {

void DeferredCalls::Run() {
    std::vector<std::function<void()>> now = std::move(calls_);
    calls_.clear();
    for (const auto& call : now) {
        try {
            if (call) call();
        } catch (const std::exception& e) {
            Log::Exception(e, "service answer");
        }
    }
}

}  // namespace harrow
