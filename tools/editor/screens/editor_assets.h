// What the editors show of the battle's art: the background templates by id ("Templates/Battle/Background1",
// ...) and the plain square the markers and grid cells are drawn with. Free functions over the resources.
#pragma once

#include <string>

namespace harrow {

class Sprite;
class SceneObject;

// Where a background stands, as in the battle: behind every marker.
constexpr float kBackgroundZ = 950.0f;

// Backgrounds 1 to n exist without a gap.
int BackgroundCount();
std::string BackgroundTemplatePath(int idBg);
// Null when the template is missing.
SceneObject* BackgroundTemplate(int idBg);
Sprite* PlainSquare();

}  // namespace harrow
