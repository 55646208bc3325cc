// The attack part of every unit: turns the animation driver's attack key-events into damage. It picks the
// attack record of the key-event, shakes the camera, pushes the attacker, shows the attack effect, then strikes
// with a melee box or fires the unit's gun in the gun's pattern; it also holds the unit's guns with their live
// magazines and reloads them. Sits on the unit's root object beside BaseUnit and ActionUnit. Owned by the
// combat mechanics; main thread only.
//
// Attack records name other attacks by 1-based index; the attack in use and arrIndexEventAttack are 0-based.
// An index outside the unit's attack list means no attack and is logged.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/info/info_attack_unit.h"
#include "game/config/info/info_gun.h"

namespace harrow {

class ActionUnit;
class BaseUnit;
class BoxCollider;
class BulletController;
class ControlPoolsGP;
class ControlAngleUnit;
class ControlHeightUnit;
class InfoMySelf;
struct InfoSkillUnitData;
class Transform;

class OtherHelpUnit : public Component {
public:
    FIELDS(attackColl, bodyColl, infoAttack, posBullet, posBulletMuzzle, posBulletShell, posDropItemDie,
           posMountForUnit, trHeightUnit, trRotateUnit, trAnimUnit)

    static constexpr float kRadToDeg = 57.29578f;

    OtherHelpUnit();
    ~OtherHelpUnit() override;

    // ---- attack execution ----
    // Handler of the hub's ActiveAttack.
    void AttackActive(int CountEventAttack);
    void ActiveAttackBySkill(int CountEventSkill, int idAttackActive);
    void AttackActiveDmg(int CountEventAttack, int idAttackUse, bool isSkill);
    void SetInfoDmgUnitSkill(const DamageIntoUnit& infoDamage, const InfoAttackUnit& infoAttackUnit);
    // Handler of the hub's ActiveDmgUnitSkill: the stored skill packet strikes.
    void ActiveDmgUnitSkill(int CountEventAttack);
    DamageIntoUnit CreateDmgIntoTarget(const InfoAttackUnit& infoAttackUnit, bool isSkill);
    DamageIntoUnit CreateDmgIntoTarget(int typeVatThe, int typeHitAtk, const InfoAttackUnit& infoAttackUnit,
                                       bool isSkill);
    void ActiveMeleeAttack(const InfoAttackUnit& infoAttackUnit, bool isSkill);
    void ActiveMeleeAttackByDmg(int CountEventAttack, const DamageIntoUnit& infoDamage,
                                const InfoAttackUnit& infoAttackUnit);
    void CheckAddDmgOnHit(const std::vector<BoxCollider*>& hits, const DamageIntoUnit& infoDamage,
                          const InfoAttackUnit& infoAttackUnit);
    // Souls never; the own group only for attack type 7.
    bool CheckVatTheUnitTarget(const InfoMySelf& infoColl, const InfoAttackUnit& infoAttackUnit) const;
    // Takes down the telegraph of the attack at that position.
    void HideHelpAttack(int idAttack);
    // Handler of the hub's DropRdItemUnitDie: one random debris piece.
    void ActiveDropItemDie();
    // A unit blown apart throws every piece of its explosion debris.
    void ActiveDieExolotion();
    void ResetPool();

    // ---- area effects ----
    // Every unit, barrier and surface in the attack box around the unit; type 7 also hits the own side.
    void ActiveAllExplosion(const InfoAttackUnit& infoAttackUnit);
    void ActiveBuffHealArea(const InfoAttackUnit& infoAttackUnit);
    void ActiveBuffHealMyself(const InfoAttackUnit& infoAttackUnit);
    void ActiveDmgArea(const InfoAttackUnit& infoAttackUnit);
    // All enemies around the unit, or indexTargetGetDam of them drawn at random (barriers left out then).
    void ActiveFanAttack(const InfoAttackUnitData& infoAttackUnit);
    // Queues a thrown skill item; idAtkItem is 1-based, idAttackUse 0-based.
    void ActiveSkillDropItem(int idItemDrop, int idAtkItem, int typeItemMove, float timeMoveItem, float speedMoveItem,
                             int CountEventAttack, int idAttackUse, float timeDelayDrop, float kcXCompareStart,
                             float kcYCompareStart, float timeActiveDMG, bool isSkill);
    // Nearby enemy units lock onto this unit until it leaves the battle.
    void SkillTauntActive(InfoSkillUnitData& infoSkill);

