// The attack part on whole units: melee strikes (reach, own group, once per animation, target cap), the gun
// patterns with their magazines, and both ways of reloading. Hits land in the receivers' damage queues, which
// are read straight after the strike.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/ai/conditions/condition_check_system.h"
#include "game/battle/count_time_finish.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/units/motion/manager_collision.h"
#include "tests/game/battle/content/unit_content_fixture.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

using TM = TypeManager;

class OtherHelpUnitTest : public UnitBattleSceneTest {
protected:
    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        timers.Init();
        savedMelee = BattleMainGame::layerMaskOfDameAllyMelee;
        savedRange = BattleMainGame::layerMaskOfDameAllyRangeNotArea;
        // Allies strike zombies only.
        BattleMainGame::layerMaskOfDameAllyMelee = 1 << Config::LAYER_MASK_ZOMBIE;
        BattleMainGame::layerMaskOfDameAllyRangeNotArea = 1 << Config::LAYER_MASK_ZOMBIE;
    }
    void TearDown() override {
        BattleMainGame::layerMaskOfDameAllyMelee = savedMelee;
        BattleMainGame::layerMaskOfDameAllyRangeNotArea = savedRange;
        timers.Destroy();
        UnitBattleSceneTest::TearDown();
    }

    // An ally facing right at x 0 with the given attacks.
    OtherHelpUnit& Attacker(std::vector<InfoAttackUnit> attacks) {
        BaseUnit& unit = Registered(0.0f);
        unit.baseUnitData.facingRight = true;
        unit.infoUnit.basedata.arrInfoAttackUnit = std::make_shared<std::vector<InfoAttackUnit>>(std::move(attacks));
        return unit.Owner().AddComponent<OtherHelpUnit>();
    }
    // A unit whose body sits on the layer of its group.
    BaseUnit& Body(float x, int group) {
        BaseUnit& unit = Registered(x, group);
        unit.infoMyself->Owner().SetLayer(group == TM::TAG_INDEX_ZOMBIE ? Config::LAYER_MASK_ZOMBIE
                                                                        : Config::LAYER_MASK_ALLY);
        return unit;
    }
    static size_t Queued(BaseUnit& unit) { return unit.infoMyself->quanLyVaCham->listVaChamDoiTuanTu.size(); }

    static InfoAttackUnit Melee(int maxOnUnit, int targetCap) {
        InfoAttackUnit a;
        a.typeAttack = TM::ATTACK_TYPE_MELEE;
        a.damRateAttack = 1.0f;
        a.sizeColl = Vector2{2.0f, 2.0f};
        a.offsetColl = Vector2{0.5f, 0.5f};
        a.maxActiveDmgOnUnit = maxOnUnit;
        a.indexTargetGetDam = targetCap;
        return a;
    }
    static InfoAttackUnit Shot(int rounds) {
        InfoAttackUnit a;
        a.typeAttack = TM::ATTACK_TYPE_RANGE;
        a.damRateAttack = 1.0f;
        a.sizeColl = Vector2{0.2f, 0.2f};
        a.rangeBullet = 10.0f;
        a.indexBullet = rounds;
        return a;
    }
    static InfoGun Gun(int id, int typeGun, int inMagazine, int reloadStep) {
        InfoGun gun;
        gun.id = id;
        gun.typeGun = typeGun;
        gun.clipSize = 6;
        gun.indexBullet = inMagazine;
        gun.bulletReload = reloadStep;
        gun.timeReload = 0.5f;
        return gun;
    }

    CountTimeFinish timers;
    int savedMelee = 0;
    int savedRange = 0;
};

