#include "engine/audio/audio_resources.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"

namespace harrow {
namespace {

// A sound file read ahead of its load: the clip, or the error that its load reports.
struct ReadClip {
    std::unique_ptr<AudioClip> clip;
    std::string error;
};

// Files read by the preparer and not yet loaded, by file path (so that a change of resource folder never serves
// another folder's sound). Only the main thread touches it.
std::unordered_map<std::string, ReadClip>& Prepared() {
    static std::unordered_map<std::string, ReadClip> prepared;
    return prepared;
}

void Prepare(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::string file = Resources::FindFile(path, {".wav"}).string();
        if (!file.empty() && !Prepared().count(file) && std::find(files.begin(), files.end(), file) == files.end()) {
            files.push_back(file);
        }
    }
    std::vector<ReadClip> read(files.size());
    // Touches neither the log nor the cache, so that the files are read at once on the workers.
    ParallelTasks(static_cast<int>(files.size()), [&](int i) {
        ReadClip& out = read[static_cast<size_t>(i)];
        out.clip = AudioClip::Load(files[static_cast<size_t>(i)], out.error);
    });
    for (size_t i = 0; i < files.size(); ++i) Prepared().emplace(std::move(files[i]), std::move(read[i]));
}

std::shared_ptr<Object> Load(std::string_view path) {
    std::string file = Resources::FindFile(path, {".wav"}).string();
    if (file.empty()) return nullptr;
    ReadClip read;
    if (auto ready = Prepared().find(file); ready != Prepared().end()) {
        read = std::move(ready->second);
        Prepared().erase(ready);
    } else {
        read.clip = AudioClip::Load(file, read.error);
    }
    if (!read.clip) Log::Error(read.error);
    return std::shared_ptr<Object>(std::move(read.clip));
}

}  // namespace

void RegisterAudioResources() {
    Resources::RegisterLoader(typeid(AudioClip), Load);
    Resources::RegisterPreparer(typeid(AudioClip), Prepare);
}

}  // namespace harrow
