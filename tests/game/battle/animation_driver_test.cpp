// The unit animation drivers: key events reach the hub with their count, skeletal attacks end on their own
// completion, the death fade, and the element tint's state machine; the gun hero's aim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/animation/skeleton/skeleton_renderer.h"
#include "engine/animation/sprite_animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/combat/hits/effect_on_unit.h"
#include "game/config/type_manager.h"
#include "game/presentation/anim/anim_spine_play.h"
#include "game/presentation/anim/animation2d_unit.h"
#include "game/presentation/anim/spine_anim_unit_1001_2.h"
#include "game/presentation/anim/spine_unit.h"
#include "game/units/records/action_unit.h"
#include "tests/engine/animation/skeleton_fixture.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// The tests drive the unit through the hub's events and move time by calling UpdateMe themselves,
// so no engine frame is needed. What the driver reports back is written to the log in the order it
// arrives.
class SkeletalDriverTest : public SkeletonTest {
protected:
    // A unit root with its hub, and the driver on a child with the test rig.
    SpineAnimUnitBasic& MakeDriver() {
        SceneObject& root = CreateObject("unit");
        hub = &root.AddComponent<ActionUnit>();
        SceneObject& body = CreateObject("anim", &root.GetTransform());
        // The body stays inactive until the skeleton and all names are set, so whatever the driver
        // does on activation finds them complete.
        body.SetActive(false);
        SkeletonAnimator& a = body.AddComponent<SkeletonAnimator>();
        a.SetSkeleton(Ref<Skeleton>(rig.get()));
        SpineAnimUnitBasic& d = body.AddComponent<SpineAnimUnitBasic>();
        // Clip names and event names are separate: "attack" is a clip here and, further down, also
        // the key event inside the clips. The death clip reuses the attack clip.
        d.idle = "walk";
        d.attack1 = "attack";
        d.die = d.die2 = "attack";
        d.eventNameAttack = "attack";
        d.eventNameEffect = "step";
        body.SetActive(true);
        hub->ActiveAttack.Add([this](int n) { log.push_back("attack" + std::to_string(n)); });
        hub->ActiveEffect.Add([this](int n, bool isAttack, int id) {
            // An entry such as "effect0a0" reads as count 0, raised during an attack, id 0; an "s"
            // stands in place of the "a" when the flag is false.
            log.push_back("effect" + std::to_string(n) + (isAttack ? "a" : "s") + std::to_string(id));
        });
        hub->EndAttackActive.Add([this] { log.push_back("end"); });
        return d;
    }

    ActionUnit* hub = nullptr;
};

TEST_F(SkeletalDriverTest, AttackKeyEventsReachTheHubCountedFromZeroAndTheAttackEndsOnItsCompletion) {
    SpineAnimUnitBasic& d = MakeDriver();
    hub->AttackAction.Raise(0, nullptr);
    // Ten steps of 0.1 cover a full second, enough for the key event and the clip's completion;
    // the end must come once and after the event.
    for (int i = 0; i < 10; i++) d.UpdateMe(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"attack0", "end"}));
    // The next attack counts from zero again.
    log.clear();
    hub->AttackAction.Raise(0, nullptr);
    // After 0.4 seconds the key event has passed but the clip has not ended, so the log holds the
    // new attack without an end. Its number is 0 again, not 1.
    for (int i = 0; i < 4; i++) d.UpdateMe(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"attack0"}));
}

TEST_F(SkeletalDriverTest, AnAttackReplacedBeforeItsEndEndsNothing) {
    SpineAnimUnitBasic& d = MakeDriver();
    hub->AttackAction.Raise(0, nullptr);
    d.UpdateMe(0.1f);
    hub->RunAction.Raise();
    // MakeDriver names no run clip, so the test puts another clip on track 0 itself. The attack is
    // then cut off after 0.1 seconds, and a full second more must not report an end for it.
    d.skeletonAnimation->SetAnimation(0, "walk", true);
    for (int i = 0; i < 10; i++) d.UpdateMe(0.1f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 0);
}

