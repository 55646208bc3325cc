/*
 * Follows an autoplayed battle frame by frame and turns it into printable report lines. Sample
 * first copies the stage and the hero's health while they can be read, then acts on bossKey_: at 0
 * it looks for a living boss, otherwise it times the fight until the boss or the hero falls and
 * EndFight writes the line.
 */
#include "tests/play/run_watch.h"

#include <cstdio>

#include "engine/scene/scene_object.h"
#include "game/battle/main_game_play.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"

namespace harrow {
namespace {

bool Alive(const BaseUnit& unit) {
    return unit.Owner().ActiveInHierarchy() && !unit.trangThaiBeHitData.isDie && unit.unitHpData.hp > 0;
}

// The key of a living world boss on the field, 0 when none.
int LivingBoss(MainGamePlay& battle) {
    for (const auto& [key, ref] : battle.dicCountUnit) {
        BaseUnit* unit = ref.TryGet();
        if (unit && Alive(*unit) && unit->infoUnit.basedata.typeInBattle == TypeManager::TYPE_UNIT_IN_BATTLE_BOSS)
            return key;
    }
    return 0;
}

}  // namespace

void RunWatch::Sample(float frameSeconds) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle) return;
    // A run that ends empties its stage list, so the stage is noted while it lasts.
    if (int stage = WorldControlStage::GetStageInWorldNow(); stage > 0) {
        world_ = WorldControlStage::dataPlayerInWorldSave.idWorld;
        stage_ = stage;
        position_ = WorldControlStage::indexStageInWorld + 1;
        stages_ = static_cast<int>(WorldControlStage::listIdStageCreate->size());
    }
    BaseUnit* hero = battle->GetUnitDic(battle->keyUnitControl);
    if (hero) {
        heroHp_ = hero->unitHpData.hp;
        heroMaxHp_ = hero->unitHpData.maxHp;
    }
    if (bossKey_ != 0) {
        BaseUnit* boss = battle->GetUnitDic(bossKey_);
        // The boss is checked first, so a frame in which both fall counts as a kill. A boss gone
        // from the registry counts as fallen too.
        if (!boss || !Alive(*boss)) return EndFight(true);
        if (!hero || !Alive(*hero)) return EndFight(false);
        if (Config::stageGamePlay == Config::STAGE_GAMEPLAY_PLAYING) fightSeconds_ += frameSeconds;
        return;
    }
    if (Config::stageGamePlay != Config::STAGE_GAMEPLAY_PLAYING || !hero || !Alive(*hero)) return;
    // Stays 0 while no boss lives, so the next frame looks again; the fight therefore starts with
    // the hero's health of the frame that first saw the boss.
    bossKey_ = LivingBoss(*battle);
    fightSeconds_ = 0.0f;
    heroHpAtStart_ = heroHp_;
}

void RunWatch::EndFight(bool killed) {
    char line[160];
    // When the hero fell, the closing health is written as 0, because heroHp_ keeps its last
    // reading once the hero has left the registry.
    std::snprintf(line, sizeof line, "boss %d %s after %.1f s, hero %d/%d -> %d/%d", stage_,
                  killed ? "killed" : "hero fell", fightSeconds_, heroHpAtStart_, heroMaxHp_, killed ? heroHp_ : 0,
                  heroMaxHp_);
    bosses_.emplace_back(line);
    bossKey_ = 0;
}

std::string RunWatch::Where() const {
    char line[96];
    std::snprintf(line, sizeof line, "ended world %d stage %d at %d/%d", world_, stage_, position_, stages_);
    return line;
}

}  // namespace harrow
