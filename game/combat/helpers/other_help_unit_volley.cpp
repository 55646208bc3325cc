// Flying bullets: volleys placed in pairs around the aim line, the aim of each bullet, and bursts of volleys.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/combat/guns/bullet_controller.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/units/base_unit.h"

namespace harrow {

namespace {

// Bullet kind (1-based template) of a gun id; 0 for guns without flying bullets.
int BulletKindOfGun(int idGun) {
    // Kind 0 doubles as the refusal value: ActiveBulletDirectionTargetUseGun logs and fires
    // nothing for it. The straight-ahead guns are looked up in kForwardBullets instead.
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

struct ForwardBullet {
    int idGun;
    int kind;
    float speed;
};

// The guns with a straight-ahead shot: bullet kind and speed in units per second.
constexpr ForwardBullet kForwardBullets[] = {
    {TypeManager::ID_TYPE_GUN_U8, 3, 30.0f},
    {TypeManager::ID_TYPE_GUN_U14, 1, 30.0f},
    {TypeManager::ID_TYPE_GUN_U32, 2, 20.0f},
};

// The pointer refers into the constant table, so it stays valid for the whole run. Null means the
// gun has no straight-ahead shot, and the caller must test for it.
const ForwardBullet* ForwardBulletOfGun(int idGun) {
    for (const ForwardBullet& shot : kForwardBullets) {
        if (shot.idGun == idGun) return &shot;
    }
    return nullptr;
}

}  // namespace

// Spreads the bullets on a line at right angles to the look direction, all at the muzzle's z. The
// offsets scale with the length of look, so distanceBulletFire is the true gap only for a unit
// vector. With look (1, 0), left is (0, 1) and right is (0, -1).
std::vector<Vector3> OtherHelpUnit::VolleyPlaces(Vector3 muzzle, Vector2 look, int amountFire,
                                                 float distanceBulletFire) {
    Vector2 left{-look.y, look.x};
    Vector2 right{look.y, -look.x};
    auto at = [&](Vector2 side, float distance) {
        return Vector3{muzzle.x + side.x * distance, muzzle.y + side.y * distance, muzzle.z};
    };
    std::vector<Vector3> places;
    // An odd count puts one bullet on the aim line and pairs around it; an even count leaves the
    // line itself empty. In C++ a negative odd number gives remainder -1, so it is treated as even
    // and the loop below returns no places.
    bool odd = amountFire % 2 == 1;
    if (odd) places.push_back(muzzle);
    for (int k = odd ? 1 : 0; static_cast<int>(places.size()) < amountFire; k++) {
        // With a gap of 0.4, three bullets sit at 0 and 0.4 on either side, and four sit at 0.2
        // and 0.6 on either side. The half step in the even case keeps the middle two one full gap
        // apart.
        float d = odd ? distanceBulletFire * static_cast<float>(k)
                      : distanceBulletFire * 0.5f + distanceBulletFire * static_cast<float>(k);
        places.push_back(at(left, d));
        if (static_cast<int>(places.size()) < amountFire) places.push_back(at(right, d));
    }
    return places;
}

Vector2 OtherHelpUnit::LookDirection() const {
    Vector2 look = baseUnit->baseUnitData.directionLookAt;
    // A unit that never aimed fires along its facing instead of standing its bullets still.
    return look.x == 0.0f && look.y == 0.0f ? FacingDirection() : look;
}

// Fires one whole volley: it settles the count, places the bullets, then draws an aim and fills a
// packet for each bullet separately. The flash and shell are shown for the first place only, and
// the camera shakes once however many bullets there are.
void OtherHelpUnit::ActiveBulletDirectionTargetUseGun(int idGun, const InfoAttackUnit& record, float accuracy,
                                                      int amountFire, float speedBullet, float distanceBulletFire) {
    const InfoUnitData& stats = baseUnit->infoUnit;
    amountFire = WithExtraShots(amountFire);
    if (amountFire <= 0) return;
    int kind = BulletKindOfGun(idGun);
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // The same message is logged for an unknown gun, for no running battle and for a battle
    // without pools.
    if (kind == 0 || !battle || !battle->controlPoolsGP) {
        Log::Error("chua co type bullet nay : " + std::to_string(idGun));
        return;
    }
    Vector2 look = LookDirection();
    Vector3 muzzle = posBullet ? posBullet->Position() : GetTransform().Position();
    std::vector<Vector3> places = VolleyPlaces(muzzle, look, amountFire, distanceBulletFire);
    for (size_t i = 0; i < places.size(); i++) {
        BulletController* bullet = battle->controlPoolsGP->SpawnBullet(kind);
        // A refused spawn costs only that bullet; the other places are still tried.
        if (!bullet) continue;
        Vector2 direction;
        float rdDraw = 0.0f;
        GetDirectionBullet(direction, rdDraw, accuracy);
        ActiveFireBulletDirection(1, idGun, record, *bullet, speedBullet, direction, rdDraw, places[i],
                                  stats.bonusBounce, stats.rateDmgBounce, stats.rangeFindTargetBounce,
                                  stats.rangeFindTargetBounce, stats.bonusPiercing, stats.rateBaseDmgPiercing,
                                  stats.rateDmgPiercing, stats.rateDmgExtraShot);
        // Must follow the fire call, because the muzzle flash reads the angle from the bullet
        // itself.
        if (i == 0) ShowFirstShot(*battle->controlPoolsGP, idGun, *bullet, muzzle);
    }
    ShakeForShot(look);
}

// Each successful roll adds another full amountFire, not a single bullet. With amountFire 3 and
// two successful rolls the result is 9, and VolleyPlaces spreads all nine as one wide line.
int OtherHelpUnit::WithExtraShots(int amountFire) const {
    const InfoUnitData& stats = baseUnit->infoUnit;
    int multiplier = 1;
    for (int i = 0; i < stats.bonusExtraShot; i++) {
        if (Random::Range(0, 100) < stats.rateExtraShot) multiplier++;
    }
    return amountFire * multiplier;
}

void OtherHelpUnit::ShowFirstShot(ControlPoolsGP& pools, int idGun, const BulletController& bullet, Vector3 muzzle) {
    const BaseUnit& unit = *baseUnit;
    Vector3 flash = posBulletMuzzle ? posBulletMuzzle->Position() : muzzle;
    if (posBulletMuzzle) {
        pools.ShowMuzzle(idGun, flash, bullet.angle, unit.baseUnitData.facingRight, *posBulletMuzzle);
    }
    Vector3 shell = posBulletShell ? posBulletShell->Position() : muzzle;
    pools.spawnBulletShell(shell, unit.baseUnitData.position.x, unit.baseUnitData.position.y,
                           unit.baseUnitData.facingRight);
}

// Shakes only for the unit the player controls, and pushes the camera against the shot: look (1,
// 0) gives (-1, 0). The strength comes from the gun in use, which is not passed in by the firing
// method.
void OtherHelpUnit::ShakeForShot(Vector2 look) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle || baseUnit->keyDicMain != battle->keyMainDicPlayerControl || !battle->cameraShake) return;
    InfoGun* inUse = FindGun(baseUnit->infoUnit.idGunUse);
    if (inUse) battle->cameraShake->ShakeCameraCustom(inUse->shakeDuration, inUse->shakeAmount, {-look.x, -look.y});
}

