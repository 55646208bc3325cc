// The allies' vehicle (damage stages, the rage burst's pulses, the death blasts) and the zombies' base (hit
// flashes, decorations by stage, loose pieces for the end-of-stage burst).
#include <vector>

#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/animation/sprite_animator.h"
#include "engine/render/device/renderer.h"
#include "game/battle/count_time_finish.h"
#include "game/combat/info_skill_unit.h"
#include "game/presentation/anim/effect_hit_u1002.h"
#include "game/presentation/anim/spine_anim_unit_1001.h"
#include "game/presentation/anim/spine_anim_unit_1001_2.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

// Adds a countdown clock that the tests step by hand to the battle scene, so timed effects can be
// checked at exact moments without waiting.
class VehicleAndBaseTest : public UnitBattleSceneTest {
protected:
    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        timers.Init();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, so the battle scene is still there while the
        // timers are torn down.
        timers.Destroy();
        UnitBattleSceneTest::TearDown();
    }
    SceneObject& Child(const char* name, Transform& parent) { return CreateObject(name, &parent); }
    // The vehicle driver on a unit's child, with its smokes and rage effects.
    SpineAnimUnit1001Basic& Vehicle(BaseUnit& unit) {
        SceneObject& anim = Child("anim", unit.GetTransform());
        SpineAnimUnit1001Basic& d = anim.AddComponent<SpineAnimUnit1001Basic>();
        d.smoke1 = &Child("smoke1", anim.GetTransform());
        d.smoke2 = &Child("smoke2", anim.GetTransform());
        d.effectSkill = &Child("rage1", anim.GetTransform());
        d.effectSkill2 = &Child("rage2", anim.GetTransform());
        // All four effects start switched off, so a test that later finds one active knows the
        // driver turned it on.
        for (SceneObject* o : {d.smoke1.TryGet(), d.smoke2.TryGet(), d.effectSkill.TryGet(), d.effectSkill2.TryGet()})
            o->SetActive(false);
        return d;
    }
    // Runs the timers in steps of 1/32 s, a value a float holds exactly, so the sum does not
    // drift. The small tolerance stops an extra step at the end: Steps(0.0625f) makes two steps,
    // at t = 0 and t = 0.03125. A length that is no multiple of the step is rounded up to the next
    // one.
    void Steps(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.03125f) timers.UpdateMe(0.03125f);
    }

    CountTimeFinish timers;
};

TEST_F(VehicleAndBaseTest, TheVehicleShowsTwoDamageStagesInOrder) {
    BaseUnit& unit = MakeUnit(100);
    SpineAnimUnit1001Basic& d = Vehicle(unit);
    struct Case {
        float tileHp;
        int stage;
        bool smoke1, smoke2;
    };
    // The rows run in order on one vehicle, so each starts from the stage the row before left.
    // That is why 0.4 gives stage 1 and the later 0.3 gives stage 2, while 0.8 in between does not
    // bring the stage back down.
    const Case cases[] = {
        {1.0f, 0, false, false},  // a hit that did no damage
        {0.4f, 1, true, false},   // straight below half: the first stage first
        {0.8f, 1, true, false},  {0.3f, 2, true, true}, {0.1f, 2, true, true},
    };
    for (const Case& c : cases) {
        d.HitUnit(c.tileHp);
        EXPECT_EQ(d.stateHit, c.stage) << c.tileHp;
        EXPECT_EQ(d.smoke1->ActiveSelf(), c.smoke1) << c.tileHp;
        EXPECT_EQ(d.smoke2->ActiveSelf(), c.smoke2) << c.tileHp;
    }
    d.ResetPool();
    EXPECT_EQ(d.stateHit, 0);
    EXPECT_FALSE(d.smoke1->ActiveSelf()) << "a reused vehicle starts undamaged";
}

