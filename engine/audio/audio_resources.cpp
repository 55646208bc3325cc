#include "engine/audio/audio_resources.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace harrow {

void RegisterAudioResources() {
    Resources::RegisterLoader(typeid(AudioClip), [](std::string_view path) -> std::shared_ptr<Object> {
        auto file = Resources::FindFile(path, {".wav"});
        if (file.empty()) return nullptr;
        std::string error;
        std::unique_ptr<AudioClip> clip = AudioClip::Load(file.string(), error);
        if (!clip) Log::Error(error);
        return std::shared_ptr<Object>(std::move(clip));
    });
}

}  // namespace harrow
