// The battle step's work on the unit lists: target-finding inputs and their race order, overlap removal by
// group, and the free mounts that group-1 units walk into.
#include <algorithm>

#include "game/battle/battle_main_game.h"
#include "game/battle/setup/battle_setup.h"
#include "game/battle/setup/battle_systems.h"
#include "game/config/type_manager.h"

namespace harrow {

// Copies units into flat target-finding records and builds a race-sorted index over them, so the
// records stay in place and are reached through listInfoByRaceSort. SetupInfoUnitFindTarget must
// have run for the units before SetupIndexRaceUnitFindTarget sorts what it gathered; both append
// and neither clears. Overlap removal and mount linking work on the live units instead, and a
// mount's request is kept in its own data from one call to the next.
void BattleMainGame::SetupInfoUnitFindTarget(BaseUnit& unit) {
    int race = unit.baseUnitData.myRace;
    // x is the index the record gets, so this must come before the push_back of info: with two
    // records stored, the third gets x = 2.
    listIndexRaceUnit.push_back({static_cast<int>(listInfoUnitFindTarget.size()), race});
    InfoUnitToFindTarget info;
    info.keyDicMain = unit.baseUnitData.keyDicMain;
    info.myRace = race;
    info.idUnit = unit.baseUnitData.idUnit;
    info.isDie = unit.trangThaiBeHitData.isDie;
    info.position = unit.baseUnitData.position;
    info.isShowInBattle = unit.baseUnitData.isShowInBattle;
    if (const InfoMySelf* body = unit.infoMyself.TryGet()) {
        info.countRangeUnitLook = body->indexRangeLook;
        info.maxRangeUnitLook = body->maxRangeLook;
        info.countMeleeUnitLook = body->indexMeleeLook;
        info.zVatTheHalf = body->basedata.zObjectHalf;
        info.widthHalf = body->basedata.widthHalf;
    }
    listInfoUnitFindTarget.push_back(info);
    // The race and count lists run in parallel: units of races 3, 1, 3 leave races {3, 1} and
    // counts {2, 1}.
    auto found =
        std::find(listRaceCountUnitInfoUnitFindTarget.begin(), listRaceCountUnitInfoUnitFindTarget.end(), race);
    if (found == listRaceCountUnitInfoUnitFindTarget.end()) {
        listRaceCountUnitInfoUnitFindTarget.push_back(race);
        listCountUnitInRaceInfoUnitFindTarget.push_back(1);
    } else {
        listCountUnitInRaceInfoUnitFindTarget[static_cast<size_t>(found -
                                                                  listRaceCountUnitInfoUnitFindTarget.begin())] += 1;
    }
}

// A stable sort gives exactly the order of the bubble sort that swaps only on a smaller race.
void BattleMainGame::SetupIndexRaceUnitFindTarget() {
    std::stable_sort(listIndexRaceUnit.begin(), listIndexRaceUnit.end(),
                     [](const Vector2Int& a, const Vector2Int& b) { return a.y < b.y; });
    // Pairs (0,3), (1,1), (2,3) sort to indices 1, 0, 2.
    for (const Vector2Int& entry : listIndexRaceUnit) listInfoByRaceSort.push_back(entry.x);
    // Paired so that each count moves with its race. Races {3, 1} with counts {2, 1} become {1, 3}
    // and {1, 2}, matching the runs in the sorted index.
    std::vector<std::pair<int, int>> races;
    for (size_t i = 0; i < listRaceCountUnitInfoUnitFindTarget.size(); ++i)
        races.emplace_back(listRaceCountUnitInfoUnitFindTarget[i], listCountUnitInRaceInfoUnitFindTarget[i]);
    std::stable_sort(races.begin(), races.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    for (size_t i = 0; i < races.size(); ++i) {
        listRaceCountUnitInfoUnitFindTarget[i] = races[i].first;
        listCountUnitInRaceInfoUnitFindTarget[i] = races[i].second;
    }
}

void BattleMainGame::UpdateKoTrung() {
    if (!systemKoTrung) return;
    for (int group : {TypeManager::TAG_INDEX_ALLY, TypeManager::TAG_INDEX_ZOMBIE, TypeManager::TAG_INDEX_ENEMY})
        systemKoTrung->UpdateCheckKoTrung(GetListUnit(group));
}

void BattleMainGame::UpdateCheckLinkMount() {
    for (size_t m = listUnitMount.size(); m-- > 0;) {
        // Checked again because the list may have become shorter during the pass.
        if (m >= listUnitMount.size()) continue;
        BaseUnit* mount = GetUnitDic(listUnitMount[m]);
        if (!mount || mount->baseUnitData.linkedMount) continue;
        // A mount carried over from the last stage is already the player's: its link waits for the next frame.
        const std::vector<int>& pending = BattleSetup::PendingMountLinks();
        if (std::find(pending.begin(), pending.end(), listUnitMount[m]) != pending.end()) continue;
        const InfoMySelf* box = mount->infoMyself.TryGet();
        float halfWidth = box ? box->basedata.widthHalf : 0.0f;
        float halfHeight = box ? box->basedata.heightHalf : 0.0f;
        BaseUnitData& md = mount->baseUnitData;
        if (md.requestRideMount) {
            BaseUnit* rider = GetUnitDic(md.keyDicUnitRequestRideMount);
            // A request lapses when its rider is gone, or is unmounted and no longer touches the
            // mount; a rider with a linked mount keeps it.
            if (!rider ||
                (!rider->baseUnitData.linkedMount && !rider->CheckCollUnit(md.position, halfWidth, halfHeight))) {
                md.requestRideMount = false;
                md.keyDicUnitRequestRideMount = -1;
            }
            // Even a request just dropped ends this mount's turn, so a new rider is sought on the
            // next call at the earliest.
            continue;
        }
        const std::vector<int>& allies = GetListAllUnit(TypeManager::TAG_INDEX_ALLY);
        for (size_t a = 0; a < allies.size(); ++a) {
            BaseUnit* ally = GetUnitDic(allies[a]);
            if (!ally || ally->baseUnitData.linkedMount || !ally->CheckCollUnit(md.position, halfWidth, halfHeight))
                continue;
            // Set before ActiveCollMountWild, so the request is already in place when it runs. The
            // first touching ally in list order wins.
            md.requestRideMount = true;
            md.keyDicUnitRequestRideMount = ally->baseUnitData.keyDicMain;
            ActiveCollMountWild(md.keyDicMain, ally->baseUnitData.keyDicMain);
            break;
        }
    }
}

}  // namespace harrow
