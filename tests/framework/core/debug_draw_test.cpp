/*
 * Checks the geometry of the debug shapes by reading back the lines they leave in DebugLines.
 * Timed lines and gizmo lines land in separate lists, and grids also leave boxes, so a test draws,
 * then counts entries and compares end points. The lists, the gizmo colour, the ray caster and the
 * developer switch are static: a test that draws several times clears the lists in between, and
 * the fixture puts back the switch and the caster.
 */
#include "framework/core/debug/debug_draw.h"

#include <cmath>

#include "engine/render/debug_lines.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "framework/core/debug/debug_draw_handles.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

class DebugDrawTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        DebugLines::Clear();
        DevSetting::Instance().enableDraw(true);
    }
    void TearDown() override {
        DevSetting::Instance().enableDraw(false);
        // An empty caster replaces the one a test installed, so no obstacle carries over to later
        // fans.
        DebugDraw::SetRayCaster({});
        DebugLines::Clear();
        CoreTest::TearDown();
    }
    // Returns the live list, so a DebugLines::Clear empties what an earlier reference sees.
    static const std::vector<DebugLine>& Timed() { return DebugLines::TimedLines(); }
    static const std::vector<DebugLine>& Gizmo() { return DebugLines::GizmoLines(); }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(DebugDrawTest, TheDeveloperSwitchGatesLinesOutlinesAndFansButNotGrids) {
    DevSetting::Instance().enableDraw(false);
    // A distinctive colour shows that a fan stopped by the switch does not touch the gizmo colour
    // either.
    DebugLines::SetGizmoColor(Color::Hex(0x123456));
    DebugDraw::FOVInfo fan;
    SceneObject& viewer = CreateObject("Viewer");
    fan.root = &viewer.GetTransform();
    fan.viewAngle = 90.0f;
    fan.usingGizmos = true;
    fan.color = Color::White();
    DebugDraw::DrawLine({0, 0, 0}, {1, 1, 0}, Color::White());
    DebugDraw::DrawColoredRectangle(Vector3{0, 0, 0}, 2.0f, 1.0f, Color::White());
    DebugDraw::DrawFOV(fan);
    EXPECT_TRUE(Timed().empty());
    EXPECT_TRUE(Gizmo().empty());
    EXPECT_EQ(DebugLines::GizmoColor(), Color::Hex(0x123456));
    // Grids ignore the switch. 3 columns and 2 rows give 3 + 2 lines, with the far edges left out.
    DebugDraw::DrawGridLinesGizmos({0, 0, 0}, 3, 2, 1.0f);
    EXPECT_EQ(Gizmo().size(), 5u);
}

TEST_F(DebugDrawTest, AnOutlineHasFourCornersInThePlaneZZero) {
    DebugDraw::DrawColoredRectangle(Vector3{3, 4, 7}, 2.0f, 1.0f, Color::White(), 0.5f);
    ASSERT_EQ(Timed().size(), 4u);
    // Corners are the centre plus or minus half the size, x 3 ± 1 and y 4 ± 0.5, and the z of 7 is
    // dropped. Each line ends where the next starts, with the modulo closing the loop.
    const Vector3 corners[] = {{2, 4.5f, 0}, {2, 3.5f, 0}, {4, 3.5f, 0}, {4, 4.5f, 0}};
    for (int i = 0; i < 4; ++i) {
        ExpectNear(Timed()[static_cast<size_t>(i)].from, corners[i]);
        ExpectNear(Timed()[static_cast<size_t>(i)].to, corners[(i + 1) % 4]);
    }
}

