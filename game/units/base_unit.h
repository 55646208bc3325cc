// The unit: one component per pooled unit object (allies, enemies, zombies, mounts, bases, souls, skill
// objects). It owns the unit's stats, its fixed-layout records and request flags, finds its sibling parts at
// creation, sets itself up from a definition each time it leaves its pool, registers with the battle, and goes
// back to its pool at the end of the step in which it was marked for release. Owned by the battle units; its
// operations are implemented by topic (set-up, being hit, mounts, per-step update, surfaces, player control,
// summons). Main thread only.
//
// Timer fields hold keys of the battle's timer service, 0 for none; stop the old key before starting again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/tap_gesture.h"
#include "game/ai/plans/control_plan_ai_data.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/combat/info_skill_unit.h"
#include "game/config/info/info_attack_unit.h"
#include "game/config/info/info_stage.h"
#include "game/units/damage/system_dam_per_s.h"
#include "game/units/motion/check_move_coll.h"
#include "game/units/motion/motition_data.h"
#include "game/units/records/base_unit_data.h"
#include "game/units/records/find_target_data.h"
#include "game/units/records/info_area_join_data.h"
#include "game/units/records/info_unit_data.h"
#include "game/units/records/link_unit_data.h"
#include "game/units/records/trigger_method_base_unit_data.h"
#include "game/units/records/unit_hp_data.h"

namespace harrow {

class ActionUnit;
class BaseArea;
class BrainUnit;
class ControlSkillUnit;
class EffectPWBuff;
class HpBarUnit;
class InfoMySelf;
class InfoPathfindingUnit;
class MotionUnit;
class OtherHelpUnit;
class SceneObject;
class ShowRangeAttack;
class Transform;
class TriggerEventWave;
class UpdateZ;
struct DmgIntoUnitData;

class BaseUnit : public Component {
public:
    FIELDS(idUnit, idUnitData, isHelper, firstFacingRight, infoMyself, hpbar, shadownUnit, targetHold, iconTouchSkill,
           btnSkill, posEffectPoision, posEffectBurnFire, posEffectBeThunder, posEffectBeStun, posEffectBeFreeze,
           posEffectRegenHp, animCurve, mTimeActive)

    BaseUnit();
    ~BaseUnit() override;

    // ---- set-up, registries, pool return ----
    // From a stage entry; a summoned unit then starts its appear jump.
    void SetInfoUnit(const std::shared_ptr<InfoEnemyWave>& info, bool isStartEnemy, bool AppearSummonActive,
                     bool isArmyPlayer);
    void SetInfoUnitActive(const std::shared_ptr<InfoEnemyWave>& info, bool isStartEnemy, bool AppearSummonActive,
                           bool isArmyPlayer);
    // By id and group, from the player's-army definitions.
    void SetInfoUnitGetData(int id, int idGroup);
    void SetInfoUnitGetDataActive(int id, int idGroup);
    void SetupInfoUnitNew(int idGroup);
    // Tags and physics layers of the group; a group outside 1 to 5 is logged and changes nothing.
    void SetLayerOtherHelp(int idGroup);
    void SetInfoUnitData();
    // 1 "Ally", 2 "Enemy", 3 "Zombie", 4 "wild", 5 "soul", else "".
    static std::string GetStringTag(int typeTag);
    // The battle's layer mask that this unit's attacks hit; -1 for a group without one.
    int GetLayerTarget(bool isMelee, bool isNotActiveOnBase, bool isActiveOnArea) const;
    void AddUnitForListTarget(int id, int typeTag);
    // Out of the battle (riding, waiting for a rider, dying, appearing) and back in.
    void HideInBattle();
    void UnHideInBattle();
    void SetBaseMission();
    void ActiveFirstSpawm();
    // End of step: old position, end flags, and the release of a unit marked for it.
    void LateUpdateBase();
    void ResetPoolUnit();

    // ---- hub handlers ----
    void SwitchToIdle();
    void SwitchToRun();
    void SwitchToAttack(int idAttack, Ref<Transform> trTarget);
    void SwitchToDie(float timeDie);
    void SwitchToFaceDie(float timeDie);
    void SwitchToActiveSkill();
    void SwitchToAppear();
    void SwitchToDisobey();
    void UnitDie(float timeDie);
    void EndActiveSkill();
    void EndActiveAttack();
    void EndActiveCharge();
    void EndActiveAppear();

