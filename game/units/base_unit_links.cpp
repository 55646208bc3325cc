// The unit's side of the links between a mount and its rider, and of summons and clones: links, the mount
// box, group changes, size and stat scaling, waiting to appear and the effect key-events of its animation.
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "framework/core/debug.h"
#include "game/ai/control_plan_ai.h"
#include "game/battle/main_game_play.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/action_unit.h"
#include "game/units/base_unit.h"
#include "game/units/info_my_self.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

// Applied once to the summoner's size, whatever the clone count: a size of 1.2 gives 0.84.
constexpr float kCloneSizeRate = 0.7f;

void SetMoveSpeedLikeSetUp(BaseUnit& unit) {
    MainGamePlay* battle = UnitBattle::Context();
    bool afterFirstSpawn = !battle || battle->isFirstSpawmUnitPlayer;
    // With a battle running whose isFirstSpawmUnitPlayer is still false, the unit uses speedFirst;
    // otherwise moveSpeed, also when there is no battle. Either is scaled by 0.1, so 25 becomes
    // 2.5.
    unit.motitionData.moveSpeed =
        (afterFirstSpawn ? unit.infoUnit.moveSpeed : unit.infoUnit.basedata.speedFirst) * 0.1f;
}

}  // namespace

void BaseUnit::AddLinkUnit(int typeLink, int posLink, float timeLink, int keyDicUnitLink) {
    unitAllLinkUnitData.AddLinkUnit(typeLink, posLink, timeLink, keyDicUnitLink);
    // Other link types live in the link records alone; the mount fields below must not change for
    // them.
    if (typeLink != TypeManager::TYPE_LINK_UNIT_MOUNT) return;
    baseUnitData.linkedMount = true;
    // This flag tells the two ends apart: true for the rider, false for the mount.
    baseUnitData.isOnMount = posLink == TypeManager::TYPE_LINK_POS_ON_MOUNT;
    baseUnitData.keyDicMount = keyDicUnitLink;
}

void BaseUnit::RemoveLinkUnit(int typeLink) {
    unitAllLinkUnitData.RemoveLinkUnit(typeLink);
    if (typeLink != TypeManager::TYPE_LINK_UNIT_MOUNT) return;
    // keyDicMount keeps the old key: the thrown rider is still reached through it.
    baseUnitData.linkedMount = false;
    baseUnitData.isOnMount = false;
}

bool BaseUnit::CheckCollUnit(Vector3 posCenter, float halfWidth, float halfHeight) const {
    // The comparison is strict, so with a half width of 2 a centre 1.9 away is inside and one
    // exactly 2 away is not. Depth is not compared.
    return std::fabs(posCenter.x - baseUnitData.position.x) < halfWidth &&
           std::fabs(posCenter.y - baseUnitData.position.y) < halfHeight;
}

void BaseUnit::ChangeGroup(int idGroup) {
    // The layer and the group in the body's data change together; a unit without a body part
    // changes its layer alone.
    SetLayerOtherHelp(idGroup);
    if (InfoMySelf* body = infoMyself.TryGet()) body->basedata.ChangeGroup(idGroup);
}

void BaseUnit::SetScaleSizeUnit(float scale) {
    infoUnit.SetSizeUnit(scale);
    if (InfoMySelf* body = infoMyself.TryGet()) body->SetScaleSize(scale);
}

void BaseUnit::SetScaleStatUnit(float rateHp, float rateAtk, float rateSpeed, float rateSpeedAtk) {
    infoUnit.SetScaleStatUnit(rateHp, rateAtk, rateSpeed, rateSpeedAtk);
    // Read after the scaling above, and it refills the unit: damage taken before this call is
    // gone. The inverse must be renewed along with maxHp, as the health share is computed from it.
    unitHpData.maxHp = unitHpData.hp = infoUnit.hp;
    unitHpData.inverseMaxHP = 1.0f / static_cast<float>(unitHpData.maxHp);
    SetMoveSpeedLikeSetUp(*this);
    if (idUnit == Config::ID_CB_UNIT_WILD_BULL) {
        Debug::Log("motitionData.moveSpeed: " + FloatG7(motitionData.moveSpeed));
    }
}

void BaseUnit::SetCountClone(int countClone, float scaleStat, float sizeUnitMainSummon) {
    SetCountCloneActive(countClone, scaleStat, sizeUnitMainSummon);
}

void BaseUnit::SetCountCloneActive(int countClone, float scaleStat, float sizeUnitMainSummon) {
    baseUnitData.SetCountClone(countClone);
    SetScaleSizeUnit(kCloneSizeRate * sizeUnitMainSummon);
    // The rate compounds with the count: 0.5 with a count of 2 leaves a quarter of health and
    // attack, and a count of 0 leaves them whole. Speeds stay at rate 1.
    float s = std::pow(scaleStat, static_cast<float>(countClone));
    SetScaleStatUnit(s, s, 1.0f, 1.0f);
}

void BaseUnit::ActiveWaitAppear() {
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(*this)) triggers->appearTrigger = true;
    HideInBattle();
}

void BaseUnit::AppearSummonUnitJumpActive() {
    ActiveWaitAppear();
    float t = Random::Range(0.2f, 0.6f);
    // Direction and duration are random, so units summoned together scatter.
    if (ActionUnit* hub = actionUnit.TryGet()) hub->AddMoreMove.Raise(Random::InsideUnitCircle(), -3.0f, t);
}

void BaseUnit::ActiveEffectOnUnit(int CountEventEffect, bool isAttack, int idAttackOrSkill) {
    if (MainGamePlay* battle = UnitBattle::Context()) {
        // Key-event effects face the way the unit faces, and the event's count goes along as the
        // last argument.
        battle->CreateEffect(keyDicMain, idUnit, isAttack, idAttackOrSkill, false, baseUnitData.position,
                             baseUnitData.facingRight, CountEventEffect);
    }
}

}  // namespace harrow
