/*
 * Binds names, given as text, to component types and member functions, so that scene data and
 * animation clips can refer to them. The public function registers the component types first, then
 * the loader of the death-debris asset and the surface components, and last the operations, each
 * under the name of the type it belongs to. A helper repeats one set of operations for the family
 * of sprite units.
 */
#include "game/presentation/presentation_components.h"

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/animation/skeleton/skeleton_renderer.h"
#include "engine/animation/sprite_animator.h"
#include "engine/assets/data_asset.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/combat/guns/bullet_controller.h"
#include "game/combat/guns/gun_object.h"
#include "game/combat/guns/line_direc_atk.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/hits/effect_on_unit.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/combat/skills/item_boom_skill.h"
#include "game/combat/skills/skill_boom_item.h"
#include "game/combat/skills/touch_area.h"
#include "game/combat/skills/touch_skill_button.h"
#include "game/combat/skills/touch_skill_show_target.h"
#include "game/combat/surfaces/surface_components.h"
#include "game/presentation/anim/anim_spine_play.h"
#include "game/presentation/anim/animation2d_unit.h"
#include "game/presentation/anim/effect_anim_play.h"
#include "game/presentation/anim/effect_hit_u1002.h"
#include "game/presentation/anim/spine_anim_unit_1001.h"
#include "game/presentation/anim/spine_anim_unit_1001_2.h"
#include "game/presentation/anim/spine_unit.h"
#include "game/presentation/auto_destroy.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/debris/drop_item_die.h"
#include "game/presentation/debris/fx_part_spread.h"
#include "game/presentation/debris/info_item_die.h"
#include "game/presentation/debris/part_drop.h"
#include "game/presentation/joystick.h"
#include "game/presentation/skill_anim/anim_unit_skill_basic.h"
#include "game/presentation/target_pos_drag.h"
#include "game/presentation/text_lost_hp.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

// Clip events of the sprite units call these by name; the gun hero and the melee units inherit them.
void RegisterSpriteUnitOperations(const char* type) {
    // The template argument stays Animation2dUnit while the type name changes, so the same
    // base-class methods are entered for each unit name passed in. The named class must therefore
    // derive from Animation2dUnit. A member pointer to a virtual method still reaches the override
    // of the actual object.
    RegisterOperation<Animation2dUnit>(type, "ActiveAttack", &Animation2dUnit::ActiveAttack);
    RegisterOperation<Animation2dUnit>(type, "ActiveSkill", &Animation2dUnit::ActiveSkill);
    RegisterOperation<Animation2dUnit>(type, "EndAnimAttackActive", &Animation2dUnit::EndAnimAttackActive);
    RegisterOperation<Animation2dUnit>(type, "EndAnimSkillActive", &Animation2dUnit::EndAnimSkillActive);
    RegisterOperation<Animation2dUnit>(type, "EndAnimAppearActive", &Animation2dUnit::EndAnimAppearActive);
    RegisterOperation<Animation2dUnit>(type, "EndAnimChargeActive", &Animation2dUnit::EndAnimChargeActive);
    // The quoted name is what clips refer to. Renaming the method touches only the pointer here,
    // but changing the text cuts off the clips that still use the old one.
    RegisterOperation<Animation2dUnit>(type, "ActiveDropItemUnitDie", &Animation2dUnit::ActiveDropItemUnitDie);
}

}  // namespace

