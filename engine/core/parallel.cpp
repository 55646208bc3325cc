#include "engine/core/parallel.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cstdint>
#include <memory>

// The thread sanitizer cannot see inside the task library's own code, so it would take every hand-over of a
// batch to a worker for a race. These marks tell it what the library guarantees: all the caller did before the
// loop happens before each batch, and each batch happens before the loop returns. Races between batches stay
// visible.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#define HARROW_TSAN_ACQUIRE(address) __tsan_acquire(address)
#define HARROW_TSAN_RELEASE(address) __tsan_release(address)
#else
#define HARROW_TSAN_ACQUIRE(address) static_cast<void>(address)
#define HARROW_TSAN_RELEASE(address) static_cast<void>(address)
#endif

namespace harrow {
namespace {

// A worker's task takes whole batches, and at least this many items: handing over a task costs more than a
// few light items save, and a task that takes its batches in a row reads their neighbouring data together.
constexpr int kLeastItemsATask = 32;

struct Pool {
    int workers = 1;
    std::unique_ptr<tbb::task_arena> arena;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// Runs each(0) ... each(count - 1) on the pool's workers, one index a task, and returns when all are done.
template <class Each>
void OnWorkers(Pool& pool, int count, const Each& each) {
    // Two marks, so that one task never seems to happen before another.
    int start = 0;
    int finish = 0;
    HARROW_TSAN_RELEASE(&start);
    pool.arena->execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<int>(0, count, 1),
            [&](const tbb::blocked_range<int>& r) {
                HARROW_TSAN_ACQUIRE(&start);
                for (int i = r.begin(); i < r.end(); i++) each(i);
                HARROW_TSAN_RELEASE(&finish);
            },
            tbb::simple_partitioner());
    });
    HARROW_TSAN_ACQUIRE(&finish);
}

}  // namespace

void Workers::Set(int n) {
    Pool& pool = ThePool();
    pool.workers = n < 1 ? tbb::info::default_concurrency() : n;
    pool.arena.reset();
    if (pool.workers > 1) pool.arena = std::make_unique<tbb::task_arena>(pool.workers);
}

int Workers::Count() {
    return ThePool().workers;
}

void ParallelFor(int count, int batchSize, const std::function<void(int begin, int end)>& body) {
    if (count <= 0) return;
    batchSize = std::max(batchSize, 1);
    const int batches = (count - 1) / batchSize + 1;
    auto runBatch = [&](int b) {
        int64_t end = std::min<int64_t>(count, static_cast<int64_t>(b + 1) * batchSize);
        body(b * batchSize, static_cast<int>(end));
    };
    Pool& pool = ThePool();
    const int perTask =
        std::max({1, (kLeastItemsATask + batchSize - 1) / batchSize, (batches + pool.workers - 1) / pool.workers});
    const int tasks = (batches - 1) / perTask + 1;
    if (tasks == 1 || !pool.arena) {
        for (int b = 0; b < batches; b++) runBatch(b);
        return;
    }
    OnWorkers(pool, tasks, [&](int t) {
        const int last = std::min(batches, (t + 1) * perTask);
        for (int b = t * perTask; b < last; b++) runBatch(b);
    });
}

void ParallelTasks(int count, const std::function<void(int index)>& body) {
    Pool& pool = ThePool();
    if (count <= 1 || !pool.arena) {
        for (int i = 0; i < count; i++) body(i);
        return;
    }
    OnWorkers(pool, count, body);
}

}  // namespace harrow
