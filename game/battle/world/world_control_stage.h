// The world run: the stage list drawn from the world file, the rewards of the run split over its stages, the
// enemy bonus that grows with the stage index, and the ability offers and picks. Every battle scene is loaded
// afresh, so the run lives in these statics for the life of the process and is never saved. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/battle/world/data_player_in_world_save.h"
#include "game/battle/world/world_info_gameplay.h"
#include "game/config/info/info_world_stage.h"

namespace harrow {

class WorldControlStage {
public:
    static constexpr float kBossShare = 0.67f;

    // ---- the run ----
    static void CreateNewMapWorld(int idWorld);
    static void ResetWorld() { listIdStageCreate->clear(); }
    // The world file; null, logged, when missing.
    static std::shared_ptr<InfoWorldStage> LoadInfoWorldStage(int idWorld);
    static std::shared_ptr<InfoWorldStage> LoadWorld(int id);
    static std::shared_ptr<InfoWorldStage> LoadWorldLocal(int id);
    static void CreateListStage();
    // Per-stage shares in run order; stage modes are read from the stage files.
    static std::vector<int> CalculatorGoldInStage(int totalGold);
    static std::vector<int> CalculatorItemInStage(float totalItem);
    // The same splits over known modes, one per stage of the run.
    static std::vector<int> SplitGold(int totalGold, const std::vector<int>& modes);
    static std::vector<int> SplitItems(float totalItem, const std::vector<int>& modes);
    // 0 when the index has passed the list.
    static int GetStageInWorldNow();
    static bool IsFinishWorld();
    static bool HasStageLeft();
    static void CompleteStage(int typeStage);
    static float GetStatsBonusAtkEnemy();
    static float GetStatsBonusHpEnemy();

    // ---- ability offers ----
    static void Init();
    static void InitAbilitySkillWorldCurrent(int idWorld);
    static void ActivePickAbilitySkill();
    static void PickedAbilitySkill(int id);
    static void ActivePickAbilitySkillArmory();
    static void PickedAbilitySkillArmory(const std::vector<int>& ids);
    // The armory has been taken at the stage being played; the next stage offers it again.
    static bool ArmoryTakenThisStage();
    static void SetInfoDicValueTypeAbilitiesSkill();
    static std::vector<int> RandomAbilitySkillWorld(int amountSkill, int typeRatio);
    static bool isMaxValueAbilitySkill(int id, int amount);

    static inline int indexStageInWorld = 0;
    static inline int indexBonusEnemy = 0;
    static inline std::shared_ptr<InfoWorldStage> infoWorldStage;
    static inline std::shared_ptr<std::vector<int>> listIdStageCreate = std::make_shared<std::vector<int>>();
    static inline DataPlayerInWorldSave dataPlayerInWorldSave;
    static inline bool inited = false;
    static inline std::unique_ptr<WorldInfoGameplay> worldInfoGameplay;
    // A copy of the run's world row; null when the world has none.
    static inline std::shared_ptr<WorldInfoGameplayDefinition> worldInfoGameplayCurrent;
    static inline std::vector<int> listIdAbilitySkillInWorld;
    static inline std::vector<int> listChanceAbilitySkillInWorld;
    static inline std::vector<int> listIdAbilitySkillWorldChoice;
    static inline std::vector<int> listAmountAbilitySkillWorldChoice;
    // Attribute id -> summed value over the picks.
    static inline std::map<int, float> dicValueTypeAbilitySkillWorldChoice;

private:
    static std::vector<int> StageModes();
};

}  // namespace harrow
