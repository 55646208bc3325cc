// The hit marks a unit may show: blood, a ground splash and the armour spark.
#include "game/battle/control_pools_gp.h"
#include "game/combat/hits/dmg_into_unit_data.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

// Each check reads the hit and the unit's state, then asks the battle's pools for a mark at the
// unit's position; without pools nothing is shown. Resistance and the HP rate choose between blood
// and spark: a ranged hit on a unit with ranged resistance gives the spark above
// Config::tileMatKhang and blood at or below it. HP is only read here.
bool IsMeleeAttack(int typeAttack) {
    return typeAttack == TypeManager::ATTACK_TYPE_MELEE || typeAttack == TypeManager::ATTACK_TYPE_MELEE_KNOCKBACK;
}

float HpRate(const BaseUnit& unit) {
    // Right only while inverseMaxHP matches maxHp, which is why RefreshHP sets both together.
    return static_cast<float>(unit.unitHpData.hp) * unit.unitHpData.inverseMaxHP;
}

// The splash flies away from the hitter: to the right when the hit came from the left.
bool SplashesRight(const BaseUnit& unit, const DmgIntoUnitData& dmg) {
    return dmg.posStart.x < unit.baseUnitData.position.x;
}

}  // namespace

void BaseUnit::CheckEffectHitBlood(const DmgIntoUnitData& dmg) {
    ControlPoolsGP* pools = UnitBattle::Pools();
    if (!pools) return;
    // Every attack type outside the two melee ones is weighed against the ranged resistance.
    const int resist = IsMeleeAttack(dmg.typeAttack) ? infoUnit.basedata.meleeResist : infoUnit.basedata.rangeResist;
    if (resist > 0 && HpRate(*this) > Config::tileMatKhang) return;
    const bool right = SplashesRight(*this, dmg);
    if (dmg.isCrit) {
        pools->ShowHitBloodCrit(baseUnitData.position, dmg.typeAttack, right);
    } else {
        pools->ShowHitBlood(baseUnitData.position, dmg.typeAttack, right);
    }
    // Reached only when blood was shown, so a resisted hit leaves no ground splash either.
    CheckEffectBloodTrenDat(dmg);
}

void BaseUnit::CheckEffectBloodTrenDat(const DmgIntoUnitData& dmg) {
    if (ControlPoolsGP* pools = UnitBattle::Pools()) pools->ShowBlood(baseUnitData.position, SplashesRight(*this, dmg));
}

void BaseUnit::CheckEffectBulletHitArmor(const DmgIntoUnitData& dmg) {
    ControlPoolsGP* pools = UnitBattle::Pools();
    if (!pools || dmg.typeAttack != TypeManager::ATTACK_TYPE_RANGE) return;
    if (infoUnit.basedata.rangeResist <= 0 || HpRate(*this) <= Config::tileMatKhang) return;
    pools->ShowBulletHItArmor(baseUnitData.position, SplashesRight(*this, dmg));
}

}  // namespace harrow
