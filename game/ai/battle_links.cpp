#include "game/ai/battle_links.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/combat/other_help_unit.h"
#include "game/units/base_unit.h"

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

// No unit carries a skill controller yet, so there is no skill to use or count.
InfoSkillUnitData* CurrentSkill(BaseUnit& /*unit*/) {
    return nullptr;
}
int SkillUseCount(BaseUnit& /*unit*/, int /*indexSkill*/) {
    return 0;
}

}  // namespace harrow