void RegisterCombatPresentationComponents() {
    // In this list each text equals its class name, and data holds the text. If a class is renamed
    // in code, the old text has to stay or the data has to change with it.
    RegisterComponent<OtherHelpUnit>("OtherHelpUnit");
    RegisterComponent<BulletController>("BulletController");
    RegisterComponent<GunObject>("GunObject");
    RegisterComponent<Animation2dGun>("Animation2dGun");
    RegisterComponent<EffectOnUnit>("EffectOnUnit");
    RegisterComponent<EffectPWBuff>("EffectPWBuff");
    RegisterComponent<LineDirecAtk>("LineDirecAtk");
    RegisterComponent<RangeAtkCB>("RangeAtkCB");
    RegisterComponent<ShowRangeAttack>("ShowRangeAttack");
    RegisterComponent<SpineUnit>("SpineUnit");
    RegisterComponent<SpineAnimUnitBasic>("SpineAnimUnitBasic");
    RegisterComponent<SpineAnimUnit1001>("SpineAnimUnit1001");
    RegisterComponent<SpineAnimUnit1001Basic>("SpineAnimUnit1001Basic");
    RegisterComponent<SpineAnimUnit1001_2>("SpineAnimUnit1001_2");
    RegisterComponent<EffectHitU1002>("EffectHitU1002");
    RegisterComponent<SpriteBase1002>("SpriteBase1002");
    RegisterComponent<FlagBaseZombie>("FlagBaseZombie");
    RegisterComponent<Animation2dUnit>("Animation2dUnit");
    RegisterComponent<AnimUnitH1>("AnimUnitH1");
    RegisterComponent<AnimUnitE1>("AnimUnitE1");
    RegisterComponent<AnimUnit5>("AnimUnit5");
    RegisterComponent<EffectAnimPlay>("EffectAnimPlay");
    RegisterComponent<AnimPlay>("AnimPlay");
    RegisterComponent<AnimSpinePlay>("AnimSpinePlay");
    RegisterComponent<AnimSpineEffectPlay>("AnimSpineEffectPlay");
    RegisterComponent<AutoDestroy>("AutoDestroy");
    RegisterComponent<SpriteListBasic>("SpriteListBasic");
    RegisterComponent<RotationIcon>("RotationIcon");
    RegisterComponent<RotationObj>("RotationObj");
    RegisterComponent<TextLostHp>("TextLostHp");
    RegisterComponent<CameraShake>("CameraShake");
    RegisterComponent<CustomAxisSortCamera>("CustomAxisSortCamera");
    RegisterComponent<BasicCameraFollow>("BasicCameraFollow");
    RegisterComponent<Joystick>("Joystick");
    RegisterComponent<TargetPosDrag>("TargetPosDrag");
    RegisterComponent<ControlSkillUnit>("ControlSkillUnit");
    RegisterComponent<DropItemDie>("DropItemDie");
    RegisterComponent<PartDrop>("PartDrop");
    RegisterComponent<FXPartSpread>("FXPartSpread");
    RegisterComponent<SkillBoomItem>("SkillBoomItem");
    RegisterComponent<ItemBoomSkill>("ItemBoomSkill");
    RegisterComponent<TouchArea>("TouchArea");
    RegisterComponent<TouchSkillShowTarget>("TouchSkillShowTarget");
    RegisterComponent<TouchSkillButton>("TouchSkillButton");
    // The concrete class is the one given a name; its base AnimationUnitSkillBase is not
    // registered in this list.
    RegisterComponent<AnimUnitSkillBasic>("AnimUnitSkillBasic");
    // This type is an Object asset and not a component, so it goes to the resource loaders. The
    // check skips the registration when a loader for the type is already there.
    if (!Resources::HasLoader(typeid(InfoItemDieScriptable))) RegisterDataAsset<InfoItemDieScriptable>();
    // Called from here so that the one start-up call covers the surface components too.
    RegisterSurfaceComponents();

    // Operations are entered per type name, so the derived units are listed beside their base:
    // seven operations under four names give 28 entries. A new sprite unit class needs its
    // component line above and its name in this loop, or its clips find none of these operations
    // under that name.
    for (const char* type : {"Animation2dUnit", "AnimUnitH1", "AnimUnitE1", "AnimUnit5"}) {
        RegisterSpriteUnitOperations(type);
    }
    RegisterOperation<EffectAnimPlay>("EffectAnimPlay", "Hide", &EffectAnimPlay::Hide);
    // The hiding operation is "HideAnim" for this type but "Hide" for EffectAnimPlay, so a clip
    // moved from one to the other has to change the name it calls.
    RegisterOperation<AnimPlay>("AnimPlay", "HideAnim", &AnimPlay::HideAnim);
    RegisterOperation<AnimPlay>("AnimPlay", "SetIndexLayerBloodEnd", &AnimPlay::SetIndexLayerBloodEnd);
    RegisterOperation<AnimPlay>("AnimPlay", "DestroyAnim", &AnimPlay::DestroyAnim);
    RegisterOperation<EffectOnUnit>("EffectOnUnit", "EventActive", &EffectOnUnit::EventActive);
}

}  // namespace harrow
