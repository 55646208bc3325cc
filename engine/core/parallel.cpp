#include "engine/core/parallel.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>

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

// A loop is worth handing to the workers only with enough work for each task: a hand-over costs a few
// microseconds, and a plain loop wins below about 12 µs of work. Each loop (known by its body's type, one per place
// that calls ParallelFor) keeps what an item cost it last time, and gets at most one task a kLeastTaskNs of that.
constexpr double kLeastTaskNs = 12000.0;
// Until a loop has been timed, a task takes at least this many items.
constexpr int kLeastItemsATask = 32;

using Clock = std::chrono::steady_clock;

// Nanoseconds an item took, per loop, smoothed over its runs; the split never changes what the batches compute.
class ItemCosts {
public:
    // Negative until the loop has run once.
    double Of(std::type_index loop) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = costs_.find(loop);
        return it == costs_.end() ? -1.0 : it->second;
    }
    void Record(std::type_index loop, double nanoseconds, int items) {
        double now = nanoseconds / items;
        std::lock_guard<std::mutex> lock(mutex_);
        auto [it, fresh] = costs_.try_emplace(loop, now);
        if (!fresh) it->second = it->second * 0.75 + now * 0.25;
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::type_index, double> costs_;
};

ItemCosts& TheItemCosts() {
    static ItemCosts costs;
    return costs;
}

double NanosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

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

struct BackgroundWork::State {
    tbb::task_group group;
    bool waiting = false;
    // What work run at once threw, for Wait.
    std::exception_ptr error;
    int start = 0;
    int finish = 0;
};

BackgroundWork::BackgroundWork(std::function<void()> work) : state_(std::make_unique<State>()) {
    Pool& pool = ThePool();
    if (!pool.arena) {
        try {
            work();
        } catch (...) {
            state_->error = std::current_exception();
        }
        return;
    }
    state_->waiting = true;
    State* state = state_.get();
    HARROW_TSAN_RELEASE(&state->start);
    pool.arena->execute([state, work = std::move(work)]() mutable {
        state->group.run([state, work = std::move(work)] {
            HARROW_TSAN_ACQUIRE(&state->start);
            work();
            HARROW_TSAN_RELEASE(&state->finish);
        });
    });
}

BackgroundWork::~BackgroundWork() {
    try {
        Wait();
    } catch (const std::exception&) {
        // Nobody asked for the outcome.
    }
}

void BackgroundWork::Wait() {
    if (state_->error) std::rethrow_exception(std::exchange(state_->error, nullptr));
    if (!state_->waiting) return;
    state_->waiting = false;
    State* state = state_.get();
    ThePool().arena->execute([state] { state->group.wait(); });
    HARROW_TSAN_ACQUIRE(&state->finish);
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
    if (!pool.arena || batches == 1) {
        for (int b = 0; b < batches; b++) runBatch(b);
        return;
    }
    const std::type_index loop(body.target_type());
    ItemCosts& costs = TheItemCosts();
    const double itemNs = costs.Of(loop);
    // A loop not yet timed is split by items.
    int tasks = itemNs < 0.0 ? batches / ((kLeastItemsATask + batchSize - 1) / batchSize)
                             : static_cast<int>(std::min<double>(batches, itemNs * count / kLeastTaskNs));
    tasks = std::clamp(tasks, 1, std::min(pool.workers, batches));
    const int perTask = (batches + tasks - 1) / tasks;
    tasks = (batches - 1) / perTask + 1;
    if (tasks == 1) {
        Clock::time_point start = Clock::now();
        for (int b = 0; b < batches; b++) runBatch(b);
        costs.Record(loop, NanosecondsSince(start), count);
        return;
    }
    // The tasks' own times, so that waiting for a worker to wake does not count as work.
    std::atomic<int64_t> busyNs{0};
    OnWorkers(pool, tasks, [&](int t) {
        Clock::time_point start = Clock::now();
        const int last = std::min(batches, (t + 1) * perTask);
        for (int b = t * perTask; b < last; b++) runBatch(b);
        busyNs += static_cast<int64_t>(NanosecondsSince(start));
    });
    costs.Record(loop, static_cast<double>(busyNs.load()), count);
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
