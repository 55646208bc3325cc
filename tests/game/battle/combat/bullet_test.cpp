// Bullets: the damage factor of bounces and pierces, the legs of flight, the ray schedule and impact timing of
// the bullet jobs, and the bounce-target search.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton/skeleton_renderer.h"
#include "engine/animation/sprite_animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/combat/guns/bullet_controller.h"
#include "game/combat/guns/bullet_move_system.h"
#include "game/combat/helpers/other_help_unit.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

// Drives bullets through their three layers: the component that counts bounces and pierces, the
// two per-step jobs that time rays and resolve impacts, and the helper that places a volley.
// SetInfo fills a bullet's record first, and the component and the jobs then read and change that
// same record. The first job decides whether a ray is due, and a found obstacle sets hasHit with a
// time to impact. The second job moves the bullet until its timer reaches that time, then reports
// the hit and, if a bounce remains, the next target.
class BulletTest : public SceneTest {};

TEST_F(BulletTest, TheDamageFactorFollowsBouncesAndPierces) {
    struct Case {
        float bounceRate;
        int bounces;
        float pierceBase;
        float pierceCut;
        int pierces;
        float expected;
    };
    BulletController& b = CreateObject("bullet").AddComponent<BulletController>();
    // Bounces multiply by the rate per bounce (0.8 * 0.8 = 0.64) and pierces by one minus the cut
    // (0.7 * 0.7 = 0.49). A cut above 1 gives -0.2: one pierce is held at 0, but two give 0.04, so
    // the floor applies after the power, not to its base. The last case has rates of 0.5 but zero
    // counts, which leaves the factor at 1.
    for (Case c : {Case{0.8f, 2, 1, 0, 0, 0.64f}, Case{1, 0, 1, 0.3f, 2, 0.49f}, Case{1, 0, 1, 1.2f, 1, 0.0f},
                   Case{1, 0, 1, 1.2f, 2, 0.04f}, Case{0.5f, 0, 1, 0.5f, 0, 1.0f}}) {
        // Held at 1 so the extra-shot factor cannot hide an error in the other two.
        b.basedata.rateDmgExtraShot = 1.0f;
        b.basedata.rateDmgBounce = c.bounceRate;
        b.basedata.rateBaseDmgPiercing = c.pierceBase;
        b.basedata.rateDmgPiercing = c.pierceCut;
        b.countJumpNow = c.bounces;
        b.countXuyenNow = c.pierces;
        EXPECT_NEAR(b.GetRateDmgBonusBullet(), c.expected, 1e-6f) << c.bounces << " " << c.pierces;
    }
}

TEST_F(BulletTest, ABounceLowersItsAllowanceWhileAPierceKeepsIt) {
    BulletController& b = CreateObject("bullet").AddComponent<BulletController>();
    b.basedata.SetInfo(17, {1, 2, 503}, {1, 0}, 0, 10, -1, 2, 0.8f, 3, 2, 1, 1, 1, 0.3f, 1, 0.2f);
    EXPECT_EQ(b.basedata.keyDicJustHit, -1);
    // The timer starts at 1 plus the interval of 0.2, already past the interval, so the first step
    // finds a ray due.
    EXPECT_FLOAT_EQ(b.basedata.timer, 1.2f);
    EXPECT_FLOAT_EQ(b.basedata.inverseSpeed, 0.1f);
    b.ActiveJump(5, {0, 1}, 90);
    EXPECT_EQ(b.basedata.countJumpBullet, 1);
    EXPECT_EQ(b.basedata.directionBullet, (Vector2{0, 1}));
    EXPECT_FLOAT_EQ(b.infoDamage.hesoBulletDmg, 0.8f);
    b.ActiveXuyen(6);
    EXPECT_EQ(b.basedata.amountXuyen, 1);
    // Only the pierced unit enters the ignore list; key 5 from the bounce before it does not.
    EXPECT_EQ(b.listKeyIgnoreXuyen, std::vector<int>{6});
    // A pierce must clear the hit, since a bullet with hasHit set casts no further rays.
    EXPECT_FALSE(b.basedata.hasHit);
    // Both counts now stand at one, so the factors multiply: 0.8 * 0.7 = 0.56.
    EXPECT_FLOAT_EQ(b.infoDamage.hesoBulletDmg, 0.8f * 0.7f);
}

