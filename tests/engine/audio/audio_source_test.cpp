/*
 * Plays generated tones through AudioSource and counts the frames until it falls silent. The audio
 * library is told to use its null output before the device is opened, and the frames carry the
 * time, so nothing waits for real playback. Clips belong to the tests through unique pointers
 * while sources hold only a raw pointer, so a clip must outlive its use or be dropped on purpose,
 * as one test does. VoiceCount shows how many sounds the device is still tracking.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/time/time.h"
#include "engine/scene/scene.h"
#include "tests/engine/audio/audio_fixture.h"

namespace harrow {
namespace {

// Before any test opens the device: these tests never make a sound, on any machine.
const bool kSilentOutput = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

// Frames of 1/60 s until the source falls silent, at most `limit`.
int FramesUntilSilent(const AudioSource& source, int limit = 600) {
    int n = 0;
    // The limit turns a sound that never ends into a failed comparison instead of a hang.
    while (source.IsPlaying() && n < limit) {
        Loop::RunFrame(1.0f / 60.0f);
        n++;
    }
    return n;
}

AudioSource& Speaker() {
    SceneObject& o = CreateObject("speaker");
    return o.AddComponent<AudioSource>();
}

TEST_F(AudioTest, SoundLastsItsLengthOverPitchWhateverTheTimeScale) {
    ASSERT_TRUE(kSilentOutput);
    EXPECT_TRUE(AudioDevice::Open()) << "the null back end counts as an output";
    struct Case {
        float pitch, timeScale;
        int frames;
    };
    // A one-second clip lasts 60 / pitch frames, so pitch 2 gives 30 and pitch 0.5 gives 120. Time
    // scales of 0 and 3 still give 60.
    const std::vector<Case> cases = {{1, 1, 60}, {2, 1, 30}, {0.5f, 1, 120}, {1, 0, 60}, {1, 3, 60}};
    auto clip = Tone(440, 1.0f);
    for (const Case& c : cases) {
        AudioSource& s = Speaker();
        s.SetClip(clip.get());
        s.SetPitch(c.pitch);
        Time::SetTimeScale(c.timeScale);
        s.Play();
        EXPECT_TRUE(s.IsPlaying());
        EXPECT_NEAR(FramesUntilSilent(s), c.frames, 1) << "pitch " << c.pitch << " scale " << c.timeScale;
        Time::SetTimeScale(1);
    }
    EXPECT_TRUE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::VoiceCount(), 0);
}

TEST_F(AudioTest, OneShotsOverlapAndKeepTheSourcePlaying) {
    auto shot = Tone(880, 0.5f);
    auto own = Tone(220, 0.2f);
    AudioSource& s = Speaker();
    s.SetClip(own.get());
    s.Play();
    s.PlayOneShot(shot.get());
    // Fifteen frames are 0.25 s, enough for the source's 0.2 s clip to end while the first shot is
    // half way. The second shot starts now and lasts 30 frames, so silence comes at frame 45.
    Frames(15);
    s.PlayOneShot(shot.get(), 0.5f);
    EXPECT_EQ(AudioDevice::VoiceCount(), 2) << "the source's own 0.2 s clip has ended";
    // The play head belongs to the source's own clip, so running one-shots do not move it.
    EXPECT_EQ(s.Time(), 0.0f);
    EXPECT_NEAR(15 + FramesUntilSilent(s), 45, 1) << "silent when the second shot ends";
    s.PlayOneShot(shot.get());
    s.Play();
    EXPECT_EQ(AudioDevice::VoiceCount(), 2) << "Play leaves one-shots alone";
    s.Stop();
    EXPECT_FALSE(s.IsPlaying()) << "Stop ends one-shots too";
}

TEST_F(AudioTest, SoundsBeyondTheOutputChannelsStillEndOnTime) {
    auto shot = Tone(440, 0.5f);
    AudioSource& s = Speaker();
    for (int i = 0; i < 100; i++) s.PlayOneShot(shot.get());
    EXPECT_EQ(AudioDevice::VoiceCount(), 100);
    // The hundred shots began together and end together after 0.5 s, so none waits for another to
    // free a channel.
    EXPECT_NEAR(FramesUntilSilent(s), 30, 1);
    EXPECT_EQ(AudioDevice::VoiceCount(), 0);
}

TEST_F(AudioTest, PausingHoldsThePlayHead) {
    auto clip = Tone(440, 1.0f);
    AudioSource& s = Speaker();
    s.SetClip(clip.get());
    s.Play();
    Frames(30);
    float held = s.Time();
    // The tolerance is a little more than one frame of 1/60 s.
    EXPECT_NEAR(held, 0.5f, 0.02f);
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    Frames(30);
    EXPECT_EQ(s.Time(), held);
    s.UnPause();
    Loop::SetPaused(true);
    Frames(30);
    EXPECT_EQ(s.Time(), held) << "the application's pause holds every voice";
    Loop::SetPaused(false);
    // Half of the clip was left when it was held, so neither pause used up any of it.
    EXPECT_NEAR(FramesUntilSilent(s), 30, 1);
}

TEST_F(AudioTest, LoopingWrapsUntilStopped) {
    auto clip = Tone(440, 0.25f);
    AudioSource& s = Speaker();
    s.SetClip(clip.get());
    s.SetLoop(true);
    s.Play();
    Frames(40);
    EXPECT_TRUE(s.IsPlaying());
    // Forty frames are 0.667 s. Two full passes of 0.25 s are taken off, which leaves the head at
    // 0.167 s in the third.
    EXPECT_NEAR(s.Time(), 40.0f / 60.0f - 0.5f, 0.02f);
    s.SetLoop(false);
    EXPECT_LE(FramesUntilSilent(s), 15) << "turning loop off lets the current pass finish";
}

TEST_F(AudioTest, SoundEndsWithItsSourceOrItsClip) {
    auto clip = Tone(440, 1.0f);
    AudioSource& a = Speaker();
    a.SetClip(clip.get());
    a.Play();
    AudioSource& b = Speaker();
    auto other = Tone(330, 1.0f);
    b.PlayOneShot(other.get());
    EXPECT_EQ(AudioDevice::VoiceCount(), 2);
    // The voice is gone after the next frame, and the other source's shot plays on.
    Destroy(a.Owner());
    Frames(1);
    EXPECT_EQ(AudioDevice::VoiceCount(), 1);
    // Frees the clip while it is playing. The source must report silence at once, before any frame
    // runs, and the frame after must not raise an exception.
    other.reset();
    EXPECT_FALSE(b.IsPlaying());
    Frames(1);
    EXPECT_EQ(Log::Count(LogType::Exception), 0);
}

TEST_F(AudioTest, PlayOnEnableStartsTheClipWhenTheObjectWakes) {
    auto clip = Tone(440, 1.0f);
    AudioSource& s = Speaker();
    s.SetClip(clip.get());
    s.Owner().SetActive(false);
    EXPECT_FALSE(s.IsPlaying());
    // Nothing calls Play here: starting on enable is the default, and waking the object triggers
    // it.
    s.Owner().SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
    s.SetPlayOnEnable(false);
    s.Owner().SetActive(false);
    s.Owner().SetActive(true);
    EXPECT_FALSE(s.IsPlaying()) << "disabling stopped it, and it does not start again";
    s.SetEnabled(false);
    s.Play();
    s.PlayOneShot(clip.get());
    EXPECT_EQ(AudioDevice::VoiceCount(), 0) << "a disabled source would never be stopped";
    // Both refused calls leave a warning, so a sound that does not start can be traced in the log.
    EXPECT_EQ(Log::Count(LogType::Warning), 2);
}

}  // namespace
}  // namespace harrow