TEST_F(DebugDrawTest, GridsLeaveOutTheirFarLinesOnlyInTheHorizontalForm) {
    DebugDraw::DrawGridLinesGizmos({1, 0, 2}, 3, 2, 0.5f);
    ASSERT_EQ(Gizmo().size(), 5u);
    // The three lines along z come first, at x = 1, 1.5 and 2, each 2 * 0.5 long. Index 4 is the
    // last line along x, at z = 2.5, reaching 1 + 3 * 0.5 = 2.5. Nothing is drawn at the far edges
    // x = 2.5 and z = 3.
    ExpectNear(Gizmo()[2].from, {2, 0, 2});
    ExpectNear(Gizmo()[2].to, {2, 0, 3});
    ExpectNear(Gizmo()[4].to, {2.5f, 0, 2.5f});
    DebugLines::Clear();
    DebugDraw::DrawGridLines(Vector2{0, 0}, 2.0f, 1.0f, Vector2{1, 1}, 0.1f, 0.3f);
    // This form includes the far edges: 3 vertical and 2 horizontal lines. The 8 boxes are one for
    // each of the 3 * 2 crossings, then one for each of the 2 tile centres.
    EXPECT_EQ(Gizmo().size(), 5u);
    ASSERT_EQ(DebugLines::GizmoBoxes().size(), 8u);
    ExpectNear(DebugLines::GizmoBoxes()[6].center, {0.5f, 0.5f, 0});
    ExpectNear(DebugLines::GizmoBoxes()[7].center, {1.5f, 0.5f, 0});
    DebugLines::Clear();
    DebugDraw::DrawGridLines(Vector2{0, 0}, 2.5f, 1.0f, Vector2{1, 1});
    ASSERT_EQ(Gizmo().size(), 5u);
    // A width of 2.5 has vertical lines at 0, 1 and 2 only, while horizontal lines run the full
    // width.
    ExpectNear(Gizmo()[3].to, {2.5f, 0, 0});
    DebugLines::Clear();
    DebugDraw::DrawGridLines(Vector2{0, 0}, -1.0f, 2.0f, Vector2{1, 1}, 0.1f);
    // A negative width leaves no vertical lines, so only the horizontal ones at 0, 1 and 2 remain
    // and there is no crossing to mark.
    EXPECT_EQ(Gizmo().size(), 3u);
    EXPECT_TRUE(DebugLines::GizmoBoxes().empty());
}

TEST_F(DebugDrawTest, GridNodesAreTileCentresXMajorAndCanBeCentredOnTheRoot) {
    // Z changes fastest, so a node's index is x * rows + z. Centring moves every node back by half
    // the grid, here 1 unit on each axis.
    const std::vector<Vector3> corner{{0.5f, 0, 0.5f}, {0.5f, 0, 1.5f}, {1.5f, 0, 0.5f}, {1.5f, 0, 1.5f}};
    const std::vector<Vector3> centred{{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}};
    EXPECT_EQ(DebugDraw::BuildGridNodes({0, 0, 0}, 2, 2, 1.0f), corner);
    EXPECT_EQ(DebugDrawHandles::BuildGridNodes({0, 0, 0}, 2, 2, 1.0f, false), corner);
    EXPECT_EQ(DebugDrawHandles::BuildGridNodes({0, 0, 0}, 2, 2, 1.0f, true), centred);
    // Three tiles centred on x = 4 start at 2.5, so the middle one has its centre at 4 again.
    EXPECT_EQ(DebugDrawHandles::BuildGridNodes({4, 0, 0}, 3, 1, 1.0f, true)[1].x, 4.0f);
    EXPECT_TRUE(DebugDraw::BuildGridNodes({0, 0, 0}, 0, 3, 1.0f).empty());
    EXPECT_EQ(DebugDrawHandles::MouseWolrdPosition({}), (Vector3{0, 0, 0}));
}