    // ---- guns, magazines, reloading ----
    void SetupGunForUnit();
    void AddGun(int idGun);
    // Signed, unbounded; a gun the unit does not carry is logged and left alone.
    void AddIndexBulletIntoGun(int idGun, int indexBullet);
    void CheckBulletGun(int idGun);
    void UpdateCdBullet(int pKeyDic, float rateTime);
    void AutoReloadBulletDone(int pKeyDic);
    void ReloadAddBullet(int idGun, int indexBullet);
    void UpdateHeightImgBullet();

    // ---- firing patterns ----
    void ActiveRangeAttack(const InfoAttackUnit& infoAttackUnit, bool isSkill);
    // The first collider with a hit box along a swept box from the muzzle; barriers only for melee.
    BoxCollider* CheckGanNhat(Vector2 vHuong, float rangeCheck, bool isMelee, const InfoAttackUnit& infoAttackUnit,
                              bool isActiveOnArea);
    // Among the colliders a ray from the muzzle meets whose hit point lies within zChoPhepCheck of their own y
    // (the unit's own band), the one met first along x; none when no collider is in the band.
    BoxCollider* CheckRayCastZ(Vector2 vHuong, float rangeCheck, bool isMelee, const InfoAttackUnit& infoAttackUnit,
                               bool isActiveOnArea);
    void ActiveBulletShootGun(const InfoAttackUnit& infoAttackUnit);
    void ActiveBuletOneBullet(const InfoAttackUnit& infoAttackUnit);
    void ActiveBulletSniper(const InfoAttackUnit& infoAttackUnit, bool isSkill);
    void ActiveExplosionDmgEnemy(const InfoAttackUnit& infoAttackUnit);
    void ActiveBulletDirectionTargetUseGun(int idGun, const InfoAttackUnit& infoAttackUnit, float accuracy,
                                           int amountFire, float speedBullet, float distanceBulletFire);
    // One bullet straight ahead from the ground point at the muzzle height; only guns 2, 20 and 23 have one.
    // The flight keeps the facing, so accuracy does not turn it.
    void ActiveBulletDirectionTargetUnitForward(int idGun, const InfoAttackUnit& infoAttackUnit, float accuracy);
    // Where the bullets of a volley start: odd counts put one on the aim line, the others go in pairs, left
    // first, at growing distances; only x and y are offset.
    static std::vector<Vector3> VolleyPlaces(Vector3 muzzle, Vector2 look, int amountFire, float distanceBulletFire);
    // One burst volley; also the burst timer's completion.
    void CompleteBrustCountTime(int key);
    void ActiveFireBulletBrust(const InfoAttackUnit& infoAttackUnit);
    // The aim of one bullet: the look direction (the facing when there is none) turned by a draw of accuracy.
    void GetDirectionBullet(Vector2& directionHit, float& rd, float accuracy);
    void ActiveFireBulletDirection(int typeCheck, int idGun, const InfoAttackUnit& infoAttackUnit,
                                   BulletController& bullet, float speedBullet, Vector2 directionHit, float rd,
                                   Vector3 startBullet, int countJumpBullet, float rateDmgBounce, float kcFindX,
                                   float kcFindY, int amountXuyen, float rateBaseDmgPiercing, float rateDmgPiercing,
                                   float rateDmgExtraShot);

