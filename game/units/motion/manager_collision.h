// The incoming-damage queue of a hittable object: every hit of a step is queued here as a copy of its packet,
// and hit resolution drains the queue once per step, newest first. Nothing is resolved at impact. Owned by the
// battle units; main thread only.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/combat/hits/damage_into_unit.h"

namespace harrow {

class InfoMySelf;

class ManagerCollision : public Component {
public:
    void AddDmgIntoMe(const DamageIntoUnit& infoDamage) { listVaChamDoiTuanTu.push_back(infoDamage); }
    // Near the end of every step.
    void LateUpdateMe(float /*deltaTime*/) { levelHit = 0; }
    void ResetPool() {
        isRunCheck = false;
        levelHit = 0;
        listVaChamDoiTuanTu.clear();
    }

    // TypeManager LEVELHIT_ of the current step.
    int levelHit = 0;
    Ref<InfoMySelf> motaChinhMinh;
    // In arrival order.
    std::vector<DamageIntoUnit> listVaChamDoiTuanTu;
    int countListVaCham = 0;
    bool isRunCheck = false;

protected:
    // Finds the InfoMySelf of its object.
    void OnCreate() override;
    // Marks itself running and joins the battle's list of collision managers.
    void Start() override;
};

}  // namespace harrow