TEST_F(OtherHelpUnitTest, AMeleeStrikeHitsHostilesInReachOncePerAnimationUpToItsCap) {
    struct Case {
        int maxOnUnit, targetCap;
        size_t nearHits, secondHits;  // after the first and the second key-event of one animation
    };
    for (Case c : {Case{0, 0, 1, 2}, Case{1, 0, 1, 1}, Case{0, 1, 1, 2}}) {
        OtherHelpUnit& help = Attacker({Melee(c.maxOnUnit, c.targetCap)});
        BaseUnit& near = Body(1.0f, TM::TAG_INDEX_ZOMBIE);
        BaseUnit& nearToo = Body(1.2f, TM::TAG_INDEX_ZOMBIE);
        BaseUnit& far = Body(6.0f, TM::TAG_INDEX_ZOMBIE);
        BaseUnit& friendly = Body(0.8f, TM::TAG_INDEX_ALLY);
        help.AttackActiveDmg(0, 0, false);
        EXPECT_EQ(Queued(near), c.nearHits) << c.maxOnUnit << " " << c.targetCap;
        EXPECT_EQ(Queued(nearToo), c.targetCap == 1 ? 0u : 1u);
        help.AttackActiveDmg(1, 0, false);
        EXPECT_EQ(Queued(near), c.secondHits) << c.maxOnUnit << " " << c.targetCap;
        EXPECT_EQ(Queued(far), 0u);
        EXPECT_EQ(Queued(friendly), 0u);
        // A new animation may hit the same unit again.
        help.AttackActiveDmg(0, 0, false);
        EXPECT_EQ(Queued(near), c.secondHits + 1);
        TearDown();
        SetUp();
    }
}

TEST_F(OtherHelpUnitTest, EachKeyEventStrikesWithItsOwnAttackAndPushesOnlyWithATimeForThePush) {
    InfoAttackUnit first = Melee(0, 0);
    first.arrIndexEventAttack = {0, 1};
    first.distanceForeAttack = {0.5f};
    first.timeForeAttack = {0.2f};
    // The second key-event's attack reaches 14 ahead; its push has a distance but no time.
    InfoAttackUnit wide = Melee(0, 0);
    wide.sizeColl = Vector2{14.0f, 2.0f};
    wide.distanceForeAttack = {0.0f, 3.0f};
    wide.timeForeAttack = {0.0f};
    OtherHelpUnit& help = Attacker({first, wide});
    std::vector<std::pair<float, float>> pushes;
    help.actionUnit->AddMoreMove.Add(help.baseUnit.TryGet(),
                                     [&](Vector2, float distance, float time) { pushes.emplace_back(distance, time); });
    BaseUnit& near = Body(1.0f, TM::TAG_INDEX_ZOMBIE);
    BaseUnit& far = Body(10.0f, TM::TAG_INDEX_ZOMBIE);

    help.AttackActiveDmg(0, 0, false);
    EXPECT_EQ(Queued(near), 1u);
    EXPECT_EQ(Queued(far), 0u);
    EXPECT_EQ(pushes, (std::vector<std::pair<float, float>>{{0.5f, 0.2f}}));

    const int errors = Log::Count(LogType::Error);
    help.AttackActiveDmg(1, 0, false);
    EXPECT_EQ(Queued(near), 2u);
    EXPECT_EQ(Queued(far), 1u);
    EXPECT_EQ(pushes.size(), 1u);
    EXPECT_EQ(Log::Count(LogType::Error), errors + 1);
}

TEST_F(OtherHelpUnitTest, AnAttackPositionOutsideTheListStrikesNothingAndIsLogged) {
    OtherHelpUnit& help = Attacker({Melee(0, 0)});
    BaseUnit& near = Body(1.0f, TM::TAG_INDEX_ZOMBIE);
    const int errors = Log::Count(LogType::Error);
    help.AttackActiveDmg(0, 1, false);
    help.AttackActiveDmg(0, -1, false);
    EXPECT_EQ(Queued(near), 0u);
    EXPECT_EQ(Log::Count(LogType::Error), errors + 2);
}

// A battle that keeps where each attack effect was asked for instead of drawing it.
class EffectRecordingBattle : public MainGamePlay {
public:
    void SpawnEffectAtk(int idEffect, Vector3 posStart, bool /*isRight*/) override {
        effects.emplace_back(idEffect, posStart.x);
    }
    std::vector<std::pair<int, float>> effects;
};

