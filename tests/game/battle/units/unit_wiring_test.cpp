// A unit inside a battle context: the path grid's cell counts, taking it out of the battle and back, leaving
// its old target, the joystick subscription, wave triggers and the run's ability lookup.
#include <memory>
#include <vector>

#include "engine/render/images/sprite.h"
#include "engine/scene/component_type.h"
#include "game/ai/pathfinding/info_pathfinding_unit.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/pooled_effects.h"
#include "game/battle/setup/battle_core_types.h"
#include "game/battle/stage/trigger_event_wave.h"
#include "game/battle/world/world_control_stage.h"
#include "game/battle/world/world_info_gameplay.h"
#include "game/combat/guns/line_direc_atk.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/hits/dmg_into_unit_data.h"
#include "game/combat/hits/effect_on_unit.h"
#include "game/config/type_manager.h"
#include "game/presentation/joystick.h"
#include "game/units/motion/control_height_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/stats/manager_info_unit.h"
#include "game/units/stats/set_info_into_unit.h"
#include "game/units/unit_battle.h"
#include "game/units/unit_battle_hooks.h"
#include "tests/game/battle/unit_test_scene.h"

namespace harrow {
namespace {

// The manager's entry, the unit's template id and the set-up call all use this id; they have to
// agree for the definition to be found and for the battle to count the unit.
constexpr int kId = 7;

// Puts units into a battle object and checks what they share with it. SetUp loads a scene, adds
// the battle and stores one definition; SpawnAt then makes a unit, places it and runs its set-up,
// in that order. Tests about paths call MakeGrid before they spawn. Grid hook, joystick events and
// ability table are global, so a link left behind by one unit or test could act in the next.
class UnitWiringTest : public UnitSceneTest {
protected:
    void SetUp() override {
        UnitSceneTest::SetUp();
        // Accepts any scene name, so the load below is not turned away.
        Scenes::SetKnownScenes([](std::string_view) { return true; });
        Scenes::Load("Battle");
        // The frame lets the load finish before the test creates its objects.
        Frames(1);
        // Made through its registered type: the battle's own header leaves most of its parts incomplete.
        RegisterBattleCoreTypes();
        // The lookup finds only registered types, so the registration has to come first.
        const ComponentType* type = ComponentType::FindByType(typeid(MainGamePlay));
        ASSERT_NE(type, nullptr);
        // AddComponent hands back the base type here. The cast holds because the component was
        // made from the type looked up for MainGamePlay.
        battle = static_cast<MainGamePlay*>(&CreateObject("Battle").AddComponent(*type));
        manager = &CreateObject("Definitions").AddComponent<ManagerInfoUnit>();
        InfoUnit d;
        d.id = kId;
        d.hp = 50;
        d.typeVatThe = TypeManager::VATTHE_UNIT;
        d.typeMove = TypeManager::TYPE_UNIT_MOVE_GROUND;
        manager->hasInfoUnitArmyPlayer[kId] = InfoUnitData(d);
    }
    void TearDown() override {
        // The hook is global and would otherwise go on pointing at a grid that belongs to the
        // finished test.
        UnitBattleHooks::InstallGrid(nullptr);
        UnitSceneTest::TearDown();
    }

    // A 4 x 4 grid of half-unit cells from the origin, installed as the battle's path grid.
    PathfindingGridSetup& MakeGrid() {
        PathfindingGridSetup& grid = CreateObject("Grid").AddComponent<PathfindingGridSetup>();
        grid.SetInfoFindpathGird(Vector3{}, 4, 4);
        // The battle's pointer, its path-map flag and the hook are set together, and before any
        // unit spawns, because set-up is where a unit gets its path state and its cell.
        battle->pathfindingGridSetup = &grid;
        battle->isMapPathfinding = true;
        UnitBattleHooks::InstallGrid(&grid);
        return grid;
    }