TEST_F(SkeletalDriverTest, EffectEventsCountApartFromAttackEvents) {
    SpineAnimUnitBasic& d = MakeDriver();
    // The clip is changed after the driver has been activated and is still picked up, as the name
    // is read when the attack is raised.
    d.attack1 = "walk";
    hub->AttackAction.Raise(0, nullptr);
    // The walk clip, played once, holds a step ("effect") at 0 and an attack at 0.25: each counts from 0.
    for (int i = 0; i < 8; i++) d.UpdateMe(0.125f);
    // The attack event is the second event in the clip yet is numbered 0, so the two kinds do not
    // share a counter.
    EXPECT_EQ(log, (std::vector<std::string>{"effect0a0", "attack0"}));
}

TEST_F(SkeletalDriverTest, TimeScaleZeroFreezesTheSkeleton) {
    SpineAnimUnitBasic& d = MakeDriver();
    hub->AttackAction.Raise(0, nullptr);
    // The attack is already running when the scale drops to 0. A second of updates brings no
    // event, and after the scale returns to 1 the same attack goes on, with no second raise.
    hub->SetTimeScale.Raise(0.0f);
    for (int i = 0; i < 10; i++) d.UpdateMe(0.1f);
    EXPECT_TRUE(log.empty());
    hub->SetTimeScale.Raise(1.0f);
    for (int i = 0; i < 10; i++) d.UpdateMe(0.1f);
    EXPECT_EQ(log.front(), "attack0");
}

TEST_F(SkeletonTest, TheVehicleGunSkeletonFiresOnlyAsTheBattleStepAdvancesIt) {
    SceneObject& root = CreateObject("vehicle");
    ActionUnit& hub = root.AddComponent<ActionUnit>();
    SceneObject& body = CreateObject("anim", &root.GetTransform());
    body.SetActive(false);
    // Only the gun carries a rig here, so each shot comes from the gun skeleton alone.
    SkeletonAnimator& gun = MakeAnimator("gun", true);
    SpineAnimUnit1001_2& d = body.AddComponent<SpineAnimUnit1001_2>();
    d.skeletonGun1 = &gun;
    d.attackRange1 = "attack";
    d.eventNameAttack = "attack";
    body.SetActive(true);
    Frames(1);
    int shots = 0;
    hub.ActiveAttack.Add([&](int) { ++shots; });
    // The attack is raised once and stays pending through all three phases: 30 engine frames, ten
    // updates at scale 0, and ten at scale 1. The single shot at the end shows that it was neither
    // lost nor fired early.
    hub.AttackAction.Raise(0, nullptr);
    Frames(30);
    EXPECT_EQ(shots, 0) << "the engine's own frames leave the gun still";
    hub.SetTimeScale.Raise(0.0f);
    for (int i = 0; i < 10; i++) d.UpdateMe(0.1f);
    EXPECT_EQ(shots, 0) << "a stopped unit's gun holds its pose";
    hub.SetTimeScale.Raise(1.0f);
    for (int i = 0; i < 10; i++) d.UpdateMe(0.1f);
    EXPECT_EQ(shots, 1);
}

TEST_F(SkeletalDriverTest, TheBodyStaysThenFadesOverTheLastThreeQuartersOfASecond) {
    SpineAnimUnitBasic& d = MakeDriver();
    hub->DieAction.Raise(2.0f);
    EXPECT_TRUE(d.isDie);
    // The body is to last 2 seconds and fades over the final 0.75, so the fade begins at 1.25. Ten
    // steps of 0.125 stop exactly there, with full opacity.
    for (int i = 0; i < 10; i++) d.UpdateMe(0.125f);
    EXPECT_EQ(d.skeletonAnimation->color.a, 1.0f);
    for (int i = 0; i < 3; i++) d.UpdateMe(0.125f);
    // 1.625 s after death: halfway through the fade.
    EXPECT_NEAR(d.skeletonAnimation->color.a, 0.5f, 1e-5f);
    // Six more steps reach 2.375 seconds, past the end; the opacity has to stay at 0 and not go
    // negative.
    for (int i = 0; i < 6; i++) d.UpdateMe(0.125f);
    EXPECT_EQ(d.skeletonAnimation->color.a, 0.0f);
    // A unit returned to the pool is used again, so both the opacity and the death flag must be
    // restored.
    hub->ResetPool.Raise();
    EXPECT_EQ(d.skeletonAnimation->color.a, 1.0f);
    EXPECT_FALSE(d.isDie);
}

