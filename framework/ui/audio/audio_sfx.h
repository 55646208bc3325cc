// Scene-bound effect players: each holds a list of clip names and, when a scene event calls PlaySFX, plays one of
// them at random through its manager singleton. AudioSFX goes through AudioManager (an unknown name plays the
// collection's first clip); HybirdAudioSFX through HybirdAudioManager (an unknown name is logged and plays
// nothing). Owned by their scene objects.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace harrow {

class AudioSFX : public Component {
public:
    FIELDS(mClips, mIsLoop, mPitchRandomMultiplier)

    void Init();
    void PlaySFX();
    void StopSFX();

    std::vector<std::string> mClips;
    bool mIsLoop = false;
    float mPitchRandomMultiplier = 1.0f;

private:
    std::vector<int> mIndexs;
    bool mInitialized = false;
};

class HybirdAudioSFX : public Component {
public:
    FIELDS(mIdStrings, mIsLoop, mPitchRandomMultiplier)

    void Init();
    void PlaySFX();
    void StopSFX();

    std::vector<std::string> mIdStrings;
    bool mIsLoop = false;
    float mPitchRandomMultiplier = 1.0f;

protected:
    void Start() override { Init(); }

private:
    std::vector<int> mIndexs;
    bool mInitialized = false;
};

}  // namespace harrow
