// Hit resolution: once per step the battle drains each living unit's damage queue here, newest packet first.
// Every packet the unit accepts (by its hit type against the unit's kind and group, then the immunities) goes
// through the unit's damage formula and fills one resolved-hit record at the packet's queue position. Stateless;
// one per battle, owned by the battle context. Main thread only.
#pragma once

#include <vector>

#include "game/combat/hits/damage_into_unit.h"
#include "game/combat/hits/dmg_into_unit_data.h"

namespace harrow {

class InfoMySelf;
struct BaseUnitData;
struct InfoUnitData;
struct TrangThaiBeHitData;
struct UnitHpData;

class CheckBeHitSystem {
public:
    // dmgIntoUnitData has one element per queued packet; the queue is emptied. trangThaiBeHit is not read.
    void CheckVaChamAll(std::vector<DmgIntoUnitData>& dmgIntoUnitData, std::vector<DamageIntoUnit>& listVaChamDoiTuanTu,
                        InfoMySelf& motaChinhMinh, UnitHpData& hpData, TrangThaiBeHitData& trangThaiBeHit,
                        InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData);
    void DetectVaCham(DmgIntoUnitData& dmgIntoUnitData, DamageIntoUnit damInfo, InfoMySelf& motaChinhMinh,
                      UnitHpData& hpData, InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData);
    // One acceptance test per receiver kind; each applies the packet when it accepts it.
    void CheckHitCuaAlly(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& me, UnitHpData& hpData,
                         InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData);
    void CheckHitCuaZombie(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& me, UnitHpData& hpData,
                           InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData);
    void CheckHitCuaEnemy(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& me, UnitHpData& hpData,
                          InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData);
    void CheckHitCuaBarrierAlly(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& me, UnitHpData& hpData,
                                InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData);
    void CheckHitCuaBarrierZombie(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& me, UnitHpData& hpData,
                                  InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData);
    void CheckHitCuaBarrierEnemy(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& me, UnitHpData& hpData,
                                 InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData);
    // No receiver kind dispatches to it.
    void CheckHitCuaArea(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& me, UnitHpData& hpData,
                         InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData);
    void CheckHit(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& me, UnitHpData& hpData,
                  InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData);
    // The acceptance table: whether a receiver of that object type and group takes a packet of that hit type.
    static bool IsHitAccepted(int typeVatThe, int idGroup, int typeHit);
    // True when the unit's own state or a be-hit skill makes it immune to this hit.
    bool CheckSkillBeHit(BaseUnitData& myBaseUnitData, int typeAttack, int raceAttack);
};

}  // namespace harrow
