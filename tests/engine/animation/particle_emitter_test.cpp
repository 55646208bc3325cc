/*
 * Steps a ParticleEmitter by hand and checks how many particles are alive, when they die, and what
 * their data holds when read or written from outside. The fixture supplies a stopped emitter with
 * fixed life, speed and direction, so each count and position can be worked out exactly.
 */
#include "engine/animation/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

class ParticleTest : public SceneTest {
protected:
    ParticleEmitter& MakeEmitter() {
        SceneObject& o = CreateObject("sparks");
        o.GetTransform().SetLocalPosition({2, 1, 0});
        auto& e = o.AddComponent<ParticleEmitter>();
        // Stopped first, so that particles come only from the Play or Emit of the test itself.
        e.Stop(true);
        e.lifetime = {1.0f, 1.0f};
        e.startSpeed = {1.0f, 1.0f};
        e.direction = 0.0f;
        e.spread = 0.0f;
        return e;
    }
};

TEST_F(ParticleTest, BurstsAndRateEmitOnTimeAndParticlesDieAtTheEndOfTheirLife) {
    ParticleEmitter& e = MakeEmitter();
    e.bursts = {{0.0f, 5}, {0.5f, 3}};
    e.emissionRate = 4.0f;
    e.duration = 1.0f;
    e.Play();
    e.Step(0.0f);
    EXPECT_EQ(e.ParticleCount(), 5) << "the burst at 0 comes with the first step";
    e.Step(0.25f);
    EXPECT_EQ(e.ParticleCount(), 6);
    e.Step(0.25f);
    EXPECT_EQ(e.ParticleCount(), 10) << "the second burst and one more from the rate";
    // By 1 s the bursts gave 8 and the rate 4, so 12 in all; less the first five, 7 remain.
    e.Step(0.5f);
    EXPECT_FALSE(e.IsPlaying()) << "one cycle without loop";
    EXPECT_EQ(e.ParticleCount(), 7) << "the first five died at 1 s";
    EXPECT_TRUE(e.IsAlive());
    // The youngest particle was born at 1 s and lives 1 s, so none is left at 2 s.
    e.Step(1.0f);
    EXPECT_FALSE(e.IsAlive());
}

TEST_F(ParticleTest, ParticlesAreReadAndWrittenOneByOneByStableIndex) {
    ParticleEmitter& e = MakeEmitter();
    e.gravity = {0, -2};
    e.Emit(4);
    e.Step(0.5f);
    std::vector<Particle> live;
    e.GetParticles(live);
    ASSERT_EQ(live.size(), 4u);
    EXPECT_NEAR(live[0].position.x, 0.5f, 1e-5f) << "local space: the emitter's own position is not added";
    EXPECT_NEAR(live[0].velocity.y, -1.0f, 1e-5f);
    EXPECT_NEAR(e.ToWorld(live[0].position).x, 2.5f, 1e-5f);
    // SetParticles drops a particle without remaining life, so live[2] moves to index 1 and
    // live[3] to index 2.
    live[1].remainingLifetime = 0.0f;  // killed by the writer
    live[2].position = e.FromWorld({5, 5, 0});
    live[2].velocity = {};
    e.SetParticles(live);
    ASSERT_EQ(e.ParticleCount(), 3);
    EXPECT_EQ(e.GetParticle(1).id, live[2].id) << "the others keep their order";
    EXPECT_NEAR(e.ToWorld(e.GetParticle(1).position).y, 5.0f, 1e-5f);
    Particle p = e.GetParticle(2);
    p.velocity = {0, 0, 0};
    p.position = {9, 9, 0};
    e.SetParticle(2, p);
    e.SetParticle(7, p);  // out of range: nothing written
    EXPECT_EQ(e.GetParticle(2).position.x, 9.0f);
    EXPECT_EQ(e.GetParticle(7).id, 0u);
    e.maxParticles = 3;
    e.Emit(2);
    EXPECT_EQ(e.ParticleCount(), 3) << "capped";
}

}  // namespace
}  // namespace harrow
