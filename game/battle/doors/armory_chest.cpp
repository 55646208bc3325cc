#include "game/battle/doors/armory_chest.h"

#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene_object.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"

namespace harrow {

void ArmoryChest::OnCreate() {
    if (SpriteRenderer* c = crate.TryGet()) shutSprite = c->sprite;
}

void ArmoryChest::Update() {
    // A stage trial never offers the armory, so its chest stands spent there too.
    const bool spent = !Config::PlaysRun() || WorldControlStage::ArmoryTakenThisStage();
    if (spent != shownSpent) Show(spent);
}

void ArmoryChest::Show(bool spent) {
    shownSpent = spent;
    if (SpriteRenderer* g = glow.TryGet()) g->Owner().SetActive(!spent);
    if (SpriteRenderer* c = crate.TryGet()) c->sprite = spent && openSprite ? openSprite : shutSprite;
}

}  // namespace harrow
