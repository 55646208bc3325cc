// The battle camera's fit and shakes, the joystick's stick and the drag marker.
#include <gtest/gtest.h>

#include <vector>

#include <functional>

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton/skeleton_renderer.h"
#include "engine/animation/sprite_animator.h"
#include "engine/core/random.h"
#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/tap_gesture.h"
#include "engine/ui/pointer_events.h"
#include "game/battle/count_time_finish.h"
#include "game/config/config.h"
#include "game/config/config_gp.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/joystick.h"
#include "game/presentation/target_pos_drag.h"
#include "tests/engine/scene/scene_fixture.h"
#include "tests/engine/ui/ui_fixture.h"

namespace harrow {
namespace {

// Steps the battle camera, the joystick and the drag marker by hand and checks their fields and
// transforms. JoystickTest calls the touch methods directly and records what the static swipe
// events report, while JoystickRoutingTest sends touches through the input queue past a button and
// a cover, so it also tests who receives a press. The marker tests turn world points into screen
// points with the camera and pass them to OnDrag. Screen size, time scale, stage state and the
// swipe events are global, so the tests that touch them put them back.
class CameraTest : public SceneTest {
protected:
    CameraShake& MakeCamera() {
        SceneObject& o = CreateObject("camera");
        o.AddComponent<Camera>();
        CameraShake& shake = o.AddComponent<CameraShake>();
        shake.originalPos = {0, 0, -10};
        return shake;
    }
};

TEST_F(CameraTest, TheFitFollowsTheScreensAspect) {
    struct Case {
        int w, h;
        float size;
        Vector2 view;
    };
    // The size is half the view's height. At 16:9, 5.4 gives a height of 10.8 and a width of 10.8
    // * 16 / 9 = 19.2. The 2:1 screen gets a slightly larger size, 5.67, for a view of 22.68 by
    // 11.34. The 4:3 screen keeps the width of 19.2, so its height grows to 14.4 and its size to
    // 7.2.
    for (Case c : {Case{1920, 1080, 5.4f, {19.2f, 10.8f}}, Case{2160, 1080, 5.67f, {22.68f, 11.34f}},
                   Case{1440, 1080, 7.2f, {19.2f, 14.4f}}}) {
        Input::SetScreenSize(c.w, c.h);
        CameraShake& shake = MakeCamera();
        shake.isSetScreenChuan = true;
        shake.SetInfo();
        EXPECT_NEAR(shake.cam->orthographicSize, c.size, 1e-4f) << c.w;
        EXPECT_NEAR(Config::cameraView.x, c.view.x, 1e-3f) << c.w;
        EXPECT_NEAR(Config::cameraView.y, c.view.y, 1e-3f) << c.w;
    }
    Input::SetScreenSize(1920, 1080);
}

TEST_F(CameraTest, AWeakerShakeNeverInterruptsAStrongerOne) {
    CameraShake& shake = MakeCamera();
    shake.ShakeCameraNormal();
    shake.ShakeCameraLarge();
    EXPECT_FLOAT_EQ(shake.SHAKE_MaxAmount, 0.3f);
    shake.ShakeCameraNormal();
    EXPECT_FLOAT_EQ(shake.SHAKE_MaxAmount, 0.3f);
    // An equal amount restarts it.
    shake.UpdateMe(0.25f);
    shake.ShakeCameraLarge();
    // The duration counts down, so after 0.25 s it would stand at 0.25; reading the full 0.5 shows
    // that the shake began again.
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.5f);
    // Once a shake is over, any shake starts.
    shake.UpdateMe(1.0f);
    // The step before this one runs the 0.5 s out, and a step of zero length follows before the
    // next shake is asked for.
    shake.UpdateMe(0.0f);
    shake.ShakeCameraSmall();
    EXPECT_FLOAT_EQ(shake.SHAKE_MaxAmount, 0.1f);
    // Types 0 and 4 start no shake, so the duration stays run out at zero or below.
    for (int type : {0, 4}) {
        shake.UpdateMe(1.0f);
        shake.UpdateMe(0.0f);
        shake.ShakeCameraByType(type);
        EXPECT_LE(shake.shakeDuration, 0.0f);
    }
}

TEST_F(CameraTest, ADirectedShakeOnlyMovesAlongItsDirectionAndTheCameraComesBackToRest) {
    Random::InitState(3);
    CameraShake& shake = MakeCamera();
    shake.ShakeCameraCustom(0.5f, 0.2f, {1, 0});
    // Thirty steps of 1/60 s cover the 0.5 s of the shake. Along (1, 0) the offset may be random
    // in size but must not go below 0 in x, and y must be exactly 0.
    for (int i = 0; i < 30; i++) {
        shake.UpdateMe(1.0f / 60.0f);
        Vector3 p = shake.GetTransform().LocalPosition();
        EXPECT_GE(p.x, 0.0f);
        EXPECT_EQ(p.y, 0.0f);
    }
    // Thirty rounded sixtieths may add up to just under half a second, so two more steps make sure
    // that the shake has ended and the camera is back at originalPos.
    shake.UpdateMe(1.0f / 60.0f);
    shake.UpdateMe(1.0f / 60.0f);
    EXPECT_EQ(shake.GetTransform().LocalPosition(), (Vector3{0, 0, -10}));
}

class JoystickTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        stick = &CreateObject("joystick").AddComponent<Joystick>();
        // The events are static and these listeners hold the fixture, so they must not be left for
        // the next test; TearDown resets the joystick's input before the scene goes.
        Joystick::OnSwipeDirection.Add([this](Vector2 d) { directions.push_back(d); });
        Joystick::OnSwipeEnded.Add([this](Vector3 p) { ends.push_back(p); });
    }
    void TearDown() override {
        Joystick::ResetInput();
        SceneTest::TearDown();
    }

    Joystick* stick = nullptr;
    std::vector<Vector2> directions;
    std::vector<Vector3> ends;
};

