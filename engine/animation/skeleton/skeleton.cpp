/*
 * Loads a rig with its clips and answers lookups by name. The loader finds and reads the files,
 * Read parses the JSON and hands it to SkeletonFileReader, which fills the skeleton. The lookups
 * are linear searches in which the first match wins, so per-frame code does better to keep the
 * result.
 */
#include "engine/animation/skeleton/skeleton.h"

#include "engine/animation/skeleton/skeleton_file_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace harrow {

// Searches this skin alone; falling back to the default skin is left to the caller.
const AttachmentData* SkinData::Find(int slot, std::string_view name) const {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    for (const AttachmentData& a : slots[slot]) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

// Defined here because the header only declares SkeletonClip, and destroying the clip pointers
// needs the full type.
Skeleton::Skeleton() = default;

Skeleton::~Skeleton() {
    MarkDestroyed();
}

std::shared_ptr<Skeleton> Skeleton::Read(std::string_view text, std::string_view source, const ClipFetcher& fetch,
                                         std::string& error) {
    JsonValue root;
    JsonError parseError;
    if (!JsonValue::Parse(text, root, &parseError, source)) {
        error = parseError.ToString();
        return nullptr;
    }
    // A failed read drops the partly filled skeleton, so callers get a complete rig or null.
    auto skeleton = std::make_shared<Skeleton>();
    SkeletonFileReader reader(*skeleton);
    reader.file = std::string(source);
    if (!reader.ReadRig(root, fetch)) {
        error = reader.error;
        return nullptr;
    }
    return skeleton;
}

void Skeleton::RegisterLoader() {
    Resources::RegisterLoader(typeid(Skeleton), [](std::string_view path) -> std::shared_ptr<Object> {
        auto file = Resources::FindFile(path, {".rig.json"});
        std::string text;
        // A file that is not found or not readable gives null without a log line; only a failed
        // Read is logged below.
        if (file.empty() || !Resources::ReadFile(file, text)) return nullptr;
        auto fetch = [](std::string_view clip, std::string& out, std::string& name) {
            auto f = Resources::FindFile(clip, {".clip.json"});
            // Set even when no file is found, so the reader still has a name for the clip.
            name = f.empty() ? std::string(clip) : f.string();
            return !f.empty() && Resources::ReadFile(f, out);
        };
        std::string error;
        auto skeleton = Read(text, file.string(), fetch, error);
        if (!skeleton) Log::Error(error);
        return skeleton;
    });
}

int Skeleton::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); i++) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Skeleton::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); i++) {
        if (slots_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const SkinData* Skeleton::FindSkin(std::string_view name) const {
    for (const SkinData& s : skins_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const EventData* Skeleton::FindEvent(std::string_view name) const {
    for (const auto& e : events_) {
        if (e->name == name) return e.get();
    }
    return nullptr;
}

const SkeletonClip* Skeleton::FindClip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c->Name() == name) return c.get();
    }
    return nullptr;
}

float Skeleton::ClipDuration(std::string_view name) const {
    const SkeletonClip* clip = FindClip(name);
    return clip ? clip->Duration() : 0.0f;
}

// Direction matters: with "walk>attack" at 0 and a default of 0.1, walk to attack cuts at once
// while attack to walk blends for 0.1 s.
float Skeleton::MixDuration(std::string_view from, std::string_view to) const {
    for (const Mix& m : mixes_) {
        if (m.from == from && m.to == to) return m.seconds;
    }
    return defaultMix_;
}

}  // namespace harrow
