// Target finding: the per-step parallel job that picks, for every looker record, the best-scoring unit of the
// hostile army groups (-1 none or locked without a target, -2 keep the current target); the main-thread search
// along x used by skills; setting and clearing a unit's target with its look lists and callbacks; and the
// taunt's locked target. One per battle, made by the battle context. Main thread only; the job completes
// inside UpdateFindTarget2.
//
// Candidates are scored in group order (ascending group, then recording order) and the first strictly best
// wins. The job finds it through a grid per group, visited ring by ring around the looker, and stops once no
// farther cell can score as high: the same result as scoring every candidate.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/math/vector.h"
#include "game/battle/info_unit_to_find_target.h"
#include "game/config/rows/blittable_bool.h"

namespace harrow {

struct BaseUnitData;
struct InfoAreaJoinData;
struct InfoUnitData;
struct InfoVatTheData;

// One search: a unit's own (kind 1) or one a condition or skill asked for (kind 2).
struct InfoUnitFindTargetData {
    int typeFindTarget = 0;
    int typeModeGame = 0;
    int keyDicMain = 0;
    // -1 none.
    int keyDicTarget = -1;
    Vector3 position;
    float width = 0.0f;
    float height = 0.0f;
    float zVatThe = 0.0f;
    float widthHalf = 0.0f;
    float heightHalf = 0.0f;
    float zVatTheHalf = 0.0f;
    int indexTag = 0;
    BlittableBool isLockTarget;
    BlittableBool checkMaxLook;
    int countRangeUnitLook = 0;
    int maxRangeUnitLook = 0;
    int countMeleeUnitLook = 0;
    int maxMeleeUnitLook = 0;
    // Above 0: a ranged looker.
    float rangeAttack = 0.0f;
    // Accepted gaps across and along the lane.
    float minYFind = 0.0f;
    float maxYFind = 0.0f;
    float minXFind = 0.0f;
    float maxXFind = 0.0f;
    BlittableBool isActiveAIFire;
    int myRace = 0;
    int idUnit = 0;
    BlittableBool isTriggerSurfaceFire;
    BlittableBool isDie;
    BlittableBool triggerFindTarget;
    // 1 or more: the group the looker fights for instead of myRace.
    int idGroupAtkChange = -1;
};

// One ground area, for the fire-avoidance rule.
struct InfoAreaInFindTargetData {
    Vector2 boxSize;
    Vector2 boxSizeHalf;
    float xCenterArea = 0.0f;
    float yCenterArea = 0.0f;
    // Surface kind; TypeManager::ID_AREA_SURFACE_FIRE is fire.
    int id = 0;
    int damAttack = 0;
};

static_assert(std::is_trivially_copyable_v<InfoUnitFindTargetData>);
static_assert(std::is_trivially_copyable_v<InfoAreaInFindTargetData>);

class UnitFindTargetSystem {
public:
    // Candidates of one army group, bucketed by cell; built once per step for the job.
    struct GroupGrid {
        int race = 0;
        // Start of the group's slice of listInfoByRaceSort.
        int sliceStart = 0;
        int sliceCount = 0;
        float cellSize = 1.0f;
        float originX = 0.0f;
        float originY = 0.0f;
        int width = 0;
        int height = 0;
        float maxWidthHalf = 0.0f;
        float maxZHalf = 0.0f;
        // Cell c holds entries [cellStart[c], cellStart[c + 1]) of cellEntries: slice positions, ascending.
        std::vector<int> cellStart;
        std::vector<int> cellEntries;
        // The records of cellEntries, in the same order, so that a ring reads them side by side.
        std::vector<InfoUnitToFindTarget> cellUnits;
        std::vector<int> cellFill;
        // Slice positions whose place is not finite; always scored.
        std::vector<int> oddEntries;
    };

    struct JobFindTarget {
        static constexpr int TYPE_FIND_TARGET_NORMAL = 1;
        static constexpr int TYPE_FIND_TARGET_CONDITION = 2;

        void Execute(int index) const;

        static int GetTypeHuongFindTarget(int indexTag, int typeModeGame);
        // The pair (myGroup, checkGroup) is stored; the reverse does not count.
        static bool CheckAllyGroup(int myGroup, int checkGroup, const std::vector<Vector2Int>& listAllAlly);
        static bool CheckHuongTarget(int typeHuong, int typeModeGame, int stageGamePlay, float xLooker,
                                     const InfoUnitToFindTarget& target);
        static bool CheckMaxTarget(const InfoUnitFindTargetData& looker, const InfoUnitToFindTarget& target);
        static bool CheckMaxRangeLook(const InfoUnitFindTargetData& looker, const InfoUnitToFindTarget& target);
        static bool CheckMaxMeleeLook(const InfoUnitFindTargetData& looker, const InfoUnitToFindTarget& target);
        bool CheckAllFireAreaBreakTarget(const InfoUnitFindTargetData& looker,
                                         const InfoUnitToFindTarget& target) const;
        // Only an ally that avoids fire and does not stand in it goes round burning ground.
        static bool ConcernsFire(const InfoUnitFindTargetData& looker);
        // Whether one fire area lies in the way from the looker to the target; its damage is the caller's test.
        static bool FireAreaBlocks(const InfoUnitFindTargetData& looker, const InfoUnitToFindTarget& target,
                                   const InfoAreaInFindTargetData& area);
        // -1 for an excluded candidate.
        float Score(const InfoUnitFindTargetData& looker, int typeHuong, const InfoUnitToFindTarget& target) const;

