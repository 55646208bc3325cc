// The sound output behind AudioDevice: a small pool of output channels on the default OpenAL device, one buffer
// a clip, uploaded on first play. Owned by AudioDevice; main thread only. Without a device every call is a
// harmless no-op and Acquire gives no channel, so callers keep their own timing either way.
#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace harrow {

class OpenAlOutput {
public:
    OpenAlOutput() = default;
    ~OpenAlOutput() { Close(); }
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    // False when no device opens; playback is then silent.
    bool Open();
    void Close();
    bool IsOpen() const { return device_ != nullptr; }

    // A free channel, or -1 when there is none.
    int Acquire();
    // Stops the channel and lets go of its clip.
    void Release(int channel);
    // Starts the clip from its beginning on the channel.
    void Play(int channel, const AudioClip& clip);
    void Set(int channel, float gain, float pitch, bool loop);
    // Still sending samples out: not finished, not paused.
    bool IsSounding(int channel) const;
    // Pausing keeps the play position; resuming never restarts a channel that has finished.
    void SetPaused(int channel, bool paused);
    void SetMasterGain(float gain);
    // Deletes the clip's buffer; channels playing it must have been released.
    void ForgetClip(int clipId);

private:
    unsigned BufferFor(const AudioClip& clip);

    // The library's device and context, kept as opaque pointers so that its header stays in the .cpp file.
    void* device_ = nullptr;
    void* context_ = nullptr;
    std::vector<unsigned> sources_;
    std::vector<bool> busy_;
    std::map<int, unsigned> buffers_;
};

}  // namespace harrow