    // ---- being hit, death, removal ----
    // One resolved hit; an unfilled (all-zero) record is ignored.
    // Hit marks the hit path may show: blood (critical blood for a critical hit) on a body without resist to
    // the attack or at low health, then a ground splash; the ground splash alone, thrown away from the hitter;
    // an armour spark for a ranged hit on a ranged-resistant body in good health.
    void CheckEffectHitBlood(const DmgIntoUnitData& dmg);
    void CheckEffectBloodTrenDat(const DmgIntoUnitData& dmg);
    void CheckEffectBulletHitArmor(const DmgIntoUnitData& dmg);
    void BeHitActive(ControlPlanAIData& controlPlanAIData, const DmgIntoUnitData& dmg);
    void CheckEffectHit(const DmgIntoUnitData& dmg);
    void CheckAddEffectBeAttack(int typeAttack, int raceAttack, float timeEffect);
    void DieWind();
    void UpdateMove(int key, float rate);
    // The death bookkeeping; runs once per death.
    void HelpDieActive(float timeDie);
    void DieBienMatLuon();
    void DieBienMatLuonActive(int key);
    void DeleteUnit(int key);
    void DeleteUnitTrigger();
    void RegenhpMyself(float rate);
    void RegenhpByValue(int value);
    void RefreshHP();
    void KillEnemy(int keyUnit, int hpEnemyBase);
    void HsUnit();
    void ActiveHsUnit();
    bool CheckTriggerActiveEventWave(int type, float value);
    bool CheckTriggerTalkHelp(int type, float value);
    bool CheckActiveTrigger(int type, float value, TriggerEventWave& trigger);
    bool CheckActiveTrigger(int type, float value, DKTriggerWave& trigger);
    void ActiveTalkHelp();
    void TalkHelp(int key);
    void StopTalkHelp();

    // ---- mounts and links ----
    void AddLinkUnit(int typeLink, int posLink, float timeLink, int keyDicUnitLink);
    void RemoveLinkUnit(int typeLink);
    // Strictly inside the box centred on posCenter.
    bool CheckCollUnit(Vector3 posCenter, float halfWidth, float halfHeight) const;
    void ChangeGroup(int idGroup);
    void RideOnMountActive();
    void RideOnMountDone();
    void WaitRideOnMountActive();
    void WaitRideOnMountDone();
    void DisobeyMountActive();
    void DisobeyMountDone();
    void DropOutMountActive();
    void DropOutMountDone();
    void RefrestShowRangeAttackOnMySelft();

    // ---- per-step update, targets, power-ups, fear ----
    void UpdateMe(ControlPlanAIData& controlPlanAIData, float deltaTime);
    void UpdateCountTimeDelay(float deltaTime);
    void UpdateMeSystemDPS(float deltaTime);
    void UpdateSystemDPS(float deltaTime);
    // Single ticks the step does not run: a zombie's walk-in ends inside the battle area, and a unit beyond its
    // side's target-finding limit tells its lookers to let go.
    void UpdateMoveJoinBattle();
    void UpdateKnockBackFindTarget();
    void ClearTarget();
    void ClearTargetActive();
    void ClearLockTarget();
    void SetDirectLookPosition(Vector2 directionLook);
    void SetPosStartSkill(Vector3 pPosStartSkill);
    void BuffSpeedUp();
    void BuffDMG();
    void BuffProtect();
    void EndPWSpeed(int key);
    void EndPWDMG(int key);
    void EndPWProtect(int key);
    void AddEffectPW(EffectPWBuff& icon);
    void RemoveEffectPW(int idPW);
    void RemoveAllEffectPW();
    void SetPosListEffect();
    void CheckActiveFear(bool pIsFear);

    // ---- ground surfaces and waiting at burning ground ----
    void RSEffectSurface();
    void AddAreaJoin(BaseArea& area);
    void CheckActiveSurfaceArea();
    void ActiveSurfaOil(BaseArea& area);
    void ActiveSurfaFire(BaseArea& area);
    void ActiveSurfaIce(BaseArea& area);
    void ActiveSurfaWater(BaseArea& area);
    void ActiveSurfaThunder(BaseArea& area);
    void ActiveSurfaMedkit(BaseArea& area);
    void CheckDeActiveSurfaceArea();
    void CheckRemoveSurfaceOil();
    void CheckRemoveSurfaceWater();
    void CheckRemoveSurfaceFire();
    void CheckRemoveSurfaceIce();
    void CheckRemoveSurfaceThunder();
    void CheckRemoveSurfaceMedkit();
    // Ticks of the walking-sound timers.
    void PlaySoundWalkOil(int key);
    void PlaySoundWalkWater(int key);
    // Does nothing.
    void UpdateSurfaceWater();
    void CheckTriggerOnAllAreaFire(ControlPlanAIData& controlPlanAIData);
    void AreaFireWaitHide();
    void AreaFireWaitHideTrigger(ControlPlanAIData& controlPlanAIData);
    void OffActiveAIFire();
    // The health bar, for a change that may show it; the next step looks at it again.
    HpBarUnit* HpBarForChange();

