// The target job: one search per looker record over the hostile groups' candidates, with a grid per group.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/targeting/unit_find_target_system.h"

namespace harrow {

namespace {

using GroupGrid = UnitFindTargetSystem::GroupGrid;
using Job = UnitFindTargetSystem::JobFindTarget;

// Chooses a target key for each looker record. FindTarget settles the cases that need no search,
// then walks the groups in order, skipping souls, its own group and its allies, and carries one
// best score across the rest. Within a group, either every candidate is scored or the grid is
// visited in growing rings until no farther cell can win; both ways end in TryRecord, which
// applies Score and the tie rule. The job's inputs are shared and read-only, so Execute can run
// for different indices at once.
constexpr float kScoreScale = 10.0f;
// Marks an excluded candidate and is also the starting best score, so an exclusion can never win
// the strict comparison.
constexpr float kNoScore = -1.0f;
constexpr float kStageFinishedLimit = 60.0f;
// Rounding room when a ring's distance bounds a candidate's gap.
constexpr double kRelativeSlack = 1e-5;
constexpr double kAbsoluteSlack = 1e-4;

bool IsFinite(Vector3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Distance from b to the near edge of a span centred on a, and 0 inside it: centres 5 apart with
// half 1.5 give 3.5. A NaN input comes out as NaN, because it is the first argument of max.
float Gap(float a, float b, float half) {
    return std::max(std::fabs(a - b) - half, 0.0f);
}

// The score of a candidate inside the window, in the job's own float order.
float WindowScore(const InfoUnitFindTargetData& l, float gx, float gy) {
    // Each axis gives up to 10 points at gap 0 when the window starts at 0. With x window 0 to 10
    // and y window 0 to 2, gaps of 2.5 and 0.5 score 7.5 + 7.5 = 15. A gap below minXFind is not
    // excluded; it only loses the x part.
    const float xTerm = gx >= l.minXFind ? kScoreScale * (1.0f - gx / (l.maxXFind - l.minXFind)) : 0.0f;
    return xTerm + kScoreScale * (1.0f - gy / (l.maxYFind - l.minYFind));
}

// The grid search needs a score that never rises with either gap.
bool ScoreFallsWithGaps(const InfoUnitFindTargetData& l) {
    const float w = l.maxXFind - l.minXFind;
    const float h = l.maxYFind - l.minYFind;
    // With minXFind above 0, the x part would jump from 0 to a positive value as the gap grows,
    // and the ring bound would no longer hold. Such lookers, and those with an empty or non-finite
    // window or position, score every candidate instead.
    return l.minXFind <= 0.0f && w > 0.0f && h > 0.0f && std::isfinite(w) && std::isfinite(h) && IsFinite(l.position);
}

int64_t ClampCell(double c, int64_t low, int64_t high) {
    // The negated comparison sends NaN to the low end as well, and both limits are tested before
    // the cast so that the conversion stays in range.
    if (!(c >= static_cast<double>(low))) return low;
    if (c > static_cast<double>(high)) return high;
    return static_cast<int64_t>(c);
}

}  // namespace

// The listed modes let every unit look both ways. In other modes, enemies and zombies look left,
// allies look right, and any other tag looks both ways.
int Job::GetTypeHuongFindTarget(int indexTag, int typeModeGame) {
    switch (typeModeGame) {
        case 1:
        case 4:
        case 5:
        case 6:
        case 7:
            return Config::DIRECTION_ALL;
        default:
            break;
    }
    if (indexTag == TypeManager::TAG_INDEX_ENEMY || indexTag == TypeManager::TAG_INDEX_ZOMBIE) {
        return Config::DIRECTION_LEFT;
    }
    if (indexTag == TypeManager::TAG_INDEX_ALLY) return Config::DIRECTION_RIGHT;
    return Config::DIRECTION_ALL;
}

bool Job::CheckAllyGroup(int myGroup, int checkGroup, const std::vector<Vector2Int>& listAllAlly) {
    for (const Vector2Int& pair : listAllAlly) {
        if (pair.x == myGroup && pair.y == checkGroup) return true;
    }
    return false;
}

bool Job::CheckHuongTarget(int typeHuong, int typeModeGame, int stageGamePlay, float xLooker,
                           const InfoUnitToFindTarget& target) {
    if (typeModeGame == 1 || typeModeGame == 7 || typeHuong == Config::DIRECTION_ALL) return true;
    const bool finished = stageGamePlay == Config::STAGE_GAMEPLAY_FINISH;
    const float x = target.position.x;
    if (typeHuong == Config::DIRECTION_RIGHT) {
        const float limit = finished ? kStageFinishedLimit : Config::xMaxFindTarget;
        return x >= xLooker && x - target.widthHalf <= limit;
    }
    if (typeHuong == Config::DIRECTION_LEFT) {
        const float limit = finished ? -kStageFinishedLimit : Config::xMinFindTarget;
        return x <= xLooker && x + target.widthHalf >= limit;
    }
    return false;
}

bool Job::CheckMaxRangeLook(const InfoUnitFindTargetData& looker, const InfoUnitToFindTarget& target) {
    // A negative maximum means no limit. With a maximum of 3 and 3 lookers, a newcomer is refused,
    // but a looker whose current target is this unit may choose it again.
    const bool full = target.maxRangeUnitLook >= 0 && target.countRangeUnitLook >= target.maxRangeUnitLook &&
                      target.keyDicMain != looker.keyDicTarget;
    return !full;
}

// The record carries no melee limit, so the melee count is held against the ranged one.
bool Job::CheckMaxMeleeLook(const InfoUnitFindTargetData& looker, const InfoUnitToFindTarget& target) {
    const bool full = target.maxRangeUnitLook >= 0 && target.countMeleeUnitLook >= target.maxRangeUnitLook &&
                      target.keyDicMain != looker.keyDicTarget;
    return !full;
}

// True while there is room for this looker. A range of 0 or less counts as melee, the same split
// that FireAreaBlocks uses.
bool Job::CheckMaxTarget(const InfoUnitFindTargetData& looker, const InfoUnitToFindTarget& target) {
    return looker.rangeAttack <= 0.0f ? CheckMaxMeleeLook(looker, target) : CheckMaxRangeLook(looker, target);
}

bool Job::ConcernsFire(const InfoUnitFindTargetData& looker) {
    return looker.myRace == TypeManager::TAG_INDEX_ALLY && looker.isActiveAIFire && !looker.isTriggerSurfaceFire;
}

bool Job::FireAreaBlocks(const InfoUnitFindTargetData& looker, const InfoUnitToFindTarget& target,
                         const InfoAreaInFindTargetData& area) {
    const bool lookerLeft = looker.position.x <= target.position.x;
    // The stretch of x from the outer edge of the left unit to the outer edge of the right one.
    // For units at 0 and 10 with half size 0.5 it runs from -0.5 to 10.5.
    const float spanLeft = lookerLeft ? looker.position.x - looker.zVatTheHalf : target.position.x - target.zVatTheHalf;
    const float spanRight =
        lookerLeft ? target.position.x + target.zVatTheHalf : looker.position.x + looker.zVatTheHalf;
    const float ly = looker.position.y;
    const float lh = looker.zVatTheHalf;
    const float ty = target.position.y;
    const float th = target.zVatTheHalf;
    const float top = area.yCenterArea + area.boxSizeHalf.y;
    const float bottom = area.yCenterArea - area.boxSizeHalf.y;
    // Both on the same side of the area in y means that the way does not cross it. The looker is
    // tested by its near edge, the target by its centre.
    if ((ty > top && ly - lh > top) || (ty < bottom && ly + lh < bottom)) return false;
    const float left = area.xCenterArea - area.boxSizeHalf.x;
    const float right = area.xCenterArea + area.boxSizeHalf.x;
    // The area's left side is widened by kcAllyWaitFire, so an area that begins a little beyond
    // the right end of the stretch still counts; the right side has no such margin.
    if (left - Config::kcAllyWaitFire > spanRight || right < spanLeft) return false;
    const bool lookerInside = ly - lh <= top && ly + lh >= bottom;
    const bool targetInside = ty - th <= top && ty + th >= bottom;
    // When both units overlap the area's y range, the area does not block; what remains is a way
    // that enters, leaves or crosses that range.
    if (lookerInside && targetInside) return false;
    // Only melee lookers are held back here; a looker with a range above 0 is never blocked by
    // fire.
    return looker.rangeAttack <= 0.0f;
}

// Whether any burning area with at least 1 damage blocks the way. The looker test comes first, so
// lookers that ignore fire skip the loop over areas.
bool Job::CheckAllFireAreaBreakTarget(const InfoUnitFindTargetData& looker, const InfoUnitToFindTarget& target) const {
    if (!ConcernsFire(looker)) return false;
    for (const InfoAreaInFindTargetData& area : *pArrInfoAreaInFindTargetData) {
        if (area.id != TypeManager::ID_AREA_SURFACE_FIRE || area.damAttack < 1) continue;
        if (FireAreaBlocks(looker, target, area)) return true;
    }
    return false;
}

// Runs the exclusions first and scores last, with the loop over fire areas after the cheaper tests
// on single fields. Both search paths use it, so a new exclusion added here applies to both.
float Job::Score(const InfoUnitFindTargetData& looker, int typeHuong, const InfoUnitToFindTarget& t) const {
    if (!t.isShowInBattle) return kNoScore;
    const bool base = t.idUnit == Config::ID_CB_BASE_ALLY || t.idUnit == Config::ID_CB_BASE_ZOMBIE;
    if (looker.myRace == TypeManager::TAG_INDEX_SOUL && base) return kNoScore;
    if (t.isDie) return kNoScore;
    if (!CheckHuongTarget(typeHuong, typeModeInGame, stageGamePlay, looker.position.x, t)) return kNoScore;
    if (looker.checkMaxLook && !CheckMaxTarget(looker, t)) return kNoScore;
    if (CheckAllFireAreaBreakTarget(looker, t)) return kNoScore;
    const float gy = Gap(t.position.y, looker.position.y, t.zVatTheHalf);
    const float gx = Gap(t.position.x, looker.position.x, t.widthHalf);
    // Stated as what must hold and then negated, so a NaN gap is excluded too. A gx below minXFind
    // passes on purpose of the form: only its upper end is tested here, and WindowScore handles
    // the lower one.
    if (!(looker.minYFind <= gy && gy <= looker.maxYFind && gx <= looker.maxXFind)) return kNoScore;
    return WindowScore(looker, gx, gy);
}

// The checked way in, by slice position. Grid cells hold copies of records that passed the same
// index checks during the build, so they go straight to TryRecord.
void Job::TryCandidate(const InfoUnitFindTargetData& looker, int typeHuong, int sliceStart, int pos, float& bestScore,
                       int& bestPos) const {
    const size_t at = static_cast<size_t>(sliceStart + pos);
    if (at >= listInfoByRaceSort->size()) return;
    const int index = (*listInfoByRaceSort)[at];
    if (index < 0 || static_cast<size_t>(index) >= listInfoUnitFindTarget->size()) return;
    TryRecord(looker, typeHuong, (*listInfoUnitFindTarget)[static_cast<size_t>(index)], pos, bestScore, bestPos);
}

void Job::TryRecord(const InfoUnitFindTargetData& looker, int typeHuong, const InfoUnitToFindTarget& record, int pos,
                    float& bestScore, int& bestPos) const {
    const float score = Score(looker, typeHuong, record);
    // Strictly greater: NaN and -1 are never taken, and an equal score keeps the earlier candidate.
    if (score > bestScore || (bestPos >= 0 && score == bestScore && pos < bestPos)) {
        bestScore = score;
        bestPos = pos;
    }
}

void Job::BestInGroupAll(const InfoUnitFindTargetData& looker, int typeHuong, int sliceStart, int sliceCount,
                         float& bestScore, int& bestPos) const {
    for (int pos = 0; pos < sliceCount; pos++) TryCandidate(looker, typeHuong, sliceStart, pos, bestScore, bestPos);
}

void Job::BestInGroupGrid(const InfoUnitFindTargetData& looker, int typeHuong, const GroupGrid& grid, float& bestScore,
                          int& bestPos) const {
    // Units without a finite position have no cell, so they are tried before the rings, and also
    // when the grid is empty.
    for (int pos : grid.oddEntries) TryCandidate(looker, typeHuong, grid.sliceStart, pos, bestScore, bestPos);
    if (grid.width <= 0 || grid.height <= 0) return;
    const double cs = grid.cellSize;
    // A looker off the grid is searched from the nearest cell beside it: rings then only get closer.
    const int64_t lcx =
        ClampCell(std::floor((static_cast<double>(looker.position.x) - grid.originX) / cs), -1, grid.width);
    const int64_t lcy =
        ClampCell(std::floor((static_cast<double>(looker.position.y) - grid.originY) / cs), -1, grid.height);
    // One more than the distance to the farthest cell on either axis, so the last ring reaches
    // every cell even from a clamped position beside the grid.
    const int64_t maxR = std::max({lcx + 1, grid.width - lcx, lcy + 1, grid.height - lcy});
    auto scanCell = [&](int64_t cx, int64_t cy) {
        const size_t c = static_cast<size_t>(cy * grid.width + cx);
        for (int e = grid.cellStart[c]; e < grid.cellStart[c + 1]; e++) {
            const size_t at = static_cast<size_t>(e);
            TryRecord(looker, typeHuong, grid.cellUnits[at], grid.cellEntries[at], bestScore, bestPos);
        }
    };
    for (int64_t r = 0; r <= maxR; r++) {
        if (r >= 2) {
            // A cell in ring r lies at least r - 1 whole cells away on one axis, because the
            // looker may stand at the very edge of its own cell. With cells of 2, ring 4 is at
            // least 6 away. Rings 0 and 1 guarantee no distance and are always scanned.
            const double reach = static_cast<double>(r - 1) * cs * (1.0 - kRelativeSlack) - kAbsoluteSlack;
            // Gaps are measured to a unit's edge, so the group's largest half size is taken off
            // the distance. Using a smaller half could end the search before a wide unit is
            // reached.
            const float gxLow = std::max(static_cast<float>(reach) - grid.maxWidthHalf, 0.0f);
            const float gyLow = std::max(static_cast<float>(reach) - grid.maxZHalf, 0.0f);
            if (gxLow > looker.maxXFind && gyLow > looker.maxYFind) return;
            // A ring guarantees distance on one axis only, so the other gap is taken as 0 and the
            // better of the two cases is the most that any remaining cell can score.
            const float bound = std::max(WindowScore(looker, gxLow, 0.0f), WindowScore(looker, 0.0f, gyLow));
            // A bound equal to the best must still be searched when the best is from this group,
            // since a lower position may tie. When it is from an earlier group, a tie cannot win
            // and the search ends.
            if (bound < bestScore || (bestPos < 0 && bound <= bestScore)) return;
        }
        for (int64_t cy = std::max<int64_t>(lcy - r, 0); cy <= std::min<int64_t>(lcy + r, grid.height - 1); cy++) {
            // The top and bottom rows of the ring are scanned whole, the rows between only at
            // their two ends, so no cell is visited twice. Ring 2 has 5 + 5 + 3 * 2 = 16 cells
            // before it is cut to the grid.
            if (cy == lcy - r || cy == lcy + r) {
                for (int64_t cx = std::max<int64_t>(lcx - r, 0); cx <= std::min<int64_t>(lcx + r, grid.width - 1);
                     cx++) {
                    scanCell(cx, cy);
                }
                continue;
            }
            if (lcx - r >= 0 && lcx - r < grid.width) scanCell(lcx - r, cy);
            if (r > 0 && lcx + r >= 0 && lcx + r < grid.width) scanCell(lcx + r, cy);
        }
    }
}

int Job::FindTarget(const InfoUnitFindTargetData& looker) const {
    if (looker.typeFindTarget == TYPE_FIND_TARGET_NORMAL) {
        // Only a normal search may keep what it has: a unit with a target, or a dead one, answers
        // -2 unless a new search was triggered. Condition searches skip this block, lock included.
        if ((looker.keyDicTarget != -1 || looker.isDie) && !looker.triggerFindTarget) return -2;
        // A taunted unit keeps the taunter; only a locked unit without a target has nothing to keep.
        if (looker.isLockTarget) return looker.keyDicTarget > 0 ? -2 : -1;
    }
    const int group = looker.idGroupAtkChange >= 1 ? looker.idGroupAtkChange : looker.myRace;
    const int typeHuong = GetTypeHuongFindTarget(looker.indexTag, typeModeInGame);
    const bool useGrid = groupGrids && ScoreFallsWithGaps(looker);
    float bestScore = kNoScore;
    int bestKey = -1;
    int sliceStart = 0;
    const size_t races =
        std::min(listRaceCountUnitInfoUnitFindTarget->size(), listCountUnitInRaceInfoUnitFindTarget->size());
    for (size_t g = 0; g < races; g++) {
        const int race = (*listRaceCountUnitInfoUnitFindTarget)[g];
        const int count = (*listCountUnitInRaceInfoUnitFindTarget)[g];
        const int start = sliceStart;
        // Advanced before any skip, because the slices of skipped groups still take up room in the
        // sorted list.
        sliceStart += count;
        if (race == TypeManager::TAG_INDEX_SOUL || race == group || CheckAllyGroup(group, race, *listAllAlly)) continue;
        // Reset for each group while bestScore carries on, so a later group must score strictly
        // higher to replace the key.
        int bestPos = -1;
        if (useGrid && g < groupGrids->size()) {
            BestInGroupGrid(looker, typeHuong, (*groupGrids)[g], bestScore, bestPos);
        } else {
            BestInGroupAll(looker, typeHuong, start, count, bestScore, bestPos);
        }
        if (bestPos >= 0) {
            // Needs no bounds check: bestPos is set only for a position whose indices were already
            // checked.
            const int index = (*listInfoByRaceSort)[static_cast<size_t>(start + bestPos)];
            bestKey = (*listInfoUnitFindTarget)[static_cast<size_t>(index)].keyDicMain;
        }
    }
    return bestKey;
}

void Job::Execute(int index) const {
    resulfTargets[index] = FindTarget((*pArrInfoUnitFindTargetData)[static_cast<size_t>(index)]);
}

}  // namespace harrow
