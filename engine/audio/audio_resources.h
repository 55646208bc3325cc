// Sound files as resources: "@Sound/shot" in a scene file is resources/Sound/shot.wav.
#pragma once

namespace harrow {

void RegisterAudioResources();

}  // namespace harrow
