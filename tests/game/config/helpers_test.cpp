/*
 * Checks the small helpers of Config and ConfigMethod that format times, compute directions and
 * angles, and make random picks. Helpers with a fixed answer are compared with tables of cases.
 * The random ones are seeded and drawn many times, and the tests check what must hold for every
 * draw instead of particular numbers. Where a helper returns an optional, no value and an empty
 * list mean different things.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/random.h"
#include "game/config/config.h"
#include "game/config/config_method.h"

namespace harrow {
namespace {

TEST(Helpers, CountdownTextPadsMinutesAndSeconds) {
    // Minutes do not roll over into hours: 3600 seconds is 60:00.
    const std::pair<int, const char*> cases[] = {{0, "00:00"},   {9, "00:09"},    {65, "01:05"},  {599, "09:59"},
                                                 {600, "10:00"}, {3599, "59:59"}, {3600, "60:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ConfigMethod::GetTime(seconds), text) << seconds;
}

TEST(Helpers, DirectionsHaveTaxicabLengthOne) {
    struct Case {
        Vector3 from, to;
        bool isRight;
        Vector2 expected;
    };
    // The difference is divided by |x| + |y|: from (1, 1) to (3, -1) it is (2, -2), and dividing
    // by 4 gives (0.5, -0.5). Depth is ignored, so two points that differ only in z count as the
    // same place, and then isRight chooses between (1, 0) and (-1, 0).
    const Case cases[] = {
        {{1, 1, 5}, {3, -1, 0}, true, {0.5f, -0.5f}},   {{0, 0, 0}, {4, 0, 0}, false, {1.0f, 0.0f}},
        {{0, 0, 0}, {-1, 3, 0}, true, {-0.25f, 0.75f}}, {{2, 2, 0}, {2, 2, 9}, true, {1.0f, 0.0f}},
        {{2, 2, 0}, {2, 2, 0}, false, {-1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Vector2 d = Config::GetDirection(c.from, c.to, c.isRight);
        EXPECT_FLOAT_EQ(d.x, c.expected.x);
        EXPECT_FLOAT_EQ(d.y, c.expected.y);
    }
}

TEST(Helpers, TiltedDirectionsFoldBackAndRescaleOnlyWhenNeeded) {
    struct Case {
        Vector2 direction;
        float tilt;
        Vector2 expected;
    };
    // In each row the result still has |x| + |y| = 1. Starting from (-1, 0), the sign of the tilt
    // decides the side: -0.2 moves y up to 0.2 and 0.2 moves it down to -0.2, while x is -0.8 both
    // times.
    const Case cases[] = {
        {{1, 0}, 0.2f, {0.8f, -0.2f}},
        {{-1, 0}, -0.2f, {-0.8f, 0.2f}},
        // Inside the square and no sign change: returned unscaled.
        {{-1, 0}, 0.2f, {-0.8f, -0.2f}},
        {{0.5f, 0.5f}, 0.0f, {0.5f, 0.5f}},
        // Opposite signs are always rescaled, so a tilt leaves this one where it was.
        {{0.5f, -0.5f}, 0.2f, {0.5f, -0.5f}},
        {{0, 1}, 0.0f, {0, 1}},
    };
    for (const Case& c : cases) {
        Vector2 d = Config::GetDirectionByDirection(c.direction, c.tilt, true);
        EXPECT_NEAR(d.x, c.expected.x, 1e-6f) << c.direction.x << "," << c.direction.y << " tilt " << c.tilt;
        EXPECT_NEAR(d.y, c.expected.y, 1e-6f) << c.direction.x << "," << c.direction.y << " tilt " << c.tilt;
    }
}

TEST(Helpers, AnglesRunFromZeroToThreeSixty) {
    // Angles grow counter-clockwise from the x axis and are not negative, so straight down is 270
    // and not -90. A zero vector has no direction and gives 0.
    const std::pair<Vector3, float> cases[] = {{{1, 0, 0}, 0.0f},    {{0, 1, 0}, 90.0f}, {{-1, 0, 0}, 180.0f},
                                               {{0, -1, 0}, 270.0f}, {{0, 0, 0}, 0.0f},  {{1e-7f, 0, 0}, 0.0f}};
    for (const auto& [dir, angle] : cases) EXPECT_NEAR(Config::GetAngleFromVectorFloat(dir), angle, 1e-3f);
}

TEST(Helpers, RandomIndexListsKeepOrderAndTellNoneFromEmpty) {
    Random::InitState(7);
    // Nothing to choose from gives no value, while choosing none out of five gives an empty list.
    // Asking for more than there are returns them all.
    EXPECT_FALSE(ConfigMethod::GetListRd(0, 3).has_value());
    EXPECT_EQ(*ConfigMethod::GetListRd(5, 5), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(*ConfigMethod::GetListRd(5, 9), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(ConfigMethod::GetListRd(5, 0)->empty());
    for (int round = 0; round < 50; round++) {
        std::vector<int> picked = *Config::GetListRd(8, 3);
        ASSERT_EQ(picked.size(), 3u);
        EXPECT_TRUE(std::is_sorted(picked.begin(), picked.end()));
        // Comparing neighbours is enough to prove that there are no repeats, because the list has
        // just been checked to be sorted. For the same reason the range check needs only the first
        // and last entries.
        EXPECT_TRUE(std::adjacent_find(picked.begin(), picked.end()) == picked.end());
        EXPECT_TRUE(picked.front() >= 0 && picked.back() < 8);
    }
}

TEST(Helpers, RandomSplitNeverGoesNegativeAndSumsToTheAmount) {
    Random::InitState(11);
    // Zero parts cannot hold the amount, so there is no value; a single part takes it all.
    EXPECT_FALSE(ConfigMethod::GetListChiaRd(10, 0).has_value());
    EXPECT_EQ(*ConfigMethod::GetListChiaRd(17, 1), std::vector<int>{17});
    EXPECT_EQ(*ConfigMethod::GetListChiaRd(0, 4), (std::vector<int>{0, 0, 0, 0}));
    for (int round = 0; round < 100; round++) {
        std::vector<int> parts = *ConfigMethod::GetListChiaRd(10, 3);
        ASSERT_EQ(parts.size(), 3u);
        for (int p : parts) EXPECT_GE(p, 0);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), 10);
    }
}

TEST(Helpers, RandomPlacementStaysInsideTheMap) {
    Random::InitState(3);
    for (int round = 0; round < 100; round++) {
        // The requested ranges reach past the map, which ends at 60. So x must come back within
        // -60 to 60, and y in the narrow strip from 58 to 60 that the request and the map share.
        Vector2 p = ConfigMethod::GetRandomInBattle(-100.0f, 100.0f, 58.0f, 200.0f);
        EXPECT_TRUE(p.x >= -60.0f && p.x <= 60.0f) << p.x;
        EXPECT_TRUE(p.y >= 58.0f && p.y <= 60.0f) << p.y;
    }
}

TEST(Helpers, OnlyANeverSetHandleIsReallyNull) {
    Ref<Object> never;
    EXPECT_TRUE(ConfigMethod::IsReallyNull(never));
    std::shared_ptr<InfoStage> none;
    EXPECT_TRUE(ConfigMethod::IsReallyNull(none));
    EXPECT_FALSE(ConfigMethod::IsReallyNull(std::make_shared<InfoStage>()));
}

}  // namespace
}  // namespace harrow
