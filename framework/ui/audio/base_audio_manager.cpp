/*
 * Plays effects on a pool of audio sources and music on one separate source, with volume fades run
 * as tweens. CreateAudioSources must run first, as it fills the pool and picks the music source.
 * An effect goes from PlaySFX through SourceFor, which chooses the source or drops the effect. A
 * source's clip marks what it is used for, so the limit count, the search for a free source and
 * StopSFX all depend on it. Music fades share the source's instance id as tween id, so a new one
 * replaces the old.
 */
#include "framework/ui/audio/base_audio_manager.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/core/text/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/ui/audio/sound_random.h"

namespace harrow {
namespace {

constexpr int kFewSources = 5;
constexpr int kFullPool = 16;

bool Holds(const AudioSource& source, const AudioClip& clip) {
    return source.Clip() && source.Clip()->GetInstanceId() == clip.GetInstanceId();
}

// The first draw picks the direction, the second the amount: a multiplier of 2 gives a factor from
// 1 to 2 or from 0.5 to 1.
float PitchFactor(float multiplier) {
    if (SoundRandom().Value() >= 0.5f) return SoundRandom().Range(1.0f, multiplier);
    return SoundRandom().Range(1.0f / multiplier, 1.0f);
}

void Fade(AudioSource& source, float to, float duration, std::function<void()> onComplete) {
    Ref<AudioSource> s(source);
    // The id must stay the source's instance id, because the Tweens::Kill calls find a running
    // fade by it.
    Tweens::To([s] { return s->Volume(); }, [s](float v) { s->SetVolume(v); }, to, duration)
        .SetUnscaled()
        .SetTarget(source)
        .SetId(source.GetInstanceId())
        .OnComplete(std::move(onComplete));
}

void CollectSources(SceneObject& object, std::vector<AudioSource*>& out) {
    for (AudioSource* s : object.GetComponents<AudioSource>()) out.push_back(s);
    for (Transform* child : object.GetTransform().Children()) CollectSources(child->Owner(), out);
}

}  // namespace

void BaseAudioManager::EnableSFX(bool value) {
    mEnabledSFX = value;
    for (const Ref<AudioSource>& s : mSFXSources) {
        if (s) s->SetMute(!value);
    }
}

void BaseAudioManager::EnableMusic(bool value) {
    mEnabledMusic = value;
    if (!mMusicSource) return;
    mMusicSource->SetMute(!value);
    // Starts music that PlayMusic only prepared while the music switch was off.
    if (!mMusicSource->IsPlaying()) mMusicSource->Play();
}

// Takes the first source from the back that is idle or already holds this clip. The pool is not
// grown for loops: if every source is busy with other clips, the loop is dropped.
AudioSource* BaseAudioManager::LoopingSource(const AudioClip& clip) {
    for (size_t i = mSFXSources.size(); i-- > 0;) {
        AudioSource* s = mSFXSources[i].TryGet();
        if (s && (!s->Clip() || !s->IsPlaying() || Holds(*s, clip))) return s;
    }
    return nullptr;
}

AudioSource* BaseAudioManager::LimitedSource(const AudioClip& clip, int limitNumber) {
    int playing = 0;
    for (size_t i = mSFXSources.size(); i-- > 0;) {
        AudioSource* s = mSFXSources[i].TryGet();
        if (!s) continue;
        if (!s->IsPlaying()) {
            // Clearing the clip of a finished source marks it free for the second pass below.
            s->SetClip({});
        } else if (Holds(*s, clip)) {
            playing++;
        }
    }
    // With a limit of 2 and two sources playing this clip, a third play is dropped.
    if (playing >= limitNumber) return nullptr;
    for (size_t i = mSFXSources.size(); i-- > 0;) {
        AudioSource* s = mSFXSources[i].TryGet();
        if (s && !s->Clip()) return s;
    }
    // Sources added here stay in the pool for later effects.
    return &CreateMoreSFXSource();
}

AudioSource* BaseAudioManager::SourceFor(const AudioClip& clip, int limitNumber, bool loop) {
    // Limits below 1 end here unless the effect loops, so LimitedSource sees only limits of 1 or
    // more; a loop ignores its limit.
    if (limitNumber < 1 && !loop) return mSFXSourceUnlimited.TryGet();
    if (loop) return LoopingSource(clip);
    return LimitedSource(clip, limitNumber);
}

void BaseAudioManager::PlaySFX(const Ref<AudioClip>& clip, int limitNumber, bool loop, float pitchRandomMultiplier) {
    if (!clip) return;
    AudioSource* source = SourceFor(*clip, limitNumber, loop);
    if (!source) return;
    // Sources are reused, so volume and pitch are reset first; otherwise an earlier volume change
    // would linger and random pitch factors would multiply up from play to play.
    source->SetVolume(1.0f);
    source->SetLoop(loop);
    // Set for one-shots too, since Holds recognises a playing source only by its clip.
    source->SetClip(clip);
    source->SetPitch(1.0f);
    if (pitchRandomMultiplier != 1.0f) source->SetPitch(source->Pitch() * PitchFactor(pitchRandomMultiplier));
    if (loop) {
        source->Play();
    } else {
        source->PlayOneShot(clip, 1.0f);
    }
}

void BaseAudioManager::StopSFX(const Ref<AudioClip>& clip) {
    if (!clip) return;
    for (const Ref<AudioSource>& s : mSFXSources) {
        if (s && Holds(*s, *clip)) {
            s->Stop();
            s->SetClip({});
        }
    }
}

void BaseAudioManager::StopSFXs() {
    for (const Ref<AudioSource>& s : mSFXSources) {
        if (!s) continue;
        s->Stop();
        s->SetClip({});
    }
}

void BaseAudioManager::FadeMusic(float to, float duration, std::function<void()> onComplete) {
    // Ends a fade still in progress, including the fade-out of StopMusic, so that two tweens do
    // not pull at the same volume. Callers must have checked mMusicSource.
    Tweens::Kill(mMusicSource->GetInstanceId());
    if (duration <= 0.0f) {
        mMusicSource->SetVolume(to);
        if (onComplete) onComplete();
        return;
    }
    Fade(*mMusicSource, to, duration, std::move(onComplete));
}

void BaseAudioManager::PlayMusic(const Ref<AudioClip>& clip, bool loop, float fadeDuration, float volume) {
    mStopPlaying = false;
    if (!clip || !mMusicSource) return;
    mMusicSource->SetClip(clip);
    mMusicSource->SetLoop(loop);
    // With music switched off, the clip and loop flag are already stored, so EnableMusic can start
    // them later.
    if (!mEnabledMusic) return;
    mMusicSource->Play();
    // A fade-in has to start from silence; without a fade, FadeMusic sets the target volume at
    // once.
    if (fadeDuration > 0.0f) mMusicSource->SetVolume(0.0f);
    FadeMusic(volume, fadeDuration, {});
}

void BaseAudioManager::PlayMusic(float fadeDuration, float volume) {
    if (!mMusicSource) return;
    mMusicSource->Play();
    mStopPlaying = false;
    if (fadeDuration > 0.0f) mMusicSource->SetVolume(0.0f);
    FadeMusic(volume, fadeDuration, {});
}

void BaseAudioManager::SetMusicVolume(float value, float fadeDuration, std::function<void()> onComplete) {
    // After StopMusic, volume changes are ignored until a PlayMusic call clears the flag, so they
    // cannot replace the running fade-out.
    if (mStopPlaying || !mMusicSource) return;
    FadeMusic(value, fadeDuration, std::move(onComplete));
}

void BaseAudioManager::SetSFXVolume(float value, float fadeDuration, std::function<void()> onComplete) {
    if (mStopPlaying) return;
    for (const Ref<AudioSource>& s : mSFXSources) {
        if (!s || !s->IsPlaying()) continue;
        Tweens::Kill(s->GetInstanceId());
        if (fadeDuration <= 0.0f) {
            s->SetVolume(value);
            if (onComplete) onComplete();
            continue;
        }
        Ref<AudioSource> source = s;
        Tweens::To([source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, value,
                   fadeDuration)
            .SetUnscaled()
            .SetTarget(*s)
            .SetId(s->GetInstanceId())
            .OnUpdate(onComplete);
    }
}

void BaseAudioManager::StopMusic(float fadeDuration, std::function<void()> onComplete) {
    // When no music is playing, onComplete is not called.
    if (!mMusicSource || !mMusicSource->IsPlaying()) return;
    mStopPlaying = true;
    Tweens::Kill(mMusicSource->GetInstanceId());
    if (fadeDuration <= 0.0f) {
        mMusicSource->Stop();
        if (onComplete) onComplete();
        return;
    }
    // Faded out, the source gets its full volume back for the next start.
    Ref<AudioSource> music = mMusicSource;
    Fade(*mMusicSource, 0.0f, fadeDuration, [music, onComplete = std::move(onComplete)] {
        // The source may be gone by the time the fade ends; onComplete is then skipped as well.
        if (!music) return;
        music->SetVolume(1.0f);
        music->Stop();
        if (onComplete) onComplete();
    });
}

void BaseAudioManager::CreateAudioSources() {
    std::vector<AudioSource*> found;
    CollectSources(Owner(), found);
    mSFXSources.clear();
    mMusicSource = nullptr;
    for (size_t i = 0; i < found.size(); i++) {
        // The search is depth-first from the manager's own object, so the first source found there
        // or below becomes the music source. If none is found, it stays null and the music methods
        // do nothing.
        if (i == 0) {
            mMusicSource = found[i];
            found[i]->Owner().SetName("Music");
            continue;
        }
        found[i]->Owner().SetName(Format("SFX_{0}", i));
        mSFXSources.push_back(found[i]);
    }
    // Five or more effect sources in the scene are taken as they are; fewer are topped up, so 4
    // become 16 by adding 12.
    if (static_cast<int>(mSFXSources.size()) >= kFewSources) return;
    while (static_cast<int>(mSFXSources.size()) < kFullPool) CreateMoreSFXSource();
}

AudioSource& BaseAudioManager::CreateMoreSFXSource() {
    SceneObject& child = CreateObject(Format("SFX_{0}", mSFXSources.size()), &GetTransform());
    AudioSource& source = child.AddComponent<AudioSource>();
    source.SetPlayOnEnable(false);
    mSFXSources.push_back(source);
    return source;
}

}  // namespace harrow
