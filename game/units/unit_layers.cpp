/*
 * Holds one constant row of layers, tags and hit type per army group and picks the row by group
 * id. Units of a group share the same row through a pointer, so a change to a row reaches the
 * whole group. A separate search finds a unit's attack collider by ruling out its body record.
 */
#include "game/units/unit_layers.h"

#include "engine/scene/scene_object.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow::UnitLayers {

namespace {

// Group 4, the mounts nobody rides, uses the allies' row.
const GroupLayers kAlly{
    Config::LAYER_MASK_ATTACK_ALLY, "AttackAlly", "Ally", TypeManager::HIT_ATTACK_ALLY, Config::LAYER_MASK_ALLY,
    Config::LAYER_MASK_BARRIER_ALLY};
// The values are matched to GroupLayers by position. Four of the fields are ints, so swapping two
// of them still compiles and puts the group on the wrong layer.
const GroupLayers kEnemy{
    Config::LAYER_MASK_ATTACK_ENEMY, "AttackEnemy", "Enemy", TypeManager::HIT_ATTACK_ENEMY, Config::LAYER_MASK_ENEMY,
    Config::LAYER_MASK_BARRIER_ENEMY};
const GroupLayers kZombie{Config::LAYER_MASK_ATTACK_ZOMBIE,
                          "AttackZombie",
                          "Zombie",
                          TypeManager::HIT_ATTACK_ZOMBIE,
                          Config::LAYER_MASK_ZOMBIE,
                          Config::LAYER_MASK_BARRIER_ZOMBIE};
// Souls use one layer for attack, body and barrier alike.
const GroupLayers kSoul{Config::LAYER_MASK_SOUL, "soul", "soul", TypeManager::HIT_ATTACK_SOUL, Config::LAYER_MASK_SOUL,
                        Config::LAYER_MASK_SOUL};

}  // namespace

// The rows have static storage, so the pointer never expires; callers must handle null for an
// unknown group.
const GroupLayers* Of(int idGroup) {
    switch (idGroup) {
        case TypeManager::TAG_INDEX_ALLY:
        case TypeManager::TAG_INDEX_WILD:
            return &kAlly;
        case TypeManager::TAG_INDEX_ENEMY:
            return &kEnemy;
        case TypeManager::TAG_INDEX_ZOMBIE:
            return &kZombie;
        case TypeManager::TAG_INDEX_SOUL:
            return &kSoul;
        default:
            return nullptr;
    }
}

InfoMySelf* AttackColliderOf(const BaseUnit& unit) {
    const InfoMySelf* body = unit.infoMyself.TryGet();
    // The search can return the body's own record too, hence the comparison. With several other
    // records the first one found wins, and a unit without a body record gets the first of all.
    for (InfoMySelf* info : unit.Owner().GetComponentsInChildren<InfoMySelf>(true)) {
        if (info != body) return info;
    }
    return nullptr;
}

}  // namespace harrow::UnitLayers
