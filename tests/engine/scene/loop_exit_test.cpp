#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/scene/loop.h"

namespace harrow {
namespace {

// Made before the loop's own state, as a service client kept in a static is: the exit handlers destroy it after
// the loop's statics would be gone, and its destructor still removes its hook.
struct StaticHookHolder {
    int id = 0;
    ~StaticHookHolder() {
        if (id) Loop::RemoveHook(id);
    }
};

StaticHookHolder holder;

TEST(LoopExitTest, AHookHeldInAStaticIsRemovedSafelyAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // A capture too large for the function's own storage, so a second destruction frees twice.
            std::string payload(200, 'x');
            Loop::AddHook(LoopPhase::AfterUpdate, [payload] { (void)payload.size(); });
            holder.id = Loop::AddHook(LoopPhase::AfterUpdate, [payload] { (void)payload.size(); });
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace harrow