TEST_F(SkeletalDriverTest, IdleRaisedTwiceDoesNotRestartIt) {
    SpineAnimUnitBasic& d = MakeDriver();
    hub->IdleAction.Raise();
    // The track's current entry is kept for comparison. A restart would put a new entry on the
    // track, even with the same clip.
    auto first = d.skeletonAnimation->Current(0);
    hub->IdleAction.Raise();
    EXPECT_EQ(d.skeletonAnimation->Current(0), first);
}

// The status tints reach the skeleton's material through its two colour properties: the tint, and the dark
// colour, which is drawn (a second pass) only when it is not black.
TEST_F(SkeletonTest, EachStatusTintsTheSkeletonAndDarkensItsShadowsOnlyWhereItsDarkColourIsNotBlack) {
    SceneObject& body = CreateObject("anim");
    body.SetActive(false);
    body.AddComponent<SkeletonAnimator>().SetSkeleton(Ref<Skeleton>(rig.get()));
    SkeletonRenderer& renderer = body.AddComponent<SkeletonRenderer>();
    SpineUnit& d = body.AddComponent<SpineUnit>();
    body.SetActive(true);
    struct Case {
        const char* status;
        void (SpineUnit::*apply)();
        Color tint;
        Color dark;
        bool darkPass;
    };
    // The order matters because all cases share one renderer. "normal" follows poison and must
    // undo its tint and its dark pass, and burn follows freeze and must turn the dark pass off
    // again. The colours are read from the driver, so retuning them does not break the test unless
    // a dark colour changes between black and another colour.
    const Case cases[] = {
        {"poison", &SpineUnit::ActiveBePoision, d.poisonColor, d.poisonBlackColornew, true},
        {"normal", &SpineUnit::EffectNormal, Color::White(), Color::Black(), false},
        {"freeze", &SpineUnit::ActiveBeFreeze, d.freezeColor, d.freezeColornew, true},
        {"burn", &SpineUnit::ActiveBeBurnFire, d.burnFireColor, d.burnFireColornew, false},
        {"thunder", &SpineUnit::ActiveBeThunder, d.thunderColor, d.thunderColornew, false},
    };
    for (const Case& c : cases) {
        (d.*c.apply)();
        EXPECT_EQ(renderer.tint, c.tint) << c.status;
        EXPECT_EQ(renderer.darkTint, c.dark) << c.status;
        EXPECT_EQ(renderer.useDarkTint, c.darkPass) << c.status;
    }
}

TEST_F(SkeletonTest, ADriverNamingAColourPropertyTheMaterialLacksIsReportedAndLeavesTheTint) {
    // The capture must exist before the body is activated, because the report about the missing
    // property is expected by then.
    LogCapture log;
    SceneObject& body = CreateObject("zombie body");
    body.SetActive(false);
    body.AddComponent<SkeletonAnimator>().SetSkeleton(Ref<Skeleton>(rig.get()));
    SkeletonRenderer& renderer = body.AddComponent<SkeletonRenderer>();
    SpineUnit& d = body.AddComponent<SpineUnit>();
    d.colorProperty = "_Tint";
    body.SetActive(true);
    EXPECT_NE(log.Errors().find("\"zombie body\" names the colour property \"_Tint\""), std::string::npos)
        << log.Errors();
    // The two colours go through separate properties. The wrong name stops the tint, which stays
    // white, while the dark colour still arrives.
    d.ActiveBeFreeze();
    EXPECT_EQ(renderer.tint, Color::White());
    EXPECT_EQ(renderer.darkTint, d.freezeColornew);
}

