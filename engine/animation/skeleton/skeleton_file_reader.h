// The reader of rig and clip files (the format is in skeleton.h), shared by skeleton_reader.cpp and
// skeleton_clip_reader.cpp. It reads JSON of no fixed shape, so that keys can be compact arrays; the first error
// wins and names the file and the place.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton/skeleton_clip.h"
#include "engine/core/text/json.h"

namespace harrow {

class SkeletonFileReader {
public:
    explicit SkeletonFileReader(Skeleton& s) : skeleton_(s) {}

    bool ReadRig(const JsonValue& root, const Skeleton::ClipFetcher& fetch);
    void ReadClip(const JsonValue& root, SkeletonClip& clip);
    bool Failed() const { return !error.empty(); }
    void Fail(const std::string& where, const std::string& message) {
        if (error.empty()) error = file + ": " + where + ": " + message;
    }

    std::string file;
    std::string error;

private:
    float Number(const JsonValue& v, const std::string& where, float fallback);
    Color ReadColor(const JsonValue& v, const std::string& where);
    KeyCurve ReadCurve(const JsonValue& v, const std::string& where);
    void ReadBones(const JsonValue& list);
    void ReadSlots(const JsonValue& list);
    void ReadSkins(const JsonValue& skins);
    void ReadEvents(const JsonValue& events);
    void ReadMixes(const JsonValue& mix);
    void ReadClips(const JsonValue& clips, const Skeleton::ClipFetcher& fetch);
    void ReadValueKeys(const JsonValue& list, const std::string& where, int values, std::vector<ValueKey>& out);
    void ReadSlotKeys(const JsonValue& v, const std::string& where, SlotTimeline& line);
    void ReadDrawOrder(const JsonValue& list, SkeletonClip& clip);
    void ReadClipEvents(const JsonValue& list, SkeletonClip& clip);
    template <class Key>
    void CheckOrder(const std::vector<Key>& keys, const std::string& where);

    Skeleton& skeleton_;
    float lastKey_ = 0.0f;
};

}  // namespace harrow