    BaseUnit& SpawnAt(Vector3 position, int group) {
        BaseUnit& unit = MakeUnit(1);
        unit.idUnit = kId;  // as its template names it
        // The position goes in before the set-up, which works out the unit's cell from it and
        // counts the unit there.
        unit.baseUnitData.position = position;
        unit.SetInfoUnitGetData(kId, group);
        return unit;
    }

    static int CountAt(const PathfindingGridSetup& grid, int x, int y) {
        GridNode* node = grid.pathfindingGrid->GetGridObject(x, y);
        // A missing cell gives -99, so a wrong coordinate fails the comparison and does not pass
        // for an empty cell.
        return node ? node->GetCountUnitInGrid() : -99;
    }

    MainGamePlay* battle = nullptr;
    ManagerInfoUnit* manager = nullptr;
};

// The cell count and the battle's count by id and group must move together, and once for each real
// change. A repeated hide that counted down again would bring the cell to -1.
TEST_F(UnitWiringTest, TheCellCountFollowsHideAndShowOnceEachAndAUnitOffTheGridCountsNothing) {
    PathfindingGridSetup& grid = MakeGrid();
    // Cells are half a unit wide, so x 0.6 falls in column 1 and y 0.1 in row 0.
    BaseUnit& unit = SpawnAt(Vector3{0.6f, 0.1f, 0.0f}, TypeManager::TAG_INDEX_ALLY);
    ASSERT_TRUE(unit.infoPathfindingUnit) << "a unit on a path map gets its path state";
    EXPECT_EQ(unit.infoPathfindingUnit->typeUnitMove, TypeManager::TYPE_UNIT_MOVE_GROUND);
    EXPECT_EQ(unit.baseUnitData.girdPosNow, (Vector2Int{1, 0}));
    EXPECT_EQ(CountAt(grid, 1, 0), 1);
    EXPECT_EQ(battle->GetCountUnit(kId, TypeManager::TAG_INDEX_ALLY), 1);

    unit.HideInBattle();
    unit.HideInBattle();
    EXPECT_EQ(CountAt(grid, 1, 0), 0) << "a second hide must not count the cell down again";
    EXPECT_EQ(battle->GetCountUnit(kId, TypeManager::TAG_INDEX_ALLY), 0);
    unit.UnHideInBattle();
    unit.UnHideInBattle();
    EXPECT_EQ(CountAt(grid, 1, 0), 1) << "a second show must not count the cell up again";
    EXPECT_EQ(battle->GetCountUnit(kId, TypeManager::TAG_INDEX_ALLY), 1);

    // The grid spans two units each way, so this position has no cell and is recorded as (-1, -1).
    // Hiding and showing the unit must not use that as an index.
    BaseUnit& outside = SpawnAt(Vector3{40.0f, -9.0f, 0.0f}, TypeManager::TAG_INDEX_ALLY);
    EXPECT_EQ(outside.baseUnitData.girdPosNow, (Vector2Int{-1, -1}));
    outside.HideInBattle();
    outside.UnHideInBattle();
    // Adding up the whole grid would also reveal a count that had landed in the wrong cell.
    int total = 0;
    for (int x = 0; x < 4; x++) {
        for (int y = 0; y < 4; y++) total += CountAt(grid, x, y);
    }
    EXPECT_EQ(total, 1) << "only the unit on the grid is counted";
}

TEST_F(UnitWiringTest, WithoutAGridNoCellExistsAndNothingIsCounted) {
    Vector2Int cell{5, 5};
    EXPECT_FALSE(UnitGridLink::CellAt(Vector3{}, cell));
    EXPECT_FALSE(UnitGridLink::AddUnitCount(Vector2Int{0, 0}, 1));
    PathfindingGridSetup& grid = MakeGrid();
    // Four columns are numbered 0 to 3, so 4 is the first one past the edge.
    EXPECT_FALSE(UnitGridLink::AddUnitCount(Vector2Int{4, 0}, 1)) << "a cell past the edge does not exist";
    Destroy(grid.Owner());
    // Destruction takes effect with the frame. The hook is not cleared here, so it has to notice
    // by itself that its grid is gone.
    Frames(1);
    EXPECT_FALSE(UnitGridLink::CellAt(Vector3{0.1f, 0.1f, 0.0f}, cell)) << "a grid that is gone has no cells";
}

// The battle answers a cell's kind from its own copy of the kinds, which must never lag behind the grid.
TEST_F(UnitWiringTest, TheBattleSeesEveryChangeOfACellsKind) {
    PathfindingGridSetup& grid = MakeGrid();
    const Vector3 cell = grid.pathfindingGrid->GetWorldPosition(2, 1);
    // A cell's kind can be asked for before RefreshNodeKinds has run, and a plain cell already
    // answers 1.
    EXPECT_EQ(battle->GetTypeNodeFindingpath(cell), 1) << "before the kinds are read";
    battle->RefreshNodeKinds();
    EXPECT_EQ(battle->GetTypeNodeFindingpath(cell), 1);
    EXPECT_EQ(battle->GetTypeNodeFindingpath(Vector3{-5.0f, 0.0f, 0.0f}), -1) << "off the grid";
    // The change is made on the node alone, and the battle must answer with it before the next
    // refresh.
    grid.pathfindingGrid->GetGridObject(2, 1)->SetTypeNode(TypeManager::NODE_FINDPATH_WATER);
    EXPECT_EQ(battle->GetTypeNodeFindingpath(cell), TypeManager::NODE_FINDPATH_WATER) << "before reading again";
    battle->RefreshNodeKinds();
    EXPECT_EQ(battle->GetTypeNodeFindingpath(cell), TypeManager::NODE_FINDPATH_WATER);
    // SetInfo is a second way to change a kind, and the battle must notice it just as well.
    grid.pathfindingGrid->GetGridObject(2, 1)->SetInfo(TypeManager::NODE_FINDPATH_WALL);
    EXPECT_EQ(battle->GetTypeNodeFindingpath(cell), TypeManager::NODE_FINDPATH_WALL);
    // Another grid of the same size.
    grid.SetInfoFindpathGird(Vector3{}, 4, 4);
    // The size is unchanged, so it can't reveal that the grid was rebuilt. The battle must still
    // drop the old wall and answer the new cell's 1.
    EXPECT_EQ(battle->GetTypeNodeFindingpath(cell), 1);
}

// A target is held in three places: the hunter's key, the callback on the target and the target's
// look list. Dropping it has to undo all three.
TEST_F(UnitWiringTest, DroppingATargetLeavesItsCallbackAndLookList) {
    BaseUnit& hunter = SpawnAt(Vector3{}, TypeManager::TAG_INDEX_ALLY);
    BaseUnit& first = SpawnAt(Vector3{2.0f, 0.0f, 0.0f}, TypeManager::TAG_INDEX_ZOMBIE);
    BaseUnit& second = SpawnAt(Vector3{3.0f, 0.0f, 0.0f}, TypeManager::TAG_INDEX_ZOMBIE);
    // Targeting as the search applies it: the key, the leave callback and a melee look entry.
    hunter.baseUnitData.keyDicMainTarget = first.keyDicMain;
    first.actionRvMyTarget.Add(&hunter, &BaseUnit::ClearTarget);
    first.infoMyself->AddIndexLook(true, hunter.keyDicMain);

    hunter.ClearTargetActive();
    EXPECT_EQ(hunter.baseUnitData.keyDicMainTarget, -1);
    EXPECT_TRUE(first.actionRvMyTarget.Empty());
    EXPECT_TRUE(first.infoMyself->baseUnitsMeleeLook.empty());

    // The old target leaving later must not make the hunter drop the target it has found since.
    hunter.baseUnitData.keyDicMainTarget = second.keyDicMain;
    second.actionRvMyTarget.Add(&hunter, &BaseUnit::ClearTarget);
    first.HideInBattle();
    EXPECT_EQ(hunter.baseUnitData.keyDicMainTarget, second.keyDicMain);
    // The hunter is still subscribed to this one, so here the leaving does clear its key.
    second.HideInBattle();
    EXPECT_EQ(hunter.baseUnitData.keyDicMainTarget, -1);
}

TEST_F(UnitWiringTest, TheJoystickSteersOnlyASubscribedUnitAndAPooledUnitLetsGo) {
    BaseUnit& unit = SpawnAt(Vector3{}, TypeManager::TAG_INDEX_ALLY);
    unit.ActiveJoystick();
    // A repeated call must not leave a second subscription that the single removal below would
    // miss.
    unit.ActiveJoystick();
    Joystick::OnSwipeStarted.Raise(Vector3{});
    EXPECT_TRUE(unit.motitionData.joystickTouchDown);
    Joystick::OnSwipeEnded.Raise(Vector3{});
    EXPECT_FALSE(unit.motitionData.joystickTouchDown);

    unit.RemoveActiveJoyStickOnMount();
    // All three swipe events must be free; one left over would still reach the unit.
    EXPECT_TRUE(Joystick::OnSwipeStarted.Empty() && Joystick::OnSwipeDirection.Empty() &&
                Joystick::OnSwipeEnded.Empty());
    // Subscribed again, so that the reset has something to drop.
    unit.ActiveJoystick();
    unit.ResetPoolUnit();
    EXPECT_TRUE(Joystick::OnSwipeStarted.Empty()) << "a unit back in its pool must not steer";
    Joystick::OnSwipeStarted.Raise(Vector3{});
    EXPECT_FALSE(unit.motitionData.joystickTouchDown);
}

// The health trigger fires at its threshold or below: 0.6 is too high for 0.5, and exactly 0.5 is
// enough. A fired trigger is removed, which is what keeps it from firing again at 0.1.
TEST_F(UnitWiringTest, WaveTriggersFireOnceOnTheirConditionAndLeaveTheList) {
    BaseUnit& unit = SpawnAt(Vector3{}, TypeManager::TAG_INDEX_ZOMBIE);
    auto onHp = std::make_shared<DKTriggerWave>();
    onHp->type = TypeManager::TYPE_TRIGGERWAVE_RATE_HP;
    onHp->value = 0.5f;
    auto onDie = std::make_shared<DKTriggerWave>();
    onDie->type = TypeManager::TYPE_TRIGGERWAVE_DIE;
    // The flag and the list are filled in together by hand, as no wave has done so for this unit.
    unit.isHasTriggerEventWave = true;
    unit.listTriggerEventWave = {std::make_shared<TriggerEventWave>(*onHp), std::make_shared<TriggerEventWave>(*onDie)};

    EXPECT_FALSE(unit.CheckTriggerActiveEventWave(TypeManager::TYPE_TRIGGERWAVE_RATE_HP, 0.6f));
    EXPECT_TRUE(unit.CheckTriggerActiveEventWave(TypeManager::TYPE_TRIGGERWAVE_RATE_HP, 0.5f));
    EXPECT_FALSE(unit.CheckTriggerActiveEventWave(TypeManager::TYPE_TRIGGERWAVE_RATE_HP, 0.1f)) << "fired once";
    // The death trigger is still waiting, because a health check concerns only triggers of its own
    // type.
    ASSERT_EQ(unit.listTriggerEventWave.size(), 1u);
    EXPECT_TRUE(unit.CheckTriggerActiveEventWave(TypeManager::TYPE_TRIGGERWAVE_DIE, 1.0f));
    EXPECT_TRUE(unit.listTriggerEventWave.empty());
}

TEST_F(UnitWiringTest, TheAbilityLookupReadsTheRunTableAndAnUnknownIdIsNone) {
    // The run's table has a single owner, so it is moved into a local while the test works with a
    // table of its own.
    auto previous = std::move(WorldControlStage::worldInfoGameplay);
    WorldControlStage::worldInfoGameplay = std::make_unique<WorldInfoGameplay>();
    AbilitiesSkillDefinition row;
    // The row and its attribute both carry the number 3 but are searched separately: the row by
    // getAbilitySkill, the attribute by GetAttValue.
    row.id = 3;
    AttributeParse att;
    att.id = 3;
    att.value = 0.25f;
    row.Attributes = {att};
    WorldControlStage::worldInfoGameplay->listAbilitiesSkillDefinition = {row};
    // The lookup reaches the run table through a hook, which has to be installed before the first
    // query.
    UnitBattleHooks::InstallWorldAbilities();
    const SetInfoIntoUnit::AbilityDefinition* found = SetInfoIntoUnit::getAbilitySkill(3);
    ASSERT_NE(found, nullptr);
    EXPECT_FLOAT_EQ(found->GetAttValue(3), 0.25f);
    // An unknown id gives null, so callers have to check before they read an attribute.
    EXPECT_EQ(SetInfoIntoUnit::getAbilitySkill(99), nullptr);
    WorldControlStage::worldInfoGameplay = std::move(previous);
}

// Runs through the stages in which a telegraph can be missing: no pools at all, then pools without
// the box template, and last pools with a line to show.
TEST_F(UnitWiringTest, AnAttackShowsItsKindOfTelegraphAndTheLineTurnsWithTheAim) {
    BaseUnit& unit = SpawnAt(Vector3{}, TypeManager::TAG_INDEX_ENEMY);
    MotionUnit& motion = unit.Owner().AddComponent<MotionUnit>();
    // The unit keeps its telegraphs on the motion part, so that link is needed before any are
    // asked for.
    unit.motionUnit = &motion;
    InfoAttackUnit line;
    line.typeHelpActiveAttack = TypeManager::HELP_ACTIVE_ATTACK_DIRECTION;
    line.timeHelpActiveAttack = 0.5f;
    unit.ActiveHelpAttack(line, Vector2{1.0f, 0.0f});
    EXPECT_FALSE(motion.lineDirecAtk) << "no pools: no telegraph, and no crash";

    ControlPoolsGP& pools = CreateObject("Pools").AddComponent<ControlPoolsGP>();
    // The pools get a template for each effect they start with. These objects go into the template
    // scene, apart from the battle's own.
    for (Ref<Transform>* field : {&pools.mExplosion1, &pools.mBulletHitArmor, &pools.mHitBloodMelee,
                                  &pools.mHitBloodRange, &pools.mExplosionVehicle, &pools.mBloodCrit}) {
        *field = &CreateObject("Effect", &Scenes::Templates()).GetTransform();
    }
    pools.mBulletShell = &CreateObject("Casing", &Scenes::Templates()).AddComponent<BulletShell>();
    pools.mLineDirecAtk = &CreateObject("Line", &Scenes::Templates()).AddComponent<LineDirecAtk>();
    // Called once the templates are in place, since the pools are built from them; the battle is
    // given the pools only after that.
    pools.SetFirstInfo();
    battle->controlPoolsGP = &pools;

    InfoAttackUnit area;
    area.typeHelpActiveAttack = TypeManager::HELP_ACTIVE_ATTACK_AREA;
    unit.ActiveHelpAttack(area, Vector2{1.0f, 0.0f});
    EXPECT_FALSE(motion.rangeAreaAtk) << "a scene without the box template shows none";
    EXPECT_GE(Log::Count(LogType::Warning), 1);

    unit.ActiveHelpAttack(line, Vector2{1.0f, 0.0f});
    ASSERT_TRUE(motion.lineDirecAtk);
    // The line hangs under the unit, so it moves along with it.
    EXPECT_EQ(&motion.lineDirecAtk->GetTransform().Parent()->Owner(), &unit.Owner());
    // The line turns with the unit's facing, not with the side its last move went to.
    unit.baseUnitData.facingRight = false;
    // Set against the facing on purpose, here and below, so that a line following the wrong flag
    // would show the other angle.
    unit.motitionData.isRight = true;
    unit.ChangeActiveHelpAttack(line, Vector2{0.0f, 1.0f});
    EXPECT_NEAR(motion.lineDirecAtk->GetTransform().EulerAngles().z, 90.0f, 1e-3f);
    unit.baseUnitData.facingRight = true;
    unit.motitionData.isRight = false;
    unit.ChangeActiveHelpAttack(line, Vector2{0.0f, 1.0f});
    // The same upward aim gives 90 degrees when the unit faces left and 270 when it faces right.
    EXPECT_NEAR(motion.lineDirecAtk->GetTransform().EulerAngles().z, 270.0f, 1e-3f);
    unit.ChangeActiveHelpAttack(area, Vector2{1.0f, 0.0f});
    EXPECT_NEAR(motion.lineDirecAtk->GetTransform().EulerAngles().z, 270.0f, 1e-3f) << "only a line is re-aimed";
}

// The peak is the starting height plus the hit's height less the resist in percent. From 0.5 with
// a resist of 50 that is 0.5 + 2 x 0.5 = 1.5. A negative resist counts as 0, so -20 gives 2 and
// not 2.4.
TEST_F(UnitWiringTest, AHitLiftsByItsHeightLessTheResistButNeverABarrierOrAUnitAlreadyHigh) {
    struct Case {
        int typeVatThe;
        float heightBefore;
        int resist;
        float rise;  // 0: not lifted
    };
    const Case cases[] = {
        {TypeManager::VATTHE_UNIT, 0.0f, 0, 2.0f},
        {TypeManager::VATTHE_UNIT, 0.5f, 50, 1.5f},
        {TypeManager::VATTHE_UNIT, 0.0f, -20, 2.0f},
        {TypeManager::VATTHE_UNIT, 2.0f, 0, 0.0f},
        {TypeManager::VATTHE_BARRIER_MISSION, 0.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        BaseUnit& unit = SpawnAt(Vector3{}, TypeManager::TAG_INDEX_ZOMBIE);
        OtherHelpUnit& attack = unit.Owner().AddComponent<OtherHelpUnit>();
        // The height control checked below belongs to this helper, so the unit has to know it
        // before the hit.
        unit.otherHelp = &attack;
        // More than the damage of 10, so the unit survives the hit.
        unit.unitHpData.hp = 40;
        unit.baseUnitData.typeVatThe = c.typeVatThe;
        unit.baseUnitData.heightGravity = c.heightBefore;
        unit.infoUnit.knockBackResist = c.resist;
        DmgIntoUnitData dmg;
        dmg.idUnit = 1;
        dmg.keyDicDmg = 99;
        dmg.damageNhan = 10;
        dmg.distanceForeHeight = 2.0f;
        dmg.timeForeHeight = 1.0f;
        unit.BeHitActive(unit.controlPlanAIData, dmg);
        ControlHeightUnit& height = *attack.controlHeightUnit;
        if (c.rise > 0.0f) {
            // The peak is measured from the ground, not from where the unit started.
            EXPECT_FLOAT_EQ(height.mKcYMax, c.rise) << c.resist;
            EXPECT_FLOAT_EQ(height.heightStart, c.heightBefore);
            EXPECT_FLOAT_EQ(height.mKcYEnd, 0.0f) << "back to the ground";
        } else {
            // A unit that is not lifted keeps a peak of 0 and stays at the height it had.
            EXPECT_FLOAT_EQ(height.mKcYMax, 0.0f) << c.typeVatThe << " at " << c.heightBefore;
            EXPECT_FLOAT_EQ(unit.baseUnitData.heightGravity, c.heightBefore);
        }
    }
}

// The two sprites have no image behind them; they are only compared by identity.
TEST_F(UnitWiringTest, AReusedPowerUpIconShowsFearOnlyWhileItStandsForFear) {
    auto own = std::make_shared<Sprite>("speed", nullptr, Rect{}, SpriteSettings{});
    auto fear = std::make_shared<Sprite>("fear", nullptr, Rect{}, SpriteSettings{});
    SceneObject& object = CreateObject("Icon");
    EffectPWBuff& icon = object.AddComponent<EffectPWBuff>();
    icon.sprite = &object.AddComponent<SpriteRenderer>();
    // The icon learns its own sprite only from the renderer, so it must be there before the first
    // SetInfo replaces it.
    icon.sprite->sprite = own.get();
    icon.iconFear = fear.get();
    // One pooled icon, used in turn for these power-ups.
    struct Case {
        int idPW;
        const Sprite* shown;
    } cases[] = {{Config::PW_SPEED, own.get()}, {EffectPWBuff::kIdFear, fear.get()}, {Config::PW_POWER, own.get()}};
    // The order matters: the third power-up comes after fear and shows that the icon's own sprite
    // returns.
    for (const Case& c : cases) {
        icon.SetInfo(c.idPW);
        EXPECT_EQ(icon.sprite->sprite.TryGet(), c.shown) << c.idPW;
    }
}

// The icons stand 0.65 apart, and icon i of n sits at (i - (n - 1) / 2) x 0.65. Three give -0.65,
// 0 and 0.65; when the middle one goes, the two left move to -0.325 and 0.325.
TEST_F(UnitWiringTest, PowerUpIconsStayARowCentredOverTheUnitAsTheyComeAndGo) {
    BaseUnit& unit = SpawnAt(Vector3{}, TypeManager::TAG_INDEX_ALLY);
    std::vector<EffectPWBuff*> icons;
    for (int id : {Config::PW_SPEED, Config::PW_POWER, EffectPWBuff::kIdFear}) {
        EffectPWBuff& icon = CreateObject("Icon", &unit.GetTransform()).AddComponent<EffectPWBuff>();
        icon.SetInfo(id);
        unit.AddEffectPW(icon);
        icons.push_back(&icon);
    }
    auto xOf = [](EffectPWBuff* icon) { return icon->GetTransform().LocalPosition().x; };
    EXPECT_NEAR(xOf(icons[0]), -0.65f, 1e-5f);
    EXPECT_NEAR(xOf(icons[1]), 0.0f, 1e-5f);
    EXPECT_NEAR(xOf(icons[2]), 0.65f, 1e-5f);
    EXPECT_FLOAT_EQ(icons[2]->GetTransform().LocalPosition().y, 2.5f);

    // Removal goes by power-up id, not by icon. The icon is switched off and the row closes the
    // gap.
    unit.RemoveEffectPW(Config::PW_POWER);
    EXPECT_FALSE(icons[1]->Owner().ActiveSelf());
    ASSERT_EQ(unit.listEffectPW.size(), 2u);
    EXPECT_NEAR(xOf(icons[0]), -0.325f, 1e-5f);
    EXPECT_NEAR(xOf(icons[2]), 0.325f, 1e-5f);
    // This power-up was never added, so the row must keep both of its icons.
    unit.RemoveEffectPW(Config::PW_PROTECT);
    EXPECT_EQ(unit.listEffectPW.size(), 2u) << "an id not in the row only lays it out again";

    // Fear is switched on first, so that there is something to end.
    unit.CheckActiveFear(true);
    unit.CheckActiveFear(false);
    EXPECT_FALSE(icons[2]->Owner().ActiveSelf()) << "the fear icon goes when the fear ends";
    // One icon is still in the row here, and it has to be switched off as well as dropped from the
    // list.
    unit.RemoveAllEffectPW();
    EXPECT_FALSE(icons[0]->Owner().ActiveSelf());
    EXPECT_TRUE(unit.listEffectPW.empty());
}

}  // namespace
}  // namespace harrow
