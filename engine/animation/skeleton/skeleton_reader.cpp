/*
 * Fills a Skeleton from the parsed JSON of a rig, section by section, with ReadRig in charge of
 * the order. Slots look up bones, skins look up slots and mixes look up clips, so each of these is
 * read after what it refers to. A bad value is reported through Fail and reading goes on, but
 * clips and mixes are read only if nothing has failed before them. Clip files come through the
 * fetcher and are handed to ReadClip one at a time.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/animation/skeleton/skeleton_file_reader.h"

namespace harrow {

namespace {

// On false, out keeps its value, so ReadColor returns a default Color after an error.
bool ParseHexColor(const std::string& text, Color& out) {
    if (text.size() != 6 && text.size() != 8) return false;
    // strtoul alone would also take a sign, leading spaces or a 0x prefix, and would stop quietly
    // at a bad character: "0x12ab" has six characters and must still be refused. The cast is there
    // because isxdigit is undefined for negative char values.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    uint32_t v = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
    out = text.size() == 6 ? Color::Hex(v) : Color::HexA(v);
    return true;
}

std::string StripAt(std::string path) {
    if (!path.empty() && path[0] == '@') path.erase(0, 1);
    return path;
}

}  // namespace

// Null counts as a value left out and gives the fallback without an error; anything else that is
// not a number is reported.
float SkeletonFileReader::Number(const JsonValue& v, const std::string& where, float fallback) {
    if (v.IsNull()) return fallback;
    if (!v.IsNumber()) Fail(where, "expected a number");
    return v.GetFloat(fallback);
}

Color SkeletonFileReader::ReadColor(const JsonValue& v, const std::string& where) {
    Color c;
    if (v.IsNull()) return c;
    if (!ParseHexColor(v.GetString(), c)) Fail(where, "expected a colour such as \"ff8040\" or \"ff8040cc\"");
    return c;
}

KeyCurve SkeletonFileReader::ReadCurve(const JsonValue& v, const std::string& where) {
    KeyCurve c;
    if (v.IsNull() || v.GetString() == "linear") return c;
    if (v.GetString() == "stepped") {
        c.kind = KeyCurve::Kind::Stepped;
    } else if (v.GetString() == "smooth") {
        c = {KeyCurve::Kind::Bezier, 0.42f, 0.0f, 0.58f, 1.0f};
    } else if (v.IsArray() && v.Size() == 4) {
        c.kind = KeyCurve::Kind::Bezier;
        // The x handles are held within 0..1 so that time cannot run backwards along the curve,
        // while the y handles may overshoot: [0.3, -0.5, 1.4, 1.2] is stored as 0.3, -0.5, 1, 1.2.
        c.cx1 = std::clamp(Number(v[0], where, 0), 0.0f, 1.0f);
        c.cy1 = Number(v[1], where, 0);
        c.cx2 = std::clamp(Number(v[2], where, 1), 0.0f, 1.0f);
        c.cy2 = Number(v[3], where, 1);
    } else {
        Fail(where, "a curve is \"linear\", \"stepped\", \"smooth\" or [cx1, cy1, cx2, cy2]");
    }
    return c;
}

// On false, skeleton_ may hold part of the rig, because the sections store entries even after an
// error.
bool SkeletonFileReader::ReadRig(const JsonValue& root, const Skeleton::ClipFetcher& fetch) {
    if (!root.IsObject()) Fail("top", "a rig is a JSON object");
    skeleton_.pixelsPerUnit_ = Number(root["pixelsPerUnit"], "pixelsPerUnit", 100.0f);
    // The negated test also refuses NaN. SkeletonRenderer divides by this value, so 0 must not get
    // through.
    if (!(skeleton_.pixelsPerUnit_ > 0.0f)) Fail("pixelsPerUnit", "must be above 0");
    ReadBones(root["bones"]);
    ReadSlots(root["slots"]);
    ReadSkins(root["skins"]);
    ReadEvents(root["events"]);
    if (!Failed()) ReadClips(root["clips"], fetch);
    if (!Failed()) ReadMixes(root["mix"]);
    return !Failed();
}

void SkeletonFileReader::ReadBones(const JsonValue& list) {
    if (!list.IsArray() || list.Size() == 0) return Fail("bones", "a rig needs a list of bones");
    for (size_t i = 0; i < list.Size(); i++) {
        const JsonValue& b = list[i];
        std::string at = "bones[" + std::to_string(i) + "]";
        BoneData bone;
        bone.name = b["name"].GetString();
        if (bone.name.empty()) Fail(at + ".name", "a bone needs a name");
        if (skeleton_.FindBone(bone.name) >= 0) Fail(at + ".name", "a second bone \"" + bone.name + "\"");
        if (const JsonValue* p = b.Find("parent")) {
            // Only bones already stored can be found, so a rig that lists a child before its
            // parent fails here. UpdateWorld depends on that order.
            bone.parent = skeleton_.FindBone(p->GetString());
            if (bone.parent < 0) Fail(at + ".parent", "no bone \"" + p->GetString() + "\" before it");
        }
        bone.x = Number(b["x"], at + ".x", 0);
        bone.y = Number(b["y"], at + ".y", 0);
        bone.rotation = Number(b["rotation"], at + ".rotation", 0);
        bone.scaleX = Number(b["scaleX"], at + ".scaleX", 1);
        bone.scaleY = Number(b["scaleY"], at + ".scaleY", 1);
        bone.length = Number(b["length"], at + ".length", 0);
        skeleton_.bones_.push_back(std::move(bone));
    }
}

void SkeletonFileReader::ReadSlots(const JsonValue& list) {
    for (size_t i = 0; i < list.Size(); i++) {
        const JsonValue& s = list[i];
        std::string at = "slots[" + std::to_string(i) + "]";
        SlotData slot;
        slot.name = s["name"].GetString();
        if (slot.name.empty()) Fail(at + ".name", "a slot needs a name");
        if (skeleton_.FindSlot(slot.name) >= 0) Fail(at + ".name", "a second slot \"" + slot.name + "\"");
        slot.bone = skeleton_.FindBone(s["bone"].GetString());
        if (slot.bone < 0) Fail(at + ".bone", "no bone \"" + s["bone"].GetString() + "\"");
        slot.attachment = s["attachment"].GetString();
        slot.color = ReadColor(s["color"], at + ".color");
        skeleton_.slots_.push_back(std::move(slot));
    }
}

void SkeletonFileReader::ReadSkins(const JsonValue& skins) {
    for (const auto& skin : skins.Members()) {
        SkinData data;
        data.name = skin.key;
        // One list for each slot of the rig, at the slot's index; a slot that the skin does not
        // mention keeps an empty list.
        data.slots.resize(skeleton_.slots_.size());
        for (const auto& slot : skin.value.Members()) {
            std::string at = "skins." + skin.key + "." + slot.key;
            int index = skeleton_.FindSlot(slot.key);
            if (index < 0) Fail(at, "no slot \"" + slot.key + "\"");
            for (const auto& a : slot.value.Members()) {
                AttachmentData att;
                att.name = a.key;
                att.spritePath = StripAt(a.value["sprite"].GetString());
                if (att.spritePath.empty()) Fail(at + "." + a.key + ".sprite", "an attachment needs a sprite path");
                att.x = Number(a.value["x"], at + ".x", 0);
                att.y = Number(a.value["y"], at + ".y", 0);
                att.rotation = Number(a.value["rotation"], at + ".rotation", 0);
                att.scaleX = Number(a.value["scaleX"], at + ".scaleX", 1);
                att.scaleY = Number(a.value["scaleY"], at + ".scaleY", 1);
                // After an unknown slot name index is negative: the attachments are still checked,
                // but there is no list to put them in.
                if (index >= 0) data.slots[index].push_back(std::move(att));
            }
        }
        skeleton_.skins_.push_back(std::move(data));
    }
}

void SkeletonFileReader::ReadEvents(const JsonValue& events) {
    for (const auto& e : events.Members()) {
        // Held by pointer, so the event's address stays the same while events_ grows.
        auto data = std::make_unique<EventData>();
        data->name = e.key;
        data->intValue = e.value["int"].GetInt(0);
        data->floatValue = Number(e.value["float"], "events." + e.key + ".float", 0);
        data->stringValue = e.value["string"].GetString();
        skeleton_.events_.push_back(std::move(data));
    }
}

void SkeletonFileReader::ReadMixes(const JsonValue& mix) {
    for (const auto& m : mix.Members()) {
        float seconds = std::max(Number(m.value, "mix." + m.key, 0), 0.0f);
        if (m.key == "default") {
            skeleton_.defaultMix_ = seconds;
            continue;
        }
        // Split at the first '>': "walk>run" gives walk and run. Without one, substr takes the
        // whole key as from, and to stays empty.
        size_t arrow = m.key.find('>');
        std::string from = m.key.substr(0, arrow);
        std::string to = arrow == std::string::npos ? "" : m.key.substr(arrow + 1);
        if (!skeleton_.FindClip(from) || !skeleton_.FindClip(to)) {
            Fail("mix." + m.key, "expected \"from>to\" between two clips of the rig");
        }
        skeleton_.mixes_.push_back({from, to, seconds});
    }
}

// Stops at the first clip that cannot be fetched, parsed or read; the clips before it stay in
// skeleton_. An empty fetch is treated like a file that was not found.
void SkeletonFileReader::ReadClips(const JsonValue& clips, const Skeleton::ClipFetcher& fetch) {
    std::string rigFile = file;
    for (const auto& c : clips.Members()) {
        std::string text;
        std::string clipFile;
        std::string path = StripAt(c.value.GetString());
        if (!fetch || !fetch(path, text, clipFile)) {
            Fail("clips." + c.key, "no clip file \"" + path + "\"");
            return;
        }
        JsonValue root;
        JsonError parseError;
        if (!JsonValue::Parse(text, root, &parseError, clipFile)) {
            // Assigned without Fail because the parser was already given clipFile for its message.
            // Nothing has failed up to this point, so no earlier error is overwritten.
            error = parseError.ToString();
            return;
        }
        auto clip = std::make_unique<SkeletonClip>();
        clip->name = c.key;
        // Fail puts file in front of its message, so it has to name the clip file while ReadClip
        // runs, and it is set back to the rig before the check that may return.
        file = clipFile;
        ReadClip(root, *clip);
        file = rigFile;
        if (Failed()) return;
        skeleton_.clips_.push_back(std::move(clip));
    }
}

}  // namespace harrow
