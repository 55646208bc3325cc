// The battle context: the one object of the battle scene that owns everything living for one battle - the
// registries of units, hittable objects and brains, the per-battle systems, the spawn queue, the path grid and
// the per-step job lists - and runs the battle step in its one fixed order. Always used through MainGamePlay
// and reached through MainGamePlay::Instance. Owned by the battle core; main thread only (the job lists are
// read by jobs scheduled and completed inside the step).
//
// Unit keys start at 1 in every battle and are never reused within it; -1 and keys below 1 mean no unit.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/battle/data_unit_find_near.h"
#include "game/battle/info_unit_to_find_target.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/info/info_gun.h"
#include "game/config/info/info_stage.h"
#include "game/config/info/pathfinding_in_bg_data.h"
#include "game/config/type_manager.h"

namespace harrow {

class AllInfoItemDie;
class AllInfoSurfaceArea;
class AllInfoSurfaceAreaData;
class BaseArea;
class BaseUnit;
class BrainUnit;
class BulletController;
class BulletMoveSystem;
class CameraShake;
class CheckBeHitSystem;
class CheckMoveCollSystem;
class ConditionCheckSystem;
class ControlGroupArmy;
class ControlPoolsGP;
class ControlStage;
class CoreMainGameHelper;
class CountTimeFinish;
class EffectOnUnit;
class ElementInfoSpawnUnit;
class InfoDoorData;
class InfoMySelf;
class InfoPathfindingUnit;
class Joystick;
class ManagerCollision;
class ManagerInfoUnit;
class MotionUpdateSystem;
class Pathfinding;
class PathfindingGridSetup;
class PlanAiUpdateSystem;
class SkillUpdateUnitSystem;
class SpeechUnit;
class SystemKoTrungUnit;
class Transform;
class UnitAreaJoinSystem;
class UnitFactory;
class UnitFindTargetSystem;
class UnitTalkSystem;
struct DmgIntoUnitData;
struct InfoCallBackUnitSkillBtn;
struct InfoItemDieData;
struct UnitHpData;

class BattleMainGame : public Component {
public:
    FIELDS(joystickInput, parentCamera, cameraShake, controlStage, controlPoolsGP, unitFactory, curveY_Up, curveY_Down,
           pathfindingGridSetup)

    BattleMainGame();
    ~BattleMainGame() override;

    // ---- virtual operations, in table order (the creation operation is OnCreate) ----
    // Per-battle systems, at the first frame.
    virtual void Init();
    // The battle step; returns at once while the battle is paused.
    virtual void UpdateInBattle(float pDeltaTime);
    virtual void CheckAllyFear();
    // A group-1 unit touched a free mount; the base links them at once.
    virtual void ActiveCollMountWild(int keyUnitMount, int keyUnitCheck);
    virtual void CreateEffect(int keyDicDmg, int idUnit, bool isAttack, int idAttackOrSkill, bool isHit,
                              Vector3 posUnit, bool isRight, int countEventEffect);
    virtual void AddCurrenciGold(int amount);
    virtual void CompleteNextStageInWorld();
    virtual void OpenShowPickAbilitiesSkillArmory();
    virtual void ActiveCompletePickSkillArmory();
    virtual void ShowRewardCompleteStage();
    virtual void ActiveCompleteClearStageModeAutoAttack();
    virtual void ActiveCompleteStageInWorld();
    virtual void ActiveEndWorld();
    virtual bool CheckHasSkillInScroll(int indexSkill);
    virtual void AddBtnSkillUnit(std::function<void(InfoCallBackUnitSkillBtn&)> callback,
                                 InfoCallBackUnitSkillBtn& info);
    virtual void RemoveBtnSkillUnit(int indexSkill);
    virtual void AddRage(int value);
    virtual void RefeshBonusByAbilitiesSkill();
    virtual void SpawnEffectAtk(int idEffect, Vector3 posStart, bool isRight);
    virtual void ActiveStepUnitMove(BaseUnit& unit);
    virtual void ActiveAttackUnit(BaseUnit& unit, bool isAttack, int idAttackOrSkill, int countEvent);
    virtual void ActiveUnitBeHitToDie(BaseUnit& unit, DmgIntoUnitData& dmg);
    virtual void ActiveUnitBeHit(BaseUnit& unit, DmgIntoUnitData& dmg);
    virtual void UpdateUIInfoHP(UnitHpData& hp);
    virtual void UpdateUIInfoGun(int indexBullet, int bonusRideReducBulletFire);
    virtual void UpdateUIInfoCdReloadGun(float rateTime);
    virtual void UpdateTriggerAddRage();
    virtual void PauseGame();
    virtual void ResumeGame();

