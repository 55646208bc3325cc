// The firing patterns of the unit's guns: the dispatch, hit-scan casts and explosions.
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

// The angle between the middle cast of the shotgun and each outer one, so the fan spans 16
// degrees.
constexpr float kSpreadDegrees = 8.0f;

// Turns counter-clockwise for positive degrees, with y up, and keeps the length. (1, 0) turned by
// 8 degrees, about 0.14 radians, gives roughly (0.99, 0.14).
Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees / OtherHelpUnit::kRadToDeg;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A unit with no muzzle point assigned fires from the fallback transform, which the casts below
// set to the unit's own.
Vector2 MuzzlePoint(const Ref<Transform>& point, const Transform& fallback) {
    Vector3 p = point ? point->Position() : fallback.Position();
    return {p.x, p.y};
}

}  // namespace

void OtherHelpUnit::QueueOn(BoxCollider& collider, const DamageIntoUnit& packet) const {
    if (InfoMySelf* target = collider.Owner().GetComponent<InfoMySelf>()) target->AddDmgIntoVT(packet);
}

// The order matters: CheckBulletGun looks at the magazine after the charge, so the shot that
// empties it also starts the reload. With 1 round left and a cost of 2 the magazine goes to -1,
// which counts as empty.
void OtherHelpUnit::ChargeMagazine(int idGun, int cost) {
    AddIndexBulletIntoGun(idGun, -cost);
    CheckBulletGun(idGun);
}

void OtherHelpUnit::ActiveRangeAttack(const InfoAttackUnit& record, bool isSkill) {
    if (!baseUnit) return;
    BaseUnit& unit = *baseUnit;
    InfoGun* found = FindGun(record.idGun);
    // A gun the unit does not carry fires nothing.
    if (!found) {
        Log::Error("chua co gun : " + std::to_string(record.idGun));
        return;
    }
    // A copy for reading the type and id only. The live magazine is in dicInfoGun and is changed
    // through the id; a change made to this copy would be lost.
    InfoGun gun = *found;
    int ride = unit.infoUnit.bonusRideReducBulletFire;
    // Target keys start at 1, so a lower key means no target. Only the one-bullet and directed
    // guns ask for this; the casts and the explosion go off without a target.
    bool canAim = !unit.trangThaiBeHitData.isDie && unit.baseUnitData.keyDicMainTarget >= 1;
    switch (gun.typeGun) {
        case TypeManager::ID_GUN_SHOOTGUN:
            ActiveBulletShootGun(record);
            // The cost is the record's own round count plus the riding bonus, and it is taken
            // whether or not a cast hit anything.
            ChargeMagazine(gun.id, record.indexBullet + ride);
            break;
        case TypeManager::ID_GUN_SNIPER:
        case TypeManager::ID_GUN_PISTOL:
        case TypeManager::ID_TYPE_GUN_U3:
            ActiveBulletSniper(record, isSkill);
            ChargeMagazine(gun.id, record.indexBullet + ride);
            break;
        case TypeManager::ID_GUN_ONE_BULLET:
            if (canAim) ActiveBuletOneBullet(record);
            break;
        case TypeManager::ID_GUN_BULLET_DIRECTION:
            // No charge here: FireVolley takes the cost of its volley itself, and charging again
            // would count it twice.
            if (canAim) FireDirected(gun.id, record);
            break;
        case TypeManager::ID_GUN_EXPLOSION:
            ActiveExplosionDmgEnemy(record);
            break;
        default:
            Log::Message("chua co type bullet nay : " + std::to_string(gun.typeGun));
            break;
    }
}

void OtherHelpUnit::FireDirected(int idGun, const InfoAttackUnit& record) {
    const InfoUnitData& stats = baseUnit->infoUnit;
    // Tested before the burst, so a unit with no gun in use fires a single volley even when its
    // amountBurst is above 0.
    if (stats.idGunUse < 1) {
        FireVolley(idGun, record);
    } else if (stats.amountBurst > 0) {
        ActiveFireBulletBrust(record);
    } else {
        FireVolley(stats.idGunUse, record);
    }
}

