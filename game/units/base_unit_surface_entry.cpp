// The unit's side of ground surfaces that reads the areas themselves: turning the list of areas it stands in
// into its surface state, and entering each kind.
#include <string>

#include "engine/core/log.h"
#include "game/battle/count_time_finish.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/surfaces/base_area.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {
namespace {

using TM = TypeManager;

// Seconds to the first walking-sound tick.
constexpr float kWalkSoundFirst = 0.5f;

}  // namespace

// Only records the area; nothing changes for the unit until CheckActiveSurfaceArea runs. An area
// added twice does no harm there, as the second entry finds its kind already active.
void BaseUnit::AddAreaJoin(BaseArea& area) {
    listSurfaceAreaActive.emplace_back(&area);
}

// Rebuilds the "new" flags from the areas in the list. Each kind found is entered through its own
// method, which does its work only if the kind was not active before, and the closing call deals
// with kinds whose flag stayed down.
void BaseUnit::CheckActiveSurfaceArea() {
    InfoAreaJoinData& d = infoAreaJoinData;
    d.ClearNewFlags();
    length = static_cast<int>(listSurfaceAreaActive.size());
    for (int i = 0; i < length; ++i) {
        // An area may have been destroyed while the unit still lists it; its entry then counts for
        // nothing.
        BaseArea* area = listSurfaceAreaActive[static_cast<size_t>(i)].TryGet();
        if (!area) continue;
        switch (area->id) {
            case TM::ID_AREA_SURFACE_OIL:
                // The flag goes up before the call because ActiveSurfaOil copies it into the
                // lasting one. The other kinds follow the same order.
                d.isTriggerSurfaceOilNew = true;
                ActiveSurfaOil(*area);
                break;
            case TM::ID_AREA_SURFACE_SMALL_FIRE:
                // A small fire that deals nothing neither burns nor counts as fire.
                if (area->infoSurfaceArea.basedata.infoAttack.damAttack <= 0.0f) break;
                [[fallthrough]];
            case TM::ID_AREA_SURFACE_FIRE:
                d.isTriggerSurfaceFireNew = true;
                ActiveSurfaFire(*area);
                break;
            case TM::ID_AREA_SURFACE_WATER:
                d.isTriggerSurfaceWaterNew = true;
                ActiveSurfaWater(*area);
                break;
            case TM::ID_AREA_SURFACE_ICE:
                d.isTriggerSurfaceIceNew = true;
                ActiveSurfaIce(*area);
                break;
            case TM::ID_AREA_SURFACE_THUNDER:
                d.isTriggerSurfaceThunderNew = true;
                ActiveSurfaThunder(*area);
                break;
            case TM::ID_AREA_SURFACE_MEDKIT:
                // Leaving before the flag is set means that for other races a medkit area counts
                // as not being there at all.
                if (baseUnitData.myRace != TM::TAG_INDEX_ALLY) break;
                d.isTriggerSurfaceMedkitNew = true;
                ActiveSurfaMedkit(*area);
                break;
            // Known kinds that do nothing to the unit here, listed so that they do not end up in
            // the log as unknown ids.
            case TM::ID_AREA_SURFACE_SMOKE:
            case TM::ID_AREA_SURFACE_LIGHTING:
                break;
            default:
                Log::Message("**** ko co id surface***** : " + std::to_string(area->id));
        }
    }
    CheckDeActiveSurfaceArea();
}

namespace {

// Status pictures ride with the lifted image; a unit without an attack part carries them on its own transform.
void ShowSurfaceEffect(BaseUnit& u, int type, float time, Vector2 anchor) {
    // Nothing is prepared when the unit has no hub or nobody listens for the effect.
    ActionUnit* hub = u.actionUnit.TryGet();
    if (!hub || hub->ActiveEffectOnUnit.Empty()) return;
    OtherHelpUnit* attack = u.otherHelp.TryGet();
    Ref<Transform> parent = attack && attack->trHeightUnit ? attack->trHeightUnit : u.trMySelf;
    hub->ActiveEffectOnUnit.Raise(parent, type, time, anchor);
}

// The key is a reference to the unit's own field, so the pool reset can stop the timer later. The
// old timer is stopped first, or two would run and only one could be reached. The tick is passed
// as a member pointer, which lets oil and water share this.
void StartWalkSound(BaseUnit& u, int& key, void (BaseUnit::*tick)(int)) {
    UnitBattle::StopTimer(key);
    CountTimeFinish* timers = UnitBattle::Timers();
    if (!timers) return;
    Ref<BaseUnit> self(&u);
    key = timers->SetInfo(
        kWalkSoundFirst,
        [self, tick](int k) {
            if (BaseUnit* p = self.TryGet()) (p->*tick)(k);
        },
        nullptr, true, 0.0f, 0.0f);
}

}  // namespace

