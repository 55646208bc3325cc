// Attack execution: the key-event step, melee strikes and their delivery.
#include "game/combat/helpers/other_help_unit.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/units/base_unit.h"
#include "game/units/motion/control_height_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

// An explosion without a gun is struck as a box cast around the unit, not as a shot.
bool IsBlast(int typeAttack) {
    return typeAttack == TypeManager::ATTACK_TYPE_EXPLOTION || typeAttack == TypeManager::ATTACK_TYPE_EXPLOTION_ALL ||
           typeAttack == TypeManager::ATTACK_TYPE_EXPLOTION_DELETE;
}

// Relies on AttackForEvent having settled idGun. It must stay the opposite of the gun test in
// DeliverAttack, or the effect would burst in one place while the damage landed in another.
bool IsBoxBlast(const InfoAttackUnit& record) {
    return record.idGun < 1 && IsBlast(record.typeAttack);
}

}  // namespace

OtherHelpUnit::OtherHelpUnit() = default;
OtherHelpUnit::~OtherHelpUnit() = default;

void OtherHelpUnit::OnCreate() {
    actionUnit = GetComponent<ActionUnit>();
    baseUnit = GetComponent<BaseUnit>();
    if (attackColl) attackColl->Owner().SetActive(false);
    // Skill damage is subscribed here, while the attack and drop events wait for Start.
    if (actionUnit) actionUnit->ActiveDmgUnitSkill.Add(this, &OtherHelpUnit::ActiveDmgUnitSkill);
    // The shadow comes from baseUnit, so baseUnit has to be looked up first. Without one, both
    // controllers get an empty shadow.
    Ref<Transform> shadow = baseUnit ? baseUnit->shadownUnit : Ref<Transform>();
    controlHeightUnit = std::make_shared<ControlHeightUnit>();
    controlHeightUnit->Init(baseUnit, trHeightUnit, shadow);
    controlAngleUnit = std::make_shared<ControlAngleUnit>();
    controlAngleUnit->Init(baseUnit, trRotateUnit, shadow);
}

void OtherHelpUnit::Start() {
    if (!actionUnit) return;
    actionUnit->ActiveAttack.Add(this, &OtherHelpUnit::AttackActive);
    actionUnit->DropRdItemUnitDie.Add(this, &OtherHelpUnit::ActiveDropItemDie);
}

// Readies the unit for its next use from the pool. Both timers are stopped by key, because one
// left running would go off during the next life; a key of 0 means there is nothing to stop. The
// body collider is switched back on in case the last life ended with it disabled.
void OtherHelpUnit::ResetPool() {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (eCtBrustBullet > 0 && timers) timers->Stop(eCtBrustBullet);
    eCtBrustBullet = 0;
    if (attackColl) attackColl->Owner().SetActive(false);
    if (bodyColl) bodyColl->SetEnabled(true);
    if (controlHeightUnit) controlHeightUnit->ResetPool();
    if (controlAngleUnit) controlAngleUnit->ResetPool();
    if (ecdReload > 0 && timers) timers->Stop(ecdReload);
    ecdReload = 0;
}

// Hands out a copy, so callers can change the gun or swap the record without touching the unit's
// own list. position is an index into that list. On failure out is left as it was and the error is
// logged. baseUnit is not checked here, so callers must have done it.
bool OtherHelpUnit::GetAttack(int position, InfoAttackUnit& out) const {
    const auto& list = baseUnit->infoUnit.basedata.arrInfoAttackUnit;
    if (!list || position < 0 || position >= static_cast<int>(list->size())) {
        Log::Error("Ko co attack id : " + std::to_string(position));
        return false;
    }
    out = (*list)[static_cast<size_t>(position)];
    return true;
}

