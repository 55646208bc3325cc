// Skill objects, clones, telegraph ownership and death debris on whole units: the skill object's speed and its
// end without an animation, a clone that keeps a live health, a telegraph taken down only by its owner, and a
// debris piece that lands, bounces twice, lies, fades and goes.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/device/renderer.h"
#include "game/battle/count_time_finish.h"
#include "game/combat/guns/line_direc_atk.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/skills/item_boom_skill.h"
#include "game/combat/skills/skill_boom_item.h"
#include "game/presentation/debris/drop_item_die.h"
#include "game/presentation/debris/info_item_die.h"
#include "game/presentation/debris/part_drop.h"
#include "game/presentation/skill_anim/anim_unit_skill_basic.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/records/action_unit.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

using TM = TypeManager;

// Fixture whose timers move only when a test says so, which makes the time at which something ends
// exact to one step. Tests that also need the scene to advance call Frames separately.
class SkillObjectsTest : public UnitBattleSceneTest {
protected:
    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        timers.Init();
    }
    void TearDown() override {
        timers.Destroy();
        UnitBattleSceneTest::TearDown();
    }
    // Rounds to whole steps instead of cutting. 0.9 / 0.05 should be 18, but in floating point it
    // may come out slightly lower, and a plain cast would then lose a step.
    void Run(float seconds) { Steps(static_cast<int>(std::lround(seconds / kStep))); }
    void Steps(int n) {
        for (int i = 0; i < n; i++) timers.UpdateMe(kStep);
    }
    static constexpr float kStep = 0.05f;
    CountTimeFinish timers;
};

// With a time, speed comes from distance: 3 units in 0.5 s is 6 units a second, kept as 60 in
// infoUnit and as a tenth of that in motitionData. A time of 0 or below cannot be divided by, so
// the given speed of 20 stays.
TEST_F(SkillObjectsTest, AnObjectMovingToItsTargetArrivesInItsTimeOrKeepsItsSpeedWithoutOne) {
    struct Case {
        float timeMoveItem;
        float moveSpeed;
    } cases[] = {{0.5f, 60.0f}, {0.0f, 20.0f}, {-1.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeMoveItem);
        BaseUnit& unit = Registered(0.0f, TM::TAG_INDEX_ENEMY);
        unit.isSetInfoEnd = true;
        unit.SetInfoUnitChangeToSkill(true, TM::TAG_INDEX_ENEMY, false, {3.0f, 0.0f, 500.0f}, 5,
                                      TM::TYPE_ITEM_MOVE_TO_TARGET, c.timeMoveItem, 20.0f, DamageIntoUnit{},
                                      InfoAttackUnit{}, 0.0f);
        EXPECT_FLOAT_EQ(unit.infoUnit.moveSpeed, c.moveSpeed);
        EXPECT_FLOAT_EQ(unit.motitionData.moveSpeed, 0.1f * c.moveSpeed);
        // Guards the division: a zero time taken as a divisor would give an infinite speed.
        EXPECT_TRUE(std::isfinite(unit.motitionData.moveSpeed));
    }
}

// The end must come from the timer alone, since no animation is there to report one. At 0.9 s of a
// 1 s life the unit is still there; at 1.05 s, one step past the end, it is told to vanish.
TEST_F(SkillObjectsTest, ASkillObjectVanishesWhenItsTimeEndsThoughNoAnimationPlays) {
    BaseUnit& unit = Registered(0.0f, TM::TAG_INDEX_ENEMY);
    unit.isSetInfoEnd = true;
    unit.SetInfoUnitChangeToSkill(false, TM::TAG_INDEX_ENEMY, false, {}, 14, 0, 1.0f, 0.0f, DamageIntoUnit{},
                                  InfoAttackUnit{}, 0.0f);
    EXPECT_TRUE(unit.baseUnitData.isChangeAtkGroup);
    Run(0.9f);
    EXPECT_FALSE(unit.triggerMethodBaseUnitData.dieBienMatLuon);
    Run(0.15f);
    EXPECT_TRUE(unit.triggerMethodBaseUnitData.dieBienMatLuon);
    // Without a time it goes at once.
    BaseUnit& instant = Registered(0.0f, TM::TAG_INDEX_ENEMY);
    instant.isSetInfoEnd = true;
    instant.SetInfoUnitChangeToSkill(false, TM::TAG_INDEX_ENEMY, false, {}, 14, 0, 0.0f, 0.0f, DamageIntoUnit{},
                                     InfoAttackUnit{}, 0.0f);
    // Checked with no Run in between, so a zero time has to act inside the call and not on the
    // next timer step.
    EXPECT_TRUE(instant.triggerMethodBaseUnitData.dieBienMatLuon);
}

