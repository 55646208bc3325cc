#include "app/components.h"

#include "engine/audio/audio_resources.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

namespace harrow {

void RegisterAllTypes() {
    RegisterSceneComponents();
    RegisterRenderComponents();
    RegisterAudioResources();
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<BoxCollider2D>("BoxCollider2D");
    RegisterComponent<CircleCollider2D>("CircleCollider2D");
    RegisterComponent<Rigidbody2D>("Rigidbody2D");
}

}  // namespace harrow
