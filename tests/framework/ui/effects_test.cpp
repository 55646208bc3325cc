/*
 * Runs a coin effect and a renderer culler frame by frame and checks when each finishes, hides or
 * shows something. The fixture's callbacks count landings and hidings and note the time of each
 * finished movement, so the tests compare those records with durations converted to frames of 1/60
 * s. Movement routines are started on the effect itself and move particles that were emitted
 * beforehand. The culler is tested by moving the camera between two distant boxes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "framework/ui/effects/cfx_particle_component.h"
#include "framework/ui/effects/occlusion_culler.h"
#include "tests/framework/ui/ui_fixture.h"

namespace harrow {
namespace {

// A renderer one unit square about its object's position.
class Box : public Renderer {
public:
    // Nothing needs to be drawn: the culler test only uses the bounds and the enabled flag.
    void Submit(DrawList&, const Affine2&) override {}
    harrow::Rect WorldBounds() override {
        const Vector3 p = GetTransform().Position();
        return {p.x - 0.5f, p.y - 0.5f, 1, 1};
    }
};

class EffectsTest : public UiTest {
protected:
    // A coin effect: one emitter that lives 2 s a cycle and whose particles live 1 s, and one idle emitter.
    CFX_ParticleComponent& MakeCoins() {
        SceneObject& o = CreateObject("Coins");
        ParticleEmitter& emitter = o.AddComponent<ParticleEmitter>();
        emitter.emissionRate = 5.0f;
        emitter.duration = 2.0f;
        emitter.lifetime = {1.0f, 1.0f};
        emitter.playOnEnable = false;
        CreateObject("Glow", &o.GetTransform()).AddComponent<ParticleEmitter>().playOnEnable = false;
        CFX_ParticleComponent& fx = o.AddComponent<CFX_ParticleComponent>();
        fx.mControllableParticle = &emitter;
        // The callbacks capture the fixture, so effects made one after another in a test add to
        // the same counters.
        fx.onHidden = [this] { hidden++; };
        fx.onFinishedMovement = [this] { finishedAt.push_back(Time::TimeSinceStart()); };
        fx.onFinishedMovementSeparately = [this] { landed++; };
        return fx;
    }
    // Still particles that outlive the test.
    static void Scatter(ParticleEmitter& e, int count) {
        // With no emission, Emit alone decides how many particles there are. Ten seconds of life
        // keep them present for the whole test, so their indices can still be read at the end.
        e.emissionRate = 0.0f;
        e.lifetime = {10.0f, 10.0f};
        e.startSpeed = {0.0f, 0.0f};
        e.Emit(count);
    }
    int hidden = 0;
    int landed = 0;
    std::vector<float> finishedAt;
};

TEST_F(EffectsTest, AnEffectHidesItselfAtTheEndOfItsLifeTime) {
    struct Case {
        float custom;
        int framesBefore;
    };
    // A custom time of 0 means the effect's own 2 s, which is 120 frames; 2.5 s is 150. Each case
    // looks one frame before the end and one frame after it, leaving room for rounding.
    for (Case c : {Case{0.0f, 119}, Case{2.5f, 149}}) {
        hidden = 0;
        CFX_ParticleComponent& fx = MakeCoins();
        EXPECT_FLOAT_EQ(fx.GetLifeTime(), 2.0f) << "the longer of the cycle and the particles' life";
        fx.Play(true, c.custom);
        Frames(c.framesBefore);
        EXPECT_TRUE(fx.Owner().ActiveSelf()) << c.custom;
        Frames(2);
        EXPECT_FALSE(fx.Owner().ActiveSelf()) << c.custom;
        EXPECT_EQ(hidden, 1) << c.custom;
    }
    CFX_ParticleComponent& kept = MakeCoins();
    kept.Play(false);
    // 200 frames are about 3.3 s, well past the 2 s life time.
    Frames(200);
    EXPECT_TRUE(kept.Owner().ActiveSelf()) << "without auto-deactivation it stays until stopped";
}

TEST_F(EffectsTest, ParticlesFlyOneAfterAnotherAndTheMovementEndsWhenTheLastLands) {
    CFX_ParticleComponent& fx = MakeCoins();
    Scatter(*fx.mControllableParticle, 10);
    Transform& purse = CreateObject("Purse").GetTransform();
    purse.SetPosition({3, 2, 0});
    const float start = Time::TimeSinceStart();
    // The arguments after the target are the flight time and the delay before the first start.
    fx.StartRoutine(fx.IE_MoveEmitsSeparately(&purse, 0.5f, 1.0f));
    Frames(60);
    EXPECT_EQ(landed, 0) << "the delay comes first";
    // 60 + 66 frames make 2.1 s, a little more than the 1.95 s the whole movement takes.
    Frames(66);
    EXPECT_EQ(landed, 10);
    ASSERT_EQ(finishedAt.size(), 1u);
    // 1 s of delay, ten starts 0.05 s apart, then the last flight: 1.95 s, give or take the frames the waits round to.
    EXPECT_NEAR(finishedAt[0] - start, 1.95f, 3.0f / 60.0f);
    // Particle positions are converted to world space before they are compared with the purse,
    // which is placed in world space.
    const Vector3 at = fx.mControllableParticle->ToWorld(fx.mControllableParticle->GetParticle(9).position);
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_EQ(fx.mControllableParticle->GetParticle(0).color.a, 0.0f) << "a landed coin vanishes with the next write";
}

TEST_F(EffectsTest, EveryMovementEndsAtOnceOrOnTimeWithNoParticleToMove) {
    Transform& purse = CreateObject("Purse").GetTransform();
    CFX_ParticleComponent& fx = MakeCoins();
    fx.StartRoutine(fx.IE_MoveEmitsSeparately(&purse, 0.5f));
    // No frame has run yet, so the routine must have reached its end inside StartRoutine.
    EXPECT_EQ(finishedAt.size(), 1u) << "nothing to wait for";
    fx.StartRoutine(fx.IE_MoveEmits(&purse, 0.5f));
    fx.StartRoutine(fx.IE_MoveEmitsEase(&purse, 0.5f));
    // The other two movements keep their full 0.5 s, 30 frames, even with no particle, and two
    // more frames cover rounding.
    Frames(32);
    EXPECT_EQ(finishedAt.size(), 3u);
    EXPECT_EQ(landed, 0);
}

TEST_F(EffectsTest, FlyingAllTogetherBringsEveryParticleToTheTarget) {
    CFX_ParticleComponent& fx = MakeCoins();
    ParticleEmitter& e = *fx.mControllableParticle;
    Scatter(e, 4);
    Transform& purse = CreateObject("Purse").GetTransform();
    purse.SetPosition({-2, 1, 0});
    fx.StartRoutine(fx.IE_MoveEmits(&purse, 0.25f));
    // 0.25 s is 15 frames, so 8 are too few and 16 are enough.
    Frames(8);
    EXPECT_TRUE(finishedAt.empty());
    Frames(8);
    ASSERT_EQ(finishedAt.size(), 1u);
    for (int i = 0; i < 4; i++) {
        const Vector3 at = e.ToWorld(e.GetParticle(i).position);
        EXPECT_NEAR(at.x, -2.0f, 1e-4f);
        EXPECT_NEAR(at.y, 1.0f, 1e-4f);
    }
}

TEST_F(EffectsTest, TheCullerHidesRenderersOutsideTheCameraOnceItMoves) {
    Camera& camera = CreateObject("Main Camera").AddComponent<Camera>();
    OcclusionCuller& culler = CreateObject("Culler").AddComponent<OcclusionCuller>();
    auto sprite = [&](const char* name, Vector3 at, bool isStatic) -> OcclusionCulledRenderer& {
        SceneObject& o = CreateObject(name);
        // The object is built inactive and switched on last, so isStatic and the cached renderers
        // are already set when its components come alive.
        o.SetActive(false);
        o.GetTransform().SetPosition(at);
        o.AddComponent<Box>();
        OcclusionCulledRenderer& culled = o.AddComponent<OcclusionCulledRenderer>();
        culled.isStatic = isStatic;
        culled.CacheRenderers();
        o.SetActive(true);
        return culled;
    };
    OcclusionCulledRenderer& near = sprite("Near", {0, 0, 0}, false);
    OcclusionCulledRenderer& far = sprite("Far", {30, 0, 0}, false);
    OcclusionCulledRenderer& fixed = sprite("Fixed", {30, 0, 0}, true);
    // far is culled without such a call, so near is registered a second time here. The visible
    // count of 1 below shows that the duplicate is not counted twice.
    culler.Register(near);
    Frames(2);
    EXPECT_EQ(near.renderers.size(), 1u);
    EXPECT_TRUE(near.renderers[0]->Enabled());
    EXPECT_FALSE(far.renderers[0]->Enabled());
    EXPECT_TRUE(fixed.renderers[0]->Enabled()) << "static renderers never register";
    EXPECT_EQ(culler.VisibleCount(), 1);

    // The boxes are 30 units apart and one unit wide, so the camera sees only one of them at a
    // time and both flags must swap.
    camera.GetTransform().SetPosition({30, 0, 0});
    Frames(1);
    EXPECT_FALSE(near.renderers[0]->Enabled());
    EXPECT_TRUE(far.renderers[0]->Enabled());
    // Switching the culler off has to give back what it hid, or renderers outside the last view
    // would stay invisible.
    culler.SetEnabled(false);
    EXPECT_TRUE(near.renderers[0]->Enabled());
}

}  // namespace
}  // namespace harrow
