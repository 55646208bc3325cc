/*
 * Checks the easing curves as plain functions, then runs tweens through frames of game time and
 * compares the value they write and the log of their start and complete callbacks. The fixture's
 * Seconds moves time in frames of an eighth of a second, so the progress of a one-second tween is
 * exact in binary and many results can be compared without a tolerance. A tween writes into local
 * variables through captured references, so it has to be finished, killed or cleared before those
 * locals go out of scope. The last tests cover what happens when a target dies, a callback throws,
 * or a callback changes the set of tweens during an update.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/animation/tweens/tween_transform.h"
#include "engine/scene/transform.h"
#include "tests/engine/animation/tween_fixture.h"

namespace harrow {
namespace {

using Strings = std::vector<std::string>;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; i++) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-5f) << i;
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-5f) << i;
        // Progress outside 0 to 1 is held to the nearer end, so a frame that runs past the
        // duration still lands on the final value.
        EXPECT_NEAR(EaseValue(ease, -1.0f), 0.0f, 1e-5f) << i << " clamps";
        EXPECT_NEAR(EaseValue(ease, 2.0f), 1.0f, 1e-5f) << i << " clamps";
    }
    // The expected values follow from the curves' formulas. OutQuad at 0.5 is 1 - 0.5^2 = 0.75,
    // OutQuint is 1 - 0.5^5 = 0.96875, and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::InQuart, 0.5f, 0.0625f}, {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutQuad, 0.75f, 0.875f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    // Only the progress is clamped, not the result: the Back curves leave the 0 to 1 range on
    // purpose, so code that uses an eased value must accept numbers outside it.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f) << "overshoots";
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f) << "pulls back first";
}

TEST_F(TweenTest, TweenWaitsForItsDelayThenEndsExactlyOnItsValue) {
    TweenedValue x;
    int updates = 0;
    x.To(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnUpdate([&] { updates++; });
    // The delay runs out exactly on this frame, so the start callback has fired while the value is
    // still the starting one.
    Seconds(0.5f);
    EXPECT_EQ(x.v, 0.0f);
    EXPECT_EQ(x.log, Strings{"t start"});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(x.v, 5.0f);
    Seconds(0.5f);
    EXPECT_EQ(x.v, 10.0f);
    EXPECT_EQ(x.log, (Strings{"t start", "t complete"}));
    // One second holds eight frames. The frame that uses up the delay also calls the update
    // callback, with no progress yet, which makes nine.
    EXPECT_EQ(updates, 9) << "the frame that ends the delay and eight more";
    Seconds(1.0f);
    // Further frames add nothing to the log, and the count below shows that a finished tween is
    // dropped.
    EXPECT_EQ(x.log.size(), 2u);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, KilledTweenNeverCompletes) {
    SceneObject& target = CreateObject("target");
    // Three routes to the same end: the tween itself, its id and its target object. The explicit
    // int64_t selects the overload that takes an id.
    const std::function<void(Tween&)> ways[] = {
        [](Tween& t) { t.Kill(); },
        [](Tween&) { Tweens::Kill(int64_t{7}); },
        [&](Tween&) { Tweens::Kill(target); },
    };
    for (const auto& kill : ways) {
        TweenedValue x;
        auto& t = x.To(10.0f, 1.0f).SetId(7).SetTarget(target).SetEase(Ease::Linear);
        Seconds(0.5f);
        kill(t);
        // Killing freezes the value where it is, here half way, with no jump to the end and no
        // complete callback.
        float stopped = x.v;
        Seconds(2.0f);
        EXPECT_EQ(x.v, stopped);
        EXPECT_EQ(x.log, Strings{"t start"});
        EXPECT_FALSE(Tweens::IsTweening(7));
    }
}

TEST_F(TweenTest, CompleteJumpsToTheEndOfTheLastPass) {
    struct Case {
        int loops;
        TweenLoop type;
        float expected;
    } cases[] = {
        {1, TweenLoop::Restart, 10.0f},
        {2, TweenLoop::Yoyo, 0.0f},  // there and back
        {3, TweenLoop::Yoyo, 10.0f},
        {Tween::kForever, TweenLoop::Restart, 10.0f},
    };
    // The tween is completed before any frame has run and with its delay untouched. The start
    // callback still comes first, so a listener sees the usual pair. Two yoyo passes end back at
    // 0, three end at 10, and an endless tween ends at the end of a pass.
    for (const Case& c : cases) {
        TweenedValue x;
        x.To(10.0f, 1.0f).SetId(3).SetDelay(1.0f).SetLoops(c.loops, c.type);
        EXPECT_EQ(Tweens::Complete(3), 1);
        EXPECT_EQ(x.v, c.expected) << c.loops;
        EXPECT_EQ(x.log, (Strings{"t start", "t complete"})) << c.loops;
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

TEST_F(TweenTest, NewTweenOnTheSameIdMayReplaceTheRunningOne) {
    for (bool replace : {true, false}) {
        TweenedValue x;
        x.To(10.0f, 1.0f, "first").SetId(5);
        Seconds(0.25f);
        // With replace set, the running tween with id 5 is killed and logs no completion. Without
        // it both run on, and the first completes earlier because it began a quarter of a second
        // before the second.
        x.To(-10.0f, 1.0f, "second").SetId(5, replace);
        Seconds(2.0f);
        if (replace) {
            EXPECT_EQ(x.log, (Strings{"first start", "second start", "second complete"}));
            EXPECT_EQ(x.v, -10.0f);
        } else {
            EXPECT_EQ(x.log, (Strings{"first start", "second start", "first complete", "second complete"}));
        }
    }
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    struct Case {
        TweenLoop type;
        float at;
        float expected;
    } cases[] = {
        {TweenLoop::Restart, 0.5f, 5.0f}, {TweenLoop::Restart, 1.5f, 5.0f}, {TweenLoop::Restart, 1.25f, 2.5f},
        {TweenLoop::Yoyo, 1.25f, 7.5f},   {TweenLoop::Yoyo, 2.25f, 2.5f},   {TweenLoop::Yoyo, 5.0f, 10.0f},
    };
    // At 1.25 s the tween is a quarter into its second pass: Restart gives 2.5, while Yoyo is on
    // its way back and gives 10 - 2.5 = 7.5. At 5 s the three passes are long over and the value
    // rests at the end of the third.
    for (const Case& c : cases) {
        TweenedValue x;
        x.To(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type);
        Seconds(c.at);
        EXPECT_FLOAT_EQ(x.v, c.expected) << static_cast<int>(c.type) << " at " << c.at;
        // Most cases stop while the tween is still running, and it writes into x, which dies with
        // this iteration.
        Tweens::Clear();
    }
}

TEST_F(TweenTest, RelativeAndFromPickTheirEnds) {
    struct Case {
        bool from, relative;
        float start, end;
    } cases[] = {
        {false, false, 2.0f, 10.0f},
        {false, true, 2.0f, 12.0f},
        {true, false, 10.0f, 2.0f},
        {true, true, 12.0f, 2.0f},
    };
    // The value begins at 2 in each case. A relative tween adds its argument to that, so it ends
    // at 2 + 10 = 12. From swaps the ends: the tween starts at 10, or at 12 when relative, and
    // returns to 2.
    for (const Case& c : cases) {
        TweenedValue x;
        x.v = 2.0f;
        auto& t = x.To(10.0f, 1.0f).SetEase(Ease::Linear);
        // Kept past its end, when the system lets go of it.
        auto kept = std::static_pointer_cast<ValueTween<float>>(t.shared_from_this());
        // SetRelative comes after From and still changes the starting value, so the two settings
        // combine in this order.
        if (c.from) t.From();
        t.SetRelative(c.relative).SetDelay(0.5f);
        // One frame is well inside the delay of 0.5 s, yet a from tween must already show its
        // starting value. Otherwise the object would be seen at its old place until the delay
        // ended.
        Frames(1, kFrame);
        if (c.from) {
            EXPECT_EQ(x.v, c.start) << "a from value shows at once";
        }
        Seconds(2.0f);
        EXPECT_EQ(kept->StartValue(), c.start);
        EXPECT_EQ(x.v, c.end);
    }
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTheGameIsStopped) {
    Time::SetTimeScale(0.0f);
    TweenedValue scaled, unscaled;
    scaled.To(1.0f, 0.5f);
    unscaled.To(1.0f, 0.5f).SetUnscaled();
    Seconds(1.0f);
    EXPECT_EQ(scaled.v, 0.0f);
    EXPECT_EQ(unscaled.v, 1.0f);
    EXPECT_EQ(unscaled.log, (Strings{"t start", "t complete"}));
}

TEST_F(TweenTest, DeadTargetStopsTheTweenSilently) {
    SceneObject& box = CreateObject("box");
    Transform* t = &box.GetTransform();
    int completes = 0;
    TweenLocalPosition(*t, {10, 0, 0}, 1.0f).OnComplete([&] { completes++; });
    TweenRotationZ(*t, 90.0f, 1.0f).OnComplete([&] { completes++; });
    Seconds(0.5f);
    // Both tweens are half way when their object is destroyed. They must disappear without
    // touching the dead transform, calling back or raising an exception.
    Destroy(box);
    Seconds(1.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_EQ(Log::Count(LogType::Exception), 0);
}

TEST_F(TweenTest, CallbackMayKillAnotherTweenOrStartOneMidUpdate) {
    TweenedValue a, b, c;
    bool made = false;
    // The second frame takes a past 0.3 (OutQuad): it kills b, which comes after it, and makes c.
    a.To(1.0f, 1.0f, "a").SetId(1).OnUpdate([&] {
        // After one frame OutQuad gives 1 - 0.875^2 = 0.234, below the limit, and after two it
        // gives 1 - 0.75^2 = 0.4375. The flag keeps later frames from starting c again.
        if (a.v < 0.3f || made) return;
        Tweens::Kill(int64_t{2});
        c.To(1.0f, 1.0f, "c");
        made = true;
    });
    b.To(1.0f, 1.0f, "b").SetId(2);
    Seconds(0.125f);
    float bStopped = b.v;
    Seconds(0.125f);
    ASSERT_TRUE(made);
    EXPECT_EQ(b.v, bStopped) << "killed before its turn in the same pass";
    EXPECT_TRUE(c.log.empty()) << "a tween made during the pass first moves on the next frame";
    Seconds(0.125f);
    EXPECT_EQ(c.log, Strings{"c start"});
    Seconds(2.0f);
    EXPECT_EQ(b.v, bStopped);
    EXPECT_EQ(b.log, Strings{"b start"});
    EXPECT_EQ(a.log, (Strings{"a start", "a complete"}));
    EXPECT_EQ(c.log, (Strings{"c start", "c complete"}));
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndStopsOnlyItsTween) {
    TweenedValue x, y;
    x.To(1.0f, 0.5f).OnUpdate([] { throw std::runtime_error("broken"); });
    y.To(1.0f, 0.5f);
    Seconds(1.0f);
    // The tween spans several frames, so a single logged exception shows that it was dropped at
    // the first throw. The other tween, updated in the same frames, still arrives.
    EXPECT_EQ(Log::Count(LogType::Exception), 1);
    EXPECT_EQ(x.log, Strings{"t start"});
    EXPECT_EQ(y.v, 1.0f);
}

TEST_F(TweenTest, ColoursVectorsAndCustomCurvesTween) {
    Color colour = Color::White();
    Vector2 point{1, 1};
    // A designer's curve that jumps half way.
    auto jump = [](float t) { return t < 0.5f ? 0.0f : 1.0f; };
    Tweens::To([&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return point; }, [&](Vector2 p) { point = p; }, Vector2{3, -1}, 1.0f).SetEase(jump);
    // At 0.375 the linear fade has taken alpha from 1 to 0.625, while the jumping curve still
    // returns 0 and leaves the point alone. A quarter second later progress is 0.625, past the
    // jump.
    Seconds(0.375f);
    EXPECT_FLOAT_EQ(colour.a, 0.625f);
    EXPECT_EQ(point, (Vector2{1, 1}));
    Seconds(0.25f);
    EXPECT_EQ(point, (Vector2{3, -1}));
    Seconds(1.0f);
    EXPECT_EQ(colour, Color::Clear());
}

TEST_F(TweenTest, TransformHelpersReachTheirValues) {
    SceneObject& parent = CreateObject("parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    SceneObject& child = CreateObject("child", &parent.GetTransform());
    Transform& t = child.GetTransform();
    TweenPosition(t, {1, 2, 0}, 0.5f);
    TweenLocalScale(t, {2, 2, 1}, 0.5f);
    TweenRotationZ(t, 90.0f, 0.5f).SetEase(Ease::InOutQuad);
    Seconds(1.0f);
    EXPECT_NEAR(t.Position().x, 1.0f, 1e-5f);
    // The parent stands at x = 5, so a world position of 1 is a local position of 1 - 5 = -4. The
    // relative move below then adds 1 and gives -3.
    EXPECT_NEAR(t.LocalPosition().x, -4.0f, 1e-5f);
    EXPECT_EQ(t.LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_NEAR(t.LocalEulerAngles().z, 90.0f, 1e-3f);
    TweenLocalPosition(t, {1, 0, 0}, 0.5f).SetRelative();
    Seconds(1.0f);
    EXPECT_NEAR(t.LocalPosition().x, -3.0f, 1e-5f);
}

}  // namespace
}  // namespace harrow
