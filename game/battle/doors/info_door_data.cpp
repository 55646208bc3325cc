/*
 * Tests a unit's position against the door's rectangle and runs the door's effect on the step the
 * unit enters. CheckJoinDoor remembers who is inside in listKeyUnitJoined, so ActiveUnitJoinDoor
 * runs once per visit and not on every check.
 */
#include "game/battle/doors/info_door_data.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/battle/main_game_play.h"
#include "game/battle/setup/battle_setup.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"

namespace harrow {

void InfoDoorData::SetInfo(std::shared_ptr<InfoDoor> pBasedata) {
    basedata = std::move(pBasedata);
    listKeyUnitJoined.clear();
}

// Edges count as inside and z is ignored: a door at x 10 with half width 2 covers 8 to 12. A
// closed door returns before the list is touched.
bool InfoDoorData::CheckJoinDoor(int keyDicUnit, Vector3 posCheck) {
    if (!basedata || !basedata->isOpen) return false;
    const Vector3& p = basedata->position;
    const Vector2& h = basedata->sizeHalf;
    bool inside =
        p.x - h.x <= posCheck.x && posCheck.x <= p.x + h.x && p.y - h.y <= posCheck.y && posCheck.y <= p.y + h.y;
    auto joined = std::find(listKeyUnitJoined.begin(), listKeyUnitJoined.end(), keyDicUnit);
    if (!inside) {
        if (joined != listKeyUnitJoined.end()) listKeyUnitJoined.erase(joined);
        return false;
    }
    if (joined == listKeyUnitJoined.end()) {
        listKeyUnitJoined.push_back(keyDicUnit);
        ActiveUnitJoinDoor(keyDicUnit);
    }
    return true;
}

// Needs basedata to be set, which CheckJoinDoor has tested.
void InfoDoorData::ActiveUnitJoinDoor(int /*keyDicUnit*/) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    DataPlayerInWorldSave& run = WorldControlStage::dataPlayerInWorldSave;
    switch (basedata->type) {
        case TypeManager::TYPE_DOOR_OPEN_SHOP:
            return;
        case TypeManager::TYPE_DOOR_OPEN_ARMORY:
            if (!Config::PlaysRun() || !battle) return;
            if (WorldControlStage::ArmoryTakenThisStage()) return;
            // Walking in again before a choice is made reopens the popup without activating the
            // offer a second time.
            if (!run.isActivePickAbilitiesSkillArmory) WorldControlStage::ActivePickAbilitySkillArmory();
            battle->OpenShowPickAbilitiesSkillArmory();
            return;
        case TypeManager::TYPE_DOOR_COMPLETE_STAGE: {
            if (!battle) return;
            ControlStage* stage = battle->controlStage.TryGet();
            int mode = stage && stage->infoStage ? stage->infoStage->typeModeGame : 0;
            // Outside a rest stage the mount in use is dropped, and this happens before the save
            // below so that the save runs with the mount already gone.
            if (mode != Config::TYPE_MODE_REST && run.idMountUse > 0) run.idMountUse = -1;
            if (!battle->isSaveCompleteMap) BattleSetup::ActiveSaveCompleteMap(*battle);
            battle->ActiveCompleteStageInWorld();
            return;
        }
        default:
            Log::Message("Chua co active door nay : type : " + std::to_string(basedata->type));
    }
}

}  // namespace harrow