    // ---- unit registry ----
    // Hands out the next key, writes it into the unit and registers the unit under it.
    void AddDicUnitAll(BaseUnit& unit);
    void RemoveDicUnitAll(int keyDicMain);
    // None for a key that is not registered.
    BaseUnit* GetUnitDic(int keyDicUnit) const;
    void AddUnitInBattle(int key, bool isBaseNormal, int indexTag, int idUnit, bool isFly, bool isMount,
                         bool isLinkedMount, bool isOnMount);
    void RemoveBattle(int keyDicMain, int indexTag, int idUnit, bool isFly, bool isBaseNormal, bool isMount);
    // Moves the camera rig to follow the controlled unit at `target`, kept to the field's frame (CameraShake).
    void FollowWithCamera(Vector3 target);
    void AddMountBattle(int keyDicMount);
    void RemoveMountBattle(int keyDicMount);
    // Group 1 counts apart from groups 2 and 3; other groups are ignored.
    void AddCountUnit(int id, int indexTag);
    void RemoveCountUnit(int id, int indexTag);
    int GetCountUnit(int id, int indexTag) const;
    void AddListEnemyInBattle(int keyDicMain, int indexTag);
    void RemoveListEnemyInBattle(const BaseUnit& unit);
    bool isClearAllEnemyUnit() const { return listEnemyInBattle.empty(); }
    void AddBrainUnitIntoList(BrainUnit& brain);
    void RemoveBrainUnitList(BrainUnit& brain);
    // Asks whether the stage is finished after this unit's death; true when this death ended the battle.
    bool CheckDieUnitToCheckFinishGame(BaseUnit& unit);

    // ---- hittable objects, surfaces, factions ----
    // The first registration of a key wins.
    void AddInfoVatThe(int itemKey, InfoMySelf& info);
    void RemoveItemVat(int itemKey);
    InfoMySelf* GetInfoVatThe(int itemKey) const;
    void AddArea(BaseArea& area);
    void RemoveArea(BaseArea& area);
    // A fire area became active: every living ally checks its areas again and reacts.
    void ActiveAreaOnBattle(BaseArea& area);
    // The registry's own lists; callers must not change them.
    const std::vector<int>& GetListBase(int idGroup) const;
    const std::vector<int>& GetListUnit(int idGroup) const;
    const std::vector<int>& GetListAllUnit(int idGroup) const;
    const std::vector<int>& GetListUnitGround(int idGroup) const;
    const std::vector<int>& GetListUnitFly(int idGroup) const;
    void GetListFindTargetUnit(std::vector<int>& list, int idGroupCheck, float rangFindTargetFly) const;

    // ---- tables, grid, mounts ----
    // None when the table has no record of the unit id.
    const InfoItemDieData* GetInfoItemDieData(int idUnit) const;
    const InfoItemDieData* GetInfoItemDieExplosionData(int idUnit) const;
    void UnitUseGun(int keyDicUnit, int pId);
    // TypeManager NODE_FINDPATH_ of the cell at the position; -1 outside the grid. Safe from the step's jobs.
    int GetTypeNodeFindingpath(Vector3 position) const;
    // Reads the path grid's node kinds again if the grid has changed since; main thread, outside the jobs.
    void RefreshNodeKinds();
    static bool CheckCanMove(int typeMove, int typeNodeCheck) {
        if (typeNodeCheck == TypeManager::NODE_FINDPATH_GROUND || typeNodeCheck == TypeManager::NODE_FINDPATH_FIRE) {
            return true;
        }
        if (typeNodeCheck == TypeManager::NODE_FINDPATH_WATER) return typeMove != TypeManager::TYPE_UNIT_MOVE_GROUND;
        return false;
    }
    // (0, 0, 0) when the stage has no spawn point of that id.
    Vector3 GetPosSpawnUnit(int idPos) const;
    void ActiveLinkMount(int keyUnitMount, int keyUnitCheck);
    void FirstSpawmUnitPlayer();

    // ---- spawn queue (released as the last step of the battle step) ----
    std::shared_ptr<ElementInfoSpawnUnit> GetElementInfoSpawnUnit();
    void AddElementInfoSpawnUnit(const std::shared_ptr<InfoEnemyWave>& infoUnit, Vector3 posStart, Vector3 posFinal,
                                 int idUnit, int typeAppearSummon, int typeSkillSummonUnit, int countClone,
                                 float addStatClone, float sizeUnitMainSummon);
    void AddElementInfoSpawnUnit(int idUnit, Vector3 posStart, int idGroup);
    void CreateUnitSoulSkill(bool isRight, int idGroupAtk, int idItemDrop, Vector3 startPos, Vector3 posTarget,
                             int typeItemMove, float timeMoveItem, float speedMoveItem,
                             const DamageIntoUnit& infoDamage, const InfoAttackUnit& infoAttackUnit, float delayTime,
                             float kcXCompareStart, float kcYCompareStart, float timeActiveDMG);