TEST_F(VehicleAndBaseTest, TheRageBurstPulsesEveryHalfSecondForFiveSecondsAndDeathStopsIt) {
    // The first round lets the burst run out, the second kills the vehicle part way. Each round
    // has its own unit, driver and pulse counter.
    for (bool dies : {false, true}) {
        BaseUnit& unit = MakeUnit(100);
        SpineAnimUnit1001Basic& d = Vehicle(unit);
        int pulses = 0;
        unit.actionUnit->ActiveSkill.Add([&] { ++pulses; });
        InfoSkillUnitData skill;
        skill.basedata.indexSkill = 1;
        d.SkillkUnit(skill, unit);
        EXPECT_EQ(pulses, 1) << "the first pulse comes at once";
        EXPECT_TRUE(battle->isFanActive);
        EXPECT_TRUE(d.effectSkill->ActiveSelf());
        if (dies) {
            // By 1.25 s the pulses at 0, 0.5 and 1.0 s have come, and the next would be due at 1.5
            // s. The 6 s after the death run past the burst's normal end, so a pulse that survived
            // the death would raise the count above 3.
            Steps(1.25f);
            d.DieActive(1.0f);
            EXPECT_FALSE(battle->isFanActive);
            Steps(6.0f);
            EXPECT_EQ(pulses, 3) << "0, 0.5 and 1.0 s";
            EXPECT_GT(d.eCd, 0) << "the death blasts keep coming";
            d.ResetPool();
            EXPECT_EQ(d.eCd, 0);
            continue;
        }
        // Pulses at 0, 0.5 and so on up to 4.5 s make 10.
        Steps(4.75f);
        EXPECT_EQ(pulses, 10);
        Steps(1.25f);
        // The pulse due at 5.0 s falls together with the end of the burst, so 10 and 11 are both
        // accepted.
        EXPECT_LE(pulses, 11);
        EXPECT_FALSE(d.isActiveSkill);
        EXPECT_FALSE(battle->isFanActive);
        EXPECT_FALSE(d.effectSkill2->ActiveSelf());
        Steps(1.0f);
        EXPECT_LE(pulses, 11) << "no pulse after the burst";
    }
}

TEST_F(VehicleAndBaseTest, OnlyAttackZeroAndSkillOneStartAnything) {
    BaseUnit& unit = MakeUnit(100);
    SpineAnimUnit1001Basic& d = Vehicle(unit);
    d.objTarget = &Child("aim", unit.GetTransform()).GetTransform();
    BaseUnit& target = MakeUnit(10);
    target.GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
    // The attack that must do nothing comes first, while targetLock is still empty; after attack 0
    // a wrong lock could not be told from the right one.
    d.AttackUnit(2, &target.GetTransform());
    EXPECT_FALSE(d.targetLock);
    d.AttackUnit(0, &target.GetTransform());
    EXPECT_EQ(d.targetLock.TryGet(), &target.GetTransform());
    EXPECT_EQ(d.objTarget->Position(), (Vector3{4.0f, 1.0f, 0.0f}));
    InfoSkillUnitData skill;
    skill.basedata.indexSkill = 2;
    d.SkillkUnit(skill, unit);
    EXPECT_FALSE(d.isActiveSkill);
}

TEST_F(VehicleAndBaseTest, TheTwoSkeletonVehicleTakesOneRageAtATimeAndItsBurstEnds) {
    BaseUnit& unit = MakeUnit(100);
    SpineAnimUnit1001_2& d = Child("anim", unit.GetTransform()).AddComponent<SpineAnimUnit1001_2>();
    InfoSkillUnitData skill;
    skill.basedata.indexSkill = 1;
    d.SkillkUnit(skill, unit);
    EXPECT_TRUE(d.isActiveSkill);
    d.HitUnit(0.4f);
    EXPECT_EQ(d.stateHit, 1) << "the damage stage still changes during the rage";
    d.ResetPool();
    EXPECT_FALSE(d.isActiveSkill);
    int pulses = 0;
    unit.actionUnit->ActiveSkill.Add([&] { ++pulses; });
    // Starts the burst directly instead of through SkillkUnit; the first pulse is raised inside
    // this call, before any timer step.
    d.StartSkillActive(0);
    EXPECT_EQ(pulses, 1);
    EXPECT_TRUE(battle->isFanActive);
    Steps(1.0f);
    int during = pulses;
    // A lower bound, not an exact count. Eight pulses include the one at the start, so seven or
    // more came within the second, much faster than the half-second rhythm of the other vehicle.
    EXPECT_GE(during, 8);
    // Brings the total to 3.5 s, past the 2.8 s end of the burst.
    Steps(2.5f);
    EXPECT_FALSE(d.isActiveSkill);
    EXPECT_FALSE(battle->isFanActive);
    int after = pulses;
    Steps(1.0f);
    EXPECT_EQ(pulses, after) << "no pulse after the 2.8 s burst";
}

