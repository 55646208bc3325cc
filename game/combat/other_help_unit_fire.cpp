// The firing patterns of the unit's guns: hit-scan casts, volleys and bursts of flying bullets, explosions.
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/combat/bullet_controller.h"
#include "game/combat/other_help_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/units/base_unit.h"
#include "game/units/info_my_self.h"

namespace harrow {

namespace {

// Angle between the middle cast of a shotgun blast and each of its two side casts.
constexpr float kSpreadDegrees = 8.0f;

// Bullet kind (1-based template) of a gun id; 0 for guns without flying bullets.
int BulletKindOfGun(int idGun) {
    switch (idGun) {
        case TypeManager::ID_TYPE_GUN_BASIC:
            return 1;
        case TypeManager::ID_TYPE_GUN_REVOLVER:
            return 2;
        case TypeManager::ID_TYPE_GUN_RIFLE:
            return 3;
        case TypeManager::ID_TYPE_GUN_SHOTGUN_MEO:
            return 4;
        default:
            return 0;
    }
}

// Positive degrees turn counter-clockwise and the length is kept: (1, 0) turned by 90 becomes (0,
// 1).
Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees / OtherHelpUnit::kRadToDeg;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Without a muzzle point the shot starts at the component's own transform.
Vector2 MuzzlePoint(const Ref<Transform>& point, const Transform& fallback) {
    Vector3 p = point ? point->Position() : fallback.Position();
    return {p.x, p.y};
}

}  // namespace

void OtherHelpUnit::QueueOn(BoxCollider& collider, const DamageIntoUnit& packet) const {
    // Colliders whose object has no InfoMySelf take no packet.
    if (InfoMySelf* target = collider.Owner().GetComponent<InfoMySelf>()) target->AddDmgIntoVT(packet);
}

// A positive cost takes rounds out. The magazine check comes after the charge, so the order of the
// two calls matters.
void OtherHelpUnit::ChargeMagazine(int idGun, int cost) {
    AddIndexBulletIntoGun(idGun, -cost);
    CheckBulletGun(idGun);
}

// Picks the firing pattern from the type of the gun named in the record. The hit-scan guns pay for
// the shot here whether or not it hit; the direction gun pays per volley further down, and the
// one-bullet and explosion patterns charge nothing here.
void OtherHelpUnit::ActiveRangeAttack(const InfoAttackUnit& record, bool isSkill) {
    if (!baseUnit) return;
    BaseUnit& unit = *baseUnit;
    InfoGun* found = FindGun(record.idGun);
    // A gun the unit does not carry fires nothing.
    if (!found) {
        Log::Error("chua co gun : " + std::to_string(record.idGun));
        return;
    }
    // A copy, so the values read after firing do not depend on the found pointer staying valid.
    InfoGun gun = *found;
    int ride = unit.infoUnit.bonusRideReducBulletFire;
    // Keys below 1 mean no main target. Only the one-bullet and direction guns ask for this; the
    // others fire without a target.
    bool canAim = !unit.trangThaiBeHitData.isDie && unit.baseUnitData.keyDicMainTarget >= 1;
    switch (gun.typeGun) {
        case TypeManager::ID_GUN_SHOOTGUN:
            ActiveBulletShootGun(record);
            // The cost is the record's own plus the riding adjustment: an indexBullet of 2 with a
            // ride of 1 takes 3 rounds.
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
            if (!canAim) break;
            // With no gun in use, the record's gun fires a single volley. Otherwise the gun in use
            // fires, as a timed burst when amountBurst is above 0 and as one volley when it is
            // not.
            if (unit.infoUnit.idGunUse < 1) {
                FireVolley(gun.id, record);
            } else if (unit.infoUnit.amountBurst > 0) {
                ActiveFireBulletBrust(record);
            } else {
                FireVolley(unit.infoUnit.idGunUse, record);
            }
            break;
        case TypeManager::ID_GUN_EXPLOSION:
            ActiveExplosionDmgEnemy(record);
            break;
        default:
            Log::Message("chua co type bullet nay : " + std::to_string(gun.typeGun));
            break;
    }
}

// Expects baseUnit to be set, which ActiveRangeAttack checks before calling.
void OtherHelpUnit::FireVolley(int idGun, const InfoAttackUnit& record) {
    InfoGun* found = FindGun(idGun);
    if (!found) {
        Log::Error("chua co gun : " + std::to_string(idGun));
        return;
    }
    InfoGun gun = *found;
    ActiveBulletDirectionTargetUseGun(idGun, record, gun.accuracy + baseUnit->infoUnit.bonusOnMountAccuracy,
                                      gun.amountBulletFire, gun.speedBullet, gun.distanceBulletFire);
    // A volley costs one round plus the riding adjustment, however many bullets it puts in the
    // air.
    ChargeMagazine(idGun, 1 + baseUnit->infoUnit.bonusRideReducBulletFire);
}

// Returns the first fitting collider in the order the cast reports them, or null when there is
// none. Callers treat that one as the target that stops the shot.
BoxCollider* OtherHelpUnit::CheckGanNhat(Vector2 vHuong, float rangeCheck, bool isMelee, const InfoAttackUnit& record,
                                         bool isActiveOnArea) {
    Vector2 origin = MuzzlePoint(posBullet, GetTransform());
    int mask = baseUnit->GetLayerTarget(isMelee, record.isNotActiveOnBase, isActiveOnArea);
    for (const RayHit& hit : Physics::BoxCastAll(origin, record.sizeColl, 0.0f, vHuong, rangeCheck, mask)) {
        InfoMySelf* target = hit.collider->Owner().GetComponent<InfoMySelf>();
        if (!target) continue;
        // Ranged casts pass through mission barriers and go on to what lies behind; melee casts
        // can hit them.
        if (!isMelee && target->basedata.typeVatThe == TypeManager::VATTHE_BARRIER_MISSION) continue;
        return hit.collider;
    }
    return nullptr;
}

void OtherHelpUnit::ActiveBulletShootGun(const InfoAttackUnit& record) {
    Vector2 facing = FacingDirection();
    // Three separate casts, straight ahead and 8 degrees to either side. A wide or close target
    // can be caught by more than one and then takes a packet for each.
    for (float turn : {0.0f, kSpreadDegrees, -kSpreadDegrees}) {
        BoxCollider* hit = CheckGanNhat(Rotate(facing, turn), record.rangeBullet, false, record, false);
        if (!hit) continue;
        DamageIntoUnit packet = CreateDmgIntoTarget(record, false);
        packet.hesoPWDMG = baseUnit->infoUnit.ratePWDMG;
        QueueOn(*hit, packet);
    }
}

// No cast is made: the packet goes straight to the main target, so neither range nor anything
// standing between matters. A target that has left the battle's dictionary takes nothing.
void OtherHelpUnit::ActiveBuletOneBullet(const InfoAttackUnit& record) {
    if (!MainGamePlay::Instance) return;
    BaseUnit* target = MainGamePlay::Instance->GetUnitDic(baseUnit->baseUnitData.keyDicMainTarget);
    if (!target || !target->infoMyself) return;
    DamageIntoUnit packet = CreateDmgIntoTarget(record, false);
    packet.hesoPWDMG = baseUnit->infoUnit.ratePWDMG;
    target->infoMyself->AddDmgIntoVT(packet);
}

void OtherHelpUnit::ActiveBulletSniper(const InfoAttackUnit& record, bool isSkill) {
    BaseUnit& unit = *baseUnit;
    // A shot that does not pierce hits only the first target found from the muzzle. The piercing
    // branch below sweeps from the unit's position instead and goes through everything the mask
    // lets in.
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
    // The first collider gets no fall-off, the second 0.5, the third 0.25 and later ones 0.125.
    // Since the index counts colliders without InfoMySelf too, a bare collider in second place
    // leaves the next target with 0.25.
    for (size_t i = 0; i < hits.size(); i++) {
        DamageIntoUnit packet = CreateDmgIntoTarget(record, isSkill);
        packet.hesoPWDMG = unit.infoUnit.ratePWDMG;
        // The fall-off follows the index among every collider swept.
        if (i >= 1) packet.hesoDamXuyen = i == 1 ? 0.5f : i == 2 ? 0.25f : 0.125f;
        InfoMySelf* target = hits[i].collider->Owner().GetComponent<InfoMySelf>();
        if (!target) continue;
        // The cap applies only to targets that pass CheckVatTheUnitTarget. Of those, just plain
        // units are hit and counted: with a cap of 2, the third unit in line takes nothing.
        // Targets outside the check are hit without being counted.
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

// Strikes the area around positionTargetAttack, not around the shooter, with a box of the record's
// size.
void OtherHelpUnit::ActiveExplosionDmgEnemy(const InfoAttackUnit& record) {
    const BaseUnit& unit = *baseUnit;
    Vector2 center{unit.baseUnitData.positionTargetAttack.x, unit.baseUnitData.positionTargetAttack.y};
    std::vector<BoxCollider*> hits =
        Physics::OverlapBoxAll(center, record.sizeColl, 0.0f, unit.GetLayerTarget(false, true, false));
    if (hits.empty()) return;
    // One packet is built and given to each target, so its values are the same for the whole
    // blast.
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

// Sets out one volley: settles the number of bullets, lines up their starting points across the
// aim, then launches each with its own scatter.
void OtherHelpUnit::ActiveBulletDirectionTargetUseGun(int idGun, const InfoAttackUnit& record, float accuracy,
                                                      int amountFire, float speedBullet, float distanceBulletFire) {
    BaseUnit& unit = *baseUnit;
    const InfoUnitData& stats = unit.infoUnit;
    int multiplier = 1;
    // Each bonus shot is a separate roll in percent, and each success adds another full volley: 3
    // bullets with two bonus shots, one of them successful, become 6.
    for (int i = 0; i < stats.bonusExtraShot; i++) {
        if (Random::Range(0, 100) < stats.rateExtraShot) multiplier++;
    }
    amountFire *= multiplier;
    if (amountFire <= 0) return;
    int kind = BulletKindOfGun(idGun);
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // Checked before any bullet is taken from the pools, so a gun without a bullet kind or a
    // missing battle fires nothing.
    if (kind == 0 || !battle || !battle->controlPoolsGP) {
        Log::Error("chua co type bullet nay : " + std::to_string(idGun));
        return;
    }
    // A zero look vector would also collapse the left and right offsets, putting the whole volley
    // on one point.
    Vector2 look = unit.baseUnitData.directionLookAt;
    if (look.x == 0.0f && look.y == 0.0f) look = FacingDirection();
    Vector2 left{-look.y, look.x};
    Vector2 right{look.y, -look.x};
    Vector3 muzzle = posBullet ? posBullet->Position() : GetTransform().Position();
    auto at = [&](Vector2 side, float distance) {
        return Vector3{muzzle.x + side.x * distance, muzzle.y + side.y * distance, muzzle.z};
    };
    std::vector<Vector3> places;
    // An odd count puts one bullet at the muzzle and the rest in pairs beside it: 3 bullets at
    // spacing 0.2 start at 0, 0.2 left and 0.2 right.
    if (amountFire % 2 == 1) {
        places.push_back(muzzle);
        for (int k = 1; static_cast<int>(places.size()) < amountFire; k++) {
            places.push_back(at(left, distanceBulletFire * static_cast<float>(k)));
            if (static_cast<int>(places.size()) < amountFire) {
                places.push_back(at(right, distanceBulletFire * static_cast<float>(k)));
            }
        }
    } else {
        for (int k = 0; static_cast<int>(places.size()) < amountFire; k++) {
            // An even count leaves the middle free, so the innermost pair is half a spacing out: 4
            // bullets at 0.2 start 0.1 and 0.3 to each side. Adding pairs reaches an even count
            // exactly.
            float d = distanceBulletFire * 0.5f + distanceBulletFire * static_cast<float>(k);
            places.push_back(at(left, d));
            places.push_back(at(right, d));
        }
    }
    for (size_t i = 0; i < places.size(); i++) {
        BulletController* bullet = battle->controlPoolsGP->SpawnBullet(kind);
        // A bullet the pools cannot supply is skipped and the rest of the volley still flies.
        if (!bullet) continue;
        Vector2 direction;
        float rdDraw = 0.0f;
        GetDirectionBullet(direction, rdDraw, accuracy);
        // The bounce range is passed twice, as the search distance in x and in y.
        ActiveFireBulletDirection(1, idGun, record, *bullet, speedBullet, direction, rdDraw, places[i],
                                  stats.bonusBounce, stats.rateDmgBounce, stats.rangeFindTargetBounce,
                                  stats.rangeFindTargetBounce, stats.bonusPiercing, stats.rateBaseDmgPiercing,
                                  stats.rateDmgPiercing, stats.rateDmgExtraShot);
        // One flash and one shell for the whole volley, tied to the first place. This follows the
        // launch because the flash reads the bullet's angle.
        if (i == 0) {
            Vector3 flash = posBulletMuzzle ? posBulletMuzzle->Position() : muzzle;
            if (posBulletMuzzle) {
                battle->controlPoolsGP->ShowMuzzle(idGun, flash, bullet->angle, unit.baseUnitData.facingRight,
                                                   *posBulletMuzzle);
            }
            Vector3 shell = posBulletShell ? posBulletShell->Position() : muzzle;
            battle->controlPoolsGP->spawnBulletShell(shell, unit.baseUnitData.position.x, unit.baseUnitData.position.y,
                                                     unit.baseUnitData.facingRight);
        }
    }
    // Only the player's unit shakes the camera, and the push goes against the look direction like
    // a recoil. The strength comes from the gun in idGunUse; if the unit has no such gun, there is
    // no shake.
    if (unit.keyDicMain == battle->keyMainDicPlayerControl && battle->cameraShake) {
        InfoGun* inUse = FindGun(stats.idGunUse);
        if (inUse) battle->cameraShake->ShakeCameraCustom(inUse->shakeDuration, inUse->shakeAmount, {-look.x, -look.y});
    }
}

void OtherHelpUnit::GetDirectionBullet(Vector2& directionHit, float& rd, float accuracy) {
    const BaseUnit& unit = *baseUnit;
    Vector2 look = unit.baseUnitData.directionLookAt;
    // A unit that never aimed fires along its facing instead of standing its bullets still.
    if (look.x == 0.0f && look.y == 0.0f) look = FacingDirection();
    directionHit = look;
    rd = 0.0f;
    // Accuracy is the half width of the scatter, so a larger value spreads more: 5 draws rd
    // between -5 and 5, and 0 fires exactly along the look direction.
    if (accuracy != 0.0f) {
        rd = Random::Range(-accuracy, accuracy);
        directionHit = Config::GetDirectionByDirection(look, rd, unit.firstFacingRight);
    }
}

void OtherHelpUnit::ActiveFireBulletDirection(int typeCheck, int idGun, const InfoAttackUnit& record,
                                              BulletController& bullet, float speedBullet, Vector2 directionHit,
                                              float rd, Vector3 startBullet, int countJumpBullet, float rateDmgBounce,
                                              float kcFindX, float kcFindY, int amountXuyen, float rateBaseDmgPiercing,
                                              float rateDmgPiercing, float rateDmgExtraShot) {
    BaseUnit& unit = *baseUnit;
    DamageIntoUnit packet = CreateDmgIntoTarget(record, false);
    packet.hesoPWDMG = unit.infoUnit.ratePWDMG;
    packet.isCrit = unit.infoUnit.isWillCritAttack;
    Vector2 direction = directionHit;
    float height = 0.0f;
    // With typeCheck 1 the bullet flies along the given direction at height 0 and rolls its own
    // critical, so bullets of one volley can differ. Other values ignore that direction, fly along
    // the facing from heightGunStartModeAuto and keep the attack's critical flag.
    if (typeCheck == 1) {
        bullet.rd = rd;
        bullet.directLook = direction;
        // The rate is in percent: a tileCrit of 25 succeeds for draws 0 to 24.
        packet.isCrit = Random::Range(0, 100) < unit.infoUnit.tileCrit;
    } else {
        direction = FacingDirection();
        bullet.directLook = direction;
        height = heightGunStartModeAuto;
    }
    // In degrees, counter-clockwise from the positive x axis: a direction of (0, 1) gives 90.
    float angle = std::atan2(direction.y, direction.x) * kRadToDeg;
    bullet.SetInfoBullet(idGun, packet, startBullet, direction, angle, speedBullet,
                         unit.GetLayerTarget(false, record.isNotActiveOnBase, false), height, countJumpBullet,
                         rateDmgBounce, kcFindX, kcFindY, unit.baseUnitData.myRace, amountXuyen, rateBaseDmgPiercing,
                         rateDmgPiercing, rateDmgExtraShot, unit.infoUnit.bonusOnMountSizeBullet);
}

void OtherHelpUnit::ActiveFireBulletBrust(const InfoAttackUnit& record) {
    // The record is stored because later rounds fire from a timer, after the caller's reference
    // may be gone. The first round fires at once through the same method.
    infoAttackUnitBrust = record;
    CompleteBrustCountTime(0);
}

// One round of a burst: fires a volley, pays for it, then arms a timer for the next or ends the
// burst. With an amountBurst of 3 the count reaches 1 and 2, arming each time, and at 3 it goes
// back to 0.
void OtherHelpUnit::CompleteBrustCountTime(int /*key*/) {
    eCtBrustBullet = 0;
    if (!baseUnit) return;
    InfoUnitData& stats = baseUnit->infoUnit;
    int idGun = stats.idGunUse;
    // Looked up anew each round, since the gun in use can change between timer calls; if it is not
    // found, the burst ends here.
    InfoGun* found = FindGun(idGun);
    if (!found) {
        Log::Error("chua co gun : " + std::to_string(idGun));
        stats.countBurst = 0;
        return;
    }
    InfoGun gun = *found;
    InfoAttackUnit record = infoAttackUnitBrust;
    ActiveBulletDirectionTargetUseGun(idGun, record, gun.accuracy + stats.bonusOnMountAccuracy, gun.amountBulletFire,
                                      gun.speedBullet, gun.distanceBulletFire);
    stats.countBurst += 1;
    ChargeMagazine(idGun, 1 + stats.bonusRideReducBulletFire);
    // Read again after the charge, so an emptied magazine ends the burst early.
    InfoGun* after = FindGun(idGun);
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (after && after->indexBullet > 0 && stats.countBurst < stats.amountBurst && timers) {
        // The timer holds a checked reference, so a component destroyed while waiting is skipped.
        Ref<OtherHelpUnit> self(this);
        // The attack speed bonus shortens the pause: 0.3 s with a bonus of 0.5 gives 0.3 / 1.5 =
        // 0.2 s.
        eCtBrustBullet = timers->SetInfo(
            stats.atkSpeedRange / (stats.bonusAtkSpeedBurst + 1.0f),
            [self](int key) {
                if (OtherHelpUnit* p = self.TryGet()) p->CompleteBrustCountTime(key);
            },
            nullptr, false, 0.0f, 0.0f);
    } else {
        // The next burst must start counting from zero, or it would fire too few rounds.
        stats.countBurst = 0;
    }
}

}  // namespace harrow