// Fires a single bullet from the unit's position along its facing, with kind and speed from the
// table rather than the gun's record. There is no spread, flash or shell.
void OtherHelpUnit::ActiveBulletDirectionTargetUnitForward(int idGun, const InfoAttackUnit& record,
                                                           float /*accuracy*/) {
    const ForwardBullet* shot = ForwardBulletOfGun(idGun);
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!shot || !battle || !battle->controlPoolsGP) {
        Log::Error("chua co type bullet nay : " + std::to_string(idGun));
        return;
    }
    BulletController* bullet = battle->controlPoolsGP->SpawnBullet(shot->kind);
    if (!bullet) return;
    const InfoUnitData& stats = baseUnit->infoUnit;
    Vector2 facing = FacingDirection();
    ActiveFireBulletDirection(2, idGun, record, *bullet, shot->speed, facing, 0.0f, baseUnit->baseUnitData.position,
                              stats.bonusBounce, stats.rateDmgBounce, stats.rangeFindTargetBounce,
                              stats.rangeFindTargetBounce, stats.bonusPiercing, stats.rateBaseDmgPiercing,
                              stats.rateDmgPiercing, stats.rateDmgExtraShot);
    ShakeForShot(LookDirection());
}

// Hands back both the direction and the random offset that produced it, since the bullet stores
// the offset too. Accuracy is the half-width of the spread: 5 draws between -5 and 5, and 0 keeps
// the look direction exactly, without a draw.
void OtherHelpUnit::GetDirectionBullet(Vector2& directionHit, float& rd, float accuracy) {
    const BaseUnit& unit = *baseUnit;
    Vector2 look = LookDirection();
    directionHit = look;
    rd = 0.0f;
    if (accuracy != 0.0f) {
        rd = Random::Range(-accuracy, accuracy);
        directionHit = Config::GetDirectionByDirection(look, rd, unit.firstFacingRight);
    }
}

