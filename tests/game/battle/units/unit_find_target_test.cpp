// The target job on hand-built step lists: group slices, friends and foes, the window and score rules, the
// answers for lookers that keep their target, and that the grid search gives the answer of scoring every
// candidate.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include "game/config/config.h"
#include "game/units/targeting/unit_find_target_system.h"

namespace harrow {
namespace {

using Job = UnitFindTargetSystem::JobFindTarget;

// The step's target lists, built as the battle step builds them: records in order, indexes grouped by race.
struct Field {
    std::vector<InfoUnitToFindTarget> units;
    std::vector<int> races, counts, bySort;
    std::vector<Vector2Int> allies;
    std::vector<InfoAreaInFindTargetData> areas;
    int mode = 4;
    int stage = Config::STAGE_GAMEPLAY_PLAYING;

    // The key is the index plus one. Tests keep the returned key to compare with answers and
    // subtract one to reach the record.
    int Add(int race, float x, float y, int idUnit = 1) {
        InfoUnitToFindTarget u;
        u.keyDicMain = static_cast<int>(units.size()) + 1;
        u.myRace = race;
        u.idUnit = idUnit;
        u.position = Vector3{x, y, y + 500.0f};
        u.widthHalf = 0.25f;
        u.zVatTheHalf = 0.1f;
        // No limit on attackers; the test of the limits sets one itself.
        u.maxRangeUnitLook = -1;
        u.isShowInBattle = true;
        units.push_back(u);
        return u.keyDicMain;
    }
    void Sort() {
        // The map puts the races in rising order, and each list keeps the order of recording. Both
        // matter, since ties go to the earlier candidate.
        std::map<int, std::vector<int>> byRace;
        for (size_t i = 0; i < units.size(); i++) byRace[units[i].myRace].push_back(static_cast<int>(i));
        // Cleared first because One runs the sort twice on the same field.
        races.clear();
        counts.clear();
        bySort.clear();
        for (auto& [race, list] : byRace) {
            races.push_back(race);
            counts.push_back(static_cast<int>(list.size()));
            bySort.insert(bySort.end(), list.begin(), list.end());
        }
    }
    std::vector<int> Grid(const std::vector<InfoUnitFindTargetData>& lookers) {
        Sort();
        UnitFindTargetSystem system;
        std::vector<int> results;
        system.UpdateFindTarget2(units, races, counts, bySort, allies, lookers, areas, mode, stage, results);
        return results;
    }
    // Every candidate scored in order, without the grid.
    std::vector<int> Plain(const std::vector<InfoUnitFindTargetData>& lookers) {
        Sort();
        // Sized before the job starts: it writes through a bare pointer, one slot for each looker
        // index.
        std::vector<int> results(lookers.size());
        // The job only borrows the lists, so the field and the lookers must stay unchanged until
        // the loop ends.
        Job job;
        job.listAllAlly = &allies;
        job.pArrInfoUnitFindTargetData = &lookers;
        job.pArrInfoAreaInFindTargetData = &areas;
        job.typeModeInGame = mode;
        job.stageGamePlay = stage;
        job.listInfoUnitFindTarget = &units;
        job.listRaceCountUnitInfoUnitFindTarget = &races;
        job.listCountUnitInRaceInfoUnitFindTarget = &counts;
        job.listInfoByRaceSort = &bySort;
        job.resulfTargets = results.data();
        for (int i = 0; i < static_cast<int>(lookers.size()); i++) job.Execute(i);
        return results;
    }
    // Each test with a single looker goes through here, so it checks the rule and, at the same
    // time, that grid and plain scoring agree.
    int One(const InfoUnitFindTargetData& looker) {
        const int grid = Grid({looker})[0];
        EXPECT_EQ(grid, Plain({looker})[0]);
        return grid;
    }
};

InfoUnitFindTargetData Looker(int race, float x, float y, int type = Job::TYPE_FIND_TARGET_NORMAL) {
    InfoUnitFindTargetData l;
    l.typeFindTarget = type;
    l.typeModeGame = 4;
    // Far above the keys that Add gives out in these small fields, so the looker is not mistaken
    // for a candidate.
    l.keyDicMain = 1000;
    // No target yet; together with the default flags this makes the looker search.
    l.keyDicTarget = -1;
    l.position = Vector3{x, y, y + 500.0f};
    l.indexTag = l.myRace = race;
    // The widest window by default; tests of the window narrow it themselves.
    l.maxYFind = l.maxXFind = Config::maxFindTarget;
    l.zVatTheHalf = 0.1f;
    return l;
}

TEST(UnitFindTargetTest, ANearerFoeScoresHigherAndFriendsSoulsAndOwnGroupAreSkipped) {
    Field f;
    f.Add(1, 0.5f, 0);                // own group
    const int near = f.Add(3, 2, 0);  // zombie
    f.Add(2, 4, 0);
    f.Add(5, 0.2f, 0);  // soul
    // The own-group unit at 0.5 and the soul at 0.2 are both nearer than the zombie at 2, so
    // distance alone would give another answer.
    EXPECT_EQ(f.One(Looker(1, 0, 0)), near);
    // Group 3 a friend of group 1: the enemy of group 2 remains.
    f.allies = {{1, 3}};
    // Key 3 is the unit of group 2 at x 4.
    EXPECT_EQ(f.One(Looker(1, 0, 0)), 3);
    // Ally pairs are one-way: (1, 3) does not make group 1 a friend of group 3.
    EXPECT_EQ(f.One(Looker(3, 0, 0)), 1);
}

TEST(UnitFindTargetTest, ALookerFightingForAnotherGroupSearchesItsOwnGroupAndSkipsThatOne) {
    Field f;
    const int mate = f.Add(1, 3, 0);
    f.Add(2, 1, 0);
    InfoUnitFindTargetData l = Looker(1, 0, 0);
    // The unit of group 2 is nearer, at 1 against 3, but is now on the looker's side.
    l.idGroupAtkChange = 2;
    EXPECT_EQ(f.One(l), mate);
}

TEST(UnitFindTargetTest, SlicesFollowTheSortedGroupsAndTiesGoToTheEarlierCandidate) {
    Field f;
    // Groups [1, 2, 3] with counts [2, 3, 4], recorded out of group order.
    f.Add(3, 9, 0);
    f.Add(1, 0, 0);
    const int firstOfTwo = f.Add(2, -3, 0);
    f.Add(3, 3, 0);
    f.Add(2, 3, 0);
    f.Add(1, 0, 0);
    f.Add(3, -3, 0);
    f.Add(2, 7, 0);
    f.Add(3, 8, 0);
    f.Sort();
    EXPECT_EQ(f.counts, (std::vector<int>{2, 3, 4}));
    // Equal gaps at -3 and 3 in groups 2 and 3: group 2 comes first; within group 2, the one recorded first.
    EXPECT_EQ(f.One(Looker(1, 0, 0)), firstOfTwo);
}

TEST(UnitFindTargetTest, LookersThatKeepTheirTargetAnswerMinusTwoWithoutLooking) {
    Field f;
    f.Add(2, 1, 0);
    // In `expected`, -2 means the looker keeps what it has, -1 that it ends up with no target, and
    // 1 is the key of the only foe. A locked looker without a target gets -1 although that foe is
    // in reach.
    struct Case {
        int type, target;
        bool dead, trigger, locked;
        int expected;
    } cases[] = {
        {Job::TYPE_FIND_TARGET_NORMAL, 7, false, false, false, -2},
        {Job::TYPE_FIND_TARGET_NORMAL, -1, true, false, false, -2},
        {Job::TYPE_FIND_TARGET_NORMAL, 7, false, true, false, 1},
        // A taunted unit asked to search again keeps the taunter.
        {Job::TYPE_FIND_TARGET_NORMAL, 7, false, true, true, -2},
        {Job::TYPE_FIND_TARGET_NORMAL, -1, false, false, true, -1},
        // Condition searches skip both tests.
        {Job::TYPE_FIND_TARGET_CONDITION, 7, true, false, true, 1},
    };
    for (const Case& c : cases) {
        InfoUnitFindTargetData l = Looker(1, 0, 0, c.type);
        l.keyDicTarget = c.target;
        l.isDie = c.dead;
        l.triggerFindTarget = c.trigger;
        l.isLockTarget = c.locked;
        EXPECT_EQ(f.One(l), c.expected) << c.type << " " << c.target << " " << c.locked;
    }
}

TEST(UnitFindTargetTest, TheWindowExcludesAndAnEmptyWindowScoresNothing) {
    Field f;
    // Gap along the lane 3 - 0.25.
    const int foe = f.Add(2, 3.25f, 0);
    InfoUnitFindTargetData l = Looker(1, 0, 0, Job::TYPE_FIND_TARGET_CONDITION);
    l.minXFind = 2;
    l.maxXFind = 3;
    // Inside the window, but 10 x (1 - 3 / 1) = -20 on x can never be taken.
    EXPECT_EQ(f.One(l), -1);
    // The gap of 3 is now outside the window, so the foe is dropped before any scoring.
    l.maxXFind = 2.5f;
    EXPECT_EQ(f.One(l), -1);
    // The width is 999 now, and 10 x (1 - 3 / 999) is about 9.97, which can be taken.
    l.minXFind = 0;
    l.maxXFind = 999;
    EXPECT_EQ(f.One(l), foe);
    // Zero-width windows give NaN or infinite scores; a strict "greater" takes none of them.
    l.minYFind = l.maxYFind = 0;
    EXPECT_EQ(f.One(l), -1);
    l = Looker(1, 0, 0, Job::TYPE_FIND_TARGET_CONDITION);
    // Here the share on x is 3 / 0, which is infinite, so the score falls to minus infinity.
    l.minXFind = l.maxXFind = 3;
    EXPECT_EQ(f.One(l), -1);
}

TEST(UnitFindTargetTest, HiddenDeadAndBasesForSoulsAreNeverTaken) {
    Field f;
    // The candidates stand in rising distance, so each one that is skipped passes the answer to
    // the next.
    const int hidden = f.Add(2, 1, 0);
    const int dead = f.Add(2, 1.5f, 0);
    const int base = f.Add(2, 2, 0, Config::ID_CB_BASE_ZOMBIE);
    const int far = f.Add(2, 9, 0);
    f.units[static_cast<size_t>(hidden - 1)].isShowInBattle = false;
    f.units[static_cast<size_t>(dead - 1)].isDie = true;
    // Hidden at 1 and dead at 1.5 are passed over; a base is an ordinary target for this group.
    EXPECT_EQ(f.One(Looker(1, 0, 0)), base);
    // Group 5 is the souls: the base at 2 is skipped as well, which leaves the unit at 9.
    EXPECT_EQ(f.One(Looker(5, 0, 0)), far);
}

TEST(UnitFindTargetTest, LaneModesLookOneWayWithinTheSideLimitsUntilTheStageIsFinished) {
    Field f;
    // Looker leaves its own typeModeGame at 4, so it is the mode given to the job that switches
    // the lane rules on.
    f.mode = 0;
    const int behind = f.Add(2, -1, 0);
    const int ahead = f.Add(2, 12, 0);
    // An ally looks right, up to x 7.36 (plus the target's half width).
    EXPECT_EQ(f.One(Looker(1, 0, 0)), -1);
    f.stage = Config::STAGE_GAMEPLAY_FINISH;
    // The finished stage lifts the side limit but not the direction: the foe at -1 is much nearer
    // and still not taken.
    EXPECT_EQ(f.One(Looker(1, 0, 0)), ahead);
    // A zombie looks left.
    f.Add(1, 1, 0);
    // The foes at -1 and 1 are equally near, and group 1 comes first in the order, so only the
    // direction can decide for the left one.
    EXPECT_EQ(f.One(Looker(3, 0, 0)), behind);
}

TEST(UnitFindTargetTest, BurningGroundOnTheWayOffItsBandBlocksAMeleeAllyButNotARangedOne) {
    Field f;
    // Nearer, but beside the fire's band: the way there crosses the fire.
    const int across = f.Add(2, 2.5f, 1.0f);
    // On the fire's band like the looker: not blocked.
    const int level = f.Add(2, 5, 0);
    // The fire covers x from 1.5 to 2.5 and y from -0.5 to 0.5. The foe at (2.5, 1) is off that
    // band in y, the one at (5, 0) is on it.
    InfoAreaInFindTargetData fire;
    fire.id = 2;
    fire.damAttack = 5;
    fire.xCenterArea = 2;
    fire.yCenterArea = 0;
    fire.boxSize = Vector2{1, 1};
    // Half of boxSize, kept by hand: the two fields have to be changed together.
    fire.boxSizeHalf = Vector2{0.5f, 0.5f};
    f.areas = {fire};
    InfoUnitFindTargetData melee = Looker(1, 0, 0);
    melee.isActiveAIFire = true;
    EXPECT_EQ(f.One(melee), level);
    InfoUnitFindTargetData ranged = melee;
    // Only the range differs from the melee looker, so the fire no longer counts and the nearer
    // foe wins again.
    ranged.rangeAttack = 4;
    EXPECT_EQ(f.One(ranged), across);
    // Already standing in fire, a fire without damage, or another surface: no reason to go round.
    InfoUnitFindTargetData inFire = melee;
    inFire.isTriggerSurfaceFire = true;
    EXPECT_EQ(f.One(inFire), across);
    f.areas[0].damAttack = 0;
    EXPECT_EQ(f.One(melee), across);
    // The damage is put back before the surface changes, so that each check differs from a
    // blocking fire in one point only.
    f.areas[0].damAttack = 5;
    f.areas[0].id = 3;
    EXPECT_EQ(f.One(melee), across);
}

TEST(UnitFindTargetTest, AttackerLimitsApplyOnlyWhenAskedAndNeverAgainstTheOwnTarget) {
    Field f;
    const int busy = f.Add(2, 1, 0);
    const int free = f.Add(2, 3, 0);
    // One place for attackers and one already taken: the nearer foe is full.
    f.units[static_cast<size_t>(busy - 1)].maxRangeUnitLook = 1;
    f.units[static_cast<size_t>(busy - 1)].countMeleeUnitLook = 1;
    InfoUnitFindTargetData l = Looker(1, 0, 0, Job::TYPE_FIND_TARGET_CONDITION);
    EXPECT_EQ(f.One(l), busy);
    // Without this flag the full foe was still chosen above; the limit applies only on request.
    l.checkMaxLook = true;
    EXPECT_EQ(f.One(l), free);
    // A looker must not lose its own target because that target is full.
    l.keyDicTarget = busy;
    EXPECT_EQ(f.One(l), busy);
}

// Large random fields that switch on many rules at once. The single-rule tests above say what the
// answers should be; this one checks that the grid leaves no winning candidate out and breaks ties
// in the same order.
TEST(UnitFindTargetTest, TheGridGivesTheAnswerOfScoringEveryCandidate) {
    std::mt19937 rng(11);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int round = 0; round < 30; round++) {
        Field f;
        f.mode = (round % 3 == 0) ? 0 : 4;
        // From 20 to 745 units, on half sides of 2 up to 42, so crowded and thin fields both
        // occur.
        const int n = 20 + round * 25;
        const float side = 2.0f + static_cast<float>(round % 6) * 8.0f;
        std::uniform_real_distribution<float> place(-side, side);
        std::uniform_int_distribution<int> race(1, 5);
        for (int i = 0; i < n; i++) {
            // Snapped places give exact ties.
            float x = place(rng), y = place(rng);
            if (i % 3 == 0) x = std::round(x);
            if (i % 5 == 0) y = std::round(y);
            const int key = f.Add(race(rng), x, y, i % 17 == 0 ? Config::ID_CB_BASE_ALLY : 1);
            InfoUnitToFindTarget& u = f.units[static_cast<size_t>(key - 1)];
            // Widths differ, so a wide unit whose centre lies farther off can have the smaller
            // gap.
            u.widthHalf = static_cast<float>(i % 4) * 0.3f;
            u.zVatTheHalf = static_cast<float>(i % 3) * 0.2f;
            u.isShowInBattle = i % 9 != 0;
            u.isDie = i % 11 == 0;
            // A unit without a valid x fits no grid cell, yet the answers must still agree.
            if (round % 7 == 0 && i % 19 == 0) u.position.x = nan;
        }
        f.allies = {{1, 4}, {4, 1}, {2, 3}};
        std::vector<InfoUnitFindTargetData> lookers;
        for (int i = 0; i < 60; i++) {
            // The last argument alternates between search types 1 and 2.
            InfoUnitFindTargetData l = Looker(race(rng), place(rng), place(rng), 1 + i % 2);
            l.typeModeGame = f.mode;
            // Without the trigger, a normal search that already has a target would answer -2 and
            // test nothing of the grid.
            l.triggerFindTarget = true;
            l.keyDicTarget = i % 4 == 0 ? 3 : -1;
            l.isLockTarget = i % 10 == 0;
            l.isActiveAIFire = true;
            l.rangeAttack = (i % 3 == 0) ? 2.0f : 0.0f;
            l.checkMaxLook = i % 6 == 0;
            l.idGroupAtkChange = i % 13 == 0 ? 2 : -1;
            if (i % 5 == 1) {
                // Narrow windows, from 1 to 7 in x and from 0.5 to 2.5 in y, so that the grid can
                // stop early.
                l.maxXFind = 1.0f + static_cast<float>(i % 7);
                l.maxYFind = 0.5f + static_cast<float>(i % 3);
            }
            // Looker 51 gets 0.5 as both its smallest and its largest y, a window of no width.
            if (i % 8 == 3) l.minYFind = 0.5f;
            if (i % 9 == 4) l.minXFind = 1.0f;
            lookers.push_back(l);
        }
        InfoAreaInFindTargetData fire;
        fire.id = 2;
        fire.damAttack = 1;
        fire.boxSizeHalf = Vector2{1.0f, 0.5f};
        f.areas = {fire};
        // All 60 answers are compared at once, so one grid serves lookers of every group in the
        // field.
        EXPECT_EQ(f.Grid(lookers), f.Plain(lookers)) << "round " << round;
    }
}

TEST(UnitFindTargetTest, TheSearchAlongXLookingRightTakesTheNearestXWhateverTheGap) {
    UnitFindTargetSystem system;
    // The best candidate so far is kept in the system between calls, so each call competes with
    // the ones before it.
    system.CheckTargetGanX(Config::DIRECTION_RIGHT, 5, 0.0f, 3.0f, 0.0f, true);
    system.CheckTargetGanX(Config::DIRECTION_RIGHT, 6, 0.0f, 2.5f, 0.0f, true);
    system.CheckTargetGanX(Config::DIRECTION_RIGHT, 7, 0.0f, 2.9f, 2.0f, true);
    // Key 7 has a gap of 2 but stands at x 2.9, so 2.5 stays the nearest. The value kept is the
    // plain distance in x.
    EXPECT_EQ(system.targetSelectCheck, 6);
    EXPECT_FLOAT_EQ(system.sqrmagnTarget, 2.5f);

    // A new system, as the first one still holds its choice.
    UnitFindTargetSystem all;
    all.CheckTargetGanX(Config::DIRECTION_ALL, 5, 0.0f, 3.0f, 0.0f, true);
    all.CheckTargetGanX(Config::DIRECTION_ALL, 6, 0.0f, -2.0f, 0.0f, true);
    all.CheckTargetGanX(Config::DIRECTION_ALL, 7, 0.0f, 2.9f, 1.0f, true);
    // Looking both ways the gap does count: key 6 is nearer in plain x, 2 against 2.9, and key 7
    // wins only through its gap of 1.
    EXPECT_EQ(all.targetSelectCheck, 7);
}

}  // namespace
}  // namespace harrow