void OtherHelpUnit::AttackActive(int CountEventAttack) {
    if (!baseUnit) return;
    // Read once, before the strike, so the battle is told about the same attack even if the strike
    // changes the index. It also gets the event number as it came in, because AttackForEvent
    // changes only the copy inside AttackActiveDmg.
    int index = baseUnit->baseUnitData.indexAttackUse;
    AttackActiveDmg(CountEventAttack, index, false);
    if (MainGamePlay::Instance) MainGamePlay::Instance->ActiveAttackUnit(*baseUnit, true, index, CountEventAttack);
}

void OtherHelpUnit::ActiveAttackBySkill(int CountEventSkill, int idAttackActive) {
    AttackActiveDmg(CountEventSkill, idAttackActive, true);
}

// One key event of an attack, for normal attacks and skills alike. AttackForEvent settles the
// final record first, and the shake, lunge, effect and damage all read that one. If it finds no
// record, nothing after it happens.
void OtherHelpUnit::AttackActiveDmg(int CountEventAttack, int idAttackUse, bool isSkill) {
    if (!baseUnit) return;
    // Event 0 begins a new attack, so targets struck by the last one can be struck again. Later
    // events keep the list, which is what limits repeat hits within one attack.
    if (CountEventAttack == 0) listKeyTargetActiveOnHit.clear();
    // Gets the index of the attack in use, not that of a record substituted for this event.
    baseUnit->infoUnit.ActiveDelayAttack(idAttackUse);
    InfoAttackUnit record;
    if (!AttackForEvent(CountEventAttack, idAttackUse, record)) return;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (record.typeShake > 0 && battle && battle->cameraShake) battle->cameraShake->ShakeCameraByType(record.typeShake);
    LungeForEvent(record, CountEventAttack);
    SpawnAttackEffect(record);
    DeliverAttack(record, isSkill);
}

bool OtherHelpUnit::AttackForEvent(int& countEvent, int idAttackUse, InfoAttackUnit& record) const {
    if (!GetAttack(idAttackUse, record)) return false;
    // A blast fires only from a gun in use and is otherwise a box strike. A plain shot of a unit holding no gun
    // (zombies, allies, the wagon) fires the record's own gun on every pulse, including the ones past the event
    // list and a skill's repeats: without it those units would never shoot.
    const int inUse = baseUnit->infoUnit.idGunUse;
    if (inUse >= 1 || IsBlast(record.typeAttack)) record.idGun = inUse;
    // A record with a stop time uses the first entry of its lists on every event. countEvent is a
    // reference, so LungeForEvent sees the 0 too; the hit list was already handled under the
    // incoming number.
    if (record.timeStopAtk > 0.0f) countEvent = 0;
    size_t count = static_cast<size_t>(countEvent);
    // With arrIndexEventAttack {4, 7}, event 1 loads attack 7, while event 2 lies past the end and
    // keeps the attack's own record. A substitute that does not exist cancels the whole event.
    if (count < record.arrIndexEventAttack.size()) {
        int substitute = record.arrIndexEventAttack[count];
        if (!GetAttack(substitute, record)) return false;
    }
    return true;
}

// Moves the unit during the strike, with one distance and one time per event. An event past the
// distance list simply has no lunge, but a distance without a matching time is a data error,
// logged and skipped so the second list is not read out of range.
void OtherHelpUnit::LungeForEvent(const InfoAttackUnit& record, int countEvent) {
    size_t count = static_cast<size_t>(countEvent);
    if (count >= record.distanceForeAttack.size()) return;
    if (count >= record.timeForeAttack.size()) {
        Log::Error("Ko co timeForeAttack : " + std::to_string(countEvent));
        return;
    }
    if (actionUnit) {
        actionUnit->AddMoreMove.Raise(baseUnit->motitionData.directionAttack, record.distanceForeAttack[count],
                                      record.timeForeAttack[count]);
    }
}

