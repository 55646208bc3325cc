/*
 * Builds objects from parsed JSON in two passes. ReadObject walks down the tree, making objects
 * and components and filling their fields, while references are only queued, since their targets
 * may not exist yet. ResolveRefs then links them and must run after all the roots have been read.
 * Until then the objects made must stay alive, because the queue points straight at their
 * reference fields. Errors from both passes meet in Fail, which sets one flag for the reader;
 * reading goes on, but the final answer is false.
 */
#include "engine/assets/object_file_reader.h"

#include <algorithm>
#include <set>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scene_runtime.h"

namespace harrow {
namespace {

// "Path:TypeName" picks a component by its registered name; a plain path takes the first of the field's type.
Ref<Object> FindTarget(SceneObject* object, const std::type_info& type, std::string_view typeName = {}) {
    if (!object) return {};
    if (!typeName.empty()) {
        ObjectMatcher matches = FindRefMatcher(type);
        // A named component must also fit the field's type; there is no falling back to another
        // component.
        for (const auto& c : object->Components()) {
            if (c->Type().name == typeName && (!matches || matches(c.get()))) return Ref<Object>(c.get());
        }
        return {};
    }
    if (type == typeid(SceneObject) || type == typeid(Object)) return Ref<Object>(object);
    // Without a matcher the component's exact type must equal the field's, so a derived component
    // is not taken.
    ObjectMatcher matches = FindRefMatcher(type);
    for (const auto& c : object->Components()) {
        if (matches ? matches(c.get()) : typeid(*c) == type) return Ref<Object>(c.get());
    }
    return {};
}

}  // namespace

// Only the first error is logged; later ones are often its consequences and just keep the flag
// set.
void ObjectFileReader::Fail(const std::string& where, const std::string& message) {
    if (!failed_) Log::Error(source_ + ": " + (where.empty() ? "" : where + ": ") + message);
    failed_ = true;
}

// Answers true for any path, as its target cannot be judged yet; ResolveRefs reports the dangling
// ones. An empty path is a valid null reference and is settled at once.
bool ObjectFileReader::DeferredRefs::Resolve(std::string_view path, const std::type_info& type, RefBase& ref) {
    if (path.empty()) {
        ref.Reset();
        return true;
    }
    pending.push_back({&ref, &type, std::string(path), where});
    return true;
}

// The transform's type has to be known when the object is created; its fields are read later. On
// an error a plain Transform is returned, so that reading can go on with a usable object while the
// failure is noted.
std::unique_ptr<Transform> ObjectFileReader::MakeTransform(const JsonValue& v, const std::string& where) {
    const JsonValue* t = v.Find("transform");
    std::string typeName = t ? (*t)["type"].GetString("Transform") : "Transform";
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type || !type->create) {
        Fail(where, "unknown transform type \"" + typeName + "\"");
        return std::make_unique<Transform>();
    }
    std::unique_ptr<Component> made = type->create();
    if (!dynamic_cast<Transform*>(made.get())) {
        Fail(where, "\"" + typeName + "\" is not a transform");
        return std::make_unique<Transform>();
    }
    return std::unique_ptr<Transform>(static_cast<Transform*>(made.release()));
}

// A single number fills all three axes: 2 gives (2, 2, 2). With two numbers z keeps the value
// already in `out`, so the caller decides what a missing z means.
bool ObjectFileReader::ReadVector(const JsonValue& v, Vector3& out, const std::string& where) {
    if (v.IsNumber()) {
        float s = v.GetFloat();
        out = {s, s, s};
        return true;
    }
    if (!v.IsArray() || v.Size() < 2 || v.Size() > 3) {
        Fail(where, "expected [x, y] or [x, y, z]");
        return false;
    }
    out = {v[0].GetFloat(), v[1].GetFloat(), v.Size() == 3 ? v[2].GetFloat() : out.z};
    return true;
}