TEST_F(DebugDrawTest, AFanCastsRaysFiveDegreesApartAndANarrowOneCastsOne) {
    SceneObject& viewer = CreateObject("Viewer");
    DebugDraw::FOVInfo fan;
    fan.root = &viewer.GetTransform();
    fan.range = 2.0f;
    fan.color = Color::White();
    // An obstacle across +x at 1 unit shortens only the rays that reach it.
    DebugDraw::SetRayCaster([](Vector3 origin, Vector3 d, float range, int) -> std::optional<Vector3> {
        // With a unit direction the ray meets x = 1 at distance 1 / d.x. At d.x = 0.5 that is
        // already the full range of 2, and the early return also keeps zero and negative values
        // out of the division.
        if (d.x <= 0.5f) return std::nullopt;
        float t = 1.0f / d.x;
        return t <= range ? std::optional<Vector3>(origin + d * t) : std::nullopt;
    });
    struct Case {
        float angle;
        size_t rays;
    };
    // The count is the whole number of 5 degree steps plus one: 90 / 5 + 1 = 19, and 12.9 gives 2
    // + 1 = 3. An angle of -5 gives -1 + 1 = 0.
    for (Case c : {Case{90.0f, 19}, Case{12.9f, 3}, Case{4.0f, 1}, Case{0.0f, 1}, Case{-5.0f, 0}}) {
        SCOPED_TRACE(c.angle);
        DebugLines::Clear();
        fan.viewAngle = c.angle;
        DebugDraw::DrawFOV(fan);
        EXPECT_EQ(Timed().size(), c.rays);
        // A single ray has no gap to spread the angle over; dividing by rays - 1 would give an end
        // point that is not finite.
        for (const DebugLine& ray : Timed()) EXPECT_TRUE(std::isfinite(ray.to.x) && std::isfinite(ray.to.z));
    }
    DebugLines::Clear();
    fan.viewAngle = 4.0f;
    DebugDraw::DrawFOV(fan);
    ExpectNear(Timed()[0].to, {0, 0, 2});
    DebugLines::Clear();
    fan.viewAngle = 180.0f;
    DebugDraw::DrawFOV(fan);
    // The last of the 37 rays points along +x and is stopped by the obstacle at 1. Ray 18, 90
    // degrees into the fan, looks straight ahead and keeps its full range.
    ExpectNear(Timed().back().to, {1, 0, 0});
    ExpectNear(Timed()[18].to, {0, 0, 2});
}

TEST_F(DebugDrawTest, RoundingGoesToTheEvenNeighbour) {
    // These inputs are exact in binary, so they are true ties: 2.5 goes to 2, -1.5 to -2, and
    // 0.125 at two digits to 0.12.
    EXPECT_EQ(DebugDraw::RoundVector({0.125f, 2.5f, -1.5f}, 0), (Vector3{0, 2, -2}));
    EXPECT_FLOAT_EQ(DebugDraw::RoundVector({0.125f, 0, 0}, 2).x, 0.12f);
    EXPECT_FLOAT_EQ(DebugDrawHandles::RoundVector({1.005f, 0, 0}, 1).x, 1.0f);
}