        const std::vector<Vector2Int>* listAllAlly = nullptr;
        const std::vector<InfoUnitFindTargetData>* pArrInfoUnitFindTargetData = nullptr;
        const std::vector<InfoAreaInFindTargetData>* pArrInfoAreaInFindTargetData = nullptr;
        int typeModeInGame = 0;
        int stageGamePlay = 0;
        const std::vector<InfoUnitToFindTarget>* listInfoUnitFindTarget = nullptr;
        const std::vector<int>* listRaceCountUnitInfoUnitFindTarget = nullptr;
        const std::vector<int>* listCountUnitInRaceInfoUnitFindTarget = nullptr;
        const std::vector<int>* listInfoByRaceSort = nullptr;
        int* resulfTargets = nullptr;
        // One per entry of the race list; null scores every candidate.
        const std::vector<GroupGrid>* groupGrids = nullptr;

    private:
        int FindTarget(const InfoUnitFindTargetData& looker) const;
        void BestInGroupGrid(const InfoUnitFindTargetData& looker, int typeHuong, const GroupGrid& grid,
                             float& bestScore, int& bestPos) const;
        void BestInGroupAll(const InfoUnitFindTargetData& looker, int typeHuong, int sliceStart, int sliceCount,
                            float& bestScore, int& bestPos) const;
        void TryCandidate(const InfoUnitFindTargetData& looker, int typeHuong, int sliceStart, int pos,
                          float& bestScore, int& bestPos) const;
        void TryRecord(const InfoUnitFindTargetData& looker, int typeHuong, const InfoUnitToFindTarget& record, int pos,
                       float& bestScore, int& bestPos) const;
    };

    UnitFindTargetSystem() = default;

    // Runs the job over every looker record with batches of 5 and completes it; one result per record.
    void UpdateFindTarget2(const std::vector<InfoUnitToFindTarget>& listInfoUnitFindTarget,
                           const std::vector<int>& listRaceCountUnitInfoUnitFindTarget,
                           const std::vector<int>& listCountUnitInRaceInfoUnitFindTarget,
                           const std::vector<int>& listInfoByRaceSort, const std::vector<Vector2Int>& listAllAlly,
                           const std::vector<InfoUnitFindTargetData>& pArrInfoUnitFindTargetData,
                           const std::vector<InfoAreaInFindTargetData>& pArrInfoAreaInFindTargetData,
                           int typeModeInGame, int stageGamePlay, std::vector<int>& resulfTargets);

    // Sets (key >= 1) or clears the unit's target with all its bookkeeping; fixControlAI is not used.
    void SetTarget(BaseUnitData& baseUnit, InfoUnitData& infoUnit, int keyDicCount, bool fixControlAI);
    void SetInfoTarget(BaseUnitData& baseUnit, InfoUnitData& infoUnit, int keyDicCount, bool fixControlAI);
    // The taunt: target the key and hold it.
    void LockTarget(BaseUnitData& baseUnit, InfoUnitData& infoUnit, int keyDicCount);
    // The nearest hostile along x inside [minY, maxY]; -1 for none and while the looker is locked.
    int GetTargetWithX_PhuHopY(BaseUnitData& baseUnit, InfoUnitData& infoUnitData, InfoAreaJoinData& infoAreaJoinData,
                               InfoVatTheData& sizeUnit, float range, float minY, float maxY, bool isCheckRangeAttack,
                               bool checkMaxLook);

    void AddLookTarget(BaseUnitData& baseUnit, bool isMelee);
    void RemoveLookTarget(BaseUnitData& baseUnit, bool isMelee);
    void SetClearTargetAction(BaseUnitData& baseUnit, bool isAdd);
    void ActionRvLockTarget(BaseUnitData& baseUnit);

    // Steps of the main-thread search.
    void GetListTargetNow(const BaseUnitData& baseUnit, float rangFindTargetFly);
    static int GetTypeHuongFindTarget(int indexTag);
    static bool CheckHuongTarget(int typeHuong, float xLooker, float xTarget, float widthHalfTarget);
    static bool CheckMaxTarget(int keyLooker, bool isMelee, int keyTarget);
    // Against the battle's burning surfaces with any damage above 0.
    static bool CheckAllFireAreaBreakTarget(const BaseUnitData& looker, const InfoAreaJoinData& infoAreaJoinData,
                                            const InfoVatTheData& sizeUnit, float rangeAttack, Vector3 posTarget,
                                            float zHalfTarget);
    void CheckTargetGanX(int typeHuong, int key, float xLooker, float xTarget, float widthHalfTarget,
                         bool isCheckRangeAttack);

    int countTarget = 0;
    std::vector<int> listTargetNow;
    int targetSelectCheck = -1;
    float sqrmagnTarget = 0.0f;
    float sqrmagnTargetCheck = 0.0f;
    float kcCheckMagniture = 0.0f;
    float kcY = 0.0f;
    float kcY2 = 0.0f;

    // Built by UpdateFindTarget2 for its job.
    std::vector<GroupGrid> groupGrids;

    // One grid per entry of the race list; the grids' storage is reused from step to step.
    static void BuildGroupGrids(const std::vector<InfoUnitToFindTarget>& listInfoUnitFindTarget,
                                const std::vector<int>& listRaceCountUnitInfoUnitFindTarget,
                                const std::vector<int>& listCountUnitInRaceInfoUnitFindTarget,
                                const std::vector<int>& listInfoByRaceSort, std::vector<GroupGrid>& grids);

private:
    float xTargetSelect = 0.0f;
};

}  // namespace harrow
