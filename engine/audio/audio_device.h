// The process's sound output and the voices that play on it. Each sound started by an AudioSource is a voice
// with its own play head, advanced every frame by the loop's unscaled frame time times the source's pitch, so a
// sound ends on time with or without a device; a voice also takes one output channel while one is free.
// Application pause holds every voice. Process-wide, main thread only; opened on first use or by Open.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace harrow {

class AudioClip;
class AudioSource;

class AudioDevice {
public:
    // Opens the default output and joins the loop (AfterUpdate and pause). True when sound reaches a real
    // output; false when there is none, in which case sounds play silently. Calling it again does nothing.
    static bool Open();
    // Ends every voice, closes the output and leaves the loop.
    static void Close();
    static bool IsOpen();
    static bool HasOutput();

    // 0 (silent) to 1, over every voice.
    static void SetMasterVolume(float volume);
    static float MasterVolume();
    static int VoiceCount();
    // How many sounds of the clip of that name have started since the process began (with or without output),
    // and the same for every clip by name: what a test or a playtest can check when it cannot listen.
    static int StartCount(std::string_view clipName);
    static std::vector<std::pair<std::string, int>> StartCounts();

    // Moves every voice on by `seconds` of real time; the loop's hook calls it with the unscaled frame time.
    static void Advance(float seconds);

    // Used by AudioSource. A voice that is not a one-shot replaces the source's earlier one.
    static void Start(AudioSource& source, const Ref<AudioClip>& clip, float volumeScale, bool oneShot);
    static void StopAll(const AudioSource& source);
    static bool HasVoices(const AudioSource& source);
    static float MainTime(const AudioSource& source);
    // Applies the source's volume, pitch, loop and pause now rather than at the next frame.
    static void Refresh(const AudioSource& source);
    // Used by AudioClip as it goes: its voices end and its uploaded samples are freed.
    static void ForgetClip(int clipId);
};

}  // namespace harrow