    // ---- player control, touch skill, guns (deferred until the set-up is done) ----
    void ActiveModeControlUnit(int typeControl);
    void ActiveModeControlUnitActive(int typeControl);
    void ActiveJoystick();
    void RemoveActiveJoyStickOnMount();
    void StartMoveJoy(Vector3 point);
    void SwipeMoveJoy(Vector2 direction);
    void EndMoveJoy(Vector3 point);
    void ActiveCameraFollow();
    void RemoveCameraFollow();
    void SetupTouchSkill();
    void SetCountDownTouchSkill(float timeCountDown);
    void UpdateCountDownTouchSkill(float deltaTime);
    void UpdateTouchSkill();
    // Finger down on the skill's target marker, and finger up or a tap on the skill button.
    void StartTouchSkill();
    void TouchEventSkill();
    void TouchEventSkillTrigger(ControlPlanAIData& controlPlanAIData);
    // Ends a hold and hides its marker.
    void ReleaseHoldSkill();
    // Hands the unit a skill button and ready icon that live outside its template (the battle display's), or
    // takes them back with nullptr. Either way the unit first leaves the button it had and ends a hold made on it;
    // the new button's events are replaced, so it serves one unit at a time.
    void AttachSkillButton(TapGesture* button, SceneObject* readyIcon);
    void UseGun(int pId);
    void UseGunActive(int pId);
    void RefrestShowRangeAttack();

    // ---- summons, clones, skill objects, telegraphs ----
    void SetScaleSizeUnit(float scale);
    void SetScaleStatUnit(float rateHp, float rateAtk, float rateSpeed, float rateSpeedAtk);
    void SetCountClone(int countClone, float scaleStat, float sizeUnitMainSummon);
    void SetCountCloneActive(int countClone, float scaleStat, float sizeUnitMainSummon);
    void ActiveWaitAppear();
    void AppearSummonUnitJumpActive();
    void ActiveEffectOnUnit(int CountEventEffect, bool isAttack, int idAttackOrSkill);
    void ActiveHelpAttack(const InfoAttackUnit& infoAttack, Vector2 directionAtk);
    void ChangeActiveHelpAttack(const InfoAttackUnit& infoAttack, Vector2 directionAtk);
    void SetInfoUnitChangeToSkill(bool isUpdateZ, int idGroup, bool isRight, Vector3 posTarget, int idItemDrop,
                                  int typeItemMove, float timeMoveItem, float sppedMoveItem,
                                  const DamageIntoUnit& infoDamage, const InfoAttackUnit& infoAttack,
                                  float timeActiveDMG);
    void SetInfoUnitChangeToSkillActive(bool isUpdateZ, int idGroup, bool isRight, Vector3 posTarget, int idItemDrop,
                                        int typeItemMove, float timeMoveItem, float sppedMoveItem,
                                        const DamageIntoUnit& infoDamage, const InfoAttackUnit& infoAttack,
                                        float timeActiveDMG);

