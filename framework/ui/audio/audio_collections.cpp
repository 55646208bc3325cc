/*
 * Registers the loaders of the two clip collections, loads each collection once per process and
 * answers lookups in its lists. Both Instance methods register first and then go through LoadOnce,
 * so callers need no setup step. Searches run from the front, so the first of several equal
 * entries wins, and a miss gives an empty reference or a null pointer.
 */
#include "framework/ui/audio/audio_collections.h"

#include "engine/assets/data_asset.h"
#include "engine/core/text/text.h"

namespace harrow {
namespace {

// Each T has its own statics, so the path counts only on the first call for that type.
template <class T>
T& LoadOnce(const char* path) {
    static Ref<T> loaded;
    static T empty;
    // One try: a missing asset is reported once, and the empty list stands in from then on.
    static bool tried = false;
    if (!tried) {
        tried = true;
        loaded = Resources::Load<T>(path);
    }
    return loaded ? *loaded : empty;
}

// A negative index gives an empty reference too, as does an empty slot inside the list.
Ref<AudioClip> At(const std::vector<Ref<AudioClip>>& clips, int index) {
    if (index < 0 || index >= static_cast<int>(clips.size())) return {};
    return clips[static_cast<size_t>(index)];
}

Ref<AudioClip> Named(const std::vector<Ref<AudioClip>>& clips, std::string_view name, int* index) {
    for (size_t i = 0; i < clips.size(); i++) {
        // Empty slots are skipped but still counted, so the reported index fits the lookups by
        // position.
        if (clips[i] && clips[i]->Name() == name) {
            if (index) *index = static_cast<int>(i);
            return clips[i];
        }
    }
    return {};
}

}  // namespace

void RegisterAudioCollections() {
    // The HasLoader checks let this run on every Instance call without registering a type twice.
    if (!Resources::HasLoader(typeid(AudioCollection))) RegisterDataAsset<AudioCollection>();
    if (!Resources::HasLoader(typeid(HybirdAudioCollection))) RegisterDataAsset<HybirdAudioCollection>();
}

AudioCollection& AudioCollection::Instance() {
    RegisterAudioCollections();
    return LoadOnce<AudioCollection>("AudioCollection");
}

Ref<AudioClip> AudioCollection::GetSFXClip(int index) const {
    return At(sfxClips, index);
}
Ref<AudioClip> AudioCollection::GetMusicClip(int index) const {
    return At(musicClips, index);
}
Ref<AudioClip> AudioCollection::GetSFXClip(std::string_view name) const {
    return Named(sfxClips, name, nullptr);
}
Ref<AudioClip> AudioCollection::GetSFXClip(std::string_view name, int& index) const {
    return Named(sfxClips, name, &index);
}
Ref<AudioClip> AudioCollection::GetMusicClip(std::string_view name) const {
    return Named(musicClips, name, nullptr);
}
Ref<AudioClip> AudioCollection::GetMusicClip(std::string_view name, int& index) const {
    return Named(musicClips, name, &index);
}

HybirdAudioCollection& HybirdAudioCollection::Instance() {
    RegisterAudioCollections();
    return LoadOnce<HybirdAudioCollection>("HybirdAudioCollection");
}

// Both names are lower-cased, so "Click" finds a record named "click". The pointer leads into the
// collection's own list and holds only while that list is unchanged. Unlike the AudioCollection
// lookups by name, a miss overwrites the position.
const HybirdAudioCollection::Clip* HybirdAudioCollection::GetClip(std::string_view name, bool isMusic,
                                                                  int& position) const {
    const std::vector<Clip>& list = List(isMusic);
    const std::string wanted = ToLower(name);
    for (size_t i = 0; i < list.size(); i++) {
        if (ToLower(list[i].fileName) == wanted) {
            position = static_cast<int>(i);
            return &list[i];
        }
    }
    position = -1;
    return nullptr;
}

const HybirdAudioCollection::Clip* HybirdAudioCollection::GetClipById(int id, bool isMusic, int& position) const {
    const std::vector<Clip>& list = List(isMusic);
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i].id == id) {
            position = static_cast<int>(i);
            return &list[i];
        }
    }
    position = -1;
    return nullptr;
}

const HybirdAudioCollection::Clip* HybirdAudioCollection::GetClipByIndex(int index, bool isMusic) const {
    const std::vector<Clip>& list = List(isMusic);
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

}  // namespace harrow
