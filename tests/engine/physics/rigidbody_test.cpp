/*
 * Checks how rigid bodies move and which contact events they raise. Bodies are set up through the
 * same field visiting that loading uses, then the scene runs for a number of frames and the test
 * reads transforms, velocities or recorded events. Colliding bodies need a collider and the
 * contacts field switched on; a body without them only falls and turns. Event handlers fill local
 * lists, so the exact number and order of events can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

constexpr float kStep = 1.0f / 60.0f;

class RigidbodyTest : public SceneTest {
protected:
    // Creates a body with contacts off and no collider; tests that need contacts call ReadBody
    // again.
    RigidBody& Body(const char* name, Vector2 at, BodyType type = BodyType::Dynamic) {
        SceneObject& o = CreateObject(name);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& body = o.AddComponent<RigidBody>();
        ReadBody(body, type, false);
        return body;
    }
    // Fields are set as a scene file would set them.
    static void ReadBody(RigidBody& body, BodyType type, bool contacts, float bounciness = 0.0f) {
        // The overload is chosen by the field's type, and fields with other names keep their
        // value. A field of a further type would need its own overload.
        struct Setter {
            BodyType type;
            bool contacts;
            float bounciness;
            void operator()(const char* name, BodyType& v) {
                if (std::string(name) == "bodyType") v = type;
            }
            void operator()(const char* name, bool& v) {
                if (std::string(name) == "contacts") v = contacts;
            }
            void operator()(const char* name, float& v) {
                if (std::string(name) == "bounciness") v = bounciness;
            }
        } setter{type, contacts, bounciness};
        body.VisitFields(setter);
    }
    static float Y(Component& c) { return c.GetTransform().Position().y; }
};

TEST_F(RigidbodyTest, DebrisFallsUnderItsGravityScaleAndPassesThroughWalls) {
    struct Case {
        float gravityScale;
        float expectedY;  // after one second of 1/60 s steps
    } cases[] = {{0.0f, 0.0f}, {1.0f, -9.81f / 3600.0f * 1830.0f}, {2.0f, -2.0f * 9.81f / 3600.0f * 1830.0f}};
    // The wall spans y from -2.5 to -1.5, across the path of the debris, which passes because it
    // has no collider.
    RigidBody& wall = Body("wall", {0, -2}, BodyType::Static);
    ReadBody(wall, BodyType::Static, true);
    wall.Owner().AddComponent<BoxCollider>().SetSize({50, 1});
    for (const Case& c : cases) {
        RigidBody& debris = Body("debris", {0, 0});
        debris.SetGravityScale(c.gravityScale);
        Frames(60);
        // The speed is updated before the position, so the fall is g/3600 × (1 + 2 + ... + 60) =
        // g/3600 × 1830, about 4.99 for scale 1. The textbook 4.905 lies outside the tolerance.
        EXPECT_NEAR(Y(debris), c.expectedY, 0.02f) << c.gravityScale;
        Destroy(debris.Owner());
        Frames(1);
    }
}

TEST_F(RigidbodyTest, ImpulseAndTorqueMoveAndTurnTheObject) {
    RigidBody& debris = Body("debris", {0, 0});
    debris.SetGravityScale(0.0f);
    debris.AddForce({2, 0}, ForceMode::Impulse);
    debris.AddTorque(1.0f, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(debris.Velocity().x, 2.0f) << "mass 1";
    EXPECT_GT(debris.AngularVelocity(), 0.0f);
    Frames(30);
    // Speed 2 over 30 frames, half a second, gives 1 unit.
    EXPECT_NEAR(debris.GetTransform().Position().x, 1.0f, 0.01f);
    float turned = debris.GetTransform().EulerAngles().z;
    // The two bounds leave out angles close to zero from either side, where a full turn wraps
    // round.
    EXPECT_GT(turned, 1.0f);
    EXPECT_LT(turned, 359.0f);
}

TEST_F(RigidbodyTest, BouncingBallReportsContactWithPointAndNormal) {
    RigidBody& ground = Body("ground", {0, 0}, BodyType::Static);
    ReadBody(ground, BodyType::Static, true);
    ground.Owner().AddComponent<BoxCollider>().SetSize({20, 1});  // top at y 0.5
    SceneObject& ballObject = CreateObject("ball");
    ballObject.GetTransform().SetPosition({0, 3, 0});
    // The ball gets its collider before its body, the ground the other way round, so both orders
    // are covered.
    ballObject.AddComponent<CircleCollider>().SetRadius(0.5f);
    auto& ball = ballObject.AddComponent<RigidBody>();
    ReadBody(ball, BodyType::Dynamic, true, 0.8f);

    std::vector<Collision> onBall, onGround;
    ball.collisionEnter.Add([&](const Collision& c) { onBall.push_back(c); });
    ground.collisionEnter.Add([&](const Collision& c) { onGround.push_back(c); });
    // Stops at the first contact, so each side must have exactly one event. The ball falls 2
    // units, which takes about 0.64 seconds, well inside the 120 frames.
    for (int i = 0; i < 120 && onBall.empty(); i++) Frames(1);
    ASSERT_EQ(onBall.size(), 1u);
    ASSERT_EQ(onGround.size(), 1u);
    // Each side is told about the other one, and the two normals point in opposite directions.
    EXPECT_EQ(onBall[0].body, &ground);
    EXPECT_EQ(onGround[0].collider, ballObject.GetComponent<CircleCollider>());
    EXPECT_NEAR(onBall[0].point.y, 0.5f, 0.05f);
    EXPECT_NEAR(onBall[0].normal.y, 1.0f, 1e-4f) << "the ball is pushed up";
    EXPECT_NEAR(onGround[0].normal.y, -1.0f, 1e-4f);
    Frames(5);
    EXPECT_GT(ball.Velocity().y, 0.0f) << "it bounced";
}

TEST_F(RigidbodyTest, FallingBoxEntersAndLeavesATrigger) {
    RigidBody& zone = Body("zone", {0, 0}, BodyType::Static);
    ReadBody(zone, BodyType::Static, true);
    auto& zoneBox = zone.Owner().AddComponent<BoxCollider>();
    zoneBox.SetTrigger(true);
    RigidBody& crate = Body("crate", {0, 2});
    ReadBody(crate, BodyType::Dynamic, true);
    crate.Owner().AddComponent<BoxCollider>().SetSize({0.5f, 0.5f});

    std::vector<std::string> events;
    crate.triggerEnter.Add([&](Collider& c) { events.push_back("crate enter " + c.Owner().Name()); });
    crate.triggerExit.Add([&](Collider& c) { events.push_back("crate exit " + c.Owner().Name()); });
    // Only the zone's enter event is recorded, which is why the expected list has a single exit.
    // The crate must be told before the zone.
    zone.triggerEnter.Add([&](Collider& c) { events.push_back("zone enter " + c.Owner().Name()); });
    crate.collisionEnter.Add([&](const Collision&) { events.push_back("collision"); });
    Frames(120);
    EXPECT_EQ(events, (std::vector<std::string>{"crate enter zone", "zone enter crate", "crate exit zone"}));
    EXPECT_LT(Y(crate), -1.0f) << "a trigger does not hold the crate up";
}

TEST_F(RigidbodyTest, DisabledBodyStopsAndATeleportMovesIt) {
    RigidBody& debris = Body("debris", {0, 0});
    Frames(10);
    float y = Y(debris);
    debris.SetEnabled(false);
    Frames(10);
    // Compared exactly, since a disabled body must not move at all.
    EXPECT_EQ(Y(debris), y);
    debris.SetEnabled(true);
    debris.GetTransform().SetPosition({5, 10, 0});
    Frames(1);
    EXPECT_NEAR(debris.GetTransform().Position().x, 5.0f, 1e-4f);
    // One step from rest falls 0.003. Had the speed from the first ten frames been kept, the fall
    // would be about 0.03 and miss the tolerance.
    EXPECT_NEAR(Y(debris), 10.0f, 0.01f) << "starts again from rest at the new place";
}

}  // namespace
}  // namespace harrow