    // ---- steps of the battle step ----
    void SetupInfoUnitFindTarget(BaseUnit& unit);
    void SetupIndexRaceUnitFindTarget();
    void UpdateKoTrung();
    void UpdateCheckLinkMount();
    void UpdateListElementInfoSpawnUnit();

    // ---- static fields: they outlive a scene load ----
    // The fixed step length, written at the start of every fixed step.
    static inline float deltaTime = 0.0f;
    static inline bool hasTutorial = false;
    // Layer masks, written at every creation.
    static inline int layerMaskOfDameSoul = 0;
    static inline int layerMaskOfDameZombieMelee = 0;
    static inline int layerMaskOfDameAllyMelee = 0;
    static inline int layerMaskOfDameEnemyMelee = 0;
    static inline int layerMaskDamageAllUnit = 0;
    static inline int layerMaskDamageAll = 0;
    static inline int layerMaskOfDameZombieRange = 0;
    static inline int layerMaskOfDameAllyRange = 0;
    static inline int layerMaskOfDameEnemyRange = 0;
    static inline int layerMaskOfDameZombieRangeNotArea = 0;
    static inline int layerMaskOfDameAllyRangeNotArea = 0;
    static inline int layerMaskOfDameEnemyRangeNotArea = 0;
    static inline int layerMaskOfDameZombieMeleeNotBase = 0;
    static inline int layerMaskOfDameAllyMeleeNotBase = 0;
    static inline int layerMaskOfDameEnemyMeleeNotBase = 0;
    static inline int layerMaskOfBuffAlly = 0;
    static inline int layerAreaUnit = 0;
    static inline int layerBlockLand = 0;

    static constexpr float timeFirstGianUnit = 1.0f;
    static constexpr const char* pathDataInfoItemDie = "Datas/ItemDieInfo/itemDie";
    static constexpr const char* pathDataInfoPartDieExplosion = "Datas/ItemDieInfo/PartDieExplosion";
    static constexpr const char* strSrcGuns = "Datas/DataInfoGuns/InfoGuns";