// Shared last step of both firing methods. A typeCheck of 1 is an aimed shot that uses
// directionHit and rd; any other value ignores both and takes the facing and
// heightGunStartModeAuto.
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
    if (typeCheck == 1) {
        bullet.rd = rd;
        bullet.directLook = direction;
        // Replaces the crit flag copied from the unit with a fresh roll, so the bullets of one
        // volley can crit independently. Straight-ahead shots keep the unit's flag.
        packet.isCrit = Random::Range(0, 100) < unit.infoUnit.tileCrit;
    } else {
        direction = FacingDirection();
        bullet.directLook = direction;
        height = heightGunStartModeAuto;
    }
    // Degrees counted from the positive x axis: (0, 1) gives 90 and (-1, 0) gives 180.
    float angle = std::atan2(direction.y, direction.x) * kRadToDeg;
    bullet.SetInfoBullet(idGun, packet, startBullet, direction, angle, speedBullet,
                         unit.GetLayerTarget(false, record.isNotActiveOnBase, false), height, countJumpBullet,
                         rateDmgBounce, kcFindX, kcFindY, unit.baseUnitData.myRace, amountXuyen, rateBaseDmgPiercing,
                         rateDmgPiercing, rateDmgExtraShot, unit.infoUnit.bonusOnMountSizeBullet);
    // The gun reaches ahead of the body: a target standing closer than the muzzle is shot, not passed over.
    bullet.CheckBarrel({unit.baseUnitData.position.x, startBullet.y});
}

// Keeps a copy of the attack for the later volleys, then fires the first one at once by calling
// the timer's handler directly.
void OtherHelpUnit::ActiveFireBulletBrust(const InfoAttackUnit& record) {
    infoAttackUnitBrust = record;
    CompleteBrustCountTime(0);
}

// One step of a burst: fire, count, charge the magazine, then either set a timer for the next step
// or reset the count. With amountBurst 3 the count goes 1, 2, 3, and the third volley resets it to
// 0. An amountBurst of 0 or 1 gives a single volley.
void OtherHelpUnit::CompleteBrustCountTime(int /*key*/) {
    eCtBrustBullet = 0;
    if (!baseUnit) return;
    InfoUnitData& stats = baseUnit->infoUnit;
    int idGun = stats.idGunUse;
    InfoGun* found = FindGun(idGun);
    if (!found) {
        Log::Error("chua co gun : " + std::to_string(idGun));
        stats.countBurst = 0;
        return;
    }
    // The gun and the attack are copied before firing, so this volley does not depend on the
    // looked-up pointer or on the stored member while other code runs.
    InfoGun gun = *found;
    InfoAttackUnit record = infoAttackUnitBrust;
    ActiveBulletDirectionTargetUseGun(idGun, record, gun.accuracy + stats.bonusOnMountAccuracy, gun.amountBulletFire,
                                      gun.speedBullet, gun.distanceBulletFire);
    stats.countBurst += 1;
    // The magazine is charged per volley, not per bullet: five bullets from one shot with no bonus
    // charge 1.
    ChargeMagazine(idGun, 1 + stats.bonusRideReducBulletFire);
    // Looked up again so that the test below sees the gun as it stands after the charge; an empty
    // magazine ends the burst early.
    InfoGun* after = FindGun(idGun);
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (after && after->indexBullet > 0 && stats.countBurst < stats.amountBurst && timers) {
        Ref<OtherHelpUnit> self(this);
        // A bonus shortens the wait by division: 0.2 with a bonus of 1.0 waits 0.1, and with no
        // bonus 0.2.
        eCtBrustBullet = timers->SetInfo(
            stats.atkSpeedRange / (stats.bonusAtkSpeedBurst + 1.0f),
            [self](int key) {
                // The helper may be gone when the timer fires, so the callback resolves the
                // reference first and does nothing if that fails.
                if (OtherHelpUnit* p = self.TryGet()) p->CompleteBrustCountTime(key);
            },
            nullptr, false, 0.0f, 0.0f);
    } else {
        stats.countBurst = 0;
    }
}

}  // namespace harrow
