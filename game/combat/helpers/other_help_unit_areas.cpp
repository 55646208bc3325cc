// Area effects of the attack part: explosions around the unit, heal boxes, fan blasts, thrown skill items and
// the taunt. Area packets come from the explosion body type, so they push nobody; the record's race decides
// whether they hurt or heal.
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/battle_main_game.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/info_skill_unit.h"
#include "game/config/config.h"
#include "game/config/config_method.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/units/base_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/targeting/unit_find_target_system.h"

namespace harrow {

namespace {

using TM = TypeManager;

// The taunt reaches this far around the taunter, centred on its ground point.
constexpr Vector2 kTauntBox{6.4f, 4.8f};

// The filter behind QueueOnReceivers: an overlap may return bodies of other kinds, and those get
// no packet.
bool IsAreaReceiver(int typeVatThe) {
    return typeVatThe == TM::VATTHE_UNIT || typeVatThe == TM::VATTHE_BARRIER_MISSION ||
           typeVatThe == TM::VATTHE_AREA_SURFACE;
}

// Null for a null collider and for one whose own object has no InfoMySelf, so callers test the
// result before using it.
InfoMySelf* BodyOf(BoxCollider* collider) {
    return collider ? collider->Owner().GetComponent<InfoMySelf>() : nullptr;
}

void QueueOnReceivers(const std::vector<BoxCollider*>& hits, const DamageIntoUnit& packet) {
    for (BoxCollider* collider : hits) {
        InfoMySelf* body = BodyOf(collider);
        if (body && IsAreaReceiver(body->basedata.typeVatThe)) body->AddDmgIntoVT(packet);
    }
}

// The heal box reaches the caster's own side: the ally-buff mask for the player's side, the side's own unit
// layer for the others, so that an enemy healer never mends the hero. The side follows a changed attack group.
int BuffMaskOf(const BaseUnitData& caster) {
    // A changed attack group replaces the tag outright: a unit tagged enemy whose idGroupAtkChange
    // is TAG_INDEX_ZOMBIE heals the zombie layer and no longer its old side.
    int group = caster.isChangeAtkGroup ? caster.idGroupAtkChange : caster.indexTag;
    switch (group) {
        case TM::TAG_INDEX_ENEMY:
            // The layer constants are bit positions and need the shift; layerMaskOfBuffAlly in the
            // default case is already a mask and must not be shifted.
            return 1 << Config::LAYER_MASK_ENEMY;
        case TM::TAG_INDEX_ZOMBIE:
            return 1 << Config::LAYER_MASK_ZOMBIE;
        default:
            return BattleMainGame::layerMaskOfBuffAlly;
    }
}

}  // namespace

// The offset is a fraction of the box size, not a distance, and its x part is mirrored with the
// facing. With size 4 by 2, offset 0.5 and 0.5, and the unit at (10, 3), the centre is (12, 4)
// facing right and (8, 4) facing left.
Vector2 OtherHelpUnit::AreaBoxCenter(Vector2 from, const InfoAttackUnit& record) const {
    float s = baseUnit && baseUnit->baseUnitData.facingRight ? 1.0f : -1.0f;
    return {from.x + s * record.sizeColl.x * record.offsetColl.x, from.y + record.sizeColl.y * record.offsetColl.y};
}

// One packet is built for the whole box and shared by its receivers, so they are all struck with
// the same values; an empty box builds none.
void OtherHelpUnit::QueueAreaPacket(Vector2 center, int mask, const InfoAttackUnit& record) {
    std::vector<BoxCollider*> hits = Physics::OverlapBoxAll(center, record.sizeColl, 0.0f, mask);
    if (hits.empty()) return;
    DamageIntoUnit packet = CreateDmgIntoTarget(TM::VATTHE_EXPLOSION, TM::HIT_ATTACK_ALL, record, false);
    QueueOnReceivers(hits, packet);
}

// The box is placed from the position in the unit's data, while ActiveBuffHealArea and
// ActiveDmgArea place theirs from the transform.
void OtherHelpUnit::ActiveAllExplosion(const InfoAttackUnit& infoAttackUnit) {
    if (!baseUnit) return;
    int mask = infoAttackUnit.typeAttack == TM::ATTACK_TYPE_EXPLOTION_ALL ? BattleMainGame::layerMaskDamageAll
                                                                          : BattleMainGame::layerMaskDamageAllUnit;
    const Vector3& p = baseUnit->baseUnitData.position;
    QueueAreaPacket(AreaBoxCenter({p.x, p.y}, infoAttackUnit), mask, infoAttackUnit);
}

void OtherHelpUnit::ActiveBuffHealArea(const InfoAttackUnit& infoAttackUnit) {
    if (!baseUnit) return;
    Vector3 p = GetTransform().Position();
    QueueAreaPacket(AreaBoxCenter({p.x, p.y}, infoAttackUnit), BuffMaskOf(baseUnit->baseUnitData), infoAttackUnit);
}

// Takes the same path as ActiveBuffHealArea, but the mask is fixed: a changed attack group does
// not alter whom this box reaches.
void OtherHelpUnit::ActiveDmgArea(const InfoAttackUnit& infoAttackUnit) {
    if (!baseUnit) return;
    Vector3 p = GetTransform().Position();
    QueueAreaPacket(AreaBoxCenter({p.x, p.y}, infoAttackUnit), BattleMainGame::layerMaskOfDameAllyMeleeNotBase,
                    infoAttackUnit);
}

// No overlap query is made, so the record's box size and offset play no part; the packet goes
// straight to the caster's own body.
void OtherHelpUnit::ActiveBuffHealMyself(const InfoAttackUnit& infoAttackUnit) {
    if (!baseUnit || !baseUnit->infoMyself) return;
    baseUnit->infoMyself->AddDmgIntoVT(
        CreateDmgIntoTarget(TM::VATTHE_EXPLOSION, TM::HIT_ATTACK_ALL, infoAttackUnit, false));
}

// The box is centred on the unit itself: unlike the boxes placed by AreaBoxCenter, the record's
// offset and the facing do not shift it.
void OtherHelpUnit::ActiveFanAttack(const InfoAttackUnitData& infoAttackUnit) {
    if (!baseUnit) return;
    const InfoAttackUnit& record = infoAttackUnit.baseData;
    const Vector3& p = baseUnit->baseUnitData.position;
    std::vector<BoxCollider*> hits =
        Physics::OverlapBoxAll({p.x, p.y}, record.sizeColl, 0.0f, baseUnit->GetLayerTarget(false, true, false));
    if (hits.empty()) return;
    int ownTypeHit = infoAttack ? infoAttack->basedata.typeHit : 0;
    DamageIntoUnit packet = CreateDmgIntoTarget(TM::VATTHE_EXPLOSION, ownTypeHit, record, false);
    // A target count below 1 means no limit, and barriers are struck as well on this path.
    if (record.indexTargetGetDam < 1) {
        QueueOnReceivers(hits, packet);
        return;
    }
    packet.hesoPWDMG = baseUnit->infoUnit.ratePWDMG;
    // The draw is over positions in the hit list, before anything is known about the bodies. With
    // 5 hits and a count of 2, a drawn barrier uses up one of the two places and only the other
    // target is struck.
    std::optional<std::vector<int>> chosen =
        ConfigMethod::GetListRd(static_cast<int>(hits.size()), record.indexTargetGetDam);
    if (!chosen) return;
    for (int index : *chosen) {
        if (index < 0 || index >= static_cast<int>(hits.size())) continue;
        InfoMySelf* body = BodyOf(hits[static_cast<size_t>(index)]);
        if (!body) continue;
        int type = body->basedata.typeVatThe;
        if (type == TM::VATTHE_UNIT || type == TM::VATTHE_AREA_SURFACE) body->AddDmgIntoVT(packet);
    }
}

// Up to three attack records take part: the used attack, the one its key-event names, which
// supplies the shake and the step, and the item's own, which supplies the damage. With idAttackUse
// 2, arrIndexEventAttack {4, 5}, CountEventAttack 1 and idAtkItem 7, these are positions 2, 5 and
// 6.
void OtherHelpUnit::ActiveSkillDropItem(int idItemDrop, int idAtkItem, int typeItemMove, float timeMoveItem,
                                        float speedMoveItem, int CountEventAttack, int idAttackUse, float timeDelayDrop,
                                        float kcXCompareStart, float kcYCompareStart, float timeActiveDMG,
                                        bool isSkill) {
    if (!baseUnit) return;
    BaseUnit& unit = *baseUnit;
    // Event 0 opens a new attack animation, so the keys struck by the previous one are forgotten;
    // later events keep the list.
    if (CountEventAttack == 0) listKeyTargetActiveOnHit.clear();
    // Called ahead of the lookups, so it also runs when a missing record ends the throw below.
    unit.infoUnit.ActiveDelayAttack(idAttackUse);
    InfoAttackUnit used;
    if (!GetAttack(idAttackUse, used)) return;
    // A negative count is treated as 0; cast directly it would become a huge index and pass every
    // list's end.
    size_t count = static_cast<size_t>(CountEventAttack < 0 ? 0 : CountEventAttack);
    // An event beyond the list keeps the used attack itself, while a listed position without an
    // attack ends the throw.
    InfoAttackUnit keyEvent = used;
    if (count < used.arrIndexEventAttack.size() && !GetAttack(used.arrIndexEventAttack[count], keyEvent)) return;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (keyEvent.typeShake > 0 && battle && battle->cameraShake)
        battle->cameraShake->ShakeCameraByType(keyEvent.typeShake);
    // The step needs both a distance and a time for this event; if either list is too short the
    // unit stays where it is.
    if (count < keyEvent.distanceForeAttack.size() && count < keyEvent.timeForeAttack.size() && actionUnit) {
        actionUnit->AddMoreMove.Raise(unit.motitionData.directionAttack, keyEvent.distanceForeAttack[count],
                                      keyEvent.timeForeAttack[count]);
    }
    InfoAttackUnit item;
    // By now the shake and the step have already happened, so a missing item record cancels only
    // the throw.
    if (!GetAttack(idAtkItem - 1, item)) return;
    DamageIntoUnit packet = CreateDmgIntoTarget(item, isSkill);
    packet.hesoPWDMG = unit.infoUnit.ratePWDMG;
    if (!battle) return;
    const BaseUnitData& d = unit.baseUnitData;
    battle->CreateUnitSoulSkill(d.facingRight, d.myRace, idItemDrop, d.position, d.positionTargetAttack, typeItemMove,
                                timeMoveItem, speedMoveItem, packet, item, timeDelayDrop, kcXCompareStart,
                                kcYCompareStart, timeActiveDMG);
}

// The skill record is not read: the reach is the fixed kTauntBox, whatever the skill.
void OtherHelpUnit::SkillTauntActive(InfoSkillUnitData& /*infoSkill*/) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!baseUnit || !battle || !battle->unitFindTargetSystem) return;
    BaseUnit& taunter = *baseUnit;
    const Vector3& p = taunter.baseUnitData.position;
    std::vector<BoxCollider*> hits =
        Physics::OverlapBoxAll({p.x, p.y}, kTauntBox, 0.0f, taunter.GetLayerTarget(false, true, true));
    for (BoxCollider* collider : hits) {
        InfoMySelf* body = BodyOf(collider);
        if (!body || body->basedata.typeVatThe != TM::VATTHE_UNIT) continue;
        // The body may sit on a child of the unit's object, hence the search through the parents.
        // The taunter is excluded so that it cannot lock onto itself.
        BaseUnit* taunted = body->Owner().GetComponentInParent<BaseUnit>();
        if (!taunted || taunted == &taunter) continue;
        battle->unitFindTargetSystem->LockTarget(taunted->baseUnitData, taunted->infoUnit,
                                                 taunter.baseUnitData.keyDicMain);
        // Pairs the lock with its release: the taunted unit's ClearLockTarget hangs on the
        // taunter's event. Without this the lock would hold the key of a taunter that is no longer
        // there.
        taunter.actionRvLockTarget.Add(taunted, &BaseUnit::ClearLockTarget);
    }
}

}  // namespace harrow