void OtherHelpUnit::SpawnAttackEffect(const InfoAttackUnit& record) const {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle) return;
    const BaseUnit& unit = *baseUnit;
    Vector3 at = unit.baseUnitData.position + unit.posLocalImg;
    // A blast cast as a box bursts where its box lies, which may be well ahead of the unit.
    if (IsBoxBlast(record)) {
        const Vector3& p = unit.baseUnitData.position;
        Vector2 center = AreaBoxCenter({p.x, p.y}, record);
        // Only x and y move to the box; z stays the unit's own.
        at = {center.x, center.y, at.z};
    }
    battle->SpawnEffectAtk(record.idEffect, at, unit.baseUnitData.facingRight);
}

void OtherHelpUnit::DeliverAttack(const InfoAttackUnit& record, bool isSkill) {
    switch (record.typeAttack) {
        case TypeManager::ATTACK_TYPE_MELEE:
        case TypeManager::ATTACK_TYPE_MELEE_KNOCKBACK:
            ActiveMeleeAttack(record, isSkill);
            break;
        case TypeManager::ATTACK_TYPE_RANGE:
            ActiveRangeAttack(record, isSkill);
            break;
        case TypeManager::ATTACK_TYPE_EXPLOTION:
        case TypeManager::ATTACK_TYPE_EXPLOTION_ALL:
        case TypeManager::ATTACK_TYPE_EXPLOTION_DELETE:
            // A blast with a gun travels as a shot; without one it strikes at once through the
            // same box cast as a melee blow.
            if (record.idGun >= 1) {
                ActiveRangeAttack(record, isSkill);
            } else {
                ActiveMeleeAttack(record, isSkill);
            }
            break;
        // An unknown type deals no damage, though its shake, lunge and effect have already been
        // played by then.
        default:
            Log::Message("chua co active type attack nay : " + std::to_string(record.typeAttack));
            break;
    }
}

void OtherHelpUnit::SetInfoDmgUnitSkill(const DamageIntoUnit& infoDamage, const InfoAttackUnit& infoAttackUnit) {
    infoDamageSkill = infoDamage;
    infoAttackUnitSkill = infoAttackUnit;
}

// Strikes with the packet and record last stored by SetInfoDmgUnitSkill, which therefore has to be
// called before the event arrives.
void OtherHelpUnit::ActiveDmgUnitSkill(int CountEventAttack) {
    // Copies: the strike may store a new skill packet meanwhile.
    DamageIntoUnit packet = infoDamageSkill;
    InfoAttackUnit record = infoAttackUnitSkill;
    ActiveMeleeAttackByDmg(CountEventAttack, packet, record);
}

// Takes the object and hit types from infoAttack, or 0 for both when the unit has none, and leaves
// the rest to the overload below.
DamageIntoUnit OtherHelpUnit::CreateDmgIntoTarget(const InfoAttackUnit& infoAttackUnit, bool isSkill) {
    int typeVatThe = infoAttack ? infoAttack->basedata.typeVatThe : 0;
    int typeHit = infoAttack ? infoAttack->basedata.typeHit : 0;
    return CreateDmgIntoTarget(typeVatThe, typeHit, infoAttackUnit, isSkill);
}

DamageIntoUnit OtherHelpUnit::CreateDmgIntoTarget(int typeVatThe, int typeHitAtk, const InfoAttackUnit& infoAttackUnit,
                                                  bool isSkill) {
    const BaseUnit& unit = *baseUnit;
    // An explosion has no direction of its own, so it passes a zero vector; other kinds use the
    // way the unit faces.
    Vector2 direction = typeVatThe == TypeManager::VATTHE_EXPLOSION ? Vector2{} : FacingDirection();
    return DmgUnitHelper::GetDmgIntoUnit(unit.baseUnitData.keyDicMain, typeHitAtk, unit.infoUnit, typeVatThe,
                                         infoAttackUnit, direction, unit.baseUnitData.position, isSkill);
}

Vector2 OtherHelpUnit::FacingDirection() const {
    return baseUnit && baseUnit->baseUnitData.facingRight ? Vector2{1.0f, 0.0f} : Vector2{-1.0f, 0.0f};
}