// Health shrinks by the factor once per generation: 100 x 0.8 x 0.8 = 64. For 1 health in
// generation 3 the product is 0.512, which would leave nothing as a whole number, so it is held at
// 1.
TEST_F(SkillObjectsTest, AClonesStatsShrinkByGenerationButKeepAtLeastOneHealth) {
    struct Case {
        int hp;
        int generation;
        int expectedHp;
    } cases[] = {{100, 2, 64}, {1, 3, 1}};
    for (const Case& c : cases) {
        BaseUnit& unit = Registered();
        unit.infoUnit.hp = c.hp;
        unit.SetCountClone(c.generation, 0.8f, 1.0f);
        EXPECT_EQ(unit.unitHpData.maxHp, c.expectedHp);
        EXPECT_EQ(unit.unitHpData.hp, c.expectedHp);
        // This is why the floor matters: a maximum of 0 would turn the stored inverse into
        // infinity and spoil what is multiplied by it.
        EXPECT_TRUE(std::isfinite(unit.unitHpData.inverseMaxHP));
        EXPECT_FLOAT_EQ(unit.infoUnit.scaleSize, 0.7f);
    }
}

// Telegraph boxes are pooled, so a unit can still point to a box that now serves another. The
// box's owner decides, not the pointer the unit kept.
TEST_F(SkillObjectsTest, ATelegraphIsTakenDownOnlyByTheUnitThatStillShowsIt) {
    BaseUnit& first = Registered();
    BaseUnit& second = Registered(3.0f);
    InfoAttackUnit record;
    // The help type in record 0 is what leads HideHelpAttack(0) to the area box.
    record.typeHelpActiveAttack = TM::HELP_ACTIVE_ATTACK_AREA;
    first.infoUnit.basedata.arrInfoAttackUnit = std::make_shared<std::vector<InfoAttackUnit>>(1, record);
    first.motionUnit = &first.Owner().AddComponent<MotionUnit>();
    OtherHelpUnit& attack = first.Owner().AddComponent<OtherHelpUnit>();
    RangeAtkCB& box = CreateObject("box").AddComponent<RangeAtkCB>();
    first.motionUnit->rangeAreaAtk = &box;
    // Back in its pool and shown by another unit: the first unit's death leaves it up.
    box.owner = &second;
    // The first unit still reaches the box through its motion unit, yet must leave it alone
    // because the owner is the second.
    attack.HideHelpAttack(0);
    EXPECT_TRUE(box.Owner().ActiveSelf());
    box.owner = &first;
    attack.HideHelpAttack(0);
    EXPECT_FALSE(box.Owner().ActiveSelf());
    // Hiding also gives up ownership, so a later call from the same unit no longer matches the
    // box.
    EXPECT_FALSE(box.owner);
}

class DebrisTest : public SkillObjectsTest {
protected:
    // Builds a debris piece that starts at x 0 and travels 1.2 in its first 0.6 s. All four curves
    // are straight lines from 0 to 1, so each leg ends exactly at its full distance and the tests
    // can add distances up.
    DropItemDie& Piece(bool withShadow) {
        SceneObject& o = CreateObject("piece");
        SceneObject& img = CreateObject("Img", &o.GetTransform());
        DropItemDie& piece = o.AddComponent<DropItemDie>();
        piece.shadow = &o.AddComponent<SpriteRenderer>();
        piece.img = &img.AddComponent<SpriteRenderer>();
        for (AnimationCurve* c : {&piece.animCurveX, &piece.animCurveY_1, &piece.animCurveY_2, &piece.animCurveAngle})
            *c = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        piece.SetInfo(Ref<Sprite>(), withShadow, {0.0f, 1.0f, 500.0f}, 1.2f, -0.4f, 0.3f, 0.6f, true, 120.0f, 0.0f,
                      0.0f);
        return piece;
    }
};

