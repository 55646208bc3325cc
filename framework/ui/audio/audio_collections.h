// The designer-filled clip lists that the audio front ends look clips up in: AudioCollection (plain clip arrays,
// found by position or clip name) and HybirdAudioCollection (records with a name, an id and a play limit). Each
// loads once from its resource path on first use and stays for the process; with no file, an empty list stands in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"

namespace harrow {

class AudioCollection : public Object {
public:
    FIELDS(sfxClips, musicClips)

    static AudioCollection& Instance();

    // An index at or past the end gives none; the index must not be negative.
    Ref<AudioClip> GetSFXClip(int index) const;
    Ref<AudioClip> GetMusicClip(int index) const;
    // The first clip whose name is exactly the text; `index` is left alone when none is found.
    Ref<AudioClip> GetSFXClip(std::string_view name) const;
    Ref<AudioClip> GetSFXClip(std::string_view name, int& index) const;
    Ref<AudioClip> GetMusicClip(std::string_view name) const;
    Ref<AudioClip> GetMusicClip(std::string_view name, int& index) const;

    std::vector<Ref<AudioClip>> sfxClips;
    std::vector<Ref<AudioClip>> musicClips;
};

class HybirdAudioCollection : public Object {
public:
    struct Clip {
        FIELDS(fileName, id, limitNumber, clip)

        std::string fileName;
        int id = 0;
        // Most simultaneous plays; below 1 means no limit.
        int limitNumber = 0;
        Ref<AudioClip> clip;
    };

    FIELDS(SFXClips, musicClips)

    static HybirdAudioCollection& Instance();

    // The first record whose name matches ignoring letter case; none with position -1.
    const Clip* GetClip(std::string_view name, bool isMusic, int& position) const;
    const Clip* GetClipById(int id, bool isMusic, int& position) const;
    const Clip* GetClipByIndex(int index, bool isMusic) const;

    std::vector<Clip> SFXClips;
    std::vector<Clip> musicClips;

private:
    const std::vector<Clip>& List(bool isMusic) const { return isMusic ? musicClips : SFXClips; }
};

void RegisterAudioCollections();

}  // namespace harrow
