// Whole units in a registry: the target bookkeeping on both sides (look lists and the target's callbacks),
// the taunt's lock, the search along x round burning ground, the facing flip, the depth of a unit and the apply
// step of the movement jobs.
#include <vector>

#include "game/ai/brain_unit.h"
#include "game/combat/surfaces/base_area.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/motion/motion_update_system.h"
#include "game/units/motion/update_z.h"
#include "game/units/targeting/unit_find_target_system.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

// Checks targeting from both ends. The finder writes the target's key into the looker's data, and
// the target in turn keeps the looker's key in a look list and a callback by which it can make the
// looker let go. The two ends have to change together, so the tests read both after a switch, a
// clear, a release and a lock. The later tests use the same registered units for facing, depth and
// pushes, with motion parts added by WithMotion where they are needed.
class UnitTargetsTest : public UnitBattleSceneTest {
protected:
    static MotionUnit& WithMotion(BaseUnit& unit) {
        MotionUnit& motion = unit.Owner().AddComponent<MotionUnit>();
        // Unit and motion part are linked by hand in both directions, because each reaches the
        // other through its own pointer.
        motion.baseUnit = &unit;
        motion.actionUnit = unit.actionUnit;
        unit.motionUnit = &motion;
        return motion;
    }
    static const std::vector<int>& MeleeLooks(BaseUnit& unit) { return unit.infoMyself->baseUnitsMeleeLook; }

    UnitFindTargetSystem finder;
};

// A target's lists hold keys of lookers and are split by the looker's reach, so a change of target
// has to find the right list on the old target as well as on the new one.
TEST_F(UnitTargetsTest, ChangingTargetMovesTheLookerFromTheOldTargetsListsToTheNew) {
    BaseUnit& looker = Registered();
    BaseUnit& a = Registered(2.0f);
    BaseUnit& b = Registered(3.0f);
    finder.SetTarget(looker.baseUnitData, looker.infoUnit, a.keyDicMain, false);
    EXPECT_EQ(looker.baseUnitData.state, 1);
    EXPECT_EQ(MeleeLooks(a), std::vector<int>{looker.keyDicMain});
    EXPECT_FALSE(a.actionRvMyTarget.Empty());

    // Nothing is cleared in between: SetTarget itself has to leave the first target. A callback
    // left there would later wipe a target that the looker has taken since.
    finder.SetTarget(looker.baseUnitData, looker.infoUnit, b.keyDicMain, false);
    EXPECT_EQ(looker.baseUnitData.keyDicMainTarget, b.keyDicMain);
    EXPECT_TRUE(MeleeLooks(a).empty());
    EXPECT_EQ(a.infoMyself->indexMeleeLook, 0);
    EXPECT_TRUE(a.actionRvMyTarget.Empty());
    EXPECT_EQ(MeleeLooks(b), std::vector<int>{looker.keyDicMain});

    // A ranged looker is counted in the other list.
    BaseUnit& gunner = Registered();
    // The reach must be set before SetTarget, which picks the list by it.
    gunner.infoUnit.basedata.rangeAttackX = 4.0f;
    finder.SetTarget(gunner.baseUnitData, gunner.infoUnit, b.keyDicMain, false);
    EXPECT_EQ(b.infoMyself->baseUnitsRangeLook, std::vector<int>{gunner.keyDicMain});
    // The first looker is still the only one in the melee list.
    EXPECT_EQ(MeleeLooks(b).size(), 1u);
}

TEST_F(UnitTargetsTest, ClearingTheTargetUnlinksItAndALeavingTargetClearsItsLookers) {
    BaseUnit& looker = Registered();
    BaseUnit& target = Registered(2.0f);
    finder.SetTarget(looker.baseUnitData, looker.infoUnit, target.keyDicMain, false);
    // Key 0 means no target: the looker's key becomes -1, its state 0, and a new search is asked
    // for.
    finder.SetTarget(looker.baseUnitData, looker.infoUnit, 0, false);
    EXPECT_EQ(looker.baseUnitData.state, 0);
    EXPECT_EQ(looker.baseUnitData.keyDicMainTarget, -1);
    EXPECT_TRUE(looker.triggerMethodBaseUnitData.findTarget);
    EXPECT_TRUE(MeleeLooks(target).empty());
    EXPECT_TRUE(target.actionRvMyTarget.Empty());

    finder.SetTarget(looker.baseUnitData, looker.infoUnit, target.keyDicMain, false);
    // Lowered by hand, so that the flag seen below can only come from the callback.
    looker.triggerMethodBaseUnitData.findTarget = false;
    // Raising the callback directly shows the target's side on its own, without taking the target
    // out of the battle.
    target.actionRvMyTarget.Raise();
    EXPECT_EQ(looker.baseUnitData.keyDicMainTarget, -1);
    EXPECT_TRUE(looker.baseUnitData.isNotHasTarget);
    EXPECT_TRUE(looker.triggerMethodBaseUnitData.findTarget);
}