// A driver that records its tint calls.
class TintRecorder : public AnimationUnitBase {
public:
    // The overrides draw nothing and only note their call, so a test sees which look the base
    // class picks and in what order.
    void ActiveBePoision() override { calls.push_back("poison"); }
    void ActiveBeFreeze() override { calls.push_back("freeze"); }
    void ActiveBeThunder() override { calls.push_back("thunder"); }
    void EffectNormal() override { calls.push_back("normal"); }
    std::vector<std::string> calls;
};

class TintTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        driver = &CreateObject("anim").AddComponent<TintRecorder>();
        driver->SetupInfo();
    }
    // Puts markers straight into the driver's list, each on an object of its own, given as a type
    // and the time it has left. No tint is applied on the way, so the recorded calls start out
    // empty.
    void Listed(std::initializer_list<std::pair<int, float>> markers) {
        for (auto [type, left] : markers) {
            EffectOnUnit& m = CreateObject("marker").AddComponent<EffectOnUnit>();
            m.typeEffect = type;
            m.timeDestroy = left;
            driver->listEffectOnUnit.emplace_back(&m);
        }
    }
    TintRecorder* driver = nullptr;
};

TEST_F(TintTest, TheLookComesBackWhenTheLastTintingMarkerEnds) {
    Listed({{TypeManager::TYPE_EFFECT_POISION, 1.0f}, {TypeManager::TYPE_EFFECT_STUN, 2.0f}});
    // The stun marker remains but has no tint, so it does not hold back the normal look. The ended
    // marker leaves the list, which shrinks from 2 to 1.
    driver->ActiveDoneEffect(TypeManager::TYPE_EFFECT_POISION);
    EXPECT_EQ(driver->calls, std::vector<std::string>{"normal"});
    EXPECT_EQ(driver->listEffectOnUnit.size(), 1u);
}

TEST_F(TintTest, WhenFreezeEndsTheRemainingPoisonTintsTheUnit) {
    Listed({{TypeManager::TYPE_EFFECT_FREEZE, 1.0f}, {TypeManager::TYPE_EFFECT_POISION, 2.0f}});
    // Only "poison" is expected: the driver goes straight to the remaining tint, without a
    // "normal" in between.
    driver->ActiveDoneEffect(TypeManager::TYPE_EFFECT_FREEZE);
    EXPECT_EQ(driver->calls, std::vector<std::string>{"poison"});
}

TEST_F(TintTest, ADeadUnitKeepsItsLastTint) {
    Listed({{TypeManager::TYPE_EFFECT_POISION, 1.0f}});
    // Death comes first. After it, an ending marker, a reset and a thunder event would each be a
    // chance to change the look, and none may do so.
    driver->SetupActiveDie(1.0f);
    driver->ActiveDoneEffect(TypeManager::TYPE_EFFECT_POISION);
    driver->ResetEffect(0);
    driver->ActiveEventEffect(TypeManager::TYPE_EFFECT_THUNDER, 0);
    EXPECT_TRUE(driver->calls.empty());
}

TEST_F(TintTest, ThunderEventsFlashTheUnit) {
    // For thunder, 1 turns the flash on and 0 brings back the normal look. The same event with the
    // poison type is ignored.
    driver->ActiveEventEffect(TypeManager::TYPE_EFFECT_THUNDER, 1);
    driver->ActiveEventEffect(TypeManager::TYPE_EFFECT_THUNDER, 0);
    driver->ActiveEventEffect(TypeManager::TYPE_EFFECT_POISION, 1);
    EXPECT_EQ(driver->calls, (std::vector<std::string>{"thunder", "normal"}));
}