std::vector<BoxCollider*> OtherHelpUnit::CastMeleeBox(const InfoAttackUnit& record) const {
    const BaseUnit& unit = *baseUnit;
    float s = unit.baseUnitData.facingRight ? 1.0f : -1.0f;
    // The offset is a share of the box size and x is mirrored by facing. For a unit at (10, 2)
    // with size (4, 2) and offset (0.5, 0.25), the center is (12, 2.5) facing right and (8, 2.5)
    // facing left. An x offset of 0.5 puts the near edge exactly at the unit.
    Vector2 center{unit.baseUnitData.position.x + s * record.sizeColl.x * record.offsetColl.x,
                   unit.baseUnitData.position.y + record.sizeColl.y * record.offsetColl.y};
    int mask = unit.GetLayerTarget(true, record.isNotActiveOnBase, true);
    return Physics::OverlapBoxAll(center, record.sizeColl, 0.0f, mask);
}

void OtherHelpUnit::ActiveMeleeAttack(const InfoAttackUnit& infoAttackUnit, bool isSkill) {
    std::vector<BoxCollider*> hits = CastMeleeBox(infoAttackUnit);
    if (hits.empty()) return;
    // Built only once the box has met something, and then shared by all targets of the strike.
    DamageIntoUnit packet = CreateDmgIntoTarget(infoAttackUnit, isSkill);
    packet.hesoPWDMG = baseUnit->infoUnit.ratePWDMG;
    CheckAddDmgOnHit(hits, packet, infoAttackUnit);
}

// Strikes with a packet made beforehand, for skills and for the blast that follows a hit. It uses
// the packet as given, without applying ratePWDMG, and plays the effect even when the box meets
// nothing.
void OtherHelpUnit::ActiveMeleeAttackByDmg(int CountEventAttack, const DamageIntoUnit& infoDamage,
                                           const InfoAttackUnit& infoAttackUnit) {
    if (!baseUnit) return;
    if (CountEventAttack == 0) listKeyTargetActiveOnHit.clear();
    if (MainGamePlay::Instance) {
        MainGamePlay::Instance->SpawnEffectAtk(infoAttackUnit.idEffect,
                                               baseUnit->baseUnitData.position + baseUnit->posLocalImg,
                                               baseUnit->baseUnitData.facingRight);
    }
    std::vector<BoxCollider*> hits = CastMeleeBox(infoAttackUnit);
    if (!hits.empty()) CheckAddDmgOnHit(hits, infoDamage, infoAttackUnit);
}

