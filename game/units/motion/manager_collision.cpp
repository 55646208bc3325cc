/*
 * Links a collision manager to its object's InfoMySelf on creation and, on start, enters it in the
 * current battle's list if a battle exists.
 */
#include "game/units/motion/manager_collision.h"

#include "engine/scene/scene_object.h"
#include "game/battle/main_game_play.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

void ManagerCollision::OnCreate() {
    motaChinhMinh = GetComponent<InfoMySelf>();
}

void ManagerCollision::Start() {
    isRunCheck = true;
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->listManagerCollision.push_back(this);
}

}  // namespace harrow