TEST_F(JoystickTest, ATenthOfAUnitGivesFullDeflection) {
    struct Case {
        float dx;
        Vector2 expected;
    };
    // The deflection is the distance over 0.1, held to a length of 1: 0.05 gives 0.5, and 0.3
    // would give 3 but gives 1. A touch that has not moved still reports a direction, of zero.
    for (Case c : {Case{0.05f, {0.5f, 0}}, Case{0.3f, {1, 0}}, Case{0.0f, {0, 0}}}) {
        directions.clear();
        stick->OnStartTouch({1, 1, 0});
        stick->OnSwipeTouch({1 + c.dx, 1, 0});
        stick->UpdateMe(1.0f / 60.0f);
        // No new swipe comes between the two steps, yet each reports the direction: a held stick
        // keeps steering.
        stick->UpdateMe(1.0f / 60.0f);
        ASSERT_EQ(directions.size(), 2u);
        EXPECT_NEAR(directions[0].x, c.expected.x, 1e-5f);
        EXPECT_EQ(directions[1], directions[0]);
        stick->OnEndTouch({1, 1, 0});
    }
}

TEST_F(JoystickTest, LockingReleasesAHeldTouchAndIgnoresTouchesUntilUnlocked) {
    stick->OnStartTouch({0, 0, 0});
    // The lock comes while the touch is down, so the end of the move must be raised here and not
    // wait for the finger to lift.
    stick->SetLockJoystick();
    EXPECT_FALSE(stick->touchStart);
    EXPECT_EQ(ends.size(), 1u);
    stick->UpdateMe(1.0f / 60.0f);
    EXPECT_TRUE(directions.empty());
    EXPECT_TRUE(stick->isLockInput);
    stick->ActiveJoystick();
    EXPECT_FALSE(stick->isLockInput);
}