    // ---- fields, in declaration order (references set on the scene are marked designer) ----
    bool isGianUnitDone = false;
    // Designer; may be absent.
    Ref<Joystick> joystickInput;
    // Designer: the camera rig that follows the controlled unit.
    Ref<Transform> parentCamera;
    Ref<CameraShake> cameraShake;
    bool isFirstSpawmUnitPlayer = false;
    // Raised once by FirstSpawmUnitPlayer, then cleared.
    Event<> actionActiveFirstSpawm;
    Event<> actionStopTalk;
    std::string pathDataInfoSurfaceArea = "Datas/SurfaceArea/infoSurfaceArea";
    std::shared_ptr<AllInfoSurfaceArea> allInfoSurfaceArea;
    std::shared_ptr<AllInfoSurfaceAreaData> allInfoSurfaceAreaData;
    std::shared_ptr<AllInfoItemDie> allInfoItemDie;
    std::shared_ptr<AllInfoItemDie> allInfoPartDieExplosion;
    AllInfoGuns allInfoGuns;
    // Live units per unit id: group 1, and groups 2 and 3 together.
    std::map<int, int> dicCountUnitAlly;
    std::map<int, int> dicCountUnitZombie;
    // Keys of live units of groups 2 and 3.
    std::vector<int> listEnemyInBattle;
    std::vector<Ref<BulletController>> listBulletController;
    std::vector<Ref<BaseArea>> listSurface;
    // The last key handed out; 0 before the first.
    int countDicCountUnit = 0;
    std::map<int, Ref<BaseUnit>> dicCountUnit;
    // The same units indexed by key, for the lookups of every step; keys only grow within a battle.
    std::vector<Ref<BaseUnit>> unitByKey;
    std::unique_ptr<ControlGroupArmy> controlGroupArmy;
    // Keys of mounts that nobody rides yet.
    std::vector<int> listUnitMount;
    std::map<int, Ref<InfoMySelf>> dicInfoUnit;
    std::unique_ptr<SystemKoTrungUnit> systemKoTrung;
    std::unique_ptr<UnitTalkSystem> unitTalkSystem;
    std::unique_ptr<CountTimeFinish> countTimeFinishSystem;
    // Designer.
    Ref<ControlStage> controlStage;
    Ref<ControlPoolsGP> controlPoolsGP;
    Ref<UnitFactory> unitFactory;
    // On the same scene object.
    Ref<ManagerInfoUnit> managerInfoUnit;
    // In the order the units were set up; the battle step walks it.
    std::vector<Ref<BrainUnit>> listBrainUnit;
    std::vector<Ref<BaseArea>> listBaseArea;
    std::vector<Ref<ManagerCollision>> listManagerCollision;
    std::vector<Ref<EffectOnUnit>> listEffectOnUnit;
    // Nothing uses it.
    std::vector<DamageIntoUnit> listDamIntoUnit;
    std::vector<Ref<SpeechUnit>> listSpeechUnit;
    std::vector<std::shared_ptr<InfoDoorData>> listDoorCompleteStage;
    std::unique_ptr<CheckMoveCollSystem> checkMoveCollSystem;
    std::unique_ptr<BulletMoveSystem> bulletMoveSystem;
    std::unique_ptr<CheckBeHitSystem> checkBeHitSystem;
    std::unique_ptr<SkillUpdateUnitSystem> skillUpdateUnitSystem;
    std::unique_ptr<UnitAreaJoinSystem> unitAreaJoinSystem;
    std::unique_ptr<MotionUpdateSystem> motionUpdateSystem;
    std::unique_ptr<PlanAiUpdateSystem> planAiUpdateSystem;
    std::unique_ptr<UnitFindTargetSystem> unitFindTargetSystem;
    std::unique_ptr<ConditionCheckSystem> conditionCheckSystem;
    std::unique_ptr<CoreMainGameHelper> coreMainGameHelper;
    std::vector<std::shared_ptr<ElementInfoSpawnUnit>> listElementInfoSpawnUnit;
    // Used elements kept for reuse, oldest first.
    std::deque<std::shared_ptr<ElementInfoSpawnUnit>> listElementInfoSpawnUnitSave;
    // Designer: read by the facing and height parts.
    AnimationCurve curveY_Up;
    AnimationCurve curveY_Down;
    // ---- job lists, emptied and refilled every step ----
    // Results of the movement-blocking job, indexed like listBrainUnit.
    std::vector<Vector2> resultDirectionMove;
    std::vector<Vector2> resultOffsetMove;
    // (index of the unit's target-finding record, race).
    std::vector<Vector2Int> listIndexRaceUnit;
    std::vector<InfoUnitToFindTarget> listInfoUnitFindTarget;
    // The distinct races present and the unit count of each.
    std::vector<int> listRaceCountUnitInfoUnitFindTarget;
    std::vector<int> listCountUnitInRaceInfoUnitFindTarget;
    // Record indexes ordered by race (stable).
    std::vector<int> listInfoByRaceSort;
    std::vector<DataUnitFindNear> listBaseUnitDataInBattle;
    // ---- the player's unit, the path grid, the end of the stage ----
    // Key of the player-controlled unit; -1 none. Doors react to it.
    int keyMainDicPlayerControl = -1;
    int keyUnitControl = 0;
    bool isMapPathfinding = true;
    // Designer.
    Ref<PathfindingGridSetup> pathfindingGridSetup;
    std::shared_ptr<PathfindingInBgData> pathfindingInBgData;
    std::unique_ptr<Pathfinding> pathfinding;
    // Path requests of the current step.
    std::vector<std::shared_ptr<InfoPathfindingUnit>> infoPathfindingUnits;
    // The node kind of every cell of the path grid in the grid's own order (-1 for a missing cell), as read at
    // the grid stamp nodeKindsStamp: units ask for the cell under them many times a step, and a small array of
    // kinds stays in the cache where the cells do not.
    std::vector<int32_t> nodeKinds;
    uint64_t nodeKindsStamp = 0;
    bool isEndWorld = false;
    // Scratch count of the list the current loop walks.
    int length = 0;
    std::shared_ptr<InfoDoor> infoDoorCompleStage;
    bool isSaveCompleteMap = false;
    bool isShowPosrtNext = false;

    // The battle's first second has passed: from now on only walking units are spread apart.
    void ActiveTimeGianDone() { isGianUnitDone = true; }

protected:
    // Layer masks and job lists; MainGamePlay adds the one-context rule and the world run.
    void OnCreate() override;
    // The planning batch's helper and the job lists, empty.
    void InitNativeJob();
    // Disposes of the job lists and the timer service.
    void OnDisable() override;
};

}  // namespace harrow
