// Depth from y for units and standing objects.
#include "game/units/motion/update_z.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/main_game_play.h"
#include "game/config/config.h"
#include "game/units/base_unit.h"

namespace harrow {

namespace {

// Exact comparison, so the smallest move counts as a change.
bool Differs(Vector3 a, Vector3 b) {
    return a.x != b.x || a.y != b.y || a.z != b.z;
}

}  // namespace

// A larger y raises the depth of a standing thing but lowers that of a lying one.
float UpdateZ::ZFromY(float y, bool pIsGround) {
    return pIsGround ? Config::zGround - y : y + Config::zUnit;
}

void UpdateZ::Start() {
    baseUnit = GetComponent<BaseUnit>();
    isUnit = static_cast<bool>(baseUnit);
    // Must follow the isUnit assignment, which decides whether FixZ writes to the unit's record or
    // to the transform.
    FixZ();
    if (isActive) {
        if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->listUpdateZ.push_back(Ref<UpdateZ>(*this));
    } else if (!isUnit) {
        // An inactive sorter without a unit has done its work once the depth is set, so only the
        // component goes.
        Destroy(*this);
    }
}

void UpdateZ::OnEnable() {
    FixZ();
}

void UpdateZ::UpdateMe(float /*deltaTime*/) {
    if (isActive) UpdateZFromY();
}

void UpdateZ::UpdateZFromY() {
    if (BaseUnit* unit = isUnit ? baseUnit.TryGet() : nullptr) {
        // posYOld holds the whole position, so a changed x or z also brings the depth back in
        // line.
        if (Differs(unit->baseUnitData.position, posYOld)) FixZ();
        return;
    }
    if (Differs(GetTransform().Position(), posYOld)) FixZ();
}

void UpdateZ::FixZ() {
    if (isNotFixZ) return;
    if (BaseUnit* unit = isUnit ? baseUnit.TryGet() : nullptr) {
        // A reference, so the depth lands in the unit's record; the transform is not touched on
        // this path.
        Vector3& pos = unit->baseUnitData.position;
        pos.z = ZFromY(pos.y, isGround);
        posYOld = pos;
        return;
    }
    Transform& tr = GetTransform();
    Vector3 pos = tr.Position();
    pos.z = ZFromY(pos.y, isGround);
    tr.SetPosition(pos);
    posYOld = pos;
}

}  // namespace harrow
