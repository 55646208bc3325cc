// Overlap removal over one army group: who is grouped with whom, how groups spread, and that the grid finds
// exactly the pairs, in exactly the order, of a plain walk over all pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "game/units/motion/motition_data.h"
#include "game/units/motion/system_ko_trung_unit.h"
#include "game/units/records/base_unit_data.h"
#include "game/units/records/trigger_method_base_unit_data.h"

namespace harrow {
namespace {

// Three parallel arrays in which the same index means the same unit. The references given to the
// system point into these vectors, so they must not be resized while a pass runs.
struct Crowd {
    std::vector<BaseUnitData> data;
    std::vector<MotitionData> motion;
    std::vector<TriggerMethodBaseUnitData> trigger;

    explicit Crowd(const std::vector<Vector2>& places, bool walking = true) {
        data.resize(places.size());
        motion.resize(places.size());
        trigger.resize(places.size());
        for (size_t i = 0; i < places.size(); i++) {
            // The reset comes first, or it would wipe the fields set after it.
            data[i].ResetValue();
            // Keys are the index plus one. The groups hold keys, and PlainPass::Spread subtracts
            // the one again to find the unit.
            data[i].keyDicMain = static_cast<int>(i) + 1;
            data[i].position = Vector3{places[i].x, places[i].y, 500.0f};
            data[i].facingRight = true;
            motion[i].ResetValue();
            motion[i].isActiveMoveTo = walking;
            trigger[i].ResetValue();
        }
    }
    // Built anew for each pass; list order is the order in which pairs are found.
    std::vector<SystemKoTrungUnit::UnitRef> Refs() {
        std::vector<SystemKoTrungUnit::UnitRef> refs;
        for (size_t i = 0; i < data.size(); i++) refs.push_back({&data[i], &motion[i], &trigger[i]});
        return refs;
    }
    float Y(size_t i) const { return data[i].position.y; }
};

TEST(SystemKoTrungUnitTest, TwoWalkersOnOneSpotMoveApartInListOrder) {
    Crowd crowd({{1, 1}, {1, 1}, {3, 3}});
    SystemKoTrungUnit system;
    system.UpdateCheckKoTrung(crowd.Refs(), true);
    // A pair is not sorted: the first in the list goes one step of 0.02 down and the second one
    // step up, even when both have the same y.
    EXPECT_FLOAT_EQ(crowd.Y(0), 0.98f);
    EXPECT_FLOAT_EQ(crowd.Y(1), 1.02f);
    EXPECT_FLOAT_EQ(crowd.Y(2), 3.0f);
    EXPECT_TRUE(crowd.trigger[0].isTriggerUpdatePos);
    EXPECT_TRUE(crowd.trigger[1].isTriggerUpdatePos);
    // The trigger is raised only for units that were moved.
    EXPECT_FALSE(crowd.trigger[2].isTriggerUpdatePos);
}

TEST(SystemKoTrungUnitTest, ExactlyTwoTenthsApartStillOverlaps) {
    // The first pair is 0.2 apart on both axes and counts, as the limit is inclusive. The second
    // shares its y but is 0.21 apart in x, and one axis over the limit is enough to part them.
    Crowd crowd({{0.0f, 0.0f}, {0.2f, 0.2f}, {0.0f, 5.0f}, {0.21f, 5.0f}});
    SystemKoTrungUnit system;
    system.UpdateCheckKoTrung(crowd.Refs(), true);
    ASSERT_EQ(system.listGroupTrung.size(), 1u);
    EXPECT_EQ(system.listGroupTrung[0], (std::vector<int>{1, 2}));
}

TEST(SystemKoTrungUnitTest, AGroupOfThreeOrFourSpreadsAroundItsMiddleInYOrder) {
    // Sorted by y the order is units 1, 2, 0 and the middle index is 3 / 2 = 1. Members up to the
    // middle move -2 and -1 steps of 0.02, those after it start at +1.
    Crowd three({{0, 0.1f}, {0, 0.0f}, {0, 0.05f}});
    SystemKoTrungUnit system;
    system.UpdateCheckKoTrung(three.Refs(), true);
    EXPECT_FLOAT_EQ(three.Y(1), 0.0f - 0.04f);
    EXPECT_FLOAT_EQ(three.Y(2), 0.05f - 0.02f);
    EXPECT_FLOAT_EQ(three.Y(0), 0.1f + 0.02f);

    // With four the middle index is 2, so the steps are -3, -2, -1 and +1: three units go down and
    // one goes up. The same system runs again, so the groups of the first crowd must be gone.
    Crowd four({{0, 0.03f}, {0, 0.0f}, {0, 0.02f}, {0, 0.01f}});
    system.UpdateCheckKoTrung(four.Refs(), true);
    EXPECT_FLOAT_EQ(four.Y(1), 0.0f - 0.06f);
    EXPECT_FLOAT_EQ(four.Y(3), 0.01f - 0.04f);
    EXPECT_FLOAT_EQ(four.Y(2), 0.02f - 0.02f);
    EXPECT_FLOAT_EQ(four.Y(0), 0.03f + 0.02f);
}

TEST(SystemKoTrungUnitTest, AtTheFieldsEdgeAUnitStopsAtSixtyAndStepsBackInX) {
    // Unit 0 goes down to 59.97 and keeps its x. Unit 1 would reach 60.01, is held at 60 and,
    // facing right, goes back 0.02 in x.
    Crowd crowd({{5, 59.99f}, {5, 59.99f}});
    crowd.data[1].facingRight = true;
    SystemKoTrungUnit system;
    system.UpdateCheckKoTrung(crowd.Refs(), true);
    EXPECT_FLOAT_EQ(crowd.Y(1), 60.0f);
    EXPECT_FLOAT_EQ(crowd.data[1].position.x, 4.98f);
    EXPECT_FLOAT_EQ(crowd.data[0].position.x, 5.0f);
}

TEST(SystemKoTrungUnitTest, OnlyTheFirstGroupIsConsultedSoAUnitCanBeSpreadTwice) {
    // Pairs are found as (B, A), (D, C), (C, A): the first group takes C, and C also forms a group with D.
    const float b = 0.0f, a = 0.15f, c = 0.3f, d = 0.45f;
    // In list order the keys are B 1, D 2, C 3, A 4. Pair (1, 4) opens the first group, (2, 3)
    // shares nothing with it and opens a second, and (3, 4) adds 3 to the first.
    Crowd crowd({{b, 0}, {d, 0}, {c, 0}, {a, 0}});
    SystemKoTrungUnit system;
    system.UpdateCheckKoTrung(crowd.Refs(), true);
    ASSERT_EQ(system.listGroupTrung.size(), 2u);
    EXPECT_EQ(system.listGroupTrung[0], (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(system.listGroupTrung[1], (std::vector<int>{2, 3}));
    EXPECT_FLOAT_EQ(crowd.Y(0), -0.04f);
    EXPECT_FLOAT_EQ(crowd.Y(3), -0.02f);
    // C moves twice: +0.02 as the last of the first group, then +0.02 as the second of the pair
    // with D.
    EXPECT_FLOAT_EQ(crowd.Y(2), 0.04f);
    EXPECT_FLOAT_EQ(crowd.Y(1), -0.02f);

    // (A, B), (C, D), (D, E): three groups, D in two of them.
    Crowd chain({{0, 0}, {0.1f, 0}, {1, 0}, {1.1f, 0}, {1.25f, 0}});
    system.UpdateCheckKoTrung(chain.Refs(), true);
    ASSERT_EQ(system.listGroupTrung.size(), 3u);
    EXPECT_EQ(system.listGroupTrung[2], (std::vector<int>{4, 5}));
}

TEST(SystemKoTrungUnitTest, StandingUnitsAreSpreadOnlyInTheBattlesFirstSecondAndRidersNever) {
    Crowd standing({{0, 0}, {0, 0}}, false);
    SystemKoTrungUnit system;
    // True means the first second is over, and then only units on the move take part. False lets
    // standing units in as well.
    system.UpdateCheckKoTrung(standing.Refs(), true);
    EXPECT_FLOAT_EQ(standing.Y(0), 0.0f);
    system.UpdateCheckKoTrung(standing.Refs(), false);
    EXPECT_FLOAT_EQ(standing.Y(0), -0.02f);

    Crowd riders({{0, 0}, {0, 0}});
    // Both flags are needed to make a rider. Only unit 0 is one here, yet unit 1 stays put too,
    // because the pair is dropped as a whole.
    riders.data[0].linkedMount = riders.data[0].isOnMount = true;
    system.UpdateCheckKoTrung(riders.Refs(), true);
    EXPECT_FLOAT_EQ(riders.Y(0), 0.0f);
    EXPECT_FLOAT_EQ(riders.Y(1), 0.0f);
}

// ---- the same pass written as a plain walk over all pairs ----

struct PlainPass {
    std::vector<std::vector<int>> groups;

    void Run(std::vector<BaseUnitData>& data, const std::vector<MotitionData>& motion, bool done) {
        groups.clear();
        auto takes = [&](size_t i) { return !done || motion[i].isActiveMoveTo; };
        auto rider = [](const BaseUnitData& d) { return d.linkedMount && d.isOnMount; };
        // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
        for (size_t i = 0; i + 1 < data.size(); i++) {
            if (!takes(i)) continue;
            for (size_t j = i + 1; j < data.size(); j++) {
                if (!takes(j) || rider(data[i]) || rider(data[j])) continue;
                // The test rejects on "greater", so a NaN difference passes it. A unit with NaN x
                // therefore pairs with anyone near enough in y, and so do two at infinity, whose
                // difference is NaN. Infinity against a finite x is rejected. The grid has to
                // match all of this.
                if (std::fabs(data[i].position.x - data[j].position.x) > 0.2f) continue;
                if (std::fabs(data[i].position.y - data[j].position.y) > 0.2f) continue;
                Pair(data[i].keyDicMain, data[j].keyDicMain);
            }
        }
        for (auto& g : groups) Spread(data, g);
    }
    // Only groups[0] can grow. A pair with one key in it adds the other, a pair with both adds
    // nothing, and a pair with neither opens a new group, so later groups keep exactly two
    // members.
    void Pair(int a, int b) {
        if (!groups.empty()) {
            auto& first = groups[0];
            auto has = [&](int k) { return std::find(first.begin(), first.end(), k) != first.end(); };
            if (has(a)) {
                if (!has(b)) first.push_back(b);
                return;
            }
            if (has(b)) {
                first.push_back(a);
                return;
            }
        }
        groups.push_back({a, b});
    }
    static void Spread(std::vector<BaseUnitData>& data, std::vector<int>& g) {
        auto at = [&](int key) -> BaseUnitData& { return data[static_cast<size_t>(key - 1)]; };
        const int count = static_cast<int>(g.size());
        int mid = 0;
        if (count > 2) {
            // Stable, so units with equal y keep the order in which they joined; the steps they
            // get depend on it.
            std::stable_sort(g.begin(), g.end(), [&](int a, int b) { return at(a).position.y < at(b).position.y; });
            mid = count / 2;
        }
        // The step is i - mid above the middle and i - mid - 1 up to it. It is never zero, so each
        // member is shifted, the middle one included.
        for (int i = 0; i < count; i++) {
            BaseUnitData& u = at(g[static_cast<size_t>(i)]);
            float x = u.position.x;
            const float nudge = u.facingRight ? -0.02f : 0.02f;
            float y;
            if (i > mid) {
                y = u.position.y + static_cast<float>(i - mid) * 0.02f;
                // x changes only when the limit cuts y; landing exactly on 60 costs nothing.
                if (y > 60.0f) y = 60.0f, x += nudge;
            } else {
                y = u.position.y + static_cast<float>(i - mid - 1) * 0.02f;
                if (y < -60.0f) y = -60.0f, x += nudge;
            }
            u.position = Vector3{x, y, u.position.z};
        }
    }
};

TEST(SystemKoTrungUnitTest, TheGridFindsThePairsOfAWalkOverAllPairsInTheSameOrder) {
    std::mt19937 rng(7);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (int round = 0; round < 40; round++) {
        // From 10 to 283 units. The field's side grows with the root of n, so the density stays
        // the same in all rounds.
        const int n = 10 + round * 7;
        // Dense enough for long chains and piles: about half the units overlap someone.
        std::uniform_real_distribution<float> place(-0.3f * std::sqrt(static_cast<float>(n)),
                                                    0.3f * std::sqrt(static_cast<float>(n)));
        std::vector<Vector2> places;
        for (int i = 0; i < n; i++) {
            float x = place(rng), y = place(rng);
            // Every fourth x is snapped to a multiple of 0.2, which puts differences right at the
            // overlap limit.
            if (i % 4 == 0) x = std::round(x * 5.0f) / 5.0f;
            // Index 3 gets NaN, 16 infinity, 29 NaN again, so both kinds occur in these rounds.
            if (round % 5 == 0 && i % 13 == 3) x = (i % 2) ? nan : inf;
            // Every third round is shifted up by 59.9, so that units meet the limit at 60.
            places.push_back({x, y + (round % 3 == 0 ? 59.9f : 0.0f)});
        }
        Crowd crowd(places);
        for (int i = 0; i < n; i++) crowd.motion[static_cast<size_t>(i)].isActiveMoveTo = (i * 7 + round) % 5 != 0;
        // Of the units linked to a mount only every second is also on it. Those at 11 and 33 are
        // linked but no riders and must still be spread.
        for (int i = 0; i < n; i += 11) crowd.data[static_cast<size_t>(i)].linkedMount = true;
        for (int i = 0; i < n; i += 22) crowd.data[static_cast<size_t>(i)].isOnMount = true;
        // Copied before either side runs, since both move units in place.
        std::vector<BaseUnitData> expected = crowd.data;
        PlainPass plain;
        const bool done = round % 2 == 0;
        plain.Run(expected, crowd.motion, done);

        SystemKoTrungUnit system;
        // Twice, so the reused group lists are exercised too.
        for (int pass = 0; pass < 2; pass++) {
            system.UpdateCheckKoTrung(crowd.Refs(), done);
            EXPECT_EQ(system.listGroupTrung, plain.groups) << "round " << round;
            for (int i = 0; i < n; i++) {
                const Vector3 a = crowd.data[static_cast<size_t>(i)].position;
                const Vector3 b = expected[static_cast<size_t>(i)].position;
                // NaN is not equal to itself, so x needs its own test. The rest is compared
                // exactly, because a different order of shifts could change the last bits.
                const bool same = (a.x == b.x || (std::isnan(a.x) && std::isnan(b.x))) && a.y == b.y;
                ASSERT_TRUE(same) << "round " << round << " unit " << i;
            }
            // Moves the reference on by one pass from its own shifted positions, ready for the
            // second comparison.
            plain.Run(expected, crowd.motion, done);
        }
    }
}

}  // namespace
}  // namespace harrow