TEST_F(JoystickTest, TheEventsGoWithTheJoystick) {
    Destroy(stick->Owner());
    // The destroyed joystick is gone after a frame has run, and the events are checked after that.
    Frames(1);
    EXPECT_TRUE(Joystick::OnSwipeDirection.Empty());
    EXPECT_TRUE(Joystick::OnSwipeEnded.Empty());
}

// The stick beside the display's controls, touched through the real input path: a skill button in the bottom
// right corner, and a popup's cover that the battle puts over the field when it pauses.
class JoystickRoutingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
        SceneObject& o = CreateObject("Joystick");
        stick = &o.AddComponent<Joystick>();
        // Walks over the two sprites as pairs of a name and the joystick field to fill. Both start
        // hidden, so a ring that shows later was shown by the stick.
        for (auto [name, sprite] : {std::pair{"Ring", &stick->outerCircle}, std::pair{"Knob", &stick->circle}}) {
            SceneObject& child = CreateObject(name, &o.GetTransform());
            *sprite = &child.AddComponent<SpriteRenderer>();
            child.SetActive(false);
        }
        Rectangle& skill = Solid("Skill", CanvasRect(), {{1, 0}, {1, 0}, {-150, 150}, {200, 200}});
        button = &skill.Owner().AddComponent<TapGesture>();
        // The counters separate the two receivers: `taps` counts the button, and the other three
        // count what a unit listening to the stick would hear.
        button->tapped->Add([this] { taps++; });
        Joystick::OnSwipeStarted.Add([this](Vector3) { starts++; });
        Joystick::OnSwipeDirection.Add([this](Vector2) { steps++; });
        Joystick::OnSwipeEnded.Add([this](Vector3) { ends++; });
        Frames(1);
    }
    void TearDown() override {
        Joystick::ResetInput();
        Time::SetTimeScale(1.0f);
        Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
        UiTest::TearDown();
    }
    bool RingShown() const { return stick->outerCircle->Owner().ActiveSelf(); }
    // What the battle does for a popup: it stops its time and covers the field.
    void OpenPopup() {
        Time::SetTimeScale(0.0f);
        // Anchored from (0, 0) to (1, 1), the cover spans the whole canvas, so any point on the
        // field lies under it.
        cover = &Solid("Cover", CanvasRect(), {{0, 0}, {1, 1}, {}, {}}).Owner();
    }
    // Queues the move and runs a frame, so it has gone through the input path before the caller
    // checks anything.
    static void MoveTo(Vector2 at) {
        InputQueue::Push(InputEvent::Move(Screen(at)));
        Frames(1);
    }

    Joystick* stick = nullptr;
    TapGesture* button = nullptr;
    Ref<SceneObject> cover;
    int taps = 0, starts = 0, steps = 0, ends = 0;
};

TEST_F(JoystickRoutingTest, APressOnTheSkillButtonIsTheButtonsAndNeverPlacesTheStick) {
    // The skill button sits 150 in from the right and bottom edges. On a 1920 by 1080 screen with
    // y counted downwards that is (1920 - 150, 1080 - 150).
    const Vector2 onButton{1770, 930};
    Press(onButton);
    EXPECT_FALSE(stick->touchStart);
    EXPECT_FALSE(RingShown());
    // A hold that wanders onto the field stays the button's.
    MoveTo({1000, 600});
    // A step with the finger out on the field would raise a direction if the stick had taken the
    // press, and the sum below would show it.
    stick->UpdateMe(kFrame);
    Release(onButton);
    Tap(onButton);
    EXPECT_EQ(taps, 2) << "both presses end on the button";
    EXPECT_EQ(starts + steps + ends, 0) << "the unit heard a stick that the button's press placed";
    EXPECT_FALSE(RingShown());
    // The field still places it.
    Press({500, 700});
    EXPECT_TRUE(stick->touchStart);
    EXPECT_TRUE(RingShown());
    Release({500, 700});
    EXPECT_FALSE(RingShown());
}