TEST_F(OtherHelpUnitTest, ABoxBlastBurstsWhereItsBoxLiesWhileAStrikeShowsAtTheStriker) {
    EffectRecordingBattle& recorder = battle->Owner().AddComponent<EffectRecordingBattle>();
    MainGamePlay::Instance = &recorder;
    // Both boxes are 2 wide and lie 1.5 widths ahead: centred 3 in front of the attacker.
    InfoAttackUnit blast = Melee(0, 0);
    blast.typeAttack = TM::ATTACK_TYPE_EXPLOTION;
    blast.offsetColl = Vector2{1.5f, 0.0f};
    blast.idEffect = 1;
    InfoAttackUnit strike = blast;
    strike.typeAttack = TM::ATTACK_TYPE_MELEE;
    OtherHelpUnit& help = Attacker({blast, strike});
    BaseUnit& ahead = Body(3.0f, TM::TAG_INDEX_ZOMBIE);
    help.AttackActiveDmg(0, 0, false);
    help.AttackActiveDmg(0, 1, false);
    help.baseUnit->baseUnitData.facingRight = false;
    help.AttackActiveDmg(0, 0, false);
    MainGamePlay::Instance = battle;
    EXPECT_EQ(recorder.effects, (std::vector<std::pair<int, float>>{{1, 3.0f}, {1, 0.0f}, {1, -3.0f}}));
    EXPECT_EQ(Queued(ahead), 2u);
}

TEST_F(OtherHelpUnitTest, HitScanGunsHitTheFirstHostileInLineAndEmptyTheirMagazine) {
    struct Case {
        int typeGun;
        size_t hits;  // the shotgun's three pellets (0 and +-8 degrees) all find a body 3 ahead
    };
    for (Case c : {Case{TM::ID_GUN_SNIPER, 1}, Case{TM::ID_GUN_SHOOTGUN, 3}}) {
        OtherHelpUnit& help = Attacker({Shot(2)});
        help.baseUnit->infoUnit.idGunUse = 17;
        help.dicInfoGun[17] = Gun(17, c.typeGun, 3, 6);
        BaseUnit& first = Body(3.0f, TM::TAG_INDEX_ZOMBIE);
        BaseUnit& behind = Body(5.0f, TM::TAG_INDEX_ZOMBIE);
        help.AttackActiveDmg(0, 0, false);
        EXPECT_EQ(Queued(first), c.hits) << c.typeGun;
        EXPECT_EQ(Queued(behind), 0u);
        EXPECT_EQ(help.dicInfoGun[17].indexBullet, 1);
        EXPECT_FALSE(help.baseUnit->infoUnit.isActiveReloadBullet);
        // The next shot leaves the magazine at -1 (magazines may go negative) and marks the reload.
        help.AttackActiveDmg(0, 0, false);
        EXPECT_EQ(help.dicInfoGun[17].indexBullet, -1);
        EXPECT_TRUE(help.baseUnit->infoUnit.isActiveReloadBullet);
        TearDown();
        SetUp();
    }
}

TEST_F(OtherHelpUnitTest, TheBandRayFindsTheNearestBodyStandingOnTheShotsLine) {
    OtherHelpUnit& help = Attacker({Shot(1)});
    InfoAttackUnit record = Shot(1);
    // The ray at y 0 crosses the nearer body too, but that body stands 0.8 higher: outside the 0.4 band.
    BaseUnit& raised = Body(3.0f, TM::TAG_INDEX_ZOMBIE);
    raised.GetTransform().SetPosition(Vector3{3.0f, 0.8f, 0.0f});
    BaseUnit& onLine = Body(6.0f, TM::TAG_INDEX_ZOMBIE);
    Body(8.0f, TM::TAG_INDEX_ZOMBIE);  // farther along the same line
    Frames(1);
    BoxCollider* hit = help.CheckRayCastZ(Vector2{1.0f, 0.0f}, 10.0f, false, record, false);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->Owner(), &onLine.infoMyself->Owner());
    EXPECT_EQ(help.CheckRayCastZ(Vector2{-1.0f, 0.0f}, 10.0f, false, record, false), nullptr);
    EXPECT_EQ(help.CheckRayCastZ(Vector2{1.0f, 0.0f}, 4.0f, false, record, false), nullptr);
}

TEST_F(OtherHelpUnitTest, AGunNotCarriedFiresNothingAndIsLogged) {
    OtherHelpUnit& help = Attacker({Shot(1)});
    help.baseUnit->infoUnit.idGunUse = 0;  // no gun in use: the record names gun 0
    help.dicInfoGun[17] = Gun(17, TM::ID_GUN_SNIPER, 3, 6);
    BaseUnit& target = Body(3.0f, TM::TAG_INDEX_ZOMBIE);
    const int errors = Log::Count(LogType::Error);
    help.AttackActiveDmg(0, 0, false);
    EXPECT_EQ(Queued(target), 0u);
    EXPECT_EQ(help.dicInfoGun[17].indexBullet, 3);
    EXPECT_EQ(Log::Count(LogType::Error), errors + 1);
}

