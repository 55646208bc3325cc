// Moves every live bullet once per battle step. Rays are rationed to one per bullet per 0.2 s (every step when
// the step is longer): a ray covers the next interval's flight and the hit is resolved by time, not by another
// cast. Two parallel jobs do the per-bullet arithmetic over copies of the bullets' records; the ray casts and
// everything touching scene objects run on the main thread. Both jobs are completed inside the call. One per
// battle, owned by the battle context.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/physics/physics.h"
#include "game/battle/data_unit_find_near.h"
#include "game/combat/guns/bullet_controller.h"
#include "game/config/rows/blittable_bool.h"

namespace harrow {

struct BulletCheckRaycastHitData {
    BlittableBool activeRaycast;
    float timer = 0.0f;
    // Length of the ray.
    float distanceThisInterval = 0.0f;
};

class BulletMoveSystem {
public:
    // Ray scheduling, per bullet.
    struct MoveBulletFirstJob {
        void Execute(int index) const;

        const std::vector<BulletControlerData>* bulletPlayerDatas = nullptr;
        float deltaTime = 0.0f;
        const std::vector<float>* listUsedInterval = nullptr;
        std::vector<BulletCheckRaycastHitData>* resultsBulletCheckRaycastHitData = nullptr;
    };

    // Movement, impact time and bounce search, per bullet.
    struct MoveBulletJob {
        void Execute(int index) const;
        // The best-scored living unit within reach that is not the one just hit, not a base or vehicle, not a
        // soul, and neither of the shooter's race nor of a group allied to it. Key -1 when none.
        void GetKeyTargetAtNear(int& keyTargetJump, Vector3& posKeyTarget, int keyDicJustHit, Vector3 posStart,
                                float kcXFind, float kcYFind, int raceUnitFire) const;
        // True when some pair is exactly (myGroup, checkGroup).
        static BlittableBool CheckAllyGroup(int myGroup, int checkGroup, const std::vector<Vector2Int>& listAllAlly);

        const std::vector<BulletControlerData>* bulletControlDatas = nullptr;
        float deltaTime = 0.0f;
        const std::vector<DataUnitFindNear>* listBaseUnitData = nullptr;
        const std::vector<Vector2Int>* listAllAlly = nullptr;
        std::vector<BlittableBool>* resultsActiveHit = nullptr;
        std::vector<Vector3>* resultsPosMove = nullptr;
        std::vector<BlittableBool>* resultsActiveJump = nullptr;
        std::vector<int>* resultsKeyTargetJump = nullptr;
        std::vector<Vector2>* resultsDirectionJump = nullptr;
        std::vector<float>* resultsAngleJump = nullptr;
    };

    BulletMoveSystem();

    // listAllAlly: pairs (group, allied group).
    void UpdateBulletMoseSystem(std::vector<Ref<BulletController>>& listBulletController, float deltaTime,
                                std::vector<DataUnitFindNear>& listBaseUnitData, std::vector<Vector2Int>& listAllAlly);
    void Dispose();
    // Records what a ray met, as the bullet's coming hit: reached once the bullet has flown distanceToImpact
    // from where the ray started.
    static void NoteRayHit(BulletControlerData& data, const RayHit& hit, float distanceToImpact);

    std::vector<BulletControlerData> bulletControlDatas;
    std::vector<float> listUsedInterval;
    std::vector<BulletCheckRaycastHitData> resultsBulletCheckRaycastHitData;
    std::vector<BlittableBool> resultsActiveHit;
    std::vector<Vector3> resultsPosMove;
    std::vector<BlittableBool> resultsActiveJump;
    std::vector<int> resultsKeyTargetJump;
    std::vector<Vector2> resultsDirectionJump;
    std::vector<float> resultsAngleJump;

private:
    void CastRays(std::vector<Ref<BulletController>>& bullets, int n);
    void CastRay(BulletController& bullet, BulletControlerData& data, const BulletCheckRaycastHitData& ray);
    void ApplyResults(std::vector<Ref<BulletController>>& bullets, int n);
    void ApplyHit(BulletController& bullet, int index);
};

}  // namespace harrow
