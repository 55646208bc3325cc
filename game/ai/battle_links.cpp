#include "game/ai/battle_links.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/combat/other_help_unit.h"
#include "game/units/base_unit.h"

// The skill controller comes with the skill package; until it is built no unit carries one.
#if __has_include("game/combat/control_skill_unit.h")
#include "game/combat/control_skill_unit.h"
#define HARROW_HAS_SKILL_CONTROLLER 1
#endif

namespace harrow {

void HideAttackCollider(BaseUnit& unit) {
    OtherHelpUnit* help = unit.otherHelp.TryGet();
    if (!help) return;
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

#ifdef HARROW_HAS_SKILL_CONTROLLER

namespace {

InfoSkillUnitData* SkillAt(BaseUnit& unit, int index) {
    ControlSkillUnit* skills = unit.controlSkillUnit.TryGet();
    if (!skills || index < 0) return nullptr;
    auto& list = skills->allSkillUnitData.arrInfoSkillUnitData;
    return index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

InfoSkillUnitData* CurrentSkill(BaseUnit& unit) {
    return SkillAt(unit, unit.baseUnitData.indexSkillUse);
}

int SkillUseCount(BaseUnit& unit, int indexSkill) {
    InfoSkillUnitData* skill = SkillAt(unit, indexSkill - 1);
    return skill ? skill->countUseSkill : 0;
}

#else

InfoSkillUnitData* CurrentSkill(BaseUnit& /*unit*/) {
    return nullptr;
}
int SkillUseCount(BaseUnit& /*unit*/, int /*indexSkill*/) {
    return 0;
}

#endif

}  // namespace harrow
