#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace harrow {
namespace {

class Token : public Object {
public:
    explicit Token(int v) : value(v) {}
    int value;
};

// Loading makes objects on worker threads while the main thread makes and drops its own: every Ref must keep
// answering for its own object, whichever thread made or dropped the objects around it.
TEST(ObjectTest, RefsAnswerForTheirOwnObjectWhileOthersComeAndGoOnManyThreads) {
    constexpr int kThreads = 8;
    constexpr int kObjects = 3000;
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &wrong] {
            std::vector<std::unique_ptr<Token>> kept;
            std::vector<Ref<Token>> refs;
            for (int i = 0; i < kObjects; ++i) {
                // Made and dropped with no Ref left, so that its core is freed and taken again at once.
                std::make_unique<Token>(-1).reset();
                kept.push_back(std::make_unique<Token>(t * kObjects + i));
                refs.emplace_back(kept.back().get());
                if (i % 3 == 1) kept.back().reset();
            }
            for (int i = 0; i < kObjects; ++i) {
                Token* seen = refs[static_cast<size_t>(i)].TryGet();
                bool alive = i % 3 != 1;
                if (alive != (seen != nullptr) || (seen && seen->value != t * kObjects + i)) wrong[t]++;
                if (!alive && refs[static_cast<size_t>(i)].IsReallyNull()) wrong[t]++;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace harrow