// A lasting skeletal effect waits, then fades over its fade time and is hidden once; one that ends by its own
// animation is not faded meanwhile.
TEST_F(SkeletonTest, ALastingEffectWaitsFadesAndHidesOnce) {
    for (bool endByAnim : {false, true}) {
        SceneObject& object = CreateObject("effect");
        object.SetActive(false);
        SkeletonAnimator& skeleton = object.AddComponent<SkeletonAnimator>();
        AnimSpinePlay& effect = object.AddComponent<AnimSpinePlay>();
        effect.isFaceDontDestroy = true;
        effect.timeFace = 1.0f;
        // This is set to the length of the fade and is well under the 2 second lifetime, so the
        // expected values show that the lifetime decides when the effect goes.
        effect.timeAnimEnd = 1.0f;
        int hidden = 0;
        effect.actionHide = [&hidden] { ++hidden; };
        object.SetActive(true);
        effect.SetTimeDestroy(2.0f, endByAnim);
        std::vector<float> alphas;
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 0.25 make 3 seconds, one more than the lifetime, so a second hide
            // would show up in the count.
            effect.UpdateMe(0.25f);
            alphas.push_back(skeleton.color.a);
        }
        // The fade takes the last second of two: four steps at full opacity, then 0.75 at 1.25
        // seconds, 0.5 at 1.5, and 0 at 2.0. In the other mode the opacity is still 1 at 2.0 and
        // drops to 0 with the next step.
        std::vector<float> faded{1, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0, 0, 0, 0};
        std::vector<float> kept{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
        EXPECT_EQ(alphas, endByAnim ? kept : faded) << "ends by its animation: " << endByAnim;
        EXPECT_EQ(hidden, 1);
    }
}

// A look is raised on the hub with a start, a target, a height and a facing flag. The hero answers
// in two ways, by turning the hand object and by telling the hub a direction, and the tests check
// both.
class GunHeroAimTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SceneObject& root = CreateObject("hero");
        hub = &root.AddComponent<ActionUnit>();
        SceneObject& anim = CreateObject("anim", &root.GetTransform());
        handObject = &CreateObject("hand", &anim.GetTransform());
        anim.SetActive(false);
        hero = &anim.AddComponent<AnimUnitH1>();
        // The hand is assigned while the object is inactive, so the hero has it by the time it is
        // activated.
        hero->hand = &handObject->GetTransform();
        anim.SetActive(true);
        hub->SetDirectLookPosition.Add([this](Vector2 d) { told.push_back(d); });
    }
    float HandAngle() const {
        // Angles above 180 are turned into negative ones, so a hand pointing slightly down reads
        // as -45 and not 315, and a level hand can be compared with 0.
        float z = handObject->GetTransform().EulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    ActionUnit* hub = nullptr;
    AnimUnitH1* hero = nullptr;
    SceneObject* handObject = nullptr;
    std::vector<Vector2> told;
};

TEST_F(GunHeroAimTest, TheSameAimTwiceTurnsTheHandOnce) {
    hub->LookTargetPosition.Raise({0, 0, 500}, {1, 0, 500}, 0.0f, true);
    hub->LookTargetPosition.Raise({0, 0, 500}, {1, 0, 500}, 0.0f, true);
    // The count must be exact before told[0] is read; the second, identical look adds nothing.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], (Vector2{1, 0}));
}

TEST_F(GunHeroAimTest, AnAimLostForHalfASecondLevelsTheHandAndTellsTheUnitOnce) {
    hub->LookTargetPosition.Raise({0, 0, 500}, {1, 1, 500}, 0.0f, true);
    EXPECT_NEAR(HandAngle(), 45.0f, 1e-3f);
    told.clear();
    // A look whose start and target are the same point means there is no target. It starts a
    // countdown, and nothing is told yet.
    hub->LookTargetPosition.Raise({0, 0, 500}, {0, 0, 500}, 0.0f, true);
    EXPECT_TRUE(told.empty());
    // Three steps make 0.375 seconds, short of the half second.
    for (int i = 0; i < 3; i++) hero->UpdateMe(0.125f);
    // Found again within the half second: the countdown stops.
    hub->LookTargetPosition.Raise({0, 0, 500}, {1, 1, 500}, 0.0f, true);
    // A whole second passes without a message, so the earlier 0.375 seconds are no longer
    // counting. Finding the same target again is not told either, because the aim has not changed.
    for (int i = 0; i < 8; i++) hero->UpdateMe(0.125f);
    EXPECT_TRUE(told.empty());
    hub->LookTargetPosition.Raise({0, 0, 500}, {0, 0, 500}, 0.0f, true);
    // Four steps of 0.125 reach the half second exactly. The direction told is then zero, meaning
    // no aim, and the hand goes back to level.
    for (int i = 0; i < 4; i++) hero->UpdateMe(0.125f);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], (Vector2{0, 0}));
    EXPECT_NEAR(HandAngle(), 0.0f, 1e-3f);
}

