// The battle's faction registry: per army group, the keys of its live units split by role (base or fighting
// unit) and by movement (flying or on the ground), and the alliances between groups. Target finding, bullets,
// overlap removal, mounts and the end-of-stage test read these lists; units enter and leave them through the
// battle context. One per battle, owned by the battle context; main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace harrow {

class InfoGroupArmy {
public:
    bool CheckAlly(int idGroupAlly) const;

    std::vector<int>& GetListAll() { return listAll; }
    std::vector<int>& GetListBase() { return listBase; }
    std::vector<int>& GetListUnit() { return listUnit; }
    std::vector<int>& GetListUnitGround() { return listUnitGround; }
    std::vector<int>& GetListUnitFly() { return listUnitFly; }

    void AddListAll(int key) { listAll.push_back(key); }
    void AddListBase(int key) { listBase.push_back(key); }
    void AddListUnit(int key) { listUnit.push_back(key); }
    void AddListUnitGround(int key) { listUnitGround.push_back(key); }
    void AddListUnitFly(int key) { listUnitFly.push_back(key); }
    void AddListGroupAlly(int idGroup) { listGroupAlly.push_back(idGroup); }
    void RemoveListAll(int key);
    void RemoveListBase(int key);
    void RemoveListUnit(int key);
    void RemoveListUnitGround(int key);
    void RemoveListUnitFly(int key);
    void RemoveListGroupAlly(int idGroup);

    std::vector<int> listAll;
    std::vector<int> listBase;
    std::vector<int> listUnit;
    // Bases included.
    std::vector<int> listUnitGround;
    std::vector<int> listUnitFly;
    std::vector<int> listGroupAlly;
};

class ControlGroupArmy {
public:
    void Init() { listAllAlly.clear(); }
    void OnDestroy() { listAllAlly.clear(); }

    // Created empty when the group was never asked for.
    InfoGroupArmy& GetInfoGroupArmy(int idGroup);
    std::vector<int>& GetListAll(int idGroup) { return GetInfoGroupArmy(idGroup).listAll; }
    std::vector<int>& GetListBase(int idGroup) { return GetInfoGroupArmy(idGroup).listBase; }
    std::vector<int>& GetListUnit(int idGroup) { return GetInfoGroupArmy(idGroup).listUnit; }
    std::vector<int>& GetListUnitGround(int idGroup) { return GetInfoGroupArmy(idGroup).listUnitGround; }
    std::vector<int>& GetListUnitFly(int idGroup) { return GetInfoGroupArmy(idGroup).listUnitFly; }

    void AddUnitIntoBattle(int idGroup, int keyDicMain, bool isFly, bool isBaseNormal);
    // The flags must be those given at registration.
    void RemoveUnitIntoBattle(int idGroup, int keyDicMain, bool isFly, bool isBaseNormal);
    void AddGroupAlly(int idGroupA, int idGroupB);
    void RemoveGroupAlly(int idGroupA, int idGroupB);
    // Appends the keys a unit of idGroupCheck may attack, group by group in the table's order.
    void GetListFindTargetUnit(std::vector<int>& listResulf, int idGroupCheck, float rangFindTargetFly);

    // Groups in the order they were first asked for; that order decides ties in the searches.
    std::vector<std::pair<int, std::unique_ptr<InfoGroupArmy>>> dicListUnit;
    // Every alliance in both directions: units of x do not attack units of y.
    std::vector<Vector2Int> listAllAlly;

private:
    InfoGroupArmy* FindGroup(int idGroup) const;
};

}  // namespace harrow
