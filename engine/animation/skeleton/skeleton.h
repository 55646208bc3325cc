// A skeletal rig and its clips: the shared, read-only data of every character drawn with it. One Skeleton is
// loaded per rig file and cached by Resources; any number of SkeletonAnimators (each with its own pose, skin and
// tracks) point at it, so that several characters share one rig and its clips and differ by skin.
//
// A rig is "<path>.rig.json". Positions are in rig units, y up; `pixelsPerUnit` rig units make one world unit
// (art drawn 340 units tall with 200 rig units a world unit shows 170 px tall). Rotations are degrees,
// counter-clockwise. Colours are "rrggbb" or "rrggbbaa" texts.
//
//     {"pixelsPerUnit": 200,
//      "bones": [{"name": "root"},
//                {"name": "hip", "parent": "root", "x": 0, "y": 80, "length": 40},
//                {"name": "head", "parent": "hip", "x": 10, "y": 100, "rotation": 5, "scaleX": 1, "scaleY": 1}],
//      "slots": [{"name": "body", "bone": "hip", "attachment": "body"},
//                {"name": "head", "bone": "head", "attachment": "head", "color": "ffffffff"}],
//      "skins": {"default": {"body": {"body": {"sprite": "Art/Walker/body"}},
//                            "head": {"head": {"sprite": "Art/Walker/head", "x": 0, "y": 4, "rotation": 0,
//                                              "scaleX": 1, "scaleY": 1},
//                                     "head-hurt": {"sprite": "Art/Walker/head_hurt"}}},
//                "green": {"head": {"head": {"sprite": "Art/Walker/head_green"}}}},
//      "events": {"attack": {}, "step": {"int": 1, "float": 0.5, "string": "dust"}},
//      "mix": {"default": 0.1, "walk>attack": 0},
//      "clips": {"walk": "Anim/Walker/walk", "attack": "Anim/Walker/attack"}}
//
// Bones come parents first. Slots are listed in draw order, back to front. A skin maps slot -> attachment name
// -> sprite (a resource path) with an offset from the slot's bone; a skin other than "default" falls back to
// "default" for what it lacks. An event declares its default payload. "mix" gives the blend in seconds from one
// clip to the next ("from>to"), with "default" for every other pair. "clips" names each clip and its file.
//
// A clip is "<path>.clip.json". Keys are [time, value..., curve]; the curve shapes the way to the next key and is
// "linear" (left out), "stepped", "smooth" or a cubic bezier [cx1, cy1, cx2, cy2] on 0..1.
//
//     {"duration": 0.8,
//      "bones": {"hip": {"rotate": [[0, 0, "smooth"], [0.4, -8, "smooth"], [0.8, 0]],
//                        "translate": [[0, 0, 0], [0.4, 0, 6]], "scale": [[0, 1, 1], [0.2, 1.1, 0.9]]}},
//      "slots": {"head": {"attachment": [[0, "head"], [0.5, "head-hurt"], [0.6, null]],
//                         "color": [[0, "ffffffff"], [0.3, "ff8080ff"]]}},
//      "drawOrder": [[0.5, ["head", "body"]]],
//      "events": [[0.4, "attack"], [0.6, "step", {"int": 2, "string": "mud"}]]}
//
// Rotate and translate keys add to the setup pose, scale keys multiply it; an attachment key of null hides the
// slot. A draw-order key lists slots from back to front; slots it leaves out follow in setup order. "duration"
// defaults to the last key's time. Every error names the file and the place in it; a rig with an error, or any
// of its clips with one, does not load.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/render/images/sprite.h"

namespace harrow {

class SkeletonClip;

struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float length = 0.0f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    // Empty for a slot that starts hidden.
    std::string attachment;
    Color color = Color::White();
};

struct AttachmentData {
    std::string name;
    std::string spritePath;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // Filled on first draw; sprites exist only once drawing is set up.
    mutable Ref<Sprite> sprite;
    mutable bool spriteTried = false;
};

struct SkinData {
    std::string name;
    // One list a slot, by slot index.
    std::vector<std::vector<AttachmentData>> slots;
    const AttachmentData* Find(int slot, std::string_view name) const;
};

// A declared key event. Clip keys point at it, so handlers compare by address: FindEvent gives the same one.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

class Skeleton : public Object {
public:
    // Fetches the text of a clip file by resource path; false when it cannot be read.
    using ClipFetcher = std::function<bool(std::string_view path, std::string& text, std::string& file)>;

    // Reads a rig and its clips; null with `error` filled ("walker.rig.json: bones[2].parent: no bone \"hp\"").
    static std::shared_ptr<Skeleton> Read(std::string_view text, std::string_view source, const ClipFetcher& fetch,
                                          std::string& error);
    // Makes rigs loadable by Resources under "<path>.rig.json".
    static void RegisterLoader();

    Skeleton();
    ~Skeleton() override;

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<SkinData>& Skins() const { return skins_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    // -1 or nullptr when absent.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const SkinData* DefaultSkin() const { return FindSkin("default"); }
    const EventData* FindEvent(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;
    const std::vector<std::unique_ptr<SkeletonClip>>& Clips() const { return clips_; }
    // Seconds; 0 for a clip that does not exist.
    float ClipDuration(std::string_view name) const;
    // The blend from one clip to another, in seconds.
    float MixDuration(std::string_view from, std::string_view to) const;

private:
    friend class SkeletonFileReader;

    struct Mix {
        std::string from;
        std::string to;
        float seconds = 0.0f;
    };

    float pixelsPerUnit_ = 100.0f;
    float defaultMix_ = 0.0f;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<SkinData> skins_;
    std::vector<std::unique_ptr<EventData>> events_;
    std::vector<std::unique_ptr<SkeletonClip>> clips_;
    std::vector<Mix> mixes_;
};

}  // namespace harrow