TEST_F(DebrisTest, APieceLandsBouncesTwiceSmallerThenLiesFadesAndGoes) {
    DropItemDie& piece = Piece(true);
    EXPECT_TRUE(piece.shadow->Owner().ActiveSelf());
    Run(0.6f);
    EXPECT_EQ(piece.countJump, 1);
    EXPECT_NEAR(piece.GetTransform().Position().x, 1.2f, 0.01f);
    // The first bounce covers half the distance in half the time.
    EXPECT_NEAR(piece.mKcX, 0.6f, 1e-4f);
    Run(0.3f);
    EXPECT_EQ(piece.countJump, 2);
    // mKcX already holds the coming leg here: 1.2 / 3, set at the landing that ended the first
    // bounce.
    EXPECT_NEAR(piece.mKcX, 0.4f, 1e-4f);
    // A step more than its 0.2 s: the timer ends on the step that passes its time.
    Run(0.25f);
    EXPECT_EQ(piece.countJump, 3);
    EXPECT_NEAR(piece.GetTransform().Position().x, 1.2f + 0.6f + 0.4f, 0.02f);
    // Half a second into the fade: the picture is already partly transparent, but the object must
    // still be active.
    Run(DropItemDie::kLieSeconds + 0.5f);
    EXPECT_TRUE(piece.Owner().ActiveSelf());
    EXPECT_LT(piece.img->color.a, 1.0f);
    Run(DropItemDie::kFadeSeconds);
    EXPECT_FALSE(piece.Owner().ActiveSelf());
}

// Covers absence in three forms: no shadow wanted, an id the table does not hold, and a battle
// that was not given this local table. Both lookups answer null, so callers have to test the
// pointer.
TEST_F(DebrisTest, APieceWithoutShadowShowsNoneAndAUnitWithoutARecordThrowsNothing) {
    DropItemDie& piece = Piece(false);
    EXPECT_FALSE(piece.shadow->Owner().ActiveSelf());
    AllInfoItemDie table;
    table.arrInfoItemUnit.push_back(InfoItemDieData{3, {InfoDieItem{}}});
    EXPECT_NE(table.GetInfoItemDie(3), nullptr);
    EXPECT_EQ(table.GetInfoItemDie(4), nullptr);
    EXPECT_EQ(battle->GetInfoItemDieData(3), nullptr);
}

// Fixture for things that strike an area. The blast looks for targets by layer mask, so the mask
// is narrowed to the zombie layer and the targets are put on it.
class SkillBombTest : public SkillObjectsTest {
protected:
    void SetUp() override {
        SkillObjectsTest::SetUp();
        // The mask is static and outlives the test, so the old value is kept here and put back in
        // TearDown. Without that, later tests in the same process would run with this one.
        saved = BattleMainGame::layerAreaUnit;
        // A mask holds one bit per layer, hence the shift; the bare layer number would select
        // other layers.
        BattleMainGame::layerAreaUnit = 1 << Config::LAYER_MASK_ZOMBIE;
    }
    void TearDown() override {
        BattleMainGame::layerAreaUnit = saved;
        SkillObjectsTest::TearDown();
    }
    // Makes a bomb at height 10 that falls to 0, with a 2 by 2 area. A cap of 0 means no limit on
    // targets, as the cap test shows.
    SkillBoomItem& Bomb(float x, int cap) {
        SceneObject& o = CreateObject("bomb");
        BoxCollider& box = o.AddComponent<BoxCollider>();
        box.SetSize({2.0f, 2.0f});
        o.AddComponent<InfoMySelf>();
        SkillBoomItem& bomb = o.AddComponent<SkillBoomItem>();
        Frames(1);
        bomb.infoAttack.damRateAttack = 1.0f;
        bomb.infoAttack.indexTargetGetDam = cap;
        o.GetTransform().SetPosition({x, 10.0f, 499.95f});
        bomb.SetInfo(10.0f, 0.0f);
        return bomb;
    }
    BaseUnit& Zombie(float x) {
        BaseUnit& unit = Registered(x, TM::TAG_INDEX_ZOMBIE);
        // The tag alone is not enough: the area search goes by layer, so a unit left on another
        // layer would not be found.
        unit.infoMyself->Owner().SetLayer(Config::LAYER_MASK_ZOMBIE);
        return unit;
    }
    // Counts hit packets waiting on the unit, not health lost, so a test can see a hit before
    // anything has processed it.
    static size_t Queued(BaseUnit& unit) { return unit.infoMyself->quanLyVaCham->listVaChamDoiTuanTu.size(); }
    int saved = 0;
};