TEST_F(BulletTest, ANewBulletCastsItsFirstRayInTheFirstStepOverOneIntervalOfFlight) {
    std::vector<BulletControlerData> bullets(1);
    bullets[0].SetInfo(17, {0, 0, 501}, {1, 0}, 0, 10, -1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0.2f);
    std::vector<float> used = {0.2f};
    std::vector<BulletCheckRaycastHitData> rays(1);
    BulletMoveSystem::MoveBulletFirstJob job{&bullets, 1.0f / 60.0f, &used, &rays};
    job.Execute(0);
    EXPECT_TRUE(rays[0].activeRaycast);
    // Speed 10 over an interval of 0.2 gives a ray of 2 units, far longer than the single step of
    // 1/60 second.
    EXPECT_FLOAT_EQ(rays[0].distanceThisInterval, 2.0f);
    // Casting restarts the timer, which then holds just this step's time instead of 1.2 plus a
    // step.
    EXPECT_FLOAT_EQ(rays[0].timer, 1.0f / 60.0f);
    // A bullet that waits for its impact casts no ray and keeps counting.
    bullets[0].hasHit = true;
    // 0.5 is past the 0.2 interval, so by time alone a ray would be due; hasHit is what holds it
    // back.
    bullets[0].timer = 0.5f;
    job.Execute(0);
    EXPECT_FALSE(rays[0].activeRaycast);
    EXPECT_FLOAT_EQ(rays[0].timer, 0.5f + 1.0f / 60.0f);
}

// The stall of a hero beside a flyer: the hero aims from his hand, his gun reaches past the flyer's body, and a
// ray from the muzzle starts beyond it. The shot line between the hero's upright line and the muzzle counts.
TEST_F(BulletTest, ATargetInsideTheGunsReachIsHitInTheFirstStep) {
    constexpr int kZombieLayer = 9;
    const Vector3 muzzle{4.368f, 2.642f, 503.642f};
    const Vector2 aim = Vector2{-0.97f, -0.03f}.Normalized();
    // The hero stands right of the muzzle and shoots left, so the stretch under test runs from x
    // 5.395 down to 4.368. The first body spans about 4.43 to 4.94, wholly inside it; the others
    // span 5.745 to 6.255 and 3.245 to 3.755, wholly outside.
    const float shooterX = 5.395f;
    struct Case {
        const char* where;
        float bodyX;
        bool hitAtOnce;
    };
    for (Case c : {Case{"between the hero and the muzzle", 4.685f, true}, Case{"behind the hero", 6.0f, false},
                   Case{"beyond the muzzle", 3.5f, false}}) {
        SceneObject& body = CreateObject(c.where);
        // The layer must match the mask 1 << 9 given to SetInfo, or no cast would meet the body.
        body.SetLayer(kZombieLayer);
        body.SetTag("Zombie");
        body.GetTransform().SetPosition({c.bodyX, 2.608f, 0});
        body.AddComponent<BoxCollider>().SetSize({0.51f, 2.076f});
        BulletController& b = CreateObject("bullet").AddComponent<BulletController>();
        b.basedata.SetInfo(17, muzzle, aim, 0, 18, 1 << kZombieLayer, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0.2f);
        b.CheckBarrel({shooterX, muzzle.y});
        EXPECT_EQ(bool(b.basedata.hasHit), c.hitAtOnce) << c.where;
        if (c.hitAtOnce) {
            EXPECT_EQ(b.basedata.typeHitRaycast, 1);
            // Zero time to impact lets the move job report the hit in its very first step, as
            // checked below.
            EXPECT_FLOAT_EQ(b.basedata.timeTillImpact, 0.0f);
            // The first ray, from the muzzle over one interval of flight, would have passed it by.
            EXPECT_FALSE(Physics::Raycast({muzzle.x, muzzle.y}, aim, 18 * 0.2f, 1 << kZombieLayer));
            // The job works on arrays of records, so it gets a copy of the bullet's data and the
            // component itself stays as it was.
            std::vector<BulletControlerData> datas = {b.basedata};
            std::vector<DataUnitFindNear> units;
            std::vector<Vector2Int> allies;
            std::vector<BlittableBool> hit(1), jump(1);
            std::vector<Vector3> pos(1);
            std::vector<int> key(1);
            std::vector<Vector2> dir(1);
            std::vector<float> angle(1);
            BulletMoveSystem::MoveBulletJob{&datas, 1 / 60.0f, &units, &allies, &hit, &pos, &jump, &key, &dir, &angle}
                .Execute(0);
            EXPECT_TRUE(hit[0]);
        }
        // Bodies stay in the scene between cases; left active, the first would still stop the shot
        // of the next two.
        body.SetActive(false);
    }
}

