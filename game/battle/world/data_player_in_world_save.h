// The state of one world run: its world, its stage list, the rewards each stage pays, the abilities picked so
// far and the offers pending, the mount and the health the player carries into the next stage. One object
// for the life of the process, held by WorldControlStage; never saved. Main thread only.
#pragma once

#include <memory>
#include <vector>

namespace harrow {

class DataPlayerInWorldSave {
public:
    static constexpr int kInstantHealAbility = 12;

    void SetStart(int pIdWorld, std::shared_ptr<std::vector<int>> pListIdStageCreate, int pIndexStageInWorld,
                  int pIndexBonusEnemy);
    void SetupListGoldInWorldMap(std::vector<int> gold, std::vector<int> parts, std::vector<int> equipment);
    void SetIndexStageInWorld(int value) { indexStageInWorld = value; }
    void SetIndexBonusEnemy(int value) { indexBonusEnemy = value; }
    void SetupMountNextStage(int value) { idMountUse = value; }
    void SetupHpNextStage(int hp) { hpPlayer = hp; }

    void ActivePickAbilitiesSkill(std::vector<int> ids);
    void PickAbilitiesSkill(int id);
    // The instant heal is never kept.
    void AddIdAbiliteSkillIntoList(int id);
    void ActivePickAbilitiesSkillArmory(std::vector<int> ids);
    void PickAbilitiesSkillArmory(const std::vector<int>& ids);

    int idWorld = 0;
    int indexStageInWorld = 0;
    int indexBonusEnemy = 0;
    // The same list object as WorldControlStage's.
    std::shared_ptr<std::vector<int>> listIdStageCreate;
    // One entry per stage of the run, in run order.
    std::vector<int> listGoldInStage;
    std::vector<int> listPartInStage;
    std::vector<int> listEquipmentInStage;
    std::vector<int> listIdAbilitiesSkillPick;
    bool isActivePickAbilitiesSkill = false;
    std::vector<int> listIdAbilitiesRdPick;
    // Stage index of the last armory pick; -1 none.
    int stageVuaNhanSkillArmory = -1;
    bool isActivePickAbilitiesSkillArmory = false;
    std::vector<int> listIdAbilitiesRdPickArmory;
    // -1 or 0: none.
    int idMountUse = -1;
    // -1: none carried.
    int hpPlayer = -1;
};

}  // namespace harrow