// The first step takes the bomb from 10 to 6. At the same pace a further 0.6 s would carry it 12
// lower, to -6, so the fall has to stop at the end height before the blast looks for targets.
TEST_F(SkillBombTest, ABombFallsToTheGroundBeforeItBlowsEvenInOneLongStep) {
    SkillBoomItem& bomb = Bomb(0.0f, 0);
    BaseUnit& under = Zombie(0.0f);
    Frames(1);
    bomb.UpdateMe(0.2f);
    EXPECT_NEAR(bomb.GetTransform().Position().y, 6.0f, 1e-4f);
    // The unit stands right below, yet nothing is queued while the bomb is in the air.
    EXPECT_EQ(Queued(under), 0u);
    // 0.6 s at once: the blast is cast at the end height, where the unit stands.
    bomb.UpdateMe(0.6f);
    EXPECT_TRUE(bomb.isActive);
    EXPECT_FLOAT_EQ(bomb.GetTransform().Position().y, 0.0f);
    EXPECT_FLOAT_EQ(bomb.yCenterArea, 0.0f);
    EXPECT_EQ(Queued(under), 1u);
    EXPECT_FALSE(bomb.Owner().ActiveSelf());
}

TEST_F(SkillBombTest, ATargetCapStopsTheBlastAfterThatManyPackets) {
    struct Case {
        int cap;
        size_t queued;
    } cases[] = {{0, 3}, {1, 1}, {2, 2}};
    float at = 0.0f;
    for (const Case& c : cases) {
        // Units from earlier rows remain in the scene, so each row moves 40 away to keep them out
        // of its blast.
        at += 40.0f;
        SkillBoomItem& bomb = Bomb(at, c.cap);
        std::vector<BaseUnit*> under{&Zombie(at - 0.5f), &Zombie(at), &Zombie(at + 0.5f)};
        Frames(1);
        bomb.UpdateMe(0.5f);
        size_t queued = 0;
        // Only the total is compared. With a cap of 1 or 2, which of the three units is struck is
        // left open.
        for (BaseUnit* u : under) queued += Queued(*u);
        EXPECT_EQ(queued, c.queued) << c.cap;
    }
}

class ThrownItemTest : public SkillBombTest {
protected:
    // Throws an item from one point to xEnd, with kcYMax as the height of its arch; 0 gives a flat
    // throw.
    ItemBoomSkill& Item(int kind, Vector3 from, float xEnd, float kcYMax, int cap) {
        SceneObject& o = CreateObject("item");
        ItemBoomSkill& item = o.AddComponent<ItemBoomSkill>();
        Frames(1);
        // Only the zombie layer stands in these fixtures.
        item.layerAreaUnit = item.layerAttackBoxU22 = 1 << Config::LAYER_MASK_ZOMBIE;
        // Rises from 0 to 1 at half time and returns to 0, so at the midpoint the height equals
        // kcYMax and at the end the item is back down.
        item.animCurve = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
        InfoAttackUnit a;
        a.damRateAttack = 1.0f;
        a.sizeColl = {2.0f, 2.0f};
        a.indexTargetGetDam = cap;
        o.GetTransform().SetPosition(from);
        item.SetInfo(1, InfoUnitData{}, 1, kind, from, xEnd, 0.0f, a, true, kcYMax);
        return item;
    }
};

