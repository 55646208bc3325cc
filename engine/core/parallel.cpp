#include "engine/core/parallel.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace harrow {
namespace {

// Below this many items the hand-over to workers costs more than any body saves.
constexpr int kInlineCount = 16;

struct Pool {
    int workers = 1;
    std::unique_ptr<tbb::task_arena> arena;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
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
    int batches = (count - 1) / batchSize + 1;
    auto runBatch = [&](int b) {
        int64_t end = std::min<int64_t>(count, static_cast<int64_t>(b + 1) * batchSize);
        body(b * batchSize, static_cast<int>(end));
    };
    Pool& pool = ThePool();
    if (batches == 1 || count <= kInlineCount || !pool.arena) {
        for (int b = 0; b < batches; b++) runBatch(b);
        return;
    }
    pool.arena->execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<int>(0, batches, 1),
            [&](const tbb::blocked_range<int>& r) {
                for (int b = r.begin(); b < r.end(); b++) runBatch(b);
            },
            tbb::simple_partitioner());
    });
}

void ParallelTasks(int count, const std::function<void(int index)>& body) {
    Pool& pool = ThePool();
    if (count <= 1 || !pool.arena) {
        for (int i = 0; i < count; i++) body(i);
        return;
    }
    pool.arena->execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<int>(0, count, 1),
            [&](const tbb::blocked_range<int>& r) {
                for (int i = r.begin(); i < r.end(); i++) body(i);
            },
            tbb::simple_partitioner());
    });
}

}  // namespace harrow