// The target hides before the looker subscribes, so hiding can't tell this looker anything. The
// release is the last moment to do so; without it the looker would go on aiming at a key that the
// battle no longer knows.
TEST_F(UnitTargetsTest, ALookerWhoTookATargetAfterItLeftTheBattleLetsGoWhenItIsReleased) {
    BaseUnit& looker = Registered();
    BaseUnit& target = Registered(2.0f, TypeManager::TAG_INDEX_ENEMY);
    // Copied first, so the test keeps asking for the same key whatever later happens to the unit.
    const int key = target.keyDicMain;
    // The target dies and leaves the battle; a search made earlier in the step still hands its key out.
    target.HideInBattle();
    finder.SetTarget(looker.baseUnitData, looker.infoUnit, key, false);
    ASSERT_EQ(looker.baseUnitData.keyDicMainTarget, key);
    looker.triggerMethodBaseUnitData.findTarget = false;

    // With this flag up, the late update releases the unit: its key leaves the registry and its
    // lookers let go.
    target.isDieAc = true;
    target.LateUpdateBase();
    EXPECT_EQ(battle->GetUnitDic(key), nullptr);
    EXPECT_EQ(looker.baseUnitData.keyDicMainTarget, -1);
    EXPECT_TRUE(looker.triggerMethodBaseUnitData.findTarget);
}

// A lock must end on the old target before it starts on the new one. If the first target kept its
// unlock callback, its leaving would open the lock on the second.
TEST_F(UnitTargetsTest, ATauntLocksTheNewTargetAndReleasesTheOldLockFirst) {
    BaseUnit& looker = Registered();
    BaseUnit& a = Registered(2.0f);
    BaseUnit& b = Registered(3.0f);
    finder.LockTarget(looker.baseUnitData, looker.infoUnit, a.keyDicMain);
    EXPECT_TRUE(looker.baseUnitData.isLockTarget);
    // Added by the test itself, so that the second lock has a callback to remove.
    a.actionRvLockTarget.Add(&looker, &BaseUnit::ClearLockTarget);

    finder.LockTarget(looker.baseUnitData, looker.infoUnit, b.keyDicMain);
    EXPECT_TRUE(looker.baseUnitData.isLockTarget);
    EXPECT_EQ(looker.baseUnitData.keyDicMainTarget, b.keyDicMain);
    EXPECT_TRUE(a.actionRvLockTarget.Empty());
    EXPECT_TRUE(MeleeLooks(a).empty());
    EXPECT_EQ(MeleeLooks(b), std::vector<int>{looker.keyDicMain});

    // While locked, the main-thread search finds nothing.
    InfoAreaJoinData areas;
    InfoVatTheData size;
    EXPECT_EQ(finder.GetTargetWithX_PhuHopY(looker.baseUnitData, looker.infoUnit, areas, size, 10.0f, -5.0f, 5.0f,
                                            false, false),
              -1);
}

TEST_F(UnitTargetsTest, TheSearchAlongXSendsAMeleeAllyRoundTheBattlesBurningGround) {
    SceneObject& ground = CreateObject("Fire");
    BaseArea& fire = ground.AddComponent<BaseArea>();
    fire.id = TypeManager::ID_AREA_SURFACE_FIRE;
    fire.infoSurfaceArea.basedata.infoAttack.damAttack = 0.5f;
    // With a half size of 0.5 the fire covers x from 1.5 to 2.5 and y from -0.5 to 0.5.
    fire.infoSurfaceArea.xCenterArea = 2.0f;
    fire.infoSurfaceArea.yCenterArea = 0.0f;
    fire.infoSurfaceArea.boxSizeHalf = Vector2{0.5f, 0.5f};
    battle->AddArea(fire);
    BaseUnitData looker;
    looker.myRace = TypeManager::TAG_INDEX_ALLY;
    looker.isActiveAIFire = true;
    InfoVatTheData body;
    body.typeVatThe = TypeManager::VATTHE_UNIT;
    body.zObjectHalf = 0.1f;
    // Left empty, so the fire that is found comes from the battle's own areas and not from this
    // argument.
    InfoAreaJoinData surfaces;
    const Vector3 across{2.5f, 1.0f, 0.0f};
    const Vector3 level{5.0f, 0.0f, 0.0f};
    EXPECT_TRUE(UnitFindTargetSystem::CheckAllFireAreaBreakTarget(looker, surfaces, body, 0.0f, across, 0.1f));
    // The point with y 0, level with the centre of the fire, is not refused; the one with y 1 is.
    EXPECT_FALSE(UnitFindTargetSystem::CheckAllFireAreaBreakTarget(looker, surfaces, body, 0.0f, level, 0.1f));
    EXPECT_FALSE(UnitFindTargetSystem::CheckAllFireAreaBreakTarget(looker, surfaces, body, 3.0f, across, 0.1f))
        << "a ranged ally shoots over it";
    // A copy with only the kind changed, so the different answer can't come from the size.
    InfoVatTheData barrier = body;
    barrier.typeVatThe = TypeManager::VATTHE_BARRIER_MISSION;
    EXPECT_FALSE(UnitFindTargetSystem::CheckAllFireAreaBreakTarget(looker, surfaces, barrier, 0.0f, across, 0.1f));
    // The area stays in the battle and only its damage goes to 0, so the damage alone decides.
    fire.infoSurfaceArea.basedata.infoAttack.damAttack = 0.0f;
    EXPECT_FALSE(UnitFindTargetSystem::CheckAllFireAreaBreakTarget(looker, surfaces, body, 0.0f, across, 0.1f))
        << "a fire that burns nothing is walked through";
}

