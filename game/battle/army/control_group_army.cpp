/*
 * Keeps the unit keys of each army group in several parallel lists, together with the alliances
 * between groups. A unit's two flags choose its lists on entry, and the same flags find them again
 * on removal. Target search walks the other groups, leaves out allies and the soul group, and
 * joins their lists into the caller's vector. Asking for a group through GetInfoGroupArmy creates
 * it, while FindGroup only looks.
 */
#include "game/battle/army/control_group_army.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

// Removes the first occurrence; logs the missing key with the list's message.
void RemoveFirst(std::vector<int>& list, int key, const char* message) {
    auto found = std::find(list.begin(), list.end(), key);
    if (found == list.end()) {
        Log::Message(message + std::to_string(key));
        return;
    }
    // Erasing in place keeps the remaining keys in their order of entry.
    list.erase(found);
}

}  // namespace

bool InfoGroupArmy::CheckAlly(int idGroupAlly) const {
    return std::find(listGroupAlly.begin(), listGroupAlly.end(), idGroupAlly) != listGroupAlly.end();
}

void InfoGroupArmy::RemoveListAll(int key) {
    RemoveFirst(listAll, key, "Error listAll ko co ma remove : ");
}
void InfoGroupArmy::RemoveListBase(int key) {
    RemoveFirst(listBase, key, "Error ListBase ko co ma remove : ");
}
void InfoGroupArmy::RemoveListUnit(int key) {
    RemoveFirst(listUnit, key, "Error ListUnit ko co ma remove : ");
}
void InfoGroupArmy::RemoveListUnitGround(int key) {
    RemoveFirst(listUnitGround, key, "Error ListUnitGround ko co ma remove : ");
}
void InfoGroupArmy::RemoveListUnitFly(int key) {
    RemoveFirst(listUnitFly, key, "Error ListUnitFly ko co ma remove : ");
}
void InfoGroupArmy::RemoveListGroupAlly(int idGroup) {
    RemoveFirst(listGroupAlly, idGroup, "Error listGroupAlly ko co ma remove : ");
}

InfoGroupArmy* ControlGroupArmy::FindGroup(int idGroup) const {
    for (const auto& [id, group] : dicListUnit) {
        if (id == idGroup) return group.get();
    }
    return nullptr;
}

// The groups sit behind unique_ptr, so a returned reference stays valid when the table grows and
// its entries move.
InfoGroupArmy& ControlGroupArmy::GetInfoGroupArmy(int idGroup) {
    if (InfoGroupArmy* group = FindGroup(idGroup)) return *group;
    dicListUnit.emplace_back(idGroup, std::make_unique<InfoGroupArmy>());
    return *dicListUnit.back().second;
}

// A key enters exactly three lists: a flying fighter with key 7 goes into listAll, listUnit and
// listUnitFly, a ground base into listAll, listBase and listUnitGround.
void ControlGroupArmy::AddUnitIntoBattle(int idGroup, int keyDicMain, bool isFly, bool isBaseNormal) {
    InfoGroupArmy& group = GetInfoGroupArmy(idGroup);
    group.AddListAll(keyDicMain);
    if (isBaseNormal) {
        group.AddListBase(keyDicMain);
    } else {
        group.AddListUnit(keyDicMain);
    }
    if (isFly) {
        group.AddListUnitFly(keyDicMain);
    } else {
        group.AddListUnitGround(keyDicMain);
    }
}

void ControlGroupArmy::RemoveUnitIntoBattle(int idGroup, int keyDicMain, bool isFly, bool isBaseNormal) {
    // Looked up without creating, so removal from an unknown group is logged and adds no empty
    // group to the table.
    InfoGroupArmy* group = FindGroup(idGroup);
    if (!group) {
        Log::Message("ERORR Group nay chua duoc khoi tao : " + std::to_string(idGroup));
        return;
    }
    group->RemoveListAll(keyDicMain);
    if (isBaseNormal) {
        group->RemoveListBase(keyDicMain);
    } else {
        group->RemoveListUnit(keyDicMain);
    }
    if (isFly) {
        group->RemoveListUnitFly(keyDicMain);
    } else {
        group->RemoveListUnitGround(keyDicMain);
    }
}

void ControlGroupArmy::AddGroupAlly(int idGroupA, int idGroupB) {
    GetInfoGroupArmy(idGroupA).AddListGroupAlly(idGroupB);
    listAllAlly.push_back({idGroupA, idGroupB});
    GetInfoGroupArmy(idGroupB).AddListGroupAlly(idGroupA);
    listAllAlly.push_back({idGroupB, idGroupA});
}

void ControlGroupArmy::RemoveGroupAlly(int idGroupA, int idGroupB) {
    // Walks backwards because a match is overwritten by the last pair, which has by then been
    // checked. With (1,2) (2,1) (3,4) (4,3) and groups 1 and 2, index 1 takes (4,3), then index 0
    // takes (3,4), leaving (3,4) (4,3). The order of the pairs is not kept.
    for (size_t i = listAllAlly.size(); i-- > 0;) {
        Vector2Int pair = listAllAlly[i];
        bool match = (pair.x == idGroupA && pair.y == idGroupB) || (pair.x == idGroupB && pair.y == idGroupA);
        if (!match) continue;
        listAllAlly[i] = listAllAlly.back();
        listAllAlly.pop_back();
    }
    GetInfoGroupArmy(idGroupA).RemoveListGroupAlly(idGroupB);
    GetInfoGroupArmy(idGroupB).RemoveListGroupAlly(idGroupA);
}

void ControlGroupArmy::GetListFindTargetUnit(std::vector<int>& listResulf, int idGroupCheck, float rangFindTargetFly) {
    // Fetched before the loop because it may add a group, which would invalidate the iteration
    // over dicListUnit.
    InfoGroupArmy& own = GetInfoGroupArmy(idGroupCheck);
    for (const auto& [id, group] : dicListUnit) {
        if (id == idGroupCheck || own.CheckAlly(id) || id == TypeManager::TAG_INDEX_SOUL) continue;
        // A positive range takes flying and ground fighters alike; otherwise the ground list
        // leaves flyers out. Bases are appended in both cases, so a flying base can be found even
        // with range 0.
        const std::vector<int>& units = rangFindTargetFly > 0.0f ? group->listUnit : group->listUnitGround;
        listResulf.insert(listResulf.end(), units.begin(), units.end());
        listResulf.insert(listResulf.end(), group->listBase.begin(), group->listBase.end());
    }
}

}  // namespace harrow
