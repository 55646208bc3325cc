// Answers a stand-in service owes the game, kept until its next step so that none arrives inside the call that
// asked for it. Each runs alone: one that throws is logged and the others still arrive. Main thread only.
#pragma once

#include <functional>
#include <vector>

namespace harrow {

class DeferredCalls {
public:
    void Add(std::function<void()> call) { calls_.push_back(std::move(call)); }
    // Runs those added so far, in order; calls added meanwhile wait for the next time.
    void Run();
    bool Empty() const { return calls_.empty(); }

private:
    std::vector<std::function<void()>> calls_;
};

}  // namespace harrow
