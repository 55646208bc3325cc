// Data-parallel loops for the engine and the game, on a pool whose size Workers::Set chooses. The range is
// cut into fixed batches of batchSize, the same cuts for every worker count, so a body that writes only its
// own outputs gives the same result on one worker or eight. A worker takes a run of neighbouring batches. Each
// loop's cost an item is timed as it runs, and the workers get a loop only when every task has some 12 µs of work,
// so one worker or a light loop runs inline on the calling thread, batch after batch.
// An exception from a body is rethrown on the caller once the loop has stopped.
#pragma once

#include <functional>
#include <memory>

namespace harrow {

class Workers {
public:
    // n < 1 means one worker a hardware thread. Call from the main thread, outside any loop.
    static void Set(int n);
    static int Count();
};

// Work handed to the workers while the calling thread goes on with something else. Wait, or the destructor,
// returns once it is done; Wait rethrows what it threw. On one worker it runs at once, on the calling thread.
// Workers::Set must not be called while any is running.
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<void()> work);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    void Wait();

private:
    struct State;
    std::unique_ptr<State> state_;
};

void ParallelFor(int count, int batchSize, const std::function<void(int begin, int end)>& body);
// Runs count slow, independent tasks (reading files, rasterising pictures), handing even two to the workers, which
// ParallelFor would keep on the caller. On one worker they run in order on the calling thread; an exception from a
// task is rethrown on the caller.
void ParallelTasks(int count, const std::function<void(int index)>& body);

}  // namespace harrow