// Keys that are absent change nothing, so a copy keeps its template's placement, tag and layer.
void ObjectFileReader::ApplyPlacement(SceneObject& o, const JsonValue& v, const std::string& where) {
    Transform& t = o.GetTransform();
    Vector3 value;
    if (const JsonValue* p = v.Find("position")) {
        // Loaded first for the sake of two-number positions: [3, 4] on a copy standing at z 5
        // gives (3, 4, 5).
        value = t.LocalPosition();
        if (ReadVector(*p, value, where + ".position")) t.SetLocalPosition(value);
    }
    if (const JsonValue* r = v.Find("rotation")) {
        // A plain number is a turn about z: 90 becomes the angles (0, 0, 90), not 90 on every axis
        // as ReadVector would make it.
        if (r->IsNumber()) {
            t.SetLocalEulerAngles({0, 0, r->GetFloat()});
        } else if (ReadVector(*r, value, where + ".rotation")) {
            t.SetLocalEulerAngles(value);
        }
    }
    if (const JsonValue* s = v.Find("scale")) {
        value = t.LocalScale();
        if (ReadVector(*s, value, where + ".scale")) t.SetLocalScale(value);
    }
    if (const JsonValue* a = v.Find("active")) o.SetActive(a->GetBool(true));
    if (const JsonValue* tag = v.Find("tag")) o.SetTag(tag->GetString());
    if (const JsonValue* layer = v.Find("layer")) o.SetLayer(layer->GetInt());
}

// Copies the fields the type knows into a body of their own and lets the type's read function fill
// the component from it. An unknown field fails the load, but the others are still read.
void ObjectFileReader::ReadComponentFields(Component& c, const JsonValue& fields, const std::string& where) {
    const ComponentType& type = c.Type();
    JsonValue body = JsonValue::Object();
    for (const auto& m : fields.Members()) {
        // Neither is a field of the type: "type" has served to choose the component, and "enabled"
        // is applied below.
        if (m.key == "type" || m.key == "enabled") continue;
        const auto* names = type.fieldNames ? &type.fieldNames() : nullptr;
        if (!names || std::find(names->begin(), names->end(), m.key) == names->end()) {
            Fail(where, "\"" + type.name + "\" has no field \"" + m.key + "\"");
            continue;
        }
        body.Set(m.key, m.value);
    }
    // Stands before the early return, so a component with no other fields can still be switched
    // off.
    if (const JsonValue* enabled = fields.Find("enabled")) c.SetEnabled(enabled->GetBool(true));
    if (body.Size() == 0 || !type.read) return;
    // Each reference queued during the read is stamped with this place, so it must be set before
    // the reader runs.
    refs_.where = where;
    JsonFieldReader reader(body.Dump(), source_ + " " + where, &refs_);
    if (reader.Parsed()) type.read(c, reader);
    JsonError error;
    // Reports what went wrong in the parsing or in the values, with the field's path within this
    // component.
    if (!reader.Finish(&error)) Fail(where, error.path + ": " + error.message);
}

void ObjectFileReader::ApplySets(SceneObject& root, const JsonValue& sets, const std::string& where) {
    for (const auto& m : sets.Members()) {
        // Splits at the last colon: "Body/Gun:SpriteRenderer" gives the path "Body/Gun" and the
        // type "SpriteRenderer". An empty path or "." means the object itself.
        size_t colon = m.key.rfind(':');
        std::string path = colon == std::string::npos ? m.key : m.key.substr(0, colon);
        std::string typeName = colon == std::string::npos ? "" : m.key.substr(colon + 1);
        Transform* t = path.empty() || path == "." ? &root.GetTransform() : root.GetTransform().Find(path);
        std::string at = where + ".set[\"" + m.key + "\"]";
        if (!t) {
            Fail(at, "no object \"" + path + "\" in the template");
            continue;
        }
        Component* target = nullptr;
        for (const auto& c : t->Owner().Components()) {
            if (c->Type().name == typeName) target = c.get();
        }
        if (!target) {
            Fail(at, "no component \"" + typeName + "\" on \"" + path + "\"");
            continue;
        }
        ReadComponentFields(*target, m.value, at);
    }
}

// The order matters: the object starts as a template copy or empty, its own keys then override
// what it started with, and children are read under it. Null means that this object could not be
// made; an error deeper down only sets the failure flag.
SceneObject* ObjectFileReader::ReadObject(const JsonValue& v, Transform* parent, const std::string& where) {
    if (!v.IsObject()) {
        Fail(where, "expected an object");
        return nullptr;
    }
    CheckKeys(v, where);
    SceneObject* object = MakeObject(v, parent, where);
    if (!object) return nullptr;
    if (const JsonValue* name = v.Find("name")) object->SetName(name->GetString());
    ApplyPlacement(*object, v, where);
    if (const JsonValue* t = v.Find("transform")) ReadComponentFields(object->GetTransform(), *t, where + ".transform");
    if (const JsonValue* comps = v.Find("components")) ReadComponents(*object, *comps, where);
    if (const JsonValue* children = v.Find("children")) {
        for (size_t i = 0; i < children->Size(); i++) {
            // The result is not needed: a child that fails has already marked the reader as
            // failed.
            ReadObject((*children)[i], &object->GetTransform(), where + ".children[" + std::to_string(i) + "]");
        }
    }
    // Comes last, so a set can also reach components and children added by this same object.
    if (const JsonValue* sets = v.Find("set")) ApplySets(*object, *sets, where);
    return object;
}

