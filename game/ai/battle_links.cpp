/*
 * Reaches the combat parts through the unit's references, resolving them on each call. A missing
 * part gives a neutral answer (nothing done, the unit's position, false, null or 0), so callers
 * need not test for the part first, but must test the pointer from CurrentSkill.
 */
#include "game/ai/battle_links.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/units/base_unit.h"

namespace harrow {

void HideAttackCollider(BaseUnit& unit) {
    OtherHelpUnit* help = unit.otherHelp.TryGet();
    if (!help) return;
    // Switches off the whole object that owns the box, not just the collider component.
    if (BoxCollider* box = help->attackColl.TryGet()) box->Owner().SetActive(false);
}

Vector3 GunPoint(BaseUnit& unit) {
    Vector3 point = unit.baseUnitData.position;
    OtherHelpUnit* help = unit.otherHelp.TryGet();
    Transform* gun = help ? help->posBullet.TryGet() : nullptr;
    if (!gun) return point;
    Vector3 world = gun->Position();
    return Vector3{world.x, world.y, point.z};
}

bool ReloadFirstGun(BaseUnit& unit) {
    OtherHelpUnit* help = unit.otherHelp.TryGet();
    const auto& guns = unit.infoUnit.basedata.guns;
    if (!help || !guns || guns->empty()) return false;
    const InfoGun& gun = guns->front();
    help->ReloadAddBullet(gun.id, gun.bulletReload);
    return true;
}

InfoSkillUnitData* CurrentSkill(BaseUnit& unit) {
    ControlSkillUnit* skills = unit.controlSkillUnit.TryGet();
    if (!skills) return nullptr;
    auto& all = skills->allSkillUnitData.arrInfoSkillUnitData;
    int index = unit.baseUnitData.indexSkillUse;
    // indexSkillUse counts from 0, while SkillUseCount takes an index that counts from 1.
    if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<size_t>(index)];
}
int SkillUseCount(BaseUnit& unit, int indexSkill) {
    ControlSkillUnit* skills = unit.controlSkillUnit.TryGet();
    if (!skills) return 0;
    auto& all = skills->allSkillUnitData.arrInfoSkillUnitData;
    // Skill 1 is entry 0: with three skills, 1 to 3 are accepted, while 0 and 4 give 0.
    if (indexSkill < 1 || indexSkill > static_cast<int>(all.size())) return 0;
    return all[static_cast<size_t>(indexSkill - 1)].countUseSkill;
}

}  // namespace harrow
