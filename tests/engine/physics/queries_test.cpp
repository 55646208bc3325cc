/*
 * Checks the physics queries: box overlaps, rays and box casts against box colliders placed in a
 * test scene. Boxes are made through one helper and results are turned into owner names, so each
 * expectation reads as a list in the order the query must return. Overlaps come in creation order,
 * and casts come nearest first. Queries are made straight after a change, without running a frame,
 * because they must see the current state. The last test compares the overlap query with a plain
 * loop over every box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

using Names = std::vector<std::string>;

// Shared helpers for building a scene and for comparing results by name.
class QueriesTest : public SceneTest {
protected:
    // Makes an object with one box collider. The defaults give a unit box on layer 0, so its faces
    // lie 0.5 from the given point.
    BoxCollider& Box(const char* name, Vector2 at, Vector2 size = {1, 1}, int layer = 0) {
        SceneObject& o = CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    static Names NamesOf(const std::vector<BoxCollider*>& found) {
        Names names;
        for (auto* c : found) names.push_back(c->Owner().Name());
        return names;
    }
    static Names NamesOf(const std::vector<RayHit>& hits) {
        Names names;
        for (const auto& h : hits) names.push_back(h.collider->Owner().Name());
        return names;
    }
};

TEST_F(QueriesTest, OverlapListsCollidersInCreationOrderWhateverTheirPlace) {
    // Created right to left, so that neither position nor insertion into the tree gives the order.
    Box("first", {3, 0});
    Box("second", {0, 0});
    Box("third", {-3, 0});
    Box("far", {0, 20});
    struct Case {
        Vector2 center, size;
        Names expected;
    } cases[] = {
        {{0, 0}, {10, 2}, {"first", "second", "third"}},
        {{-1.5f, 0}, {3.2f, 1}, {"second", "third"}},
        {{0, 0.5f}, {1, 1}, {"second"}},  // touching counts
        {{0, 10}, {1, 1}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamesOf(Physics::OverlapBoxAll(c.center, c.size, 0.0f)), c.expected)
            << c.center.x << "," << c.center.y;
    }
}

// The offset takes the sign of the parent's scale, while the half extent must stay positive. With
// scale -2 the offset 1 becomes -2 and the half width 0.5 becomes 1.
TEST_F(QueriesTest, MirroredUnitFlipsItsBoxOffset) {
    struct Case {
        Vector3 scale;
        float centerX, halfX;
    } cases[] = {{{1, 1, 1}, 1.0f, 0.5f}, {{-1, 1, 1}, -1.0f, 0.5f}, {{-2, 1, 1}, -2.0f, 1.0f}};
    for (const Case& c : cases) {
        SceneObject& unit = CreateObject("unit");
        unit.GetTransform().SetLocalScale(c.scale);
        SceneObject& body = CreateObject("body", &unit.GetTransform());
        auto& box = body.AddComponent<BoxCollider>();
        box.SetOffset({1, 0});
        WorldBox b = box.Bounds();
        EXPECT_FLOAT_EQ(b.center.x, c.centerX) << c.scale.x;
        EXPECT_FLOAT_EQ(b.half.x, c.halfX) << c.scale.x;
        // A small probe at the mirrored centre shows that the query uses the same place as the
        // reported bounds.
        EXPECT_EQ(Physics::OverlapBoxAll({c.centerX, 0}, {0.1f, 0.1f}, 0.0f).size(), 1u) << c.scale.x;
        Destroy(unit);
        Frames(1);
    }
}

TEST_F(QueriesTest, SwitchesAndMovesCountAtOnceWithoutAStep) {
    auto& box = Box("a", {0, 0});
    // The probe reaches 0.25 to each side of the origin.
    auto probe = [] { return Physics::OverlapBoxAll({0, 0}, {0.5f, 0.5f}, 0.0f).size(); };
    EXPECT_EQ(probe(), 1u);
    box.SetEnabled(false);
    EXPECT_EQ(probe(), 0u);
    box.SetEnabled(true);
    EXPECT_EQ(probe(), 1u);
    box.Owner().SetActive(false);
    EXPECT_EQ(probe(), 0u);
    // Switched on and moved before the next probe, so a stale position would still be found at the
    // origin.
    box.Owner().SetActive(true);
    box.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(probe(), 0u);
    // At 0.6 the unit box starts at x 0.1, inside the probe. Shrunk to 0.01 it starts at 0.595,
    // outside.
    box.GetTransform().SetPosition({0.6f, 0, 0});
    EXPECT_EQ(probe(), 1u);
    box.SetSize({0.01f, 0.01f});
    EXPECT_EQ(probe(), 0u) << "a smaller box no longer reaches the probe";
}

TEST_F(QueriesTest, LayerMaskPicksLayers) {
    Box("ground", {0, 0}, {1, 1}, 0);
    Box("zombie", {0, 0}, {1, 1}, 3);
    // Layer 31 is the highest bit of the mask, which is also the sign bit of an int.
    Box("ally", {0, 0}, {1, 1}, 31);
    struct Case {
        int mask;
        Names expected;
    } cases[] = {
        {-1, {"ground", "zombie", "ally"}},
        {1 << 3, {"zombie"}},
        {(1 << 0) | static_cast<int>(1u << 31), {"ground", "ally"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamesOf(Physics::OverlapBoxAll({0, 0}, {1, 1}, 0.0f, c.mask)), c.expected) << c.mask;
        // All three boxes share one place, so every hit lies at distance 4.5 and the ties must
        // fall in creation order.
        EXPECT_EQ(NamesOf(Physics::RaycastAll({-5, 0}, {1, 0}, 10.0f, c.mask)), c.expected) << c.mask;
    }
}

TEST_F(QueriesTest, RayFindsTheNearestBoxWithPointNormalAndDistance) {
    Box("near", {3, 0});  // faces at x 2.5 and 3.5
    Box("far", {6, 0.2f});
    struct Case {
        Vector2 origin, direction;
        float distance;
        // Null means that the ray must miss.
        const char* expected;
        float hitDistance;
        Vector2 point, normal;
    } cases[] = {
        {{0, 0}, {1, 0}, 10.0f, "near", 2.5f, {2.5f, 0}, {-1, 0}},
        {{0, 0}, {4, 0}, 10.0f, "near", 2.5f, {2.5f, 0}, {-1, 0}},  // the direction is normalised
        {{0, 0}, {1, 0}, 2.4f, nullptr, 0, {}, {}},                 // too short
        {{3, 0}, {1, 0}, 10.0f, "near", 0.0f, {3, 0}, {-1, 0}},     // starts inside
        {{3, -3}, {0, 1}, 10.0f, "near", 2.5f, {3, -0.5f}, {0, -1}},
        {{10, 0.2f}, {-1, 0}, 10.0f, "far", 3.5f, {6.5f, 0.2f}, {1, 0}},
        {{3, 5}, {0, 0}, 10.0f, nullptr, 0, {}, {}},  // no movement, outside
        {{3, 0}, {0, 0}, 10.0f, "near", 0.0f, {3, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        RayHit hit = Physics::Raycast(c.origin, c.direction, c.distance);
        std::string label = std::to_string(c.origin.x) + "," + std::to_string(c.origin.y);
        if (!c.expected) {
            EXPECT_FALSE(hit) << label;
            continue;
        }
        ASSERT_TRUE(hit) << label;
        EXPECT_EQ(hit.collider->Owner().Name(), c.expected) << label;
        EXPECT_FLOAT_EQ(hit.distance, c.hitDistance) << label;
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-5f) << label;
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-5f) << label;
        EXPECT_EQ(hit.normal, c.normal) << label;
        // Normalising a zero direction would divide by zero, and the resulting NaN could spread
        // into the hit.
        EXPECT_FALSE(std::isnan(hit.normal.x) || std::isnan(hit.point.x)) << label;
    }
}

TEST_F(QueriesTest, BoxCastListsHitsNearestFirstAndZeroDirectionIsAnOverlap) {
    // Created in an order that differs from the expected one, so hits must really be sorted by
    // distance.
    Box("late", {2, 0});
    Box("early", {5, 0});
    Box("start", {0, 0.9f});  // overlaps the cast's start by 0.1
    Box("aside", {3, 3});
    struct Case {
        Vector2 direction;
        float distance;
        Names expected;
    } cases[] = {
        {{1, 0}, 10.0f, {"start", "late", "early"}},
        {{1, 0}, 1.0f, {"start", "late"}},  // the box's face reaches 1.5 after 1 unit
        {{-1, 0}, 10.0f, {"start"}},
        {{0, 0}, 10.0f, {"start"}},
        {{1, 1}, 10.0f, {"start", "late", "aside"}},
    };
    for (const Case& c : cases) {
        std::vector<RayHit> hits = Physics::BoxCastAll({0, 0}, {1, 1}, 0.0f, c.direction, c.distance);
        EXPECT_EQ(NamesOf(hits), c.expected) << c.direction.x << "," << c.direction.y << " " << c.distance;
        for (const auto& h : hits) EXPECT_FALSE(std::isnan(h.distance) || std::isnan(h.point.x));
    }
    // The single cast must return the first hit of the list, here the box already overlapped at
    // the start.
    RayHit first = Physics::BoxCast({0, 0}, {1, 1}, 0.0f, {1, 0}, 10.0f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->Owner().Name(), "start");
    EXPECT_EQ(first.distance, 0.0f);
}

TEST_F(QueriesTest, TurnedBoxOverlapsOnlyWhatItsShapeReaches) {
    Box("right", {2, 0});             // x from 1.5
    Box("diagonal", {1.35f, 1.35f});  // nearest corner (0.85, 0.85)
    struct Case {
        float angle;
        Names expected;
    } cases[] = {
        // Unturned, the query reaches x 1.1 and the corner of the diagonal box.
        {0.0f, {"diagonal"}},
        // Turned by 45 degrees, a corner reaches x 1.56, and the edge stays short of the diagonal box's corner
        // although the turned box's bounds cover it.
        {45.0f, {"right"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamesOf(Physics::OverlapBoxAll({0, 0}, {2.2f, 2.2f}, c.angle)), c.expected) << c.angle;
    }
}

// The tree must agree with testing every box, after boxes move, switch off and leave.
TEST_F(QueriesTest, BroadPhaseAgreesWithTestingEveryBoxAfterMoves) {
    // The fixed seed gives the same scene on each run of the same build.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-20.0f, 20.0f);
    std::uniform_real_distribution<float> extent(0.2f, 3.0f);
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 300; i++) {
        // The layers cycle through 0 to 3, so the masks used below split the boxes.
        boxes.push_back(&Box("b", {place(random), place(random)}, {extent(random), extent(random)}, i % 4));
    }
    for (int round = 0; round < 20; round++) {
        for (int i = 0; i < 30; i++) {
            BoxCollider* b = boxes[random() % boxes.size()];
            b->GetTransform().SetPosition({place(random), place(random), 0});
            // Three of the thirty picks in each round also switch a box on or off.
            if (i % 10 == 0) b->SetEnabled(!b->Enabled());
        }
        Vector2 center{place(random), place(random)};
        Vector2 size{extent(random) * 3, extent(random) * 3};
        // Even rounds ask for layers 0 and 2 only, odd rounds for all.
        int mask = round % 2 ? -1 : 0b0101;
        std::vector<BoxCollider*> expected;
        for (BoxCollider* b : boxes) {
            WorldBox w = b->Bounds();
            // The reference test for unturned boxes: they meet when the centres are no further
            // apart on either axis than the two half sizes together. Equality counts as touching.
            bool touches = std::fabs(w.center.x - center.x) <= w.half.x + size.x / 2 &&
                           std::fabs(w.center.y - center.y) <= w.half.y + size.y / 2;
            if (b->Enabled() && touches && ((mask >> b->Layer()) & 1)) expected.push_back(b);
        }
        // The boxes were stored as they were created, so this compares the order of the result as
        // well as its content.
        EXPECT_EQ(Physics::OverlapBoxAll(center, size, 0.0f, mask), expected) << "round " << round;
    }
}

}  // namespace
}  // namespace harrow
