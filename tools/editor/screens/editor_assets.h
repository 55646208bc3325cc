// What the editors show of the battle's art: the backgrounds of the battle's picture registry by id, and the
// plain square the markers and grid cells are drawn with. Free functions over the resources.
#pragma once

namespace harrow {

class Sprite;
class SceneObject;

// Where a background stands, as in the battle: behind every marker.
constexpr float kBackgroundZ = 950.0f;

// The registry's backgrounds are 1 to this count.
int BackgroundCount();
// Null for an id outside the registry, which the battle would show as background 1.
SceneObject* BackgroundTemplate(int idBg);
Sprite* PlainSquare();

}  // namespace harrow
