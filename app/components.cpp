/*
 * Fills the type registry that scene loading relies on. The single function here calls the
 * engine's registration functions, then those of the framework, game, services, editor and
 * samples, and registers by itself the few types that are not covered by a group call of their
 * own. Application::Start calls it before it loads the first scene, so that the types are known by
 * then.
 */
#include "app/components.h"

#include "engine/animation/animation_components.h"
#include "engine/audio/audio_resources.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/tilemap_collider.h"
#include "engine/render/device/graphics.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/tilemap.h"
#include "engine/ui/ui_components.h"
#include "framework/core/framework_core_types.h"
#include "framework/ui/framework_ui_components.h"
#include "game/ai/ai_types.h"
#include "game/battle/setup/battle_core_types.h"
#include "game/config/config_assets.h"
#include "game/home/home_components.h"
#include "game/presentation/presentation_components.h"
#include "game/units/unit_types.h"
#include "samples/samples_components.h"
#include "services/service_components.h"
#include "tools/editor/editor_components.h"

namespace harrow {

void RegisterAllTypes() {
    RegisterSceneComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterAudioResources();
    RegisterAnimationComponents();
    // Here the template argument is the C++ class and the string is the name it is registered
    // under. The two are separate, so renaming the class leaves the registered name alone, while
    // changing the string changes what scene files have to say.
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<CircleCollider>("CircleCollider");
    RegisterComponent<RigidBody>("RigidBody");
    RegisterTilemapComponents();
    RegisterComponent<TilemapRenderer>("TilemapRenderer");
    RegisterComponent<TilemapCollider>("TilemapCollider");
    RegisterFrameworkCoreTypes();
    RegisterFrameworkUiComponents();
    RegisterConfigTypes();
    RegisterHomeComponents();
    RegisterServiceComponents();
    RegisterUnitTypes();
    RegisterAiTypes();
    RegisterCombatPresentationComponents();
    RegisterBattleCoreTypes();
    RegisterEditorComponents();
    RegisterSampleComponents();
}

}  // namespace harrow