TEST_F(JoystickRoutingTest, AStickThatLosesItsTouchHidesItsRingAndEndsTheMoveAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> lose;
    };
    const Case cases[] = {
        {"a popup opens", [this] { OpenPopup(); }},
        {"the battle pauses", [] { Config::stageGamePlay = Config::STAGE_GAMEPLAY_PAUSE; }},
        {"the stick is locked", [this] { stick->SetLockJoystick(); }},
        {"the stick is switched off", [this] { stick->Owner().SetActive(false); }},
    };
    for (const Case& c : cases) {
        // The four cases share one joystick, so the counts start again from zero for each.
        starts = steps = ends = 0;
        Press({500, 700});
        MoveTo({560, 700});
        stick->UpdateMe(kFrame);
        ASSERT_TRUE(RingShown()) << c.name;
        ASSERT_EQ(steps, 1) << c.name;
        c.lose();
        MoveTo({620, 700});
        // No battle step runs while the battle stands still, so nothing but the touch may hide the ring.
        EXPECT_FALSE(RingShown()) << c.name;
        EXPECT_FALSE(stick->touchStart) << c.name;
        EXPECT_EQ(ends, 1) << c.name << ": the unit's move must end";
        // The finger lifts after the stick has already let go, and this late release must not end
        // the move a second time.
        Release({620, 700});
        EXPECT_EQ(ends, 1) << c.name << ": one end for one touch";
        // Back to a running battle: the next touch on the field steers again.
        Time::SetTimeScale(1.0f);
        Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
        if (cover) Destroy(*cover);
        // The cleanup undoes all four kinds of loss without asking which one happened: time scale,
        // stage state, cover, lock and the active flag.
        stick->ActiveJoystick();
        stick->Owner().SetActive(true);
        Frames(1);
        Press({500, 700});
        EXPECT_TRUE(RingShown()) << c.name;
        // One start came before the loss and one after it.
        EXPECT_EQ(starts, 2) << c.name;
        Release({500, 700});
    }
}

// The marker under a fixed camera; a drag is given in world points through the camera's own conversion.
class DragMarkerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        timers.Init();
        Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
        SceneObject& c = CreateObject("camera");
        c.GetTransform().SetPosition({0, 0, -10});
        camera = &c.AddComponent<Camera>();
        marker = &CreateObject("marker").AddComponent<TargetPosDrag>();
        marker->cam = camera;
        // The depth of 3 differs from the camera's and from the 0 used for drags, so a test can
        // see that dragging leaves the marker's own depth alone.
        marker->GetTransform().SetPosition({0, 0, 3});
    }
    void TearDown() override {
        timers.Destroy();
        Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
        SceneTest::TearDown();
    }
    // The finger at a world point; the marker goes 1 left of and 0.4 above it.
    void DragTo(float x, float y) {
        PointerEvent e;
        // The finger is placed so that the marker lands on (x, y): for (1, -2) the finger goes to
        // (2, -2.4).
        Vector2 screen = camera->WorldToScreenPoint({x + 1.0f, y - 0.4f, 0});
        e.position = screen;
        marker->OnDrag(&e);
    }
    void Wait(float seconds) {
        // The small allowance keeps rounding from adding a step: 0.4 s is 8 steps and 0.15 s is 3.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) timers.UpdateMe(0.05f);
    }
    Vector3 At() const { return marker->GetTransform().Position(); }

    CountTimeFinish timers;
    Camera* camera = nullptr;
    TargetPosDrag* marker = nullptr;
};

