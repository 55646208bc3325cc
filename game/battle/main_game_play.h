// The battle context of the game's battle scene: BattleMainGame plus the run's rewards, the player's unit, the
// animation and effect update lists, the HUD hooks and the battle's reaction to the end of a stage. It runs all
// battle simulation from its one fixed-step callback. One per battle scene, reached through Instance, which
// tests false once the scene is gone. Owned by the battle core; main thread only.
//
// Several fields below are written by unit and effect code and read by nothing; they stay for those writers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/battle/battle_main_game.h"

namespace harrow {

class AnimSpineEffectPlay;
class AnimSpinePlay;
class AnimationUnitBase;
class AnimationUnitSkillBase;
class FXPartSpread;
class PartDrop;
class SkillBoomItem;
class SpriteRenderer;
class TargetPosDrag;
class TextRenderer;
class UpdateZ;
struct RewardInfo;

class MainGamePlay : public BattleMainGame {
public:
    FIELDS_WITH_BASE(BattleMainGame, posSpawmAlly, targetPosDrag, baseUnitA, fpsText, txtUnitCount, txtTimeActive)

    MainGamePlay();
    ~MainGamePlay() override;

    // ---- overrides ----
    void Init() override;
    // Unit and skill animations, then the base step, then the effect, debris, bomb and depth lists.
    void UpdateInBattle(float pDeltaTime) override;
    void CheckAllyFear() override;
    // Pauses and offers the mount; the offer's confirmation links it.
    void ActiveCollMountWild(int keyUnitMount, int keyUnitCheck) override;
    void AddCurrenciGold(int amount) override;
    void CompleteNextStageInWorld() override;
    void OpenShowPickAbilitiesSkillArmory() override;
    void ActiveCompletePickSkillArmory() override;
    void ShowRewardCompleteStage() override;
    void ActiveCompleteClearStageModeAutoAttack() override;
    void ActiveCompleteStageInWorld() override;
    void ActiveEndWorld() override;
    void RefeshBonusByAbilitiesSkill() override;
    void SpawnEffectAtk(int idEffect, Vector3 posStart, bool isRight) override;
    void UpdateUIInfoHP(UnitHpData& hp) override;
    void UpdateUIInfoGun(int indexBullet, int bonusRideReducBulletFire) override;
    // The magazine of the gun the player's unit holds; 0 when it holds none.
    int ControlledClipSize() const;
    void UpdateUIInfoCdReloadGun(float rateTime) override;
    // A finished battle stays finished through pause and resume.
    void PauseGame() override;
    void ResumeGame() override;

    // ---- hooks of unit, stage, HUD and effect code ----
    void AddKillEnemy(int pId, int pValue);
    void ActiveSpecialWave() { mActiveSpecialWave = true; }
    void AcativeIsBossMission() { isBossMission = true; }
    void ActiveFanSkill(bool isActive);
    void AddObjExplosionVehicleFinish(SpriteRenderer& sprite);
    void ClickBtnSpawm();
    void CheckWinGame(BaseUnit& unit);
    void CheckLoseGame(bool isCheck);
    // Group 3 or group 1 has no base left.
    bool CheckFinishGame() const;
    // Pauses, records the highest stage and shows the lose popup.
    void SetupLose();
    // Nothing calls it.
    void SetupWin();
    // After the stage's reward popup: the boss box in mode 6, else the exit door or the win popup.
    void ShowRewardClaimDone();
    void ActiveRiceMount(int idMount, BaseUnit& unit);
    void AddRewardListAll(const RewardInfo& reward);
    void CreatePlayer();
    void FirstPickSkillComplete();
    void OpenBoxBoss();
    // A developer button.
    void SkipStage();
    // Returns at once: nothing sets isCheckUpdateOnFinish.
    void UpdateOnFinish();

    // Every reward granted during the current world run; survives scene loads.
    static std::vector<RewardInfo> listAllRewardClaim;
    // The battle context of the current battle scene.
    static Ref<MainGamePlay> Instance;