// The bar hangs under a holder that is flipped along with the unit. When both are at -1 the two
// mirrorings cancel and the bar still reads from left to right. The base zombie id turns its
// facing without mirroring its own transform.
TEST_F(UnitTargetsTest, AFlipMirrorsTheUnitKeepsItsBarReadableAndTellsTheMountItRides) {
    struct Case {
        int idUnit;
        float scaleAfter;
    };
    for (Case c : {Case{1, -1.0f}, Case{Config::ID_CB_BASE_ZOMBIE, 1.0f}}) {
        BaseUnit& unit = Registered();
        BaseUnit& mount = Registered();
        MotionUnit& motion = WithMotion(unit);
        unit.baseUnitData.idUnit = c.idUnit;
        unit.baseUnitData.facingRight = true;
        unit.baseUnitData.linkedMount = true;
        // The mount is known by key only, so it has to be registered in the battle to be told of
        // the flip.
        unit.baseUnitData.keyDicMount = mount.keyDicMain;
        motion.TrFlip();
        EXPECT_FALSE(unit.baseUnitData.facingRight);
        EXPECT_FLOAT_EQ(unit.GetTransform().LocalScale().x, c.scaleAfter) << c.idUnit;
        Transform* holder = unit.hpbar->GetTransform().Parent();
        ASSERT_NE(holder, nullptr);
        EXPECT_FLOAT_EQ(holder->LocalScale().x, -1.0f);
        EXPECT_FALSE(mount.baseUnitData.facingRightMount);
        // A second flip must undo the first on the unit, the holder and the mount.
        motion.TrFlip();
        EXPECT_TRUE(unit.baseUnitData.facingRight);
        EXPECT_FLOAT_EQ(holder->LocalScale().x, 1.0f);
        EXPECT_TRUE(mount.baseUnitData.facingRightMount);
    }
}

TEST_F(UnitTargetsTest, AUnitsDepthFollowsItsRecordedPositionAndTheBattleUpdatesIt) {
    for (bool ground : {false, true}) {
        BaseUnit& unit = Registered();
        unit.baseUnitData.position = Vector3{1.0f, 4.0f, 0.0f};
        UpdateZ& depth = unit.Owner().AddComponent<UpdateZ>();
        depth.isGround = ground;
        // The frame lets the new component join the battle's list and set its first depth.
        Frames(1);
        EXPECT_FLOAT_EQ(unit.baseUnitData.position.z, UpdateZ::ZFromY(4.0f, ground));
        ASSERT_FALSE(battle->listUpdateZ.empty());
        // Each pass adds its own component, and the newest is the last in the list.
        EXPECT_EQ(battle->listUpdateZ.back().TryGet(), &depth);
        // Only the recorded position changes, not the transform, so the new depth must come from
        // the record.
        unit.baseUnitData.position.y = -2.0f;
        depth.UpdateMe(0.02f);
        EXPECT_FLOAT_EQ(unit.baseUnitData.position.z, UpdateZ::ZFromY(-2.0f, ground));
    }
}

TEST_F(UnitTargetsTest, TheMovementStepMovesTheUnitByItsPushAndDropsThePushWhenItEnds) {
    BaseUnit& unit = Registered(1.0f);
    MotionUnit& motion = WithMotion(unit);
    BrainUnit& brain = unit.Owner().AddComponent<BrainUnit>();
    brain.baseUnit = &unit;
    // A push to the left at 4 units a second for 0.25 seconds, one unit in all.
    motion.ActiveKnockBack(Vector2{-1.0f, 0.0f}, 4.0f, 0.25f);
    ASSERT_EQ(motion.listForeActive.size(), 1u);
    MotionUpdateSystem system;
    // The step is given brains, and the unit and its motion part are reached from there, which is
    // why the links above are needed.
    std::vector<Ref<BrainUnit>> brains{Ref<BrainUnit>(brain)};
    // This step uses half of the push's time, so the push must stay listed with its time running.
    system.UpdateMoveUnit(brains, 0.125f);
    const float afterOne = unit.baseUnitData.position.x;
    EXPECT_LT(afterOne, 1.0f);
    EXPECT_EQ(motion.listForeActive.size(), 1u);
    EXPECT_GT(motion.listForeActive[0].countTime, 0.0f);
    // Together with the first, these steps last 0.625 seconds, well past the end of the push. The
    // unit must still stop after exactly one unit, at x = 0.
    for (int i = 0; i < 4; i++) system.UpdateMoveUnit(brains, 0.125f);
    EXPECT_TRUE(motion.listForeActive.empty());
    EXPECT_NEAR(unit.baseUnitData.position.x, 1.0f - 4.0f * 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(unit.baseUnitData.position.y, 0.0f);
}

}  // namespace
}  // namespace harrow
