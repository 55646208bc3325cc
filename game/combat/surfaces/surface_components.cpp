/*
 * Ties the names used in scene files to the component types of the surfaces, the water bomb, the
 * homing arrow and the value element, and one method name to its member function.
 */
#include "game/combat/surfaces/surface_components.h"

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/operations.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/combat/guns/arrow_u41.h"
#include "game/combat/hits/efect_add_value.h"
#include "game/combat/surfaces/area_kinds.h"
#include "game/combat/surfaces/water_boom.h"
#include "game/presentation/anim/anim_spine_play.h"
#include "game/presentation/auto_destroy.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

void RegisterSurfaceComponents() {
    // The string is the key and the template argument the type, so after renaming a class keep its
    // string, or scene files that use the old name no longer match.
    RegisterComponent<AreaOil>("AreaOil");
    RegisterComponent<AreaFire1>("AreaFire1");
    RegisterComponent<SmallFire>("SmallFire");
    RegisterComponent<AreaWater>("AreaWater");
    RegisterComponent<AreaIce>("AreaIce");
    RegisterComponent<AreaSmoke>("AreaSmoke");
    RegisterComponent<Lighting>("Lighting");
    RegisterComponent<AreaThunder>("AreaThunder");
    RegisterComponent<AreaMedkit>("AreaMedkit");
    RegisterComponent<WaterBoom>("WaterBoom");
    RegisterComponent<ArrowU41>("ArrowU41");
    RegisterComponent<EfectAddValue>("EfectAddValue");
    RegisterOperation<EfectAddValue>("EfectAddValue", "SetActiveNhay", &EfectAddValue::SetActiveNhay);
}

}  // namespace harrow