TEST_F(DebugDrawTest, WireShapesHaveTheirSegmentsAndPutTheGizmoColourBack) {
    struct Case {
        const char* shape;
        std::function<void()> draw;
        size_t segments;
    };
    // A circle is 90 segments, and the larger shapes add up from it: a cylinder is three circles
    // and 8 straight lines, a cone 4 edges and two circles, an arrow one shaft and a cone.
    const Case cases[] = {
        {"circle",
         [] {
             DebugDraw::DrawCircle({0, 0, 0}, {0, 1, 0}, Color::White(), 2.0f);
         },
         90},
        {"sphere",
         [] {
             DebugDraw::DrawWireSphere({0, 0, 0}, 1.0f);
         },
         108},
        {"point",
         [] {
             DebugDraw::DrawPoint({1, 1, 1}, 2.0f);
         },
         3},
        {"bounds",
         [] {
             DebugDraw::DrawBounds({{0, 0, 0}, {1, 2, 3}});
         },
         12},
        {"cube",
         [] {
             DebugDraw::DrawLocalCube(Matrix4::Identity(), {1, 1, 1});
         },
         12},
        {"cylinder",
         [] {
             DebugDraw::DrawCylinder(Vector3{0, 0, 0}, Vector3{0, 2, 0});
         },
         3 * 90 + 8},
        {"cone",
         [] {
             DebugDraw::DrawCone(Vector3{0, 0, 0}, Vector3{0, 2, 0});
         },
         4 + 2 * 90},
        {"arrow",
         [] {
             DebugDraw::DrawArrow(Vector3{0, 0, 0}, Vector3{0, 0, 3});
         },
         1 + 4 + 2 * 90},
        {"capsule",
         [] {
             DebugDraw::DrawCapsule(Vector3{0, 0, 0}, Vector3{0, 4, 0});
         },
         2 * 90 + 4 + 8 * 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        DebugLines::Clear();
        c.draw();
        EXPECT_EQ(Timed().size(), c.segments);
    }
    DebugLines::Clear();
    DebugDraw::DrawCircle({0, 0, 0}, {0, 1, 0}, Color::White(), 2.0f);
    // The axis is y, so each segment must end at distance 2 from the centre with y at 0.
    for (const DebugLine& l : Timed()) {
        EXPECT_NEAR(l.to.Length(), 2.0f, 1e-4f);
        EXPECT_NEAR(l.to.y, 0.0f, 1e-5f);
    }
    ExpectNear(Timed().front().from, Timed().back().to);
    DebugLines::Clear();
    DebugLines::SetGizmoColor(Color::Hex(0x62cc3f));
    DebugDraw::DrawGizmosCylinder(Vector3{0, 0, 0}, Vector3{0, 0, 0}, Color::Hex(0xf2415a));
    DebugDraw::DrawGizmosArrow(Vector3{0, 0, 0}, Vector3{1, 0, 0});
    EXPECT_EQ(DebugLines::GizmoColor(), Color::Hex(0x62cc3f));
    // A zero axis still gives the gizmo cylinder its horizontal circles.
    EXPECT_NEAR(Gizmo()[1].to.Length(), 1.0f, 1e-4f);
}

TEST_F(DebugDrawTest, ConeEdgesEndOnTheRimAndTheCapsuleCapsReachItsEnds) {
    DebugDraw::DrawCone({0, 0, 0}, {0, 2, 0}, Color::White(), 45.0f);
    for (int i = 0; i < 4; ++i) {
        // At 45 degrees and height 2 the rim radius is also 2, so an edge is the diagonal, 2 *
        // sqrt(2).
        EXPECT_NEAR(Timed()[static_cast<size_t>(i)].to.Length(), 2.0f * std::sqrt(2.0f), 1e-3f);
        EXPECT_NEAR(Timed()[static_cast<size_t>(i)].to.y, 2.0f, 1e-3f);
    }
    // The four edges come first, so index 4 starts the first circle.
    Vector3 rim = Timed()[4].from;
    EXPECT_NEAR(Vector2(rim.x, rim.z).Length(), 2.0f, 1e-3f);
    DebugLines::Clear();
    DebugDraw::DrawCapsule(Vector3{0, 0, 0}, Vector3{0, 4, 0}, 1.0f);
    // Both start values lie outside the capsule, so the first line already replaces them.
    float low = 10.0f, high = -10.0f;
    for (const DebugLine& l : Timed()) {
        low = std::min({low, l.from.y, l.to.y});
        high = std::max({high, l.from.y, l.to.y});
    }
    // The end points are the tips of the caps: with radius 1 the shape spans y 0 to 4, not -1 to
    // 5.
    EXPECT_NEAR(low, 0.0f, 1e-4f);
    EXPECT_NEAR(high, 4.0f, 1e-4f);
}

TEST_F(DebugDrawTest, ClearColourBecomesWhiteOnlyInsideTheFourNamedShapes) {
    const Color clear{0, 0, 0, 0};
    DebugDraw::DrawCylinder(Vector3{0, 0, 0}, Vector3{0, 1, 0}, clear);
    // One clear argument gives two colours within a cylinder: its first line has turned white, its
    // last still carries the colour passed in.
    EXPECT_EQ(Timed().front().color, Color::White());
    EXPECT_EQ(Timed().back().color, clear);
}

}  // namespace
}  // namespace harrow