// Reuses the scene and the hand-stepped timers of the vehicle tests; the flashes are timed by the
// same clock.
class ZombieBaseTest : public VehicleAndBaseTest {
protected:
    EffectHitU1002& Base() {
        SceneObject& root = CreateObject("base");
        EffectHitU1002& e = root.AddComponent<EffectHitU1002>();
        for (int i = 0; i < 2; ++i)
            e.listImage.push_back(&Child("wall", root.GetTransform()).AddComponent<SpriteRenderer>());
        return e;
    }
    // Looks at the first picture as a sample for the whole base, so listImage must hold at least
    // one.
    static bool Flashed(const EffectHitU1002& e) { return e.listImage[0]->color == e.colorNhay; }
};

TEST_F(ZombieBaseTest, AHitFlashesOnceAndAHitDuringTheFlashIsIgnoredUnlessItKills) {
    EffectHitU1002& e = Base();
    // Four timer steps. The second hit lands after two of them; had it restarted the flash, the
    // colour would still be on after the next two. The killing hit also lands after two steps, and
    // there the colour must still be on two steps later.
    e.timeNhayColor = 0.125f;
    e.SetActiveNhay(0.9f);
    EXPECT_TRUE(Flashed(e));
    Steps(0.0625f);
    e.SetActiveNhay(0.8f);
    Steps(0.0625f);
    EXPECT_FALSE(Flashed(e)) << "the second hit did not restart the flash";
    EXPECT_FALSE(e.isActive);
    e.SetActiveNhay(0.7f);
    Steps(0.0625f);
    e.SetActiveNhay(0.0f);
    Steps(0.0625f);
    EXPECT_TRUE(Flashed(e)) << "the killing hit restarted it";
}

TEST_F(ZombieBaseTest, ATemplateWithThreeFlashesBlinksThreeTimes) {
    EffectHitU1002& e = Base();
    e.maxCount = 3;
    e.timeNhayColor = 0.0625f;
    e.timeNhay = 0.03125f;
    std::vector<bool> seen;
    e.SetActiveNhay(0.5f);
    // Each sample is taken before the step. A flash lasts two steps and the gap one, which gives
    // true, true, false three times; the last three samples show that no fourth flash follows.
    for (int i = 0; i < 12; ++i) {
        seen.push_back(Flashed(e));
        timers.UpdateMe(0.03125f);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, true, true, false, true, true, false, false, false, false}));
}

TEST_F(ZombieBaseTest, TheStagePicksOneDecorationOrNone) {
    SceneObject& root = CreateObject("look");
    SpriteBase1002& look = root.AddComponent<SpriteBase1002>();
    look.arrChange = {&Child("a", root.GetTransform()), &Child("b", root.GetTransform())};
    struct Case {
        int stage;
        bool a, b;
    };
    // One object serves all three stages, so a call must also clear the earlier choice: stage 8
    // has to switch off the b that stage 7 turned on.
    for (Case c : {Case{7, false, true}, Case{8, false, false}, Case{9, true, false}}) {
        EffectHitU1002::ChooseDecoration(look, c.stage);
        EXPECT_EQ(look.arrChange[0]->ActiveSelf(), c.a) << c.stage;
        EXPECT_EQ(look.arrChange[1]->ActiveSelf(), c.b) << c.stage;
    }
}

TEST_F(ZombieBaseTest, PiecesLevelWithTheVehicleJoinTheFinalBurst) {
    EffectHitU1002& e = Base();
    e.posVehicle = {0.0f, -1.0f, 0.0f};
    // The vehicle is at y = -1, so these heights lie 1.5 and 1.6 above it and 1.5 and 1.6 below
    // it. A count of 2 fits a band that takes in 1.5 but not 1.6 on either side. The sideways
    // distance of 3 keeps no piece out.
    for (float y : {0.5f, 0.6f, -2.5f, -2.6f}) {
        SceneObject& piece = CreateObject("piece");
        piece.AddComponent<SpriteRenderer>();
        piece.GetTransform().SetPosition({3.0f, y, 0.0f});
        e.CheckObjExplosionFinish(piece.GetTransform());
    }
    ASSERT_TRUE(battle->listObjFinishExplosion);
    EXPECT_EQ(battle->listObjFinishExplosion->size(), 2u);
}

}  // namespace
}  // namespace harrow