TEST_F(OtherHelpUnitTest, EveryPulseOfARangedAttackFiresTheRecordGunUnlessAGunIsInUse) {
    struct Case {
        int idGunUse;
        std::vector<int> events;
        int firedGun;  // the magazine that pays for every pulse
    };
    // With the event list, pulse 0 goes through it and pulse 1 lies past it, reading the attack itself; the
    // skill's pulse repeats the attack once more.
    for (const Case& c : {Case{0, {0}, 17}, Case{18, {}, 18}}) {
        InfoAttackUnit shot = Shot(1);
        shot.idGun = 17;
        shot.arrIndexEventAttack = c.events;
        OtherHelpUnit& help = Attacker({shot});
        help.baseUnit->infoUnit.idGunUse = c.idGunUse;
        help.dicInfoGun[17] = Gun(17, TM::ID_GUN_SNIPER, 5, 6);
        help.dicInfoGun[18] = Gun(18, TM::ID_GUN_SNIPER, 5, 6);
        BaseUnit& target = Body(3.0f, TM::TAG_INDEX_ZOMBIE);
        const int errors = Log::Count(LogType::Error);
        help.AttackActiveDmg(0, 0, false);
        help.AttackActiveDmg(1, 0, false);
        help.ActiveAttackBySkill(0, 0);
        EXPECT_EQ(Queued(target), 3u) << c.idGunUse;
        EXPECT_EQ(help.dicInfoGun[c.firedGun].indexBullet, 2) << c.idGunUse;  // 5 less 3 rounds
        EXPECT_EQ(help.dicInfoGun[c.firedGun == 17 ? 18 : 17].indexBullet, 5) << c.idGunUse;
        EXPECT_EQ(Log::Count(LogType::Error), errors) << c.idGunUse;
        TearDown();
        SetUp();
    }
}

TEST_F(OtherHelpUnitTest, ABlastFiresOnlyFromAGunInUseAndIsOtherwiseABoxStrike) {
    struct Case {
        int typeAttack, idGunUse, magazineAfter;  // gun 17 holds 5 and a shot costs 1
    };
    // The record names gun 17 in every case; only the unit's gun in use makes a blast fire it.
    for (Case c : {Case{TM::ATTACK_TYPE_EXPLOTION, 0, 5}, Case{TM::ATTACK_TYPE_EXPLOTION_ALL, 0, 5},
                   Case{TM::ATTACK_TYPE_EXPLOTION_DELETE, 0, 5}, Case{TM::ATTACK_TYPE_EXPLOTION, 17, 4},
                   Case{TM::ATTACK_TYPE_EXPLOTION_DELETE, 17, 4}}) {
        InfoAttackUnit blast = Melee(0, 0);
        blast.typeAttack = c.typeAttack;
        blast.idGun = 17;
        blast.indexBullet = 1;
        blast.rangeBullet = 10.0f;
        OtherHelpUnit& help = Attacker({blast});
        help.baseUnit->infoUnit.idGunUse = c.idGunUse;
        help.dicInfoGun[17] = Gun(17, TM::ID_GUN_SNIPER, 5, 6);
        BaseUnit& target = Body(1.0f, TM::TAG_INDEX_ZOMBIE);
        help.AttackActiveDmg(0, 0, false);
        EXPECT_EQ(Queued(target), 1u) << c.typeAttack << " " << c.idGunUse;
        EXPECT_EQ(help.dicInfoGun[17].indexBullet, c.magazineAfter) << c.typeAttack << " " << c.idGunUse;
        TearDown();
        SetUp();
    }
}

TEST_F(OtherHelpUnitTest, ReloadRefillsTheGunThatRanDry) {
    struct Case {
        int idGunUse, reloadStep, after;
        bool stillReloading;  // a partial refill keeps the mark
    };
    for (Case c : {Case{0, 6, 6, false}, Case{0, 2, 2, true}, Case{17, 9, 6, false}, Case{5, 6, 6, false}}) {
        OtherHelpUnit& help = Attacker({Shot(1)});
        BaseUnit& unit = *help.baseUnit;
        unit.infoUnit.basedata.isAutoReloadBullet = true;
        unit.infoUnit.idGunUse = c.idGunUse;
        help.dicInfoGun[17] = Gun(17, TM::ID_GUN_SNIPER, 0, c.reloadStep);
        help.CheckBulletGun(17);
        EXPECT_TRUE(unit.infoUnit.isActiveReloadBullet);
        EXPECT_GT(help.ecdReload, 0);
        for (int i = 0; i < 3; i++) timers.UpdateMe(0.25f);
        EXPECT_EQ(help.dicInfoGun[17].indexBullet, c.after) << c.idGunUse << " " << c.reloadStep;
        EXPECT_EQ(unit.infoUnit.isActiveReloadBullet, c.stillReloading) << c.idGunUse << " " << c.reloadStep;
        EXPECT_EQ(help.ecdReload, 0);
    }
}

