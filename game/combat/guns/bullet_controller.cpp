/*
 * Holds the state of one bullet and changes it at the events of its life: firing, bounce, pierce,
 * hit and removal. SetInfoBullet arms a bullet and enters it in the battle's list, CheckBarrel may
 * then mark a hit that is already due, and from there BulletMoveSystem copies basedata, moves it
 * and calls back on impact. Bounces and pierces start a new leg from the transform's position and
 * recompute the damage factor from the counters. DestroyBullet takes the bullet out of the list
 * and gives it back to the pool.
 */
#include "game/combat/guns/bullet_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/guns/bullet_move_system.h"
#include "game/config/type_manager.h"

namespace harrow {

void BulletControlerData::SetInfo(int pId, Vector3 pPosition, Vector2 pDirectionBullet, float pAngleDirection,
                                  float pSpeed, int pLayoutHit, int pCountJumpBullet, float pRateDmgBounce,
                                  float pKcFindX, float pKcFindY, int pRaceUnitFire, int pAmountXuyen,
                                  float pRateBaseDmgPiercing, float pRateDmgPiercing, float pRateDmgExtraShot,
                                  float pInterval) {
    begin = position = pPosition;
    directionBullet = pDirectionBullet;
    angleDirection = pAngleDirection;
    layoutHit = pLayoutHit;
    id = pId;
    raceUnitFire = pRaceUnitFire;
    countJumpBullet = pCountJumpBullet;
    rateDmgBounce = pRateDmgBounce;
    kcFindX = pKcFindX;
    kcFindY = pKcFindY;
    amountXuyen = pAmountXuyen;
    rateBaseDmgPiercing = pRateBaseDmgPiercing;
    rateDmgPiercing = pRateDmgPiercing;
    rateDmgExtraShot = pRateDmgExtraShot;
    hasHit = false;
    interval = pInterval;
    // The first ray is due in the first step.
    timer = pInterval + 1.0f;
    speed = pSpeed;
    // A speed of 0 gets an inverse of 0 rather than a division by zero; NoteRayHit tests the speed
    // before using it.
    inverseSpeed = pSpeed != 0.0f ? 1.0f / pSpeed : 0.0f;
    keyDicJustHit = -1;
}

void BulletControlerData::SetInfoJump(Vector2 pDirectionBullet, float pAngleDirection, Vector3 pPosition) {
    begin = position = pPosition;
    directionBullet = pDirectionBullet;
    angleDirection = pAngleDirection;
    hasHit = false;
    timeTillImpact = 0.0f;
    // A new leg needs a ray at once, since the old one was aimed along the previous direction.
    // With an interval of 0.2 the timer starts at 1.2, past the 0.2 that makes a ray due.
    timer = interval + 1.0f;
}

void BulletControlerData::SetInfoXuyen(Vector3 pPosition) {
    begin = position = pPosition;
    // No new ray is cast while hasHit is set, so a pierce has to clear it for the bullet to find
    // its next target.
    hasHit = false;
    timeTillImpact = 0.0f;
    timer = interval + 1.0f;
}

void BulletController::SetInfoBullet(int id, const DamageIntoUnit& pInfoDamage, Vector3 posStart, Vector2 pDirection,
                                     float pAngle, float speed, int layoutHit, float pHeightImg, int countJumpBullet,
                                     float rateDmgBounce, float kcFindX, float kcFindY, int raceUnitFire,
                                     int amountXuyen, float rateBaseDmgPiercing, float rateDmgPiercing,
                                     float rateDmgExtraShot, float bonusSize) {
    if (MainGamePlay::Instance) {
        auto& list = MainGamePlay::Instance->listBulletController;
        // The search keeps a bullet that is armed again while still listed from being moved twice
        // per step.
        if (std::find(list.begin(), list.end(), Ref<BulletController>(this)) == list.end()) list.emplace_back(this);
    }
    // Scales the picture only: a bonus of 0.5 draws it at 1.5 times its size, while the hit test
    // stays a ray without width.
    if (trRotateImg) trRotateImg->SetLocalScale({1.0f + bonusSize, 1.0f + bonusSize, 1.0f});
    heightImg = pHeightImg;
    if (trHeightImg) {
        Vector3 p = trHeightImg->LocalPosition();
        trHeightImg->SetLocalPosition({p.x, pHeightImg, p.z});
    }
    infoDamage = pInfoDamage;
    angle = pAngle;
    countJumpNow = countXuyenNow = 0;
    RotateImage();
    basedata.SetInfo(id, posStart, pDirection, pAngle, speed, layoutHit, countJumpBullet, rateDmgBounce, kcFindX,
                     kcFindY, raceUnitFire, amountXuyen, rateBaseDmgPiercing, rateDmgPiercing, rateDmgExtraShot,
                     kRayInterval);
    // Reads basedata.position, so it comes after basedata.SetInfo.
    UpdatePosition();
    listKeyIgnoreXuyen.clear();
    listKeyIgnoreNay.clear();
    // Overwrites the factor that came with the packet. Both counters are 0 here, so the result is
    // rateDmgExtraShot alone; the rates must already be in basedata.
    infoDamage.hesoBulletDmg = GetRateDmgBonusBullet();
}

void BulletController::CheckBarrel(Vector2 pivot) {
    BulletControlerData& d = basedata;
    const Vector2 muzzle{d.begin.x, d.begin.y};
    // The part of the muzzle offset that lies along the shot. With the pivot at (0, 1), the muzzle
    // at (2, 1) and direction (1, 0) it is 2, and the ray runs from (0, 1) to the muzzle. Needs
    // SetInfoBullet first, for the start, direction and layer mask.
    const float length = Vector2::Dot(muzzle - pivot, d.directionBullet);
    // Written as a negated test so that NaN also leaves, along with a muzzle level with the pivot
    // or behind it.
    if (!(length > 0.0f)) return;
    const Vector2 from = muzzle - d.directionBullet * length;
    RayHit hit = Physics::Raycast(from, d.directionBullet, length, d.layoutHit);
    // Already behind the bullet: the hit is due in its first step.
    if (hit) BulletMoveSystem::NoteRayHit(d, hit, 0.0f);
}

void BulletController::UpdatePosition() {
    GetTransform().SetPosition({basedata.position.x, basedata.position.y, basedata.position.y + 501.0f});
}

float BulletController::GetRateDmgBonusBullet() const {
    // Each bounce multiplies the damage again: a rate of 0.5 gives 0.25 after two bounces.
    float bounce = countJumpNow >= 1 ? std::pow(basedata.rateDmgBounce, static_cast<float>(countJumpNow)) : 1.0f;
    float pierce = 1.0f;
    if (countXuyenNow >= 1) {
        // The second rate is the loss taken off the first: 1.0 and 0.3 leave 0.7 per pierce, so
        // 0.49 after two.
        float base = basedata.rateBaseDmgPiercing - basedata.rateDmgPiercing;
        pierce = std::max(0.0f, std::pow(base, static_cast<float>(countXuyenNow)));
    }
    return basedata.rateDmgExtraShot * bounce * pierce;
}

void BulletController::ActiveJump(int /*keyDicMain*/, Vector2 directionNew, float pAngle) {
    basedata.countJumpBullet -= 1;
    countJumpNow += 1;
    angle = pAngle;
    RotateImage();
    // Starts the leg at the transform, which replaces the advance that ApplyResults has just
    // written to basedata.position.
    basedata.SetInfoJump(directionNew, pAngle, GetTransform().Position());
    // Comes after the counter has gone up, so the next hit already carries the reduced damage.
    infoDamage.hesoBulletDmg = GetRateDmgBonusBullet();
}

void BulletController::ActiveXuyen(int keyDicMainVuaHit) {
    countXuyenNow += 1;
    basedata.SetInfoXuyen(GetTransform().Position());
    // Pierced units pile up here for the rest of the flight, so one bullet does not strike the
    // same unit again on a later leg.
    listKeyIgnoreXuyen.push_back(keyDicMainVuaHit);
    infoDamage.hesoBulletDmg = GetRateDmgBonusBullet();
}

void BulletController::ActiveHit(int keyDicHit, float zTarget) {
    if (ShowsHitEffect(infoDamage.idGun) && MainGamePlay::Instance && MainGamePlay::Instance->controlPoolsGP) {
        Vector3 at{basedata.pointHitRaycast.x, basedata.pointHitRaycast.y, zTarget};
        MainGamePlay::Instance->controlPoolsGP->ShowBulletHit(basedata.id, infoDamage.isCrit, at,
                                                              basedata.angleDirection, false);
    }
    // Replaces the previous entry, so after a bounce an earlier target other than a pierced one
    // can be hit again. The key is -1 when the hit named no unit.
    listKeyIgnoreNay.assign(1, keyDicHit);
    basedata.keyDicJustHit = keyDicHit;
}

void BulletController::ActiveHitWall() {
    if (ShowsHitEffect(infoDamage.idGun) && MainGamePlay::Instance && MainGamePlay::Instance->controlPoolsGP) {
        // A wall is found from the bullet's position on the path grid and not by a ray, so the
        // effect goes there instead of to pointHitRaycast.
        Vector3 at{basedata.position.x, basedata.position.y, basedata.position.y + 501.0f};
        MainGamePlay::Instance->controlPoolsGP->ShowBulletHit(basedata.id, infoDamage.isCrit, at,
                                                              basedata.angleDirection, false);
    }
    DestroyBullet();
}

void BulletController::DestroyBullet() {
    basedata.ResetPool();
    if (!MainGamePlay::Instance) {
        Owner().SetActive(false);
        return;
    }
    auto& list = MainGamePlay::Instance->listBulletController;
    auto it = std::find(list.begin(), list.end(), Ref<BulletController>(this));
    // Erasing shifts the later entries down, which is why ApplyResults walks the list from its
    // end.
    if (it != list.end()) list.erase(it);
    if (MainGamePlay::Instance->controlPoolsGP) {
        MainGamePlay::Instance->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

bool BulletController::ShowsHitEffect(int idGun) {
    return idGun == TypeManager::ID_TYPE_GUN_BASIC || idGun == TypeManager::ID_TYPE_GUN_REVOLVER ||
           idGun == TypeManager::ID_TYPE_GUN_RIFLE || idGun == TypeManager::ID_TYPE_GUN_SHOTGUN_MEO;
}

void BulletController::RotateImage() {
    if (trRotateImg) trRotateImg->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

}  // namespace harrow