// Fires and pays for one volley. The price is 1 round plus the riding bonus however many bullets
// leave the muzzle: a gun with amountBulletFire 5 and no bonus spends 1. The record's indexBullet
// is not used for it.
void OtherHelpUnit::FireVolley(int idGun, const InfoAttackUnit& record) {
    InfoGun* found = FindGun(idGun);
    if (!found) {
        Log::Error("chua co gun : " + std::to_string(idGun));
        return;
    }
    InfoGun gun = *found;
    ActiveBulletDirectionTargetUseGun(idGun, record, gun.accuracy + baseUnit->infoUnit.bonusOnMountAccuracy,
                                      gun.amountBulletFire, gun.speedBullet, gun.distanceBulletFire);
    ChargeMagazine(idGun, 1 + baseUnit->infoUnit.bonusRideReducBulletFire);
}

// Returns the first acceptable hit in the order BoxCastAll lists them, so it depends on that
// order. The isMelee flag does two jobs: it shapes the layer mask and decides whether barriers
// count.
BoxCollider* OtherHelpUnit::CheckGanNhat(Vector2 vHuong, float rangeCheck, bool isMelee, const InfoAttackUnit& record,
                                         bool isActiveOnArea) {
    Vector2 origin = MuzzlePoint(posBullet, GetTransform());
    int mask = baseUnit->GetLayerTarget(isMelee, record.isNotActiveOnBase, isActiveOnArea);
    for (const RayHit& hit : Physics::BoxCastAll(origin, record.sizeColl, 0.0f, vHuong, rangeCheck, mask)) {
        InfoMySelf* target = hit.collider->Owner().GetComponent<InfoMySelf>();
        if (!target) continue;
        // A skipped barrier does not stop the shot; the loop goes on, and a unit behind it can
        // still be hit.
        if (!isMelee && target->basedata.typeVatThe == TypeManager::VATTHE_BARRIER_MISSION) continue;
        return hit.collider;
    }
    return nullptr;
}

// Unlike CheckGanNhat this does not depend on the order of the hits, and it does not ask for an
// InfoMySelf, so the collider returned may have none.
BoxCollider* OtherHelpUnit::CheckRayCastZ(Vector2 vHuong, float rangeCheck, bool isMelee, const InfoAttackUnit& record,
                                          bool isActiveOnArea) {
    Vector2 origin = MuzzlePoint(posBullet, GetTransform());
    int mask = baseUnit->GetLayerTarget(isMelee, record.isNotActiveOnBase, isActiveOnArea);
    // Sets which end of the ray is near: with accepted hits at x 3 and 5, a rightward ray picks 3
    // and a leftward one 5. A purely vertical direction counts as leftward.
    const bool rightward = vHuong.x > 0.0f;
    BoxCollider* best = nullptr;
    float bestX = 0.0f;
    for (const RayHit& hit : Physics::RaycastAll(origin, vHuong, rangeCheck, mask)) {
        float ownY = hit.collider->Owner().GetTransform().Position().y;
        // Compares the hit point with the height of the collider's own object. At the default
        // tolerance of 0.4, an object at y 2.0 is kept when hit at 2.3 and dropped when hit at
        // 2.5.
        if (std::fabs(hit.point.y - ownY) > zChoPhepCheck) continue;
        // At equal x the collider found earlier stays.
        if (best && (rightward ? hit.point.x >= bestX : hit.point.x <= bestX)) continue;
        best = hit.collider;
        bestX = hit.point.x;
    }
    return best;
}

// The three casts are independent and each hit queues its own packet, so a target wide or close
// enough to meet all three is struck three times.
void OtherHelpUnit::ActiveBulletShootGun(const InfoAttackUnit& record) {
    Vector2 facing = FacingDirection();
    for (float turn : {0.0f, kSpreadDegrees, -kSpreadDegrees}) {
        BoxCollider* hit = CheckGanNhat(Rotate(facing, turn), record.rangeBullet, false, record, false);
        if (!hit) continue;
        DamageIntoUnit packet = CreateDmgIntoTarget(record, false);
        packet.hesoPWDMG = baseUnit->infoUnit.ratePWDMG;
        QueueOn(*hit, packet);
    }
}