TEST_F(OtherHelpUnitTest, AManualReloadStopsAtTheClipAndOnlyAFullMagazineEndsIt) {
    OtherHelpUnit& help = Attacker({Shot(1)});
    BaseUnit& unit = *help.baseUnit;
    help.dicInfoGun[17] = Gun(17, TM::ID_GUN_SNIPER, -1, 6);
    unit.infoUnit.isActiveReloadBullet = true;
    // A refill counts from an empty magazine, not from the round the last shot overdrew.
    help.ReloadAddBullet(17, 4);
    EXPECT_EQ(help.dicInfoGun[17].indexBullet, 4);
    EXPECT_TRUE(unit.infoUnit.isActiveReloadBullet);
    help.ReloadAddBullet(17, 4);
    EXPECT_EQ(help.dicInfoGun[17].indexBullet, 6);
    EXPECT_FALSE(unit.infoUnit.isActiveReloadBullet);

    const int errors = Log::Count(LogType::Error);
    help.ReloadAddBullet(18, 4);
    help.AddIndexBulletIntoGun(18, 4);
    EXPECT_EQ(help.dicInfoGun.count(18), 0u);
    EXPECT_EQ(Log::Count(LogType::Error), errors + 2);
}

// The shipped melee attacks against the shipped bodies they may strike (the hero, the bull he rides, the allies'
// wagon): wherever an attack's range check counts a body in range, its swing reaches that body. The check measures
// to the near edge of the body's depth, while the body's collider rises from its feet, so a box that reached only
// its window's depth missed a body standing a little farther back, and its owner swung at it for ever.
class ShippedMeleeReachTest : public OtherHelpUnitTest {
protected:
    void SetUp() override {
        OtherHelpUnitTest::SetUp();
        device = InstallShippedUnitContent();
    }
    void TearDown() override {
        UninstallShippedUnitContent();
        OtherHelpUnitTest::TearDown();
    }

