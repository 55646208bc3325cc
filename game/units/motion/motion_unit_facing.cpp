// Facing: the flag, the mirrored unit object, the health bar kept readable and the mount's copy of the facing.
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/main_game_play.h"
#include "game/config/config.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"

namespace harrow {

namespace {

// The health bar's holder, the parent of the bar's own object; none when the unit has no bar.
Transform* HpBarHolder(const BaseUnit& unit) {
    auto* bar = dynamic_cast<Component*>(unit.hpbar.RawObject());
    return bar ? bar->GetTransform().Parent() : nullptr;
}

}  // namespace

void MotionUnit::TrFlip() {
    BaseUnit* unit = baseUnit.TryGet();
    if (!unit) return;
    BaseUnitData& data = unit->baseUnitData;
    data.facingRight = !data.facingRight;
    if (data.idUnit != Config::ID_CB_BASE_ZOMBIE) {
        Transform& tr = unit->GetTransform();
        Vector3 scale = tr.LocalScale();
        scale.x = -scale.x;
        tr.SetLocalScale(scale);
    }
    if (Transform* holder = HpBarHolder(*unit)) {
        holder->SetLocalScale(data.facingRight ? Vector3{1.0f, 1.0f, 1.0f} : Vector3{-1.0f, 1.0f, 1.0f});
    }
    if (data.linkedMount && !data.isOnMount) {
        MainGamePlay* battle = MainGamePlay::Instance.TryGet();
        BaseUnit* other = battle ? battle->GetUnitDic(data.keyDicMount) : nullptr;
        if (other) other->baseUnitData.facingRightMount = data.facingRight;
    }
}

void MotionUnit::DoiMatTarget(Vector3 pos) {
    BaseUnit* unit = baseUnit.TryGet();
    if (!unit) return;
    const BaseUnitData& data = unit->baseUnitData;
    const bool ahead = pos.x > data.position.x;
    if ((ahead && !data.facingRight) || (!ahead && data.facingRight)) TrFlip();
}

}  // namespace harrow