    // ---- fields, in declaration order (designer references first) ----
    Ref<BoxCollider> attackColl;
    Ref<BoxCollider> bodyColl;
    Ref<InfoMySelf> infoAttack;
    Ref<ActionUnit> actionUnit;
    Ref<BaseUnit> baseUnit;
    Ref<Transform> posBullet;
    Ref<Transform> posBulletMuzzle;
    Ref<Transform> posBulletShell;
    Ref<Transform> posDropItemDie;
    Ref<Transform> posMountForUnit;
    // Shared so that the part compiles without their definitions; made at creation.
    std::shared_ptr<ControlHeightUnit> controlHeightUnit;
    std::shared_ptr<ControlAngleUnit> controlAngleUnit;
    // Gun id to the unit's copy of the gun; the copy's indexBullet is the live magazine.
    std::map<int, InfoGun> dicInfoGun;
    // The unit's own copy of a gun it carries, or null.
    InfoGun* FindGun(int idGun);
    Vector3 firstPosTargetOfSkill;
    // Keys already damaged by the current attack animation.
    std::vector<int> listKeyTargetActiveOnHit;
    Ref<Transform> trHeightUnit;
    Ref<Transform> trRotateUnit;
    Ref<Transform> trAnimUnit;
    DamageIntoUnit infoDamageSkill;
    InfoAttackUnit infoAttackUnitSkill;
    // Timer keys; 0 none.
    int ecdReload = 0;
    int eCtBrustBullet = 0;
    InfoAttackUnit infoAttackUnitBrust;
    // Muzzle height above the ground point.
    float heightGunStartModeAuto = 0.0f;
    // Vertical tolerance of the vertical-band ray test.
    float zChoPhepCheck = 0.4f;

protected:
    void OnCreate() override;
    void Start() override;

private:
    // The attack at a 0-based position of the unit's list; false (logged) when there is none.
    bool GetAttack(int position, InfoAttackUnit& out) const;
    // The attack an event of the unit strikes with: its gun in use swapped in, and the event's substitute when
    // the record lists one; false (logged) when a position is missing.
    bool AttackForEvent(int& countEvent, int idAttackUse, InfoAttackUnit& record) const;
    // The step the unit takes with the event's strike, when the record gives one.
    void LungeForEvent(const InfoAttackUnit& record, int countEvent);
    void SpawnAttackEffect(const InfoAttackUnit& record) const;
    // Melee, ranged or blast, by the record's kind.
    void DeliverAttack(const InfoAttackUnit& record, bool isSkill);
    std::vector<BoxCollider*> CastMeleeBox(const InfoAttackUnit& infoAttackUnit) const;
    Vector2 AreaBoxCenter(Vector2 from, const InfoAttackUnit& record) const;
    void QueueAreaPacket(Vector2 center, int mask, const InfoAttackUnit& record);
    void QueueOn(BoxCollider& collider, const DamageIntoUnit& packet) const;
    Vector2 FacingDirection() const;
    // The look direction; the facing for a unit that has none.
    Vector2 LookDirection() const;
    void ChargeMagazine(int idGun, int cost);
    // The player's unit shakes the camera by its gun in use, against the shot.
    void ShakeForShot(Vector2 look);
    void FireVolley(int idGun, const InfoAttackUnit& record);
    // A directed gun's shot: a volley of the record's own gun for a unit holding none, else a burst or a volley
    // of the gun in use.
    void FireDirected(int idGun, const InfoAttackUnit& record);
    // The shots a volley of `amountFire` becomes, each extra-shot bonus adding one by its chance.
    int WithExtraShots(int amountFire) const;
    // The muzzle flash and the ejected shell of a volley's first bullet.
    void ShowFirstShot(ControlPoolsGP& pools, int idGun, const BulletController& bullet, Vector3 muzzle);

    // The gun whose magazine last ran dry: refilled by the automatic reload when the unit has no gun in use.
    int idGunRanDry = 0;
};

}  // namespace harrow