// Without this check a misspelt key such as "postion" would be passed over in silence. The rest of
// the object is still read.
void ObjectFileReader::CheckKeys(const JsonValue& v, const std::string& where) {
    static const std::set<std::string> kKeys = {"name",      "template",   "active",   "tag",
                                                "layer",     "position",   "rotation", "scale",
                                                "transform", "components", "children", "set"};
    for (const auto& m : v.Members()) {
        if (!kKeys.count(m.key)) Fail(where, "unknown key \"" + m.key + "\"");
    }
}

// A copy of the template the object names, or a new empty object; null when the template is missing.
SceneObject* ObjectFileReader::MakeObject(const JsonValue& v, Transform* parent, const std::string& where) {
    const JsonValue* tmpl = v.Find("template");
    // A root object is given the scene, a child only its parent. MakeTransform is used just here:
    // a template copy keeps the kind of transform it has, whatever "transform" names as its type.
    if (!tmpl) return &CreateObjectWith("Object", MakeTransform(v, where), parent, parent ? nullptr : &scene_);
    // May read another file with a reader of its own, which links that template's inner references
    // against its own root before the copy is made.
    Ref<SceneObject> source = Resources::Load<SceneObject>(tmpl->GetString());
    if (!source) {
        Fail(where, "no template \"" + tmpl->GetString() + "\"");
        return nullptr;
    }
    return &SceneRuntime::Get().Copy(*source, parent, scene_);
}

// Components are made in file order and filled at once; their references to later components or
// objects wait in the queue. An unknown type is skipped after being noted as a failure.
void ObjectFileReader::ReadComponents(SceneObject& object, const JsonValue& comps, const std::string& where) {
    for (size_t i = 0; i < comps.Size(); i++) {
        const JsonValue& c = comps[i];
        std::string at = where + ".components[" + std::to_string(i) + "]";
        std::string typeName = c["type"].GetString();
        const ComponentType* type = ComponentType::Find(typeName);
        if (!type || !type->create) {
            Fail(at, "unknown component \"" + typeName + "\"");
            continue;
        }
        ReadComponentFields(object.AddComponent(*type), c, at);
    }
}

// The collector keeps only the "@" paths and leaves the reference fields untouched, so object
// paths can be passed to it as well.
void ObjectFileReader::PrepareResources() const {
    ResourceRefCollector collector;
    for (const PendingRef& p : refs_.pending) collector.Resolve(p.path, *p.type, *p.ref);
    collector.PrepareAll();
}

// The result covers the whole reading and not just the references: with one unknown key in the
// file it is false even if each reference is found. `sceneRoots` chooses where object paths start,
// at the scene's named roots or at the first of `roots`.
bool ObjectFileReader::ResolveRefs(const std::vector<SceneObject*>& roots, bool sceneRoots) {
    PrepareResources();
    for (const PendingRef& p : refs_.pending) {
        Ref<Object> target;
        std::string path = p.path;
        std::string typeName;
        // Resource paths are left whole, colons included. "Body/Gun:SpriteRenderer" is split into
        // path and type, and ":SpriteRenderer" becomes "." with that type. DeferredRefs queues no
        // empty path, so front() has a character to read.
        if (size_t colon = path.rfind(':'); colon != std::string::npos && path.front() != '@') {
            typeName = path.substr(colon + 1);
            path.resize(colon);
            if (path.empty()) path = ".";
        }
        if (path.front() == '@') {
            // Loading may read other templates, but those queue into their own readers, so the
            // list being walked here does not change.
            target = LoadResourceOfType(*p.type, std::string_view(path).substr(1));
        } else if (sceneRoots) {
            target = FindTarget(scene_.Find(path), *p.type, typeName);
        } else if (!roots.empty()) {
            Transform& root = roots.front()->GetTransform();
            // Find looks below the root, so the root itself needs its own name, ".".
            Transform* t = path == "." ? &root : root.Find(path);
            target = FindTarget(t ? &t->Owner() : nullptr, *p.type, typeName);
        }
        if (!target) {
            Fail(p.where, "reference \"" + p.path + "\" leads nowhere");
            continue;
        }
        p.ref->Retarget(target.RawObject());
    }
    // The queued pointers are dropped once used, so the reader keeps no hold on fields of objects
    // that may be destroyed later.
    refs_.pending.clear();
    return !failed_;
}

}  // namespace harrow