    // ---- fields, in declaration order ----
    std::string pathDataInfoFirst = "Datas/HelpData/InfoFirstGame";
    Ref<Transform> posSpawmAlly;
    Ref<TargetPosDrag> targetPosDrag;
    int countEnergy = 0;
    float timeUpEnergy = 2.0f;
    float countTimeUpEnergy = 0.0f;
    // 1, or 2 in mode 3.
    float bonusCountdown = 1.0f;
    int indexBonusCount = 0;
    int countRage = 0;
    // Never raised.
    Event<int> ActionAddRage;
    Event<int> ActionAddEnergy;
    std::vector<Ref<AnimationUnitBase>> listSpineUnit;
    std::vector<Ref<AnimationUnitSkillBase>> listAniamtionUnitSkillUnit;
    std::vector<Ref<AnimSpinePlay>> listAnimSpinePlay;
    std::vector<Ref<AnimSpineEffectPlay>> listAnimSpineEffectPlay;
    std::vector<Ref<FXPartSpread>> listFXPartSpread;
    std::vector<Ref<SkillBoomItem>> listSkillBoomItem;
    std::vector<Ref<PartDrop>> listPartDrop;
    std::vector<Ref<UpdateZ>> listUpdateZ;
    bool isFearAlly = false;
    Event<bool> ActionFearAlly;
    // baseUnitA is designer; baseUnitZ is written by the zombie base's set-up.
    Ref<BaseUnit> baseUnitA;
    Ref<BaseUnit> baseUnitZ;
    bool mUsedFood = false;
    bool mUsedRage = false;
    // Kills per unit id.
    std::map<int, int> mKillsCount;
    std::map<int, int> mUseUnitCount;
    bool mActiveSpecialWave = false;
    std::map<int, int> mPowerUpsUsedDict;
    bool isBossMission = false;
    bool isDieVehicleAlly = false;
    int idNewZombie = 0;
    bool isFanActive = false;
    bool isActivePopupFinish = false;
    int CountGoldMax39 = 0;
    // The world run's enemy bonuses for this stage.
    float bonusHpEnemy = 0.0f;
    float bonusAtkEnemy = 0.0f;
    Ref<TextRenderer> fpsText;
    Ref<TextRenderer> txtUnitCount;
    Ref<TextRenderer> txtTimeActive;
    float deltaTimeFPS = 0.0f;
    // Battle seconds, grown by every fixed step.
    float countTimeActive = 0.0f;
    // Units subscribe; the battle core never raises them.
    Event<> ActivePWSpeed;
    Event<> ActivePWDMG;
    Event<> ActivePWProtect;
    int ectPW = 0;
    bool isUsePowerUp = false;
    int idPowerUpActive = 0;
    float timeActivePowerUp = 0.0f;
    float timePWSpeed = 20.0f;
    float timePWDMG = 20.0f;
    float timePWProtect = 5.0f;
    float timePWQuicken = 20.0f;
    float timePWFastRegen = 20.0f;
    float ratePWCdSpawn = 1.0f;
    float ratePWRegen = 1.0f;
    // Read by unit set-up; nothing adds to it.
    std::vector<int> listPowerupActive;
    float timeSpawnFoodPW = 5.0f;
    int ectSpawnFood = 0;
    Event<bool> actionFanActive;
    // Made on first use; nothing processes it.
    std::unique_ptr<std::vector<Ref<SpriteRenderer>>> listObjFinishExplosion;
    bool isCheckUpdateOnFinish = false;
    // The next-stage load was started.
    bool isActiveCompleteDoor = false;
    // Per step: positions of all live units for the off-screen indicators.
    std::vector<Vector3> listEnemyOutScene;

protected:
    // The one-context rule and the world run, then the base creation.
    void OnCreate() override;
    // The battle's one fixed-step callback: timers, the battle step, the active time.
    void FixedStep() override;
};

}  // namespace harrow
