// One live door of the battle: a rectangle that reacts when the unit the player controls walks into it. The
// exit door leads to the next stage of the run, the armory door offers two abilities, the shop door does
// nothing. Held by the battle context's door list; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "game/config/info/info_stage.h"

namespace harrow {

class InfoDoorData {
public:
    // Keeps the stage's own record (not a copy).
    void SetInfo(std::shared_ptr<InfoDoor> pBasedata);
    // True while the unit stands inside the open door; entering triggers it once until the unit leaves.
    bool CheckJoinDoor(int keyDicUnit, Vector3 posCheck);
    void ActiveUnitJoinDoor(int keyDicUnit);

    std::shared_ptr<InfoDoor> basedata;
    std::vector<int> listKeyUnitJoined;
};

}  // namespace harrow
