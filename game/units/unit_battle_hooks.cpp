/*
 * Fills the function slots through which units reach the path grid and the ability table, so unit
 * code needs neither type. Each installed lambda looks its target up again on every call, which
 * lets a grid or table vanish between calls and turns the answer into false or null. InstallGrid
 * sets or clears its two slots together.
 */
#include "game/units/unit_battle_hooks.h"

#include <map>
#include <memory>

#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/battle/world/world_control_stage.h"
#include "game/battle/world/world_info_gameplay.h"
#include "game/units/stats/set_info_into_unit.h"
#include "game/units/unit_battle.h"

namespace harrow::UnitBattleHooks {

namespace {

GridNode* CellOf(const Ref<PathfindingGridSetup>& gridSetup, int x, int y) {
    PathfindingGridSetup* setup = gridSetup.TryGet();
    Grid<GridNode>* grid = setup ? setup->pathfindingGrid.get() : nullptr;
    return grid ? grid->GetGridObject(x, y) : nullptr;
}

}  // namespace

void InstallGrid(Ref<PathfindingGridSetup> gridSetup) {
    if (!gridSetup) {
        UnitGridLink::cellAt = nullptr;
        UnitGridLink::addUnitCount = nullptr;
        return;
    }
    // The Ref is captured by value and resolved per call, so the lambda never holds a stale grid
    // pointer. The caller's cell is written only once the node is known to exist; on false it
    // keeps its old value.
    UnitGridLink::cellAt = [gridSetup](Vector3 position, Vector2Int& cell) {
        PathfindingGridSetup* setup = gridSetup.TryGet();
        Grid<GridNode>* grid = setup ? setup->pathfindingGrid.get() : nullptr;
        if (!grid) return false;
        int x = 0;
        int y = 0;
        grid->GetXY(position, x, y);
        if (!grid->GetGridObject(x, y)) return false;
        cell = Vector2Int{x, y};
        return true;
    };
    UnitGridLink::addUnitCount = [gridSetup](Vector2Int cell, int delta) {
        GridNode* node = CellOf(gridSetup, cell.x, cell.y);
        if (!node) return false;
        node->AddCountUnitInCell(delta);
        return true;
    };
}

void InstallWorldAbilities() {
    // The units read a definition at once; the copy lives here so the pointer handed out stays valid.
    auto copies = std::make_shared<std::map<int, SetInfoIntoUnit::AbilityDefinition>>();
    // The lambda shares ownership of the map, so the copies live as long as the installed
    // function; installing again can free them along with pointers handed out earlier.
    SetInfoIntoUnit::getAbilitySkill = [copies](int idAbility) -> const SetInfoIntoUnit::AbilityDefinition* {
        const WorldInfoGameplay* table = WorldControlStage::worldInfoGameplay.get();
        const AbilitiesSkillDefinition* row = table ? table->GetAbilitySkill(idAbility) : nullptr;
        if (!row) return nullptr;
        // Map entries do not move when others are added, so pointers for other ids stay valid.
        // Asking for the same id again refreshes its entry in place, and only Attributes is
        // carried over.
        SetInfoIntoUnit::AbilityDefinition& copy = (*copies)[idAbility];
        copy.Attributes = row->Attributes;
        return &copy;
    };
}

}  // namespace harrow::UnitBattleHooks
