// Carries the player's sound settings (effects and music on or off, their volumes) to the scene's sound manager:
// once at start, again whenever a switch changes, and whenever a stored volume moves. A music volume that only
// the manager changed (a dialog lowering it) is left alone until the stored value itself changes. Owned by its
// scene object, beside the manager it drives.
#pragma once

#include "engine/scene/component.h"

namespace harrow {

class BaseAudioManager;

class SoundSettingsLink : public Component {
public:
    // Applies every setting now.
    void Apply();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static BaseAudioManager* Manager();
    void ApplySfxVolume(BaseAudioManager& manager) const;

    float mMusicVolume = -1.0f;
    float mSfxVolume = -1.0f;
};

}  // namespace harrow