    struct Target {
        int id = 0;
        float widthHalf = 0.0f, depthHalf = 0.0f;
        Vector2 boxSize, boxOffset;
    };
    static Target ShippedTarget(int id) {
        Target t{id};
        Ref<SetInfoUnitScriptable> definition =
            Resources::Load<SetInfoUnitScriptable>("Datas/DataInfoUnit/InfoUnit" + std::to_string(id));
        Ref<SceneObject> unit = Resources::Load<SceneObject>("Unit/U" + std::to_string(id));
        const Transform* body = unit ? unit->GetTransform().Find("Body") : nullptr;
        const BoxCollider* box = body ? body->Owner().GetComponent<BoxCollider>() : nullptr;
        EXPECT_TRUE(definition && box) << id;
        if (!definition || !box) return t;
        t.boxSize = box->Size();
        t.boxOffset = box->Offset();
        t.widthHalf = t.boxSize.x * 0.5f;
        t.depthHalf = definition->infoUnit.zObjectSize * 0.5f;
        return t;
    }
    static bool StrikesWithItsBox(const InfoAttackUnit& a) {
        switch (a.typeAttack) {
            case TM::ATTACK_TYPE_MELEE:
            case TM::ATTACK_TYPE_MELEE_KNOCKBACK:
                return true;
            case TM::ATTACK_TYPE_EXPLOTION:
            case TM::ATTACK_TYPE_EXPLOTION_ALL:
            case TM::ATTACK_TYPE_EXPLOTION_DELETE:
                return a.idGun < 1;
            default:
                return false;
        }
    }
    // Both halves of the attack's range check, as a plan asks them of the condition job.
    static bool CountedInRange(const InfoAttackUnit& a, Vector2 at, const Target& t) {
        ConditionInputData row;
        row.keyDicMain = 1;
        row.keyDicMainTarget = 2;
        row.targetPosition = Vector3{at.x, at.y, 0.0f};
        row.widthHalfTarget = t.widthHalf;
        row.zVatTheHalfTarget = t.depthHalf;
        row.minRangeAttackX = a.minRangeAttackX;
        row.maxRangeAttackX = a.maxRangeAttackX;
        row.minRangeAttackY = a.minRangeAttackY;
        row.maxRangeAttackY = a.maxRangeAttackY;
        std::vector<int32_t> seeds(2, 0);
        std::vector<ConditionInputData> rows{row, row};
        std::vector<ConditionAction> kinds(2);
        kinds[0].typeDk = TM::DKACTION_RANGE_ATTACK_IN_X;
        kinds[1].typeDk = TM::DKACTION_RANGE_ATTACK_IN_Y;
        std::vector<ConditionActionData> data(2);
        std::vector<BlittableBool> results(2), hasTrigger(2);
        std::vector<ConditionActionTriggerData> triggers(2);
        ConditionCheckSystem().CheckCondition(seeds, rows, kinds, data, results, hasTrigger, triggers);
        return results[0] && results[1];
    }
    // The edges of the range window, just inside: nearest and farthest x gap (a lunge reaches its far gap by
    // moving, so only its near one is the box's), and the deepest gaps on either side.
    static std::vector<Vector2> EdgesInRange(const InfoAttackUnit& a, const Target& t) {
        constexpr float kInside = 0.001f;
        std::vector<float> gapsX{a.minRangeAttackX + kInside};
        if (a.distanceForeAttack.empty()) gapsX.push_back(a.maxRangeAttackX - kInside);
        std::vector<Vector2> points;
        for (float gap : gapsX) {
            float x = gap + t.widthHalf;
            for (float y :
                 {a.minRangeAttackY - t.depthHalf + kInside, 0.0f, a.maxRangeAttackY + t.depthHalf - kInside}) {
                points.push_back(Vector2{x, y});
            }
        }
        return points;
    }

    std::unique_ptr<RenderDevice> device;
};

TEST_F(ShippedMeleeReachTest, AMeleeUnitCountedInRangeOfABodyAlwaysReachesIt) {
    std::vector<Target> targets;
    for (int id : {3001, 2001, 1001}) targets.push_back(ShippedTarget(id));
    int checked = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(HARROWLINE_SOURCE_DIR) + "/resources/Datas/DataInfoUnit")) {
        std::string name = file.path().filename().string();
        std::string asset = "Datas/DataInfoUnit/" + name.substr(0, name.find('.'));
        Ref<SetInfoUnitScriptable> definition = Resources::Load<SetInfoUnitScriptable>(asset);
        ASSERT_TRUE(definition) << asset;
        const auto& attacks = definition->infoUnit.arrInfoAttackUnit;
        for (size_t i = 0; attacks && i < attacks->size(); i++) {
            const InfoAttackUnit& attack = (*attacks)[i];
            // An attack without a window is a skill's strike, started by its skill and not by a range check.
            if (!StrikesWithItsBox(attack) || (attack.maxRangeAttackX <= 0.0f && attack.maxRangeAttackY <= 0.0f)) {
                continue;
            }
            for (const Target& t : targets) {
                for (Vector2 at : EdgesInRange(attack, t)) {
                    SCOPED_TRACE(asset + " attack " + std::to_string(i + 1) + " on " + std::to_string(t.id) + " at " +
                                 std::to_string(at.x) + ", " + std::to_string(at.y));
                    ASSERT_TRUE(CountedInRange(attack, at, t));
                    OtherHelpUnit& help = Attacker({attack});
                    BaseUnit& body = Body(at.x, TM::TAG_INDEX_ZOMBIE);
                    body.baseUnitData.position.y = at.y;
                    body.GetTransform().SetPosition(body.baseUnitData.position);
                    BoxCollider* box = body.infoMyself->Owner().GetComponent<BoxCollider>();
                    box->SetSize(t.boxSize);
                    box->SetOffset(t.boxOffset);
                    help.AttackActiveDmg(0, 0, false);
                    EXPECT_EQ(Queued(body), 1u) << "the swing misses a body counted in range";
                    help.Owner().SetActive(false);
                    body.Owner().SetActive(false);
                    checked++;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace harrow
