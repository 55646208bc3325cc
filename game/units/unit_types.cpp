/*
 * Registers the unit-definition asset and the battle units' components in one pass, with no state
 * of its own. It has to run before a scene or asset that uses these types is loaded, since loading
 * looks them up in the registry.
 */
#include "game/units/unit_types.h"

#include "engine/assets/data_asset.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/units/base_unit.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/display/speech_unit.h"
#include "game/units/display/text_help_unit.h"
#include "game/units/motion/manager_collision.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/motion/update_z.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/records/info_unit.h"
#include "game/units/spawn/unit_factory.h"
#include "game/units/stats/manager_info_unit.h"

namespace harrow {

void RegisterUnitTypes() {
    RegisterDataAsset<SetInfoUnitScriptable>();
    // The string is the name scene files use for the component. When a class is renamed, keep its
    // string, or existing scenes no longer find the type; a new unit component needs its own line
    // here.
    RegisterComponent<BaseUnit>("BaseUnit");
    RegisterComponent<ActionUnit>("ActionUnit");
    RegisterComponent<InfoMySelf>("InfoMySelf");
    RegisterComponent<ManagerCollision>("ManagerCollision");
    RegisterComponent<HpBarUnit>("HpBarUnit");
    RegisterComponent<UnitFactory>("UnitFactory");
    RegisterComponent<ManagerInfoUnit>("ManagerInfoUnit");
    RegisterComponent<MotionUnit>("MotionUnit");
    RegisterComponent<UpdateZ>("UpdateZ");
    RegisterComponent<SpeechUnit>("SpeechUnit");
    RegisterComponent<TextHelpUnit>("TextHelpUnit");
}

}  // namespace harrow