// Filters the colliders, damages the targets that pass, then sets off what follows a successful
// strike. Colliders without InfoMySelf are ignored. Skipped targets do not use up the target
// limit, since counter grows only after damage is dealt.
void OtherHelpUnit::CheckAddDmgOnHit(const std::vector<BoxCollider*>& hits, const DamageIntoUnit& infoDamage,
                                     const InfoAttackUnit& record) {
    bool useList = record.maxActiveDmgOnUnit >= 1;
    int counter = 0;
    for (BoxCollider* collider : hits) {
        InfoMySelf* target = collider->Owner().GetComponent<InfoMySelf>();
        if (!target) continue;
        int key = target->basedata.keyDicMain;
        // Compares unit keys rather than colliders, so a unit met through two colliders is still
        // damaged once. The key is added only after damage, so a target refused by a later test
        // stays open for the next event.
        if (useList && std::find(listKeyTargetActiveOnHit.begin(), listKeyTargetActiveOnHit.end(), key) !=
                           listKeyTargetActiveOnHit.end()) {
            continue;
        }
        if (record.isNotActiveOnBase && target->basedata.typeVatThe == TypeManager::VATTHE_BARRIER_MISSION) continue;
        if (!CheckVatTheUnitTarget(*target, record)) continue;
        // With a limit of 2 and four valid targets, the first two in the order the cast returned
        // them take damage. Below 1 there is no limit.
        if (record.indexTargetGetDam >= 1 && counter >= record.indexTargetGetDam) continue;
        target->AddDmgIntoVT(infoDamage);
        counter++;
        if (useList) listKeyTargetActiveOnHit.push_back(key);
    }
    // A strike that damaged nobody neither raises the death event nor sets off the follow-up
    // blast.
    if (counter == 0) return;
    if (record.typeAttack == TypeManager::ATTACK_TYPE_EXPLOTION_DELETE && actionUnit) {
        actionUnit->DieBienMatLuon.Raise();
    }
    if (infoDamage.indexAttackExplosion >= 1) {
        // The follow-up blast keeps the striker's key, base damage and crit from the first packet
        // but takes its own attack records. It has no direction and starts at the striker's
        // position, not at the target's.
        DamageIntoUnit blast = DmgUnitHelper::GetDmgIntoUnit(
            infoDamage.mKeyDicUnit, infoDamage.idUnit, infoDamage.typeHit, infoDamage.typeVatThe,
            infoDamage.baseDmgAtkMelee, infoDamage.baseDmgAtkRange, infoDamage.isCrit,
            infoDamage.infoAttack.rateDamBonus, infoDamage.mRateBonusCrit, infoDamage.infoAttackExplosion,
            infoDamage.infoAttackExplosionDPS, Vector2{}, baseUnit->baseUnitData.position);
        InfoAttackUnit blastRecord = infoDamage.infoAttackExplosion;
        // Passing event 0 empties the hit list, so the blast can also strike units that this blow
        // has just struck.
        ActiveMeleeAttackByDmg(0, blast, blastRecord);
    }
}

// Souls are refused first, whatever the attack. After that a target must be of another group,
// unless the attack is the explosion type that also strikes its own side. A unit without
// infoMyself counts as group 0.
bool OtherHelpUnit::CheckVatTheUnitTarget(const InfoMySelf& infoColl, const InfoAttackUnit& record) const {
    if (infoColl.basedata.idGroup == TypeManager::TAG_INDEX_SOUL) return false;
    int myGroup = baseUnit && baseUnit->infoMyself ? baseUnit->infoMyself->basedata.idGroup : 0;
    return infoColl.basedata.idGroup != myGroup || record.typeAttack == TypeManager::ATTACK_TYPE_EXPLOTION_ALL;
}

void OtherHelpUnit::ActiveDropItemDie() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle || !baseUnit || !battle->controlPoolsGP) return;
    const InfoItemDieData* record = battle->GetInfoItemDieData(baseUnit->baseUnitData.idUnit);
    if (!record) return;
    // Items start from the drop point when the unit has one, otherwise from this component's own
    // position. The unit's ground x and y are passed separately.
    Vector3 start = posDropItemDie ? posDropItemDie->Position() : GetTransform().Position();
    const BaseUnitData& d = baseUnit->baseUnitData;
    battle->controlPoolsGP->spawnDropItemDie(*record, d.directionVangItemDie, start, d.position.x, d.position.y,
                                             d.facingRight);
}

// Works like ActiveDropItemDie, but with the explosion record for this unit id and the spawner
// that throws out all parts. A unit id without such a record spawns nothing.
void OtherHelpUnit::ActiveDieExolotion() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle || !baseUnit || !battle->controlPoolsGP) return;
    const InfoItemDieData* record = battle->GetInfoItemDieExplosionData(baseUnit->baseUnitData.idUnit);
    if (!record) return;
    Vector3 start = posDropItemDie ? posDropItemDie->Position() : GetTransform().Position();
    const BaseUnitData& d = baseUnit->baseUnitData;
    battle->controlPoolsGP->spawnDropAllPartDie(*record, d.directionVangItemDie, start, d.position.x, d.position.y,
                                                d.facingRight);
}

}  // namespace harrow