// Speed change and sound start on entry only. With two oil areas in the list, the first one sets
// the speed and the second is ignored while the unit stays on oil.
void BaseUnit::ActiveSurfaOil(BaseArea& area) {
    InfoAreaJoinData& d = infoAreaJoinData;
    if (!d.isTriggerSurfaceOil) {
        motitionData.tileSpeedChange = area.infoSurfaceArea.basedata.value1;
        StartWalkSound(*this, ectSoundWalkOil, &BaseUnit::PlaySoundWalkOil);
    }
    d.isTriggerSurfaceOil = d.isTriggerSurfaceOilNew;
}

// Damage and interval are copied on entry, so the burn does not need the area afterwards. Small
// fires come through here too and share one state with large ones: a unit standing in both burns
// once, with the values of the first in the list.
void BaseUnit::ActiveSurfaFire(BaseArea& area) {
    InfoAreaJoinData& d = infoAreaJoinData;
    if (!d.isTriggerSurfaceFire) {
        d.infoDamFirearea = area.infoSurfaceArea.basedata.infoAttack;
        d.timePerDamFire = area.infoSurfaceArea.basedata.secondsPerDam;
        ShowSurfaceEffect(*this, TM::TYPE_EFFECT_BURN_FIRE, d.timePerDamFire, posEffectBurnFire);
        // The countdown starts at a full interval, not at zero, so entering does not count as a
        // tick that is already due.
        d.countTimePerDamFire = d.timePerDamFire;
    }
    d.isTriggerSurfaceFire = d.isTriggerSurfaceFireNew;
}

// Replaces the attack speed rate once, on entry; a second ice area does not change it again.
void BaseUnit::ActiveSurfaIce(BaseArea& area) {
    InfoAreaJoinData& d = infoAreaJoinData;
    if (!d.isTriggerSurfaceIce) infoUnit.rateSpeedAttack = area.infoSurfaceArea.basedata.value1;
    d.isTriggerSurfaceIce = d.isTriggerSurfaceIceNew;
}

// Water takes no values from its area; entering it only starts the walking sound.
void BaseUnit::ActiveSurfaWater(BaseArea& /*area*/) {
    InfoAreaJoinData& d = infoAreaJoinData;
    if (!d.isTriggerSurfaceWater) StartWalkSound(*this, ectSoundWalkWater, &BaseUnit::PlaySoundWalkWater);
    d.isTriggerSurfaceWater = d.isTriggerSurfaceWaterNew;
}

// Keeps its own attack record and countdown, apart from those of fire, so a unit can suffer both
// at the same time.
void BaseUnit::ActiveSurfaThunder(BaseArea& area) {
    InfoAreaJoinData& d = infoAreaJoinData;
    if (!d.isTriggerSurfaceThunder) {
        d.infoAttackThunder = area.infoSurfaceArea.basedata.infoAttack;
        d.timePerDamThunder = d.countTimePerDamThunder = area.infoSurfaceArea.basedata.secondsPerDam;
        ShowSurfaceEffect(*this, TM::TYPE_EFFECT_THUNDER, d.timePerDamThunder, posEffectBeThunder);
    }
    d.isTriggerSurfaceThunder = d.isTriggerSurfaceThunderNew;
}

// Does not test the race itself: CheckActiveSurfaceArea lets only allies get this far. Otherwise
// it works as thunder does, with the values copied on entry and the first countdown set to a full
// interval.
void BaseUnit::ActiveSurfaMedkit(BaseArea& area) {
    InfoAreaJoinData& d = infoAreaJoinData;
    if (!d.isTriggerSurfaceMedkit) {
        d.infoAttackMedkit = area.infoSurfaceArea.basedata.infoAttack;
        d.timePerDamMedkit = d.countTimePerDamMedkit = area.infoSurfaceArea.basedata.secondsPerDam;
        ShowSurfaceEffect(*this, TM::TYPE_EFFECT_REGEN_HP, d.timePerDamMedkit, posEffectRegenHp);
    }
    d.isTriggerSurfaceMedkit = d.isTriggerSurfaceMedkitNew;
}

void BaseUnit::UpdateSurfaceWater() {}

}  // namespace harrow
