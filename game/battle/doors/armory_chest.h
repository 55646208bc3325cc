// The armory's chest on the field: lit and shut while its offer can still be taken at this stage, open and
// unlit once it has been (and in a stage trial, which never offers it), so that a player does not read a spent
// chest as one still to open. It sits on the armory's door picture, which the battle places with the stage; the
// next stage places a fresh one. Reads the run state each frame; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace harrow {

class Sprite;
class SpriteRenderer;

class ArmoryChest : public Component {
public:
    FIELDS(glow, crate, openSprite)

    // The light on the ground around the shut chest.
    Ref<SpriteRenderer> glow;
    Ref<SpriteRenderer> crate;
    // The crate's picture once opened; its shut picture is the one it starts with.
    Ref<Sprite> openSprite;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Show(bool spent);

    Ref<Sprite> shutSprite;
    bool shownSpent = false;
};

}  // namespace harrow
