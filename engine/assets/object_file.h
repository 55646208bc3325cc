// The object format of scene and template files, and the loaders that read them.
//
// A scene is "Scenes/<Name>.scene.json": {"objects": [object, ...]}. A template is "<path>.template.json":
// one object. An object:
//
//     {"name": "Hero", "template": "Unit/Base", "active": true, "tag": "Ally", "layer": 11,
//      "position": [0, 1, 0], "rotation": 90, "scale": [-1, 1, 1],
//      "transform": {"type": "RectTransform", ...fields},
//      "components": [{"type": "SpriteRenderer", "sprite": "@Art/hero", "color": {...}}],
//      "children": [object, ...],
//      "set": {"Body/Gun:SpriteRenderer": {"sortingOrder": 2}}}
//
// "template" starts the object as a copy of another template; "set" then changes fields of components inside
// it, by path and type. References are written as paths: "@Art/hero" is a resource, "." the file's root object,
// "Body/Gun" an object below it (in a scene, a path starting with a root object's name). A reference field of a
// component type takes that object's first component of the type. An unknown component or field, a bad value or
// a dangling reference is an error that names the file and the place; the load fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace harrow {

// Registers the scene builder and the template loader with Scenes and Resources.
void InstallObjectFiles();

// Builds a scene's objects from "Scenes/<name>.scene.json" into `scene`; false, logged, on any error.
bool BuildSceneFromFile(std::string_view name, Scene& scene);

// The resource paths (without their "@") that the scene's file refers to, and the files of the templates it
// starts objects from or refers to, and theirs, each once: what building the scene will load, known before it is
// built. Unreadable files add nothing; building the scene reports them.
std::vector<std::string> ScenePaths(std::string_view name);

// Reads object-format text (one object) into the template store; nullptr, logged, on any error.
SceneObject* ReadTemplateText(std::string_view text, std::string_view sourceName);

}  // namespace harrow
