/*
 * Plays sounds through the audio managers and the effect components in a live scene, then reads
 * the sources back to see which clip sits where and at what time, pitch and volume. The fixture
 * fills two process-wide collections with short generated tones and gives one manager a small pool
 * of sources. Clips and fades advance as Frames steps the scene by about 1/60 s, so the frame
 * counts are chosen against clip lengths and fade times. The random state of the game is compared
 * before and after, because sounds must draw from a separate stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "framework/ui/audio/audio_managers.h"
#include "framework/ui/audio/audio_sfx.h"
#include "framework/ui/audio/sound_random.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/framework/ui/ui_fixture.h"

namespace harrow {
namespace {

// The sample count is seconds times 8000, so half a second gives 4000 mono samples. The wave is
// the same for every clip, so tests tell clips apart by address, not by content.
std::unique_ptr<AudioClip> Tone(std::string name, float seconds) {
    const int rate = 8000;
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); i++) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.3f);
    std::string error;
    return AudioClip::FromSamples(std::move(name), std::move(samples), 1, rate, error);
}

// A manager with a music source, an unlimited source and a pool of two, over a collection of two half-second
// effects and one music clip.
class AudioTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AudioCollection& c = AudioCollection::Instance();
        // The order fixes the ids used below: PlaySFX(0, ...) is hit and PlaySFX(1, ...) is coin.
        c.sfxClips = {Ref<AudioClip>(*hit), Ref<AudioClip>(*coin)};
        c.musicClips = {Ref<AudioClip>(*song)};
        HybirdAudioCollection& h = HybirdAudioCollection::Instance();
        // The 2 in Hit's record is its limit on simultaneous copies; the component test relies on
        // it when it plays six times.
        h.SFXClips = {{"Hit", 7, 2, Ref<AudioClip>(*hit)}, {"Coin", 8, 0, Ref<AudioClip>(*coin)}};
        h.musicClips = {{"Song", 1, 0, Ref<AudioClip>(*song)}};
        SceneObject& o = CreateObject("Audio");
        manager = &o.AddComponent<AudioManager>();
        manager->mMusicSource = &Source(o, "Music");
        manager->mSFXSourceUnlimited = &Source(o, "Unlimited");
        manager->mSFXSources = {&Source(o, "SFX_1"), &Source(o, "SFX_2")};
    }
    void TearDown() override {
        // The collections outlive the fixture but the clips do not, so entries left here would
        // reach the next test without their clips.
        AudioCollection::Instance().sfxClips.clear();
        AudioCollection::Instance().musicClips.clear();
        HybirdAudioCollection::Instance().SFXClips.clear();
        HybirdAudioCollection::Instance().musicClips.clear();
        UiTest::TearDown();
    }
    static AudioSource& Source(SceneObject& parent, const char* name) {
        AudioSource& s = CreateObject(name, &parent.GetTransform()).AddComponent<AudioSource>();
        // With play-on-enable off, IsPlaying reports only what a manager started.
        s.SetPlayOnEnable(false);
        return s;
    }
    // Counts pool sources only. A clip playing on the unlimited source gives 0 here, which is how
    // a test proves that an effect bypassed the pool.
    int PlayingWith(const AudioClip& clip) const {
        int n = 0;
        for (const Ref<AudioSource>& s : manager->mSFXSources) n += s->IsPlaying() && s->Clip() == &clip;
        return n;
    }

    std::unique_ptr<AudioClip> hit = Tone("Hit", 0.5f);
    std::unique_ptr<AudioClip> coin = Tone("Coin", 0.5f);
    std::unique_ptr<AudioClip> song = Tone("Song", 4.0f);
    AudioManager* manager = nullptr;
};

TEST_F(AudioTest, ALimitedEffectDropsTheCopyOverItsLimitAndReusesASourceOnceOneEnds) {
    for (int i = 0; i < 3; i++) manager->PlaySFX(0, 2);
    EXPECT_EQ(PlayingWith(*hit), 2);
    EXPECT_EQ(manager->mSFXSources.size(), 2u) << "the limit, not a new source, stopped the third";

    // 40 frames are about 0.67 s, longer than the 0.5 s clip, so both copies have ended and their
    // sources are free again.
    Frames(40);
    EXPECT_EQ(PlayingWith(*hit), 0);
    manager->PlaySFX("Hit", 2);
    EXPECT_EQ(PlayingWith(*hit), 1);
    EXPECT_EQ(manager->mSFXSources.size(), 2u);
}

TEST_F(AudioTest, AFullPoolGrowsForAnotherLimitedEffectButNotForALoopingOne) {
    manager->PlaySFX(0, 2, true);
    manager->PlaySFX(1, 2, true);
    EXPECT_EQ(manager->mSFXSources.size(), 2u);
    HybirdAudioManager* none = HybirdAudioManager::Instance();
    EXPECT_EQ(none, nullptr);

    const AudioClip& third = *song;
    // The qualified call reaches the base overload that takes a clip directly. A looping request
    // finds both sources busy with other loops and is dropped without growing the pool.
    manager->BaseAudioManager::PlaySFX(Ref<AudioClip>(*song), 0, true);
    EXPECT_EQ(PlayingWith(third), 0) << "every source loops another clip";
    manager->BaseAudioManager::PlaySFX(Ref<AudioClip>(*song), 1, false);
    EXPECT_EQ(manager->mSFXSources.size(), 3u);
    // A grown source is named after the pool size before it was added, here 2. The fixture's own
    // second source is also called SFX_2, so names in the pool are not unique.
    EXPECT_EQ(manager->mSFXSources.back()->Owner().Name(), "SFX_2");
    EXPECT_EQ(PlayingWith(third), 1);
}

TEST_F(AudioTest, UnlimitedEffectsShareOneSourceAndSwitchingEffectsOffLeavesItAlone) {
    // A limit of 0 sends the effect to the shared unlimited source, so five plays take nothing
    // from the pool.
    for (int i = 0; i < 5; i++) manager->PlaySFX(1, 0);
    EXPECT_TRUE(manager->mSFXSourceUnlimited->IsPlaying());
    EXPECT_EQ(PlayingWith(*coin), 0);

    manager->EnableSFX(false);
    EXPECT_FALSE(manager->mSFXSourceUnlimited->Mute());
    EXPECT_TRUE(manager->mSFXSources[0]->Mute());
    Frames(40);
    manager->PlaySFX(0, 2);
    EXPECT_EQ(PlayingWith(*hit), 0) << "the front end checks the switch";
}

TEST_F(AudioTest, PlayingALoopAgainRestartsItOnItsOwnSource) {
    manager->PlaySFX(0, 1, true);
    // 12 frames are about 0.2 s: past the 0.1 s checked below, yet short of the 0.5 s at which the
    // loop would wrap back to zero.
    Frames(12);
    // The loop is expected on the second source, so this test also depends on the order in which
    // the manager picks free sources.
    AudioSource* first = manager->mSFXSources[1].TryGet();
    ASSERT_GT(first->Time(), 0.1f);
    manager->PlaySFX(0, 1, true);
    EXPECT_LT(first->Time(), 0.05f);
    EXPECT_EQ(PlayingWith(*hit), 1);
}

TEST_F(AudioTest, APitchMultiplierOfTwoSpreadsThePitchEvenlyBetweenAHalfAndTwo) {
    // Both streams get the same seed, and the game's state is saved afterwards. A single draw from
    // the wrong stream would change that state.
    SoundRandom().InitState(3);
    Random::InitState(3);
    const RandomState game = Random::GetState();
    int below = 0;
    const int draws = 400;
    for (int i = 0; i < draws; i++) {
        manager->PlaySFX(1, 0, false, 2.0f);
        const float pitch = manager->mSFXSourceUnlimited->Pitch();
        ASSERT_GE(pitch, 0.5f);
        ASSERT_LE(pitch, 2.0f);
        below += pitch < 1.0f;
    }
    // Even means even in ratio: half of the 400 draws, 200 give or take 40, must fall below 1. A
    // plain uniform draw from 0.5 to 2 would put only a third there, about 133, and fail.
    EXPECT_NEAR(below, draws / 2, draws / 10);
    EXPECT_EQ(Random::GetState(), game) << "sounds draw from their own stream, never the game's";
}

TEST_F(AudioTest, MusicVolumeIsIgnoredWhileTheMusicFadesOutAndMusicWaitsForItsSwitch) {
    manager->EnableMusic(false);
    manager->PlayMusicById(0, true);
    EXPECT_FALSE(manager->mMusicSource->IsPlaying()) << "stored only";
    manager->EnableMusic(true);
    EXPECT_TRUE(manager->mMusicSource->IsPlaying());

    bool stopped = false, changed = false;
    // While this fade runs, a volume request is dropped together with its callback, even with a
    // duration of zero. Otherwise it would compete with the fade for the same volume.
    manager->StopMusic(0.5f, [&] { stopped = true; });
    manager->SetMusicVolume(0.1f, 0.0f, [&] { changed = true; });
    EXPECT_FALSE(changed);
    Frames(45);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(manager->mMusicSource->IsPlaying());
    // Stopping puts the volume back to 1 after the fade, so the next music does not start silent.
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 1.0f);

    // Fading in starts from 0 at once and reaches 1 after 0.5 s, about 30 frames, so 40 leave a
    // margin.
    manager->PlayMusic("Song", true, 0.5f);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 1.0f);
    manager->SetMusicVolume(0.1f, 0.5f, [&] { changed = true; });
    Frames(40);
    EXPECT_TRUE(changed);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.1f);
}

TEST_F(AudioTest, EffectComponentsMapTheirNamesAndAnUnknownNamePlaysTheFirstClip) {
    AudioSFX& sfx = CreateObject("Button").AddComponent<AudioSFX>();
    sfx.mClips = {"Nothing"};
    sfx.PlaySFX();
    EXPECT_TRUE(manager->mSFXSourceUnlimited->IsPlaying());
    EXPECT_EQ(manager->mSFXSourceUnlimited->Clip(), hit.get());

    SceneObject& other = CreateObject("Hybird");
    HybirdAudioManager& hybird = other.AddComponent<HybirdAudioManager>();
    hybird.mSFXSources = {&Source(other, "SFX_1")};
    HybirdAudioSFX& named = CreateObject("Door").AddComponent<HybirdAudioSFX>();
    // "hit" matches the record "Hit" despite the case. "Missing" matches nothing and is reported
    // once, during the first frame.
    named.mIdStrings = {"hit", "Missing"};
    LogCapture log;
    Frames(1);
    EXPECT_EQ(log.Errors(), "Not found SFX id Missing\n");
    const RandomState game = Random::GetState();
    // The pool starts with one source, grows to two for the second copy, and the other four plays
    // are dropped by the limit.
    for (int i = 0; i < 6; i++) named.PlaySFX();
    EXPECT_EQ(Random::GetState(), game) << "picking an effect leaves the game's random sequence alone";
    EXPECT_EQ(hybird.mSFXSources.size(), 2u) << "\"hit\" is limited to two copies by its record";
    named.StopSFX();
    for (const Ref<AudioSource>& s : hybird.mSFXSources) EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, ALaterManagerRemovesItselfAndPreparingSourcesTopsThePoolUp) {
    SceneObject& second = CreateObject("Second");
    // The reference turns false once the object is destroyed, so it can be tested after the frame
    // in which the second manager removes its whole object.
    Ref<SceneObject> secondRef(second);
    second.AddComponent<AudioManager>();
    Frames(1);
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_FALSE(secondRef);

    // Existing sources are kept with their names. Only the missing ones are added, up to 16, each
    // named by its index, so the last is SFX_15.
    manager->CreateAudioSources();
    EXPECT_EQ(manager->mMusicSource->Owner().Name(), "Music");
    ASSERT_EQ(manager->mSFXSources.size(), 16u);
    EXPECT_EQ(manager->mSFXSources[0]->Owner().Name(), "SFX_1");
    EXPECT_EQ(manager->mSFXSources[15]->Owner().Name(), "SFX_15");
}

}  // namespace
}  // namespace harrow
