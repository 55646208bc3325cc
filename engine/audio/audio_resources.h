// Sound files as resources: "@Sound/shot" in a scene file is resources/Sound/shot.wav. Files that a scene or
// data asset names are read together on the workers before its references are resolved.
#pragma once

namespace harrow {

void RegisterAudioResources();

}  // namespace harrow