TEST_F(ThrownItemTest, AnArchedThrowLandsOnItsEndAndAFlatOneTakesAQuarterOfTheTime) {
    BaseUnit& target = Zombie(4.0f);
    Frames(1);
    ItemBoomSkill& arched = Item(TM::ID_ITEM_DROP_BOX_U22, {0.0f, 0.0f, 500.0f}, 4.0f, 2.0f, 0);
    Run(0.5f);
    EXPECT_NEAR(arched.mYNow, 2.0f, 0.05f);
    Run(0.55f);
    EXPECT_NEAR(arched.GetTransform().Position().x, 4.0f, 1e-3f);
    EXPECT_EQ(Queued(target), 1u);
    EXPECT_FALSE(arched.Owner().ActiveSelf());
    ItemBoomSkill& flat = Item(TM::ID_ITEM_DROP_BOX_U22, {40.0f, 0.0f, 500.0f}, 44.0f, 0.0f, 0);
    Run(0.3f);
    EXPECT_FALSE(flat.Owner().ActiveSelf());
}

// The cap is 1 and both units are in reach. If the barrier were counted before being skipped, it
// would use up the only hit and the unit behind it would get none.
TEST_F(ThrownItemTest, TheBombSkipsBarriersAndTheArrowsStrikeAMomentAfterLanding) {
    BaseUnit& barrier = Zombie(0.2f);
    // The barrier stays on the zombie layer, so the mask still finds it; only this type sets it
    // apart.
    barrier.infoMyself->basedata.typeVatThe = TM::VATTHE_BARRIER_MISSION;
    BaseUnit& unit = Zombie(-0.2f);
    Frames(1);
    Item(TM::ID_ITEM_DROP_BOOM_U14, {0.0f, 0.0f, 500.0f}, 0.0f, 0.0f, 1);
    Run(0.3f);
    EXPECT_EQ(Queued(barrier), 0u);
    EXPECT_EQ(Queued(unit), 1u);
    BaseUnit& shot = Zombie(40.0f);
    Frames(1);
    ItemBoomSkill& arrows = Item(TM::ID_ITEM_DROP_ARROW, {40.0f, 0.0f, 500.0f}, 40.0f, 0.0f, 0);
    Run(0.3f);
    EXPECT_EQ(Queued(shot), 0u);
    // Landed but not finished: the arrows stay active with nothing queued, and the strike comes
    // during the frames that follow.
    EXPECT_TRUE(arrows.Owner().ActiveSelf());
    Frames(15);
    EXPECT_EQ(Queued(shot), 1u);
    EXPECT_FALSE(arrows.Owner().ActiveSelf());
}

// The first tick comes at once and the others every 0.5 s: 0, 0.5, 1, 1.5, 2 and 2.5 make six
// before the 3 s end.
TEST_F(SkillObjectsTest, ATimedSkillAnimationTicksItsDamageThenMakesTheUnitVanishAndLeavesNoBinding) {
    SceneObject& holder = CreateObject("unit");
    ActionUnit& hub = holder.AddComponent<ActionUnit>();
    AnimUnitSkillBasic& anim = CreateObject("anim").AddComponent<AnimUnitSkillBasic>();
    Frames(1);
    std::vector<int> ticks;
    int vanished = 0;
    hub.ActiveDmgUnitSkill.Add([&](int index) { ticks.push_back(index); });
    hub.DieBienMatLuon.Add([&] { vanished += 1; });
    anim.SetAnimationActive(&hub, true, 3.0f, false, 0.5f);
    Run(0.1f);
    EXPECT_EQ(ticks, (std::vector<int>{0}));
    Run(0.5f);
    EXPECT_EQ(ticks, (std::vector<int>{0, 1}));
    // Frozen time scale stops the picture, not the timers.
    hub.SetTimeScale.Raise(0.0f);
    EXPECT_FALSE(anim.isUpdateSpine);
    Run(2.45f);
    EXPECT_EQ(vanished, 1);
    EXPECT_EQ(ticks.size(), 6u);
    EXPECT_FALSE(anim.Owner().ActiveSelf());
    // Zero means no timer is pending. A handle left running could still call into an animation
    // that has been put away.
    EXPECT_EQ(anim.eCd, 0);
    EXPECT_EQ(anim.eCdTimeDPS, 0);
    // Nothing of the animation is left on the hub: a later vanish reaches only the unit's own listener.
    hub.DieBienMatLuon.Raise();
    // If the animation were still bound, a scale of 1 would set isUpdateSpine again.
    hub.SetTimeScale.Raise(1.0f);
    EXPECT_EQ(vanished, 2);
    EXPECT_FALSE(anim.isUpdateSpine);
    Run(1.0f);
    EXPECT_EQ(ticks.size(), 6u);
}