// Owns the parallel arrays of the move job, where one index stands for one bullet in each array
// except units and allies. The job keeps only pointers to them, so they must outlive it.
class BulletJobTest : public ::testing::Test {
protected:
    void SetUp() override { Resize(1); }
    void Resize(size_t n) {
        datas.resize(n);
        hit.assign(n, false);
        pos.assign(n, {});
        jump.assign(n, false);
        // -1 is the key for no target, so a step that finds nobody cannot be mistaken for a hit on
        // key 0.
        key.assign(n, -1);
        dir.assign(n, {});
        angle.assign(n, 0);
    }
    BulletMoveSystem::MoveBulletJob Job(float dt) {
        // The values fill the job's fields by position, so this order must follow their
        // declaration.
        return {&datas, dt, &units, &allies, &hit, &pos, &jump, &key, &dir, &angle};
    }
    // The defaults describe a unit a bounce may choose; a test changes only the trait that should
    // rule it out.
    static DataUnitFindNear Unit(int k, int race, Vector3 p, bool shown = true, bool dead = false, int id = 1) {
        DataUnitFindNear u;
        u.keyDicMain = k;
        u.idUnit = id;
        u.myRace = race;
        u.isShowInBattle = shown;
        u.isDie = dead;
        u.position = p;
        u.widthHalf = 0.25f;
        u.zVatTheHalf = 0.25f;
        return u;
    }

    std::vector<BulletControlerData> datas;
    std::vector<DataUnitFindNear> units;
    std::vector<Vector2Int> allies;
    std::vector<BlittableBool> hit, jump;
    std::vector<Vector3> pos;
    std::vector<int> key;
    std::vector<Vector2> dir;
    std::vector<float> angle;
};

TEST_F(BulletJobTest, AnObstacleResolvesInTheFirstStepWhoseTimerReachesItsImpactTime) {
    BulletControlerData& d = datas[0];
    d.SetInfo(17, {0, 0, 501}, {1, 0}, 0, 10, -1, 0, 1, 5, 5, 1, 0, 1, 0, 1, 0.2f);
    d.hasHit = true;
    d.timeTillImpact = 0.1f;
    d.timer = 0.05f;
    // The timer is compared as stored, before the step is added: 0.05 + 0.05 would already reach
    // 0.1, yet no hit is reported and the bullet flies on by 10 * 0.05 = 0.5.
    Job(0.05f).Execute(0);
    EXPECT_FALSE(hit[0]);
    EXPECT_FLOAT_EQ(pos[0].x, 0.5f);
    d.timer = 0.1f;
    Job(0.05f).Execute(0);
    EXPECT_TRUE(hit[0]);
    // No bounce left: no search.
    EXPECT_FALSE(jump[0]);
}