    // ---- fields, in declaration order ----
    bool isInited = false;
    bool isSetInfoEnd = false;
    int keyDicMain = 0;
    bool isHelper = false;
    bool isHasTriggerEventWave = false;
    std::vector<std::shared_ptr<TriggerEventWave>> listTriggerEventWave;
    bool isHasTriggerHelp = false;
    // The stage record's own help conditions.
    std::vector<std::shared_ptr<DKTriggerWave>> listDkTalkHelp;
    int idUnit = 1;
    int idUnitData = 0;
    InfoUnitData infoUnit;
    // May be absent.
    Ref<ControlSkillUnit> controlSkillUnit;
    // TypeManager UNIT_STATE_.
    int actionState = 0;
    Ref<Transform> trMySelf;
    bool firstFacingRight = true;
    Ref<InfoMySelf> infoMyself;
    Ref<ActionUnit> actionUnit;
    Ref<MotionUnit> motionUnit;
    Ref<BrainUnit> brainUnit;
    Ref<HpBarUnit> hpbar;
    Ref<OtherHelpUnit> otherHelp;
    // Raised when this unit leaves the battle: the units that target or lock on it drop it.
    Event<> actionRvMyTarget;
    Event<> actionRvLockTarget;
    MoreInfoVT moreInfoVt;
    // The optional parts below may be absent.
    Ref<Transform> shadownUnit;
    Ref<Transform> targetHold;
    Ref<SceneObject> iconTouchSkill;
    Ref<TapGesture> btnSkill;
    bool isFear = false;
    bool isBeFear = false;
    bool mMoveJoinBattle = false;
    Vector3 posStartSkill;
    // Local anchors of the status effects.
    Vector2 posEffectPoision{0.08f, 0.76f};
    Vector2 posEffectBurnFire{0.06f, 1.26f};
    Vector2 posEffectBeThunder{-0.05000019f, 1.03f};
    Vector2 posEffectBeStun{0.0f, 1.6f};
    Vector2 posEffectBeFreeze{0.0f, 0.6f};
    Vector2 posEffectRegenHp{0.0f, 1.2f};
    // None when not waiting.
    Ref<BaseArea> waitAreaFire;
    Ref<UpdateZ> updateZ;
    InfoSkillUnitData infoSkillHold;
    InfoAreaJoinData infoAreaJoinData;
    int length = 0;
    std::vector<Ref<BaseArea>> listSurfaceAreaActive;
    // The touch skill's state, read by every step: kept beside the records a step reads.
    bool isHoldSkill = false;
    bool isDontCdSkill = false;
    bool isTouchSkill = true;
    // False only once a step saw the health bar hidden; every change that may show it sets it again, so a step
    // skips a hidden bar without reading it.
    bool hpBarMayBeShown = true;
    // Damage over time on this unit; stepped by every battle step, so kept beside the records it reads.
    SystemDamPerS systemDPS;
    // Seconds.
    float countTimeCDSkill = 0.0f;
    UnitHpData unitHpData;
    TrangThaiBeHitData trangThaiBeHitData;
    TriggerMethodBaseUnitData triggerMethodBaseUnitData;
    ControlPlanAIData controlPlanAIData;
    BaseUnitData baseUnitData;
    FindTargetData findTargetData;
    MotitionData motitionData;
    CheckMoveColl checkMoveColl;
    UnitAllLinkUnitData unitAllLinkUnitData;
    // Only on a path map; shared with the step's list of path requests.
    std::shared_ptr<InfoPathfindingUnit> infoPathfindingUnit;
    Vector3 posStartHit;
    // hp x inverseMaxHP at the last hit.
    float tileMauCon = 0.0f;
    bool isHuongMinhSoVoiAttack = false;
    bool isHpZero = false;
    // The death bookkeeping ran in this life (cleared by a revive): a dying unit that also vanishes counts once.
    bool isHelpDieDone = false;
    int mEct = 0;
    AnimationCurve animCurve;
    float mTimeActive = 1.0f;
    float mKcy = 0.0f;
    float mKcYFirst = 0.0f;
    float mKcX = 0.0f;
    float mYNow = 0.0f;
    float mXNow = 0.0f;
    Vector3 posStart;
    // Released at the end of this step.
    bool isDieAc = false;
    Vector3 posLocalImg;
    int ectSoundWalkOil = 0;
    int ectSoundWalkWater = 0;
    Vector2 posPWEffect{0.0f, 2.5f};
    float wIconPW = 0.65f;
    std::vector<Ref<EffectPWBuff>> listEffectPW;
    bool isPWSpeed = false;
    float timePWSpeed = 9999999.0f;
    float ratePWSpeed = 0.5f;
    int ectPWSpeed = 0;
    bool isPWDMG = false;
    float timePWDMG = 9999999.0f;
    int ectPWDMG = 0;
    bool isPWProtect = false;
    float timePWProtect = 9999999.0f;
    int ectPWProtect = 0;
    bool isTalkHelp = false;
    int countTalkHelp = 0;
    int ectTalkHelp = 0;
    Ref<ShowRangeAttack> showRangeAttack;

protected:
    // Finds the sibling parts, subscribes the hub handlers and resets the records.
    void OnCreate() override;
    // First frame of the object's life: the shadow goes to local depth 200.
    void Start() override;
};

}  // namespace harrow