// Here the damage waits for the end instead of ticking. An early vanish must still deliver it,
// once, and cancel the 2 s timer so that it cannot strike again.
TEST_F(SkillObjectsTest, AnItemThatDealsItsDamageAtTheEndStrikesOnceWhenTheUnitVanishesEarly) {
    SceneObject& holder = CreateObject("unit");
    ActionUnit& hub = holder.AddComponent<ActionUnit>();
    AnimUnitSkillBasic& anim = CreateObject("anim").AddComponent<AnimUnitSkillBasic>();
    Frames(1);
    std::vector<int> ticks;
    hub.ActiveDmgUnitSkill.Add([&](int index) { ticks.push_back(index); });
    anim.SetAnimationActive(&hub, true, 2.0f, true, 0.0f);
    Run(1.0f);
    EXPECT_TRUE(ticks.empty());
    hub.DieBienMatLuon.Raise();
    // No time passes after the raise, so the strike has to happen within the vanish event itself.
    EXPECT_EQ(ticks, (std::vector<int>{0}));
    EXPECT_EQ(anim.eCd, 0);
    EXPECT_FALSE(anim.Owner().ActiveSelf());
}

TEST_F(DebrisTest, APartLandsThreeTimesThenRestsFadesAndGoes) {
    SceneObject& o = CreateObject("part");
    o.AddComponent<SpriteRenderer>();
    o.AddComponent<RigidBody>();
    PartDrop& part = o.AddComponent<PartDrop>();
    Frames(1);
    // Forces a landing without running physics: the part is put just below its ground height and
    // moving down. The velocity is set each time because a bounce may have left the part moving
    // up.
    auto fallBelowGround = [&] {
        Vector3 p = o.GetTransform().Position();
        o.GetTransform().SetPosition({p.x, part.yEnd - 0.1f, p.z});
        part.rigb->SetVelocity({0.0f, -1.0f});
        part.UpdateMe(0.02f);
    };
    // Two landings bounce and the third rests, which is why countJump ends at 2: it counts
    // bounces, not landings.
    const int states[] = {PartDrop::STATE_BOUNCE, PartDrop::STATE_BOUNCE, PartDrop::STATE_REST};
    for (int landing = 0; landing < 3; ++landing) {
        fallBelowGround();
        EXPECT_EQ(part.state, states[landing]) << landing;
    }
    EXPECT_EQ(part.countJump, 2);
    EXPECT_FALSE(part.isActiveFore);
    // Steps until slightly more than timeWait has passed, so the change to fading falls inside the
    // loop. The fade below is run out in the same way.
    for (float t = 0.0f; t < part.timeWait + 0.05f; t += 0.1f) part.UpdateMe(0.1f);
    EXPECT_EQ(part.state, PartDrop::STATE_FADE);
    for (float t = 0.0f; t < part.timeFade + 0.05f; t += 0.1f) part.UpdateMe(0.1f);
    EXPECT_FALSE(o.ActiveSelf());
}

}  // namespace
}  // namespace harrow