TEST_F(DragMarkerTest, AStartedDragShowsTheDenyLookUntilTheFingerIsInsideTheArea) {
    PointerEvent e;
    marker->Owner().SetActive(false);
    marker->OnStartDrag(&e);
    EXPECT_TRUE(marker->Owner().ActiveSelf());
    // A started drag parks the marker at xStartTargetPos and y -60, far below the points dragged
    // to here, until the first drag step gives it a real place.
    EXPECT_FLOAT_EQ(At().x, Config::xStartTargetPos);
    EXPECT_FLOAT_EQ(At().y, -60.0f);
    EXPECT_FLOAT_EQ(At().z, 3.0f);
    EXPECT_TRUE(marker->isDeny);
    DragTo(1.0f, -2.0f);
    EXPECT_NEAR(At().x, 1.0f, 1e-3f);
    EXPECT_NEAR(At().y, -2.0f, 1e-3f);
    EXPECT_FALSE(marker->isDeny);
    marker->OnDragEnd(&e);
    EXPECT_FALSE(marker->Owner().ActiveSelf());
}

TEST_F(DragMarkerTest, AtTheEdgeTheMarkerIsHeldAndDeniesAfterHalfASecondUnlessItComesBack) {
    struct Case {
        float x, y, heldX, heldY;
    };
    // The cases leave the area on the right, at the lower left corner and at the top. Just the
    // coordinate that is out is held at its limit; the other follows the finger.
    for (Case c :
         {Case{12.0f, -2.0f, ConfigGP::xMaxDrag, -2.0f}, Case{-9.0f, -5.0f, ConfigGP::xMinDrag, ConfigGP::yMinDrag},
          Case{0.0f, 1.0f, 0.0f, ConfigGP::yMaxDrag}}) {
        // The case before this one ended denied, so the drag back inside also shows that the deny
        // look clears.
        DragTo(1.0f, -2.0f);
        ASSERT_FALSE(marker->isDeny);
        DragTo(c.x, c.y);
        EXPECT_NEAR(At().x, c.heldX, 1e-3f) << c.x;
        EXPECT_NEAR(At().y, c.heldY, 1e-3f) << c.x;
        Wait(0.4f);
        EXPECT_FALSE(marker->isDeny) << c.x;
        DragTo(c.x, c.y);
        // At this point 0.55 s have passed since the marker reached the edge but just 0.15 s since
        // the second drag step. A countdown that began again would not have denied yet.
        Wait(0.15f);
        EXPECT_TRUE(marker->isDeny) << "a second drag step at the edge does not restart the countdown";
    }
    DragTo(1.0f, -2.0f);
    DragTo(12.0f, -2.0f);
    // The marker spends 0.3 s at the edge, then 1 s inside. Had the countdown gone on, it would
    // have run out 0.2 s after the return.
    Wait(0.3f);
    DragTo(1.0f, -2.0f);
    Wait(1.0f);
    EXPECT_FALSE(marker->isDeny) << "back inside at once: the countdown stops";
    EXPECT_FALSE(marker->isCheckDeny);
}

TEST_F(DragMarkerTest, NothingMovesTheMarkerWhileTheBattleIsPausedOrFinishedOrWithoutAGestureOrCamera) {
    PointerEvent e;
    for (int state : {Config::STAGE_GAMEPLAY_PAUSE, Config::STAGE_GAMEPLAY_FINISH}) {
        Config::stageGamePlay = state;
        // A start would move the marker to y -60 and a drag to (1, -2), so staying at (0, 0),
        // where SetUp put it, shows that both were ignored.
        marker->OnStartDrag(&e);
        DragTo(1.0f, -2.0f);
        EXPECT_FLOAT_EQ(At().x, 0.0f) << state;
        EXPECT_FLOAT_EQ(At().y, 0.0f) << state;
    }
    Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
    // The state is back to playing here, so it is the missing gesture, and below the missing
    // camera, that keeps the marker still.
    marker->OnDrag(nullptr);
    marker->cam = nullptr;
    marker->OnStartDrag(&e);
    EXPECT_FLOAT_EQ(At().y, 0.0f);
    // Without a camera the marker stays at y 0 and does not go to the starting place, yet it is
    // still in its deny state.
    EXPECT_TRUE(marker->isDeny);
}

}  // namespace
}  // namespace harrow