// Nothing is cast: the packet goes to the main target whatever its distance and whatever stands
// between. The key is looked up at the moment of firing, and a target no longer found ends the
// shot.
void OtherHelpUnit::ActiveBuletOneBullet(const InfoAttackUnit& record) {
    if (!MainGamePlay::Instance) return;
    BaseUnit* target = MainGamePlay::Instance->GetUnitDic(baseUnit->baseUnitData.keyDicMainTarget);
    if (!target || !target->infoMyself) return;
    DamageIntoUnit packet = CreateDmgIntoTarget(record, false);
    packet.hesoPWDMG = baseUnit->infoUnit.ratePWDMG;
    target->infoMyself->AddDmgIntoVT(packet);
}

// Without isXuyen it is one cast from the muzzle that stops at the first body and ignores
// barriers. With it, the sweep starts at the unit's ground position, uses the melee layers and
// goes on through everything in range.
void OtherHelpUnit::ActiveBulletSniper(const InfoAttackUnit& record, bool isSkill) {
    BaseUnit& unit = *baseUnit;
    if (!record.isXuyen) {
        BoxCollider* hit = CheckGanNhat(FacingDirection(), record.rangeBullet, false, record, false);
        if (!hit) return;
        DamageIntoUnit packet = CreateDmgIntoTarget(record, isSkill);
        packet.hesoPWDMG = unit.infoUnit.ratePWDMG;
        QueueOn(*hit, packet);
        return;
    }
    Vector2 origin{unit.baseUnitData.position.x, unit.baseUnitData.position.y};
    int mask = unit.GetLayerTarget(true, record.isNotActiveOnBase, true);
    std::vector<RayHit> hits =
        Physics::BoxCastAll(origin, record.sizeColl, 0.0f, FacingDirection(), record.rangeBullet, mask);
    int capped = 0;
    // The second collider gets a factor of 0.5, the third 0.25 and the rest 0.125. One without a
    // body still uses up a step: in unit, bodyless, unit, the last takes 0.25.
    for (size_t i = 0; i < hits.size(); i++) {
        DamageIntoUnit packet = CreateDmgIntoTarget(record, isSkill);
        packet.hesoPWDMG = unit.infoUnit.ratePWDMG;
        // The fall-off follows the index among every collider swept.
        if (i >= 1) packet.hesoDamXuyen = i == 1 ? 0.5f : i == 2 ? 0.25f : 0.125f;
        InfoMySelf* target = hits[i].collider->Owner().GetComponent<InfoMySelf>();
        if (!target) continue;
        // The cap covers only targets CheckVatTheUnitTarget accepts. With indexTargetGetDam 2, the
        // third accepted unit gets nothing, while a target it rejects is struck without being
        // counted. A value below 1 lifts the cap.
        if (record.indexTargetGetDam >= 1 && CheckVatTheUnitTarget(*target, record)) {
            if (capped < record.indexTargetGetDam && target->basedata.typeVatThe == TypeManager::VATTHE_UNIT) {
                target->AddDmgIntoVT(packet);
                capped++;
            }
        } else {
            target->AddDmgIntoVT(packet);
        }
    }
}

// The blast is centred on the stored attack point, not on a target unit, so it goes off there even
// when the target is gone.
void OtherHelpUnit::ActiveExplosionDmgEnemy(const InfoAttackUnit& record) {
    const BaseUnit& unit = *baseUnit;
    Vector2 center{unit.baseUnitData.positionTargetAttack.x, unit.baseUnitData.positionTargetAttack.y};
    std::vector<BoxCollider*> hits =
        Physics::OverlapBoxAll(center, record.sizeColl, 0.0f, unit.GetLayerTarget(false, true, false));
    if (hits.empty()) return;
    // Built once, after the empty check, and shared by everything in the blast.
    DamageIntoUnit packet = CreateDmgIntoTarget(record, false);
    for (BoxCollider* collider : hits) {
        InfoMySelf* target = collider->Owner().GetComponent<InfoMySelf>();
        if (!target) continue;
        int kind = target->basedata.typeVatThe;
        if (kind == TypeManager::VATTHE_UNIT || kind == TypeManager::VATTHE_BARRIER_MISSION ||
            kind == TypeManager::VATTHE_AREA_SURFACE) {
            target->AddDmgIntoVT(packet);
        }
    }
}

}  // namespace harrow