TEST_F(GunHeroAimTest, TheAimRunsFromTheHandSoThatACloseTargetIsMetWhereverTheLookStarts) {
    // The hand is at (0.1, 0.6). The target (1.1, 0) is raised by the height of 0.6 to (1.1, 0.6),
    // so the line from the hand is (1, 0), level, whatever the look's start was.
    handObject->GetTransform().SetLocalPosition({0.1f, 0.6f, 0.0f});
    // Looked at from the feet, then from the muzzle ahead of the hand: the line from the hand stays the same.
    hub->LookTargetPosition.Raise({0, 0, 500}, {1.1f, 0, 500}, 0.6f, true);
    hub->LookTargetPosition.Raise({0.6f, 1.0f, 500}, {1.1f, 0, 500}, 0.6f, true);
    // Both looks are told although their direction is the same: a different start makes a new aim.
    ASSERT_EQ(told.size(), 2u);
    for (Vector2 d : told) EXPECT_EQ(d, (Vector2{1, 0}));
    EXPECT_NEAR(HandAngle(), 0.0f, 1e-3f);
    // No target any more: after the half second the gun is level along the facing, not aimed at the feet.
    hub->LookTargetPosition.Raise({0, 0, 500}, {1.1f, 1.0f, 500}, 0.6f, true);
    // The look before this one runs from the hand at (0.1, 0.6) to (1.1, 1.6), a slanted line. The
    // level direction expected below therefore cannot be a leftover of it.
    hub->LookTargetPosition.Raise({0, 0, 500}, {0, 0, 500}, 0.0f, true);
    hub->LookTargetPosition.Raise({0, 0, 500}, {0, 0, 500}, 0.0f, true);
    EXPECT_EQ(told.back(), (Vector2{1, 0}));
    EXPECT_NEAR(HandAngle(), 0.0f, 1e-3f);
}

TEST_F(GunHeroAimTest, AMirroredHeroPointsItsGunAtTheTarget) {
    // Facing left, the hero's object is mirrored; the hand's drawn +x must still run towards the target.
    hub->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // One target lies below the hand and one above, since an angle with the wrong sign under
    // mirroring would still look right for a level target.
    for (float y : {-1.0f, 1.0f}) {
        hub->LookTargetPosition.Raise({0, 0, 500}, {-2.0f, y, 500}, 0.0f, false);
        // The vector goes through the whole chain of transforms, the mirrored root included, so it
        // shows the direction as drawn and not the hand's local angle.
        Vector3 drawn = handObject->GetTransform().TransformVector({1, 0, 0});
        EXPECT_LT(drawn.x, 0.0f);
        // The product is positive only when the hand points to the same side of level as the
        // target.
        EXPECT_GT(drawn.y * y, 0.0f) << "target at y " << y;
    }
}

TEST_F(GunHeroAimTest, AnAttackReportsItsKeyEventAndItsEndAtOnce) {
    std::vector<std::string> log;
    hub->ActiveAttack.Add([&](int n) { log.push_back("attack" + std::to_string(n)); });
    hub->EndAttackActive.Add([&] { log.push_back("end"); });
    // No UpdateMe is called in this test, so both reports must come from within the raise itself.
    // The second raise, with 3, adds nothing to the log.
    hub->AttackAction.Raise(0, nullptr);
    hub->AttackAction.Raise(3, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"attack0", "end"}));
}

}  // namespace
}  // namespace harrow
