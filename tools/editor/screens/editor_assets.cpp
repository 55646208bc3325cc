#include "tools/editor/screens/editor_assets.h"

#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace harrow {
namespace {

constexpr int kMaxBackgrounds = 64;

}  // namespace

std::string BackgroundTemplatePath(int idBg) {
    return "Templates/Battle/Background" + IntText(idBg);
}

int BackgroundCount() {
    int count = 0;
    while (count < kMaxBackgrounds && Resources::Exists(BackgroundTemplatePath(count + 1), {".template.json"})) ++count;
    return count;
}

SceneObject* BackgroundTemplate(int idBg) {
    if (idBg <= 0 || !Resources::Exists(BackgroundTemplatePath(idBg), {".template.json"})) return nullptr;
    return Resources::Load<SceneObject>(BackgroundTemplatePath(idBg)).TryGet();
}

Sprite* PlainSquare() {
    return Resources::Load<Sprite>("Art/Battle/Arena1/check_fill").TryGet();
}

}  // namespace harrow
