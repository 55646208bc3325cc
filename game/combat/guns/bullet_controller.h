// A pooled bullet: carries one damage packet along a straight line until the bullet system finds it a target,
// then bounces, pierces or ends. Its simulation state is the fixed-layout BulletControlerData that the bullet
// jobs copy every step. Registered in the battle's bullet list from SetInfoBullet until DestroyBullet. Owned by
// the battle pools; main thread only.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/rows/blittable_bool.h"

namespace harrow {

class Transform;

struct BulletControlerData {
    void SetInfo(int pId, Vector3 pPosition, Vector2 pDirectionBullet, float pAngleDirection, float pSpeed,
                 int pLayoutHit, int pCountJumpBullet, float pRateDmgBounce, float pKcFindX, float pKcFindY,
                 int pRaceUnitFire, int pAmountXuyen, float pRateBaseDmgPiercing, float pRateDmgPiercing,
                 float pRateDmgExtraShot, float pInterval);
    // A new leg after a bounce.
    void SetInfoJump(Vector2 pDirectionBullet, float pAngleDirection, Vector3 pPosition);
    // A new leg after a pierce; direction and angle stay.
    void SetInfoXuyen(Vector3 pPosition);
    void ResetPool() {
        hasHit = false;
        begin = Vector3{};
        timeTillImpact = 0.0f;
        keyDicJustHit = -1;
    }

    // Origin of the next ray.
    Vector3 begin;
    BlittableBool hasHit;
    // Seconds since the last ray.
    float timer = 0.0f;
    float timeTillImpact = 0.0f;
    Vector3 position;
    // Seconds between rays.
    float interval = 0.0f;
    float speed = 0.0f;
    float inverseSpeed = 0.0f;
    // Not renormalised: the advance is direction x speed x step.
    Vector2 directionBullet;
    // Degrees.
    float angleDirection = 0.0f;
    int layoutHit = 0;
    // 0 nothing, 1 unit, 2 surface area, 3 barrier, 4 anything else.
    int typeHitRaycast = 0;
    Vector2 pointHitRaycast;
    // -1 or below 1: none.
    int keyUnitBeHit = 0;
    int id = 0;
    int raceUnitFire = 0;
    int countJumpBullet = 0;
    float rateDmgBounce = 0.0f;
    float kcFindX = 0.0f;
    float kcFindY = 0.0f;
    int keyDicJustHit = -1;
    // Pierces while at least 1; a pierce does not lower it.
    int amountXuyen = 0;
    float rateBaseDmgPiercing = 0.0f;
    float rateDmgPiercing = 0.0f;
    float rateDmgExtraShot = 0.0f;
};

class BulletController : public Component {
public:
    FIELDS(trHeightImg, trRotateImg)

    static constexpr float kRayInterval = 0.2f;

    void SetInfoBullet(int id, const DamageIntoUnit& pInfoDamage, Vector3 posStart, Vector2 pDirection, float pAngle,
                       float speed, int layoutHit, float pHeightImg, int countJumpBullet, float rateDmgBounce,
                       float kcFindX, float kcFindY, int raceUnitFire, int amountXuyen, float rateBaseDmgPiercing,
                       float rateDmgPiercing, float rateDmgExtraShot, float bonusSize);
    // The stretch of the shot's line from the shooter's upright line at pivot to the muzzle: a body there is met
    // by no ray from the muzzle, so a target standing inside the gun's reach is hit at once instead.
    void CheckBarrel(Vector2 pivot);
    // Depth is y + 501.
    void UpdatePosition();
    float GetRateDmgBonusBullet() const;
    void ActiveJump(int keyDicMain, Vector2 directionNew, float pAngle);
    void ActiveXuyen(int keyDicMainVuaHit);
    // The hit effect and the ignore list; queues no damage.
    void ActiveHit(int keyDicHit, float zTarget);
    void ActiveHitWall();
    void DestroyBullet();
    void ResetPool() { basedata.ResetPool(); }

    BulletControlerData basedata;
    DamageIntoUnit infoDamage;
    // Recorded by the firing code; not read by the bullet.
    Vector2 directLook;
    float rd = 0.0f;
    // Degrees.
    float angle = 0.0f;
    int countJumpNow = 0;
    int countXuyenNow = 0;
    // May be absent.
    Ref<Transform> trHeightImg;
    Ref<Transform> trRotateImg;
    // After a hit: exactly the key of that hit.
    std::vector<int> listKeyIgnoreNay;
    std::vector<int> listKeyIgnoreXuyen;
    float heightImg = 0.0f;

private:
    static bool ShowsHitEffect(int idGun);
    void RotateImage();
};

}  // namespace harrow
