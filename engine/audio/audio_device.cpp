/*
 * Keeps the list of playing voices and moves their play heads by counted time, not by asking the
 * output where it is. Start appends a voice, Advance steps each one and mirrors its settings onto
 * its channel, and a voice past its end hands the channel to a draining list. Ending a voice only
 * marks it done; DropFinished erases the marked ones afterwards, so a loop over the voices does
 * not lose its place. The functions share one state, reached through State().
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_output.h"
#include "engine/core/time/time.h"
#include "engine/scene/loop.h"

namespace harrow {
namespace {

// The output runs behind the play heads by its mixing latency; a sound that has ended by its play head keeps
// its channel this long at most, so that its last samples are still heard.
constexpr float kDrainSeconds = 0.2f;

struct Voice {
    Ref<AudioSource> owner;
    // Only compared, never dereferenced, so it still identifies the voice's source when owner no
    // longer resolves.
    const AudioSource* ownerAddress = nullptr;
    Ref<AudioClip> clip;
    int clipId = 0;
    float volumeScale = 1.0f;
    bool oneShot = false;
    // Seconds into the clip.
    float head = 0.0f;
    // A voice started during a frame has not yet lived through any of that frame's time.
    int64_t startFrame = 0;
    // -1 means no channel: the voice keeps time in silence, and the output ignores calls for it.
    int channel = -1;
    bool done = false;
};

// Set once the state below has been destroyed at exit, for clips that outlive it.
bool deviceGone = false;

struct DeviceState {
    // The body runs before the members are destroyed, so the flag is already set if letting go of
    // the voices' clips leads back into ForgetClip.
    ~DeviceState() { deviceGone = true; }

    OpenAlOutput output;
    bool open = false;
    bool hasOutput = false;
    bool appPaused = false;
    float master = 1.0f;
    int hookId = 0;
    int pauseSubscription = 0;
    std::vector<Voice> voices;
    // Channels of voices that ended naturally, with the seconds they may still take.
    std::vector<std::pair<int, float>> draining;
    std::map<std::string, int, std::less<>> starts;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

float EffectivePitch(const AudioSource& s) {
    return std::max(s.Pitch(), 0.0f);
}

void Sync(Voice& v) {
    DeviceState& d = State();
    const AudioSource* s = v.owner.TryGet();
    if (!s || v.channel < 0) return;
    // A muted voice keeps its channel and its play head moves on, so unmuting picks the sound up
    // further along.
    float gain = s->Mute() ? 0.0f : s->Volume() * v.volumeScale;
    d.output.Set(v.channel, gain, EffectivePitch(*s), !v.oneShot && s->Loop());
    d.output.SetPaused(v.channel, d.appPaused || s->Paused());
}

void Finish(Voice& v) {
    State().output.Release(v.channel);
    v.channel = -1;
    v.done = true;
}

// A natural end: the voice is over, its channel plays out what the output still holds.
void Drain(Voice& v) {
    if (v.channel >= 0) State().draining.emplace_back(v.channel, kDrainSeconds);
    v.channel = -1;
    v.done = true;
}

void AdvanceDraining(float seconds) {
    DeviceState& d = State();
    // A channel goes when its time is used up or it falls silent, whichever comes first: with
    // steps of 0.15 s, 0.2 becomes 0.05 and stays, then -0.1 and is released.
    std::erase_if(d.draining, [&](std::pair<int, float>& drain) {
        drain.second -= seconds;
        if (drain.second > 0.0f && d.output.IsSounding(drain.first)) return false;
        d.output.Release(drain.first);
        return true;
    });
}

void DropFinished() {
    std::erase_if(State().voices, [](const Voice& v) { return v.done; });
}

void Step(Voice& v, float seconds) {
    const AudioSource* s = v.owner.TryGet();
    if (!s || !v.clip) {
        Finish(v);
        return;
    }
    if (!State().appPaused && !s->Paused() && v.startFrame != Time::FrameCount()) {
        v.head += seconds * EffectivePitch(*s);
    }
    float length = v.clip->Length();
    if (v.head >= length) {
        if (v.oneShot || !s->Loop()) {
            Drain(v);
            return;
        }
        // Keeps the overshoot, so loops do not drift: in a 2 s clip a head at 2.05 goes on from
        // 0.05, and a step of several lengths still lands inside the clip.
        v.head = std::fmod(v.head, length);
    }
    Sync(v);
}

void OnAppPause(bool paused) {
    State().appPaused = paused;
    for (Voice& v : State().voices) Sync(v);
}

template <class F>
void ForVoicesOf(const AudioSource& source, F&& f) {
    // f may mark voices done but must not add or erase any, as this loop is walking the vector.
    for (Voice& v : State().voices) {
        if (!v.done && v.ownerAddress == &source) f(v);
    }
}

}  // namespace

bool AudioDevice::Open() {
    DeviceState& d = State();
    // After a failed attempt this keeps answering false; the device is tried again only after
    // Close.
    if (d.open) return d.hasOutput;
    d.open = true;
    d.hasOutput = d.output.Open();
    // A volume set before opening was only stored, so it is applied here.
    d.output.SetMasterGain(d.master);
    d.appPaused = Loop::Paused();
    d.hookId = Loop::AddHook(LoopPhase::AfterUpdate, [] { Advance(Time::UnscaledDeltaTime()); });
    d.pauseSubscription = Loop::PauseChanged().Add([](bool paused) { OnAppPause(paused); });
    return d.hasOutput;
}

void AudioDevice::Close() {
    DeviceState& d = State();
    if (!d.open) return;
    for (Voice& v : d.voices) Finish(v);
    d.voices.clear();
    for (const auto& drain : d.draining) d.output.Release(drain.first);
    d.draining.clear();
    d.output.Close();
    Loop::RemoveHook(d.hookId);
    Loop::PauseChanged().Remove(d.pauseSubscription);
    d.open = false;
    d.hasOutput = false;
}

bool AudioDevice::IsOpen() {
    return State().open;
}
bool AudioDevice::HasOutput() {
    return State().hasOutput;
}

void AudioDevice::SetMasterVolume(float volume) {
    State().master = std::clamp(volume, 0.0f, 1.0f);
    State().output.SetMasterGain(State().master);
}
float AudioDevice::MasterVolume() {
    return State().master;
}

int AudioDevice::VoiceCount() {
    return static_cast<int>(State().voices.size());
}

// Draining goes first, so a voice that ends in this call keeps its full drain time until the next
// one.
void AudioDevice::Advance(float seconds) {
    // By index: nothing here adds voices, but a reference must not outlive a reallocation.
    AdvanceDraining(seconds);
    auto& voices = State().voices;
    for (size_t i = 0; i < voices.size(); i++) {
        if (!voices[i].done) Step(voices[i], seconds);
    }
    DropFinished();
}

void AudioDevice::Start(AudioSource& source, const Ref<AudioClip>& clip, float volumeScale, bool oneShot) {
    const AudioClip* c = clip.TryGet();
    // The earlier voice ends before the clip is checked, so a null or empty clip still silences
    // it; ending it first also frees its channel for the new voice.
    if (!oneShot) {
        ForVoicesOf(source, [](Voice& v) {
            if (!v.oneShot) Finish(v);
        });
        DropFinished();
    }
    if (!c || c->FrameCount() == 0) return;
    Open();
    DeviceState& d = State();
    Voice v;
    v.owner = &source;
    v.ownerAddress = &source;
    v.clip = clip;
    v.clipId = c->GetInstanceId();
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    v.startFrame = Time::FrameCount();
    v.channel = d.hasOutput ? d.output.Acquire() : -1;
    // This first Sync sets gain and pitch before any sample is heard; the one after Play is needed
    // because SetPaused can only hold a channel that is already playing.
    Sync(v);
    d.output.Play(v.channel, *c);
    Sync(v);
    d.voices.push_back(std::move(v));
    // Null and empty clips never get here, while a voice without a channel is counted.
    d.starts[c->Name()]++;
}

int AudioDevice::StartCount(std::string_view clipName) {
    const auto& starts = State().starts;
    auto it = starts.find(clipName);
    return it == starts.end() ? 0 : it->second;
}

std::vector<std::pair<std::string, int>> AudioDevice::StartCounts() {
    const auto& starts = State().starts;
    return {starts.begin(), starts.end()};
}

void AudioDevice::StopAll(const AudioSource& source) {
    ForVoicesOf(source, [](Voice& v) { Finish(v); });
    DropFinished();
}

// One-shots count, but a channel that is draining does not: its voice is already over.
bool AudioDevice::HasVoices(const AudioSource& source) {
    bool any = false;
    ForVoicesOf(source, [&](Voice&) { any = true; });
    return any;
}

float AudioDevice::MainTime(const AudioSource& source) {
    float time = 0.0f;
    // Start leaves a source at most one voice that is not a one-shot, so no more than one head
    // matches.
    ForVoicesOf(source, [&](Voice& v) {
        if (!v.oneShot) time = v.head;
    });
    return time;
}

void AudioDevice::Refresh(const AudioSource& source) {
    ForVoicesOf(source, [](Voice& v) { Sync(v); });
}

void AudioDevice::ForgetClip(int clipId) {
    if (deviceGone) return;
    DeviceState& d = State();
    for (Voice& v : d.voices) {
        if (v.clipId == clipId) Finish(v);
    }
    DropFinished();
    d.output.ForgetClip(clipId);
}

}  // namespace harrow
