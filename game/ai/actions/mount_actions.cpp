/*
 * Starts the mount and dismount operations on the unit object and finishes the two ways down. Each
 * start calls FindUnits, which stores the unit and its mount; the finishing calls later use that
 * stored unit instead of looking it up again.
 */
#include "game/ai/actions/mount_actions.h"

#include "game/ai/actions/action_helpers.h"
#include "game/ai/ai_lookup.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"

namespace harrow {

bool MountActionBase::FindUnits(const BaseUnitData& baseUnitData) {
    BaseUnit* unit = UnitOf(baseUnitData);
    baseUnit = Ref<BaseUnit>(unit);
    // Cleared first, so a mount from an earlier start cannot remain when no link is found now.
    baseUnitMount = Ref<BaseUnit>();
    if (!unit) return false;
    const UnitAllLinkUnitData& links = unit->unitAllLinkUnitData;
    int index = links.GetIndexListLinkUnit(TypeManager::TYPE_LINK_UNIT_MOUNT);
    if (index >= 0)
        baseUnitMount = Ref<BaseUnit>(FindUnit((*links.linkUnitDatas)[static_cast<size_t>(index)].keyDicUnitLink));
    // True means only that the unit exists; baseUnitMount is empty without a mount link.
    return true;
}

void ActionRideOnMount::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    if (FindUnits(baseUnitData)) baseUnit->RideOnMountActive();
}

void ActionWaitRideOnMount::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    if (FindUnits(baseUnitData)) baseUnit->WaitRideOnMountActive();
}

void ActionDropOutMount::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    if (FindUnits(baseUnitData)) baseUnit->DropOutMountActive();
}

void ActionDropOutMount::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
    // The finishing call lives in the forced end, and the normal end runs it after the base end,
    // so both ways out reach DropOutMountDone.
    CuongCheEndAction(baseUnitData, actionAI);
}

void ActionDropOutMount::CuongCheEndAction(BaseUnitData& /*baseUnitData*/, ActionAI& /*actionAI*/) {
    if (BaseUnit* unit = baseUnit.TryGet()) unit->DropOutMountDone();
}

void ActionDisobeyMount::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    if (FindUnits(baseUnitData)) baseUnit->DisobeyMountActive();
}

void ActionDisobeyMount::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
    // Same pattern as the fall: a cut-off plan still reaches DisobeyMountDone, because the forced
    // end holds the call.
    CuongCheEndAction(baseUnitData, actionAI);
}

void ActionDisobeyMount::CuongCheEndAction(BaseUnitData& /*baseUnitData*/, ActionAI& /*actionAI*/) {
    if (BaseUnit* unit = baseUnit.TryGet()) unit->DisobeyMountDone();
}

}  // namespace harrow