TEST_F(BulletJobTest, ABounceTurnsTowardsTheBestUnitThatIsNeitherJustHitNorFriendlyNorGone) {
    BulletControlerData& d = datas[0];
    d.SetInfo(17, {0, 0, 501}, {1, 0}, 0, 10, -1, 1, 1, 3, 2, /*race*/ 1, 0, 1, 0, 1, 0.2f);
    d.hasHit = true;
    d.keyUnitBeHit = 2;
    allies = {{1, 4}};
    // Keys 2 to 8 all lie nearer than the winner at (1, -1), so dropping any one of their filters
    // would change the chosen key.
    units = {
        Unit(2, 3, {0.1f, 0, 500}),              // just hit
        Unit(3, 1, {0.5f, 0, 500}),              // shooter's race
        Unit(4, 4, {0.5f, 0, 500}),              // allied to the shooter
        Unit(5, 5, {0.5f, 0, 500}),              // soul
        Unit(6, 3, {0.5f, 0, 500}, true, true),  // dead
        Unit(7, 3, {0.5f, 0, 500}, false),       // out of the battle
        Unit(8, 3, {0.5f, 0, 500}, true, false, 1002),
        Unit(9, 3, {2.0f, 1.0f, 500}),    // valid, farther
        Unit(10, 2, {1.0f, -1.0f, 500}),  // valid, nearer: the winner
        Unit(11, 2, {1.0f, -1.0f, 500}),  // equal score, later: loses
        Unit(12, 2, {9.0f, 0, 500}),      // out of reach
    };
    Job(0.05f).Execute(0);
    ASSERT_TRUE(jump[0]);
    // Keys 10 and 11 share a place, so the first in the list keeps the lead and the result depends
    // on list order.
    EXPECT_EQ(key[0], 10);
    // Scaled by |x| + |y|, not by length.
    EXPECT_FLOAT_EQ(dir[0].x, 0.5f);
    EXPECT_FLOAT_EQ(dir[0].y, -0.5f);
    EXPECT_FLOAT_EQ(angle[0], -45.0f);
}

TEST_F(BulletJobTest, ABounceWithNobodyInReachReportsNoTarget) {
    BulletControlerData& d = datas[0];
    d.SetInfo(17, {0, 0, 501}, {1, 0}, 0, 10, -1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0.2f);
    d.hasHit = true;
    units = {Unit(3, 2, {5, 5, 500})};
    Job(0.05f).Execute(0);
    // This flag says that a search ran, not that it succeeded; the key tells whether there is a
    // target.
    EXPECT_TRUE(jump[0]);
    EXPECT_EQ(key[0], -1);
}

// The shooter's race comes first in a pair, so an alliance that works both ways needs both pairs.
TEST(BulletAllyTest, AnAlliancePairCountsOnlyInItsOwnOrder) {
    std::vector<Vector2Int> pairs = {{1, 4}};
    EXPECT_TRUE(BulletMoveSystem::MoveBulletJob::CheckAllyGroup(1, 4, pairs));
    EXPECT_FALSE(BulletMoveSystem::MoveBulletJob::CheckAllyGroup(4, 1, pairs));
}

}  // namespace
}  // namespace harrow

namespace harrow {
namespace {

// An odd volley puts one bullet on the line and the rest at whole spacings (0, 0.2, -0.2); an even
// one starts half a spacing out (0.1, -0.1, 0.3, -0.3).
TEST(VolleyTest, BulletsArePlacedInPairsAroundTheAimLine) {
    struct Case {
        int amount;
        std::vector<float> offsets;  // along the left side (-y for an aim along +x); right is negative
    };
    for (const Case& c : {Case{3, {0.0f, 0.2f, -0.2f}}, Case{2, {0.1f, -0.1f}}, Case{4, {0.1f, -0.1f, 0.3f, -0.3f}}}) {
        std::vector<Vector3> places = OtherHelpUnit::VolleyPlaces({1, 1, 501}, {1, 0}, c.amount, 0.2f);
        // Must stop the test on a mismatch, because the loop indexes both lists by the size of
        // one.
        ASSERT_EQ(places.size(), c.offsets.size()) << c.amount;
        for (size_t i = 0; i < places.size(); i++) {
            EXPECT_NEAR(places[i].y - 1.0f, c.offsets[i], 1e-6f) << c.amount << " " << i;
            // Bullets shift only across the aim, so x and depth stay those of the centre.
            EXPECT_EQ(places[i].x, 1.0f);
            EXPECT_EQ(places[i].z, 501.0f);
        }
    }
}

}  // namespace
}  // namespace harrow
