// The clip half of the rig reader: key timelines, draw order and key events.
#include <algorithm>

#include "engine/animation/skeleton/skeleton_file_reader.h"

namespace harrow {

// Sampling finds keys by binary search, which needs this order. Equal times are allowed, so two
// keys at 1.0 make a jump. Each list that passes also raises lastKey_, from which a clip's default
// duration is taken.
template <class Key>
void SkeletonFileReader::CheckOrder(const std::vector<Key>& keys, const std::string& where) {
    for (size_t i = 1; i < keys.size(); i++) {
        if (keys[i].time < keys[i - 1].time) return Fail(where, "keys out of time order");
    }
    if (!keys.empty()) lastKey_ = std::max(lastKey_, keys.back().time);
}

// The rig's bones, slots and events must already be in skeleton_, because the clip names them and
// they are stored here as indexes and pointers.
void SkeletonFileReader::ReadClip(const JsonValue& root, SkeletonClip& clip) {
    if (!root.IsObject()) return Fail("top", "a clip is a JSON object");
    // Reset for each clip; otherwise a long clip read earlier would stretch the default duration
    // of a shorter one.
    lastKey_ = 0.0f;
    // One byte a bone, sized before the loop below sets bits in it by bone index.
    clip.keyed.assign(skeleton_.Bones().size(), 0);
    static const std::pair<const char*, BoneTimeline::Kind> kKinds[] = {{"rotate", BoneTimeline::Kind::Rotate},
                                                                        {"translate", BoneTimeline::Kind::Translate},
                                                                        {"scale", BoneTimeline::Kind::Scale}};
    for (const auto& b : root["bones"].Members()) {
        int bone = skeleton_.FindBone(b.key);
        if (bone < 0) return Fail("bones." + b.key, "no bone \"" + b.key + "\" in the rig");
        for (const auto& line : b.value.Members()) {
            auto kind =
                std::find_if(std::begin(kKinds), std::end(kKinds), [&](const auto& k) { return line.key == k.first; });
            std::string at = "bones." + b.key + "." + line.key;
            if (kind == std::end(kKinds)) return Fail(at, "a bone has rotate, translate and scale keys");
            BoneTimeline timeline{bone, kind->second, {}};
            ReadValueKeys(line.value, at, kind->second == BoneTimeline::Kind::Rotate ? 1 : 2, timeline.keys);
            // Sets the bit that SkeletonClip::Keys tests: rotate adds 1, translate 2 and scale 4.
            clip.keyed[bone] |= static_cast<unsigned char>(1u << static_cast<int>(kind->second));
            clip.bones.push_back(std::move(timeline));
        }
    }
    for (const auto& s : root["slots"].Members()) {
        SlotTimeline line;
        line.slot = skeleton_.FindSlot(s.key);
        if (line.slot < 0) return Fail("slots." + s.key, "no slot \"" + s.key + "\" in the rig");
        ReadSlotKeys(s.value, "slots." + s.key, line);
        clip.slots.push_back(std::move(line));
    }
    ReadDrawOrder(root["drawOrder"], clip);
    ReadClipEvents(root["events"], clip);
    // Read last, since the fallback is the latest key time of all the lists above: with keys
    // ending at 0.4 and 1.2 and an event at 1.5, it is 1.5.
    clip.duration = Number(root["duration"], "duration", lastKey_);
    if (clip.duration < 0.0f) Fail("duration", "must not be negative");
}

// `values` is the count of numbers after the time: 1 for rotation, 2 for translation and scale. A
// key therefore has 2 or 3 elements for rotation and 3 or 4 for the others, with the optional
// curve last, at index 1 + values.
void SkeletonFileReader::ReadValueKeys(const JsonValue& list, const std::string& where, int values,
                                       std::vector<ValueKey>& out) {
    for (size_t i = 0; i < list.Size(); i++) {
        const JsonValue& k = list[i];
        std::string at = where + "[" + std::to_string(i) + "]";
        size_t n = k.Size();
        if (!k.IsArray() || n < static_cast<size_t>(1 + values) || n > static_cast<size_t>(2 + values)) {
            return Fail(at, values == 1 ? "expected [time, value, curve?]" : "expected [time, x, y, curve?]");
        }
        ValueKey key;
        key.time = Number(k[0], at, 0);
        key.a = Number(k[1], at, 0);
        // Rotation has no second value; ApplyBone does not use b for it.
        key.b = values == 2 ? Number(k[2], at, 0) : 0.0f;
        key.curve = ReadCurve(k[1 + values], at);
        out.push_back(key);
    }
    CheckOrder(out, where);
}

void SkeletonFileReader::ReadSlotKeys(const JsonValue& v, const std::string& where, SlotTimeline& line) {
    // Member names are checked before any key is read, so a misspelt one is reported instead of
    // being ignored.
    for (const auto& m : v.Members()) {
        if (m.key != "attachment" && m.key != "color") return Fail(where + "." + m.key, "unknown slot keys");
    }
    const JsonValue& attachments = v["attachment"];
    for (size_t i = 0; i < attachments.Size(); i++) {
        const JsonValue& k = attachments[i];
        std::string at = where + ".attachment[" + std::to_string(i) + "]";
        if (k.Size() != 2 || !(k[1].IsString() || k[1].IsNull())) return Fail(at, "expected [time, name or null]");
        line.attachments.push_back({Number(k[0], at, 0), k[1].GetString()});
    }
    const JsonValue& colors = v["color"];
    for (size_t i = 0; i < colors.Size(); i++) {
        const JsonValue& k = colors[i];
        std::string at = where + ".color[" + std::to_string(i) + "]";
        if (k.Size() < 2 || k.Size() > 3) return Fail(at, "expected [time, colour, curve?]");
        line.colors.push_back({Number(k[0], at, 0), ReadColor(k[1], at), ReadCurve(k[2], at)});
    }
    // The two lists are ordered separately; an attachment key may lie before or after any colour
    // key.
    CheckOrder(line.attachments, where + ".attachment");
    CheckOrder(line.colors, where + ".color");
}

// A key may list just some slots. Those come first, at the back, and the rest follow in index
// order: with four slots, a list naming slots 2 and 0 gives 2, 0, 1, 3. Each stored order thus
// holds every slot once.
void SkeletonFileReader::ReadDrawOrder(const JsonValue& list, SkeletonClip& clip) {
    int slotCount = static_cast<int>(skeleton_.Slots().size());
    for (size_t i = 0; i < list.Size(); i++) {
        std::string at = "drawOrder[" + std::to_string(i) + "]";
        const JsonValue& k = list[i];
        if (k.Size() != 2 || !k[1].IsArray()) return Fail(at, "expected [time, [slot, ...]]");
        DrawOrderKey key{Number(k[0], at, 0), {}};
        std::vector<bool> placed(slotCount, false);
        for (const JsonValue& name : k[1].Elements()) {
            int slot = skeleton_.FindSlot(name.GetString());
            // The index is tested first, so that an unknown slot's negative index never reaches
            // `placed`.
            if (slot < 0 || placed[slot]) return Fail(at, "unknown or repeated slot \"" + name.GetString() + "\"");
            placed[slot] = true;
            key.order.push_back(slot);
        }
        for (int s = 0; s < slotCount; s++) {
            if (!placed[s]) key.order.push_back(s);
        }
        clip.drawOrder.push_back(std::move(key));
    }
    CheckOrder(clip.drawOrder, "drawOrder");
}

// A payload field that is left out takes the value declared with the event in the rig. The clip
// event also keeps a pointer to that declaration, so the rig's events must stay in place as long
// as the clip is used.
void SkeletonFileReader::ReadClipEvents(const JsonValue& list, SkeletonClip& clip) {
    for (size_t i = 0; i < list.Size(); i++) {
        std::string at = "events[" + std::to_string(i) + "]";
        const JsonValue& k = list[i];
        if (k.Size() < 2 || k.Size() > 3) return Fail(at, "expected [time, name, {payload}?]");
        const EventData* data = skeleton_.FindEvent(k[1].GetString());
        if (!data) return Fail(at, "no event \"" + k[1].GetString() + "\" declared in the rig");
        const JsonValue& payload = k[2];
        ClipEvent e{Number(k[0], at, 0), data, payload["int"].GetInt(data->intValue),
                    Number(payload["float"], at + ".float", data->floatValue),
                    payload["string"].GetString(data->stringValue)};
        clip.events.push_back(std::move(e));
    }
    // Handlers are to get events in time order, so the list must be sorted; events at the same
    // time keep their order in the file.
    CheckOrder(clip.events, "events");
}

}  // namespace harrow
