// sound_synth: renders sound recipes into WAV files. The build runs it for every recipe in tools/sound/recipes.
//     sound_synth OUTPUT_FOLDER RECIPE.json...
// Each recipe <name>.json becomes OUTPUT_FOLDER/<name>.wav. Exit 1 names the first recipe that cannot be read,
// checked or written.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/storage/files.h"
#include "tools/sound/sound_synth.h"

int main(int argc, char** argv) {
    using namespace harrow;
    if (argc < 3) {
        std::fprintf(stderr, "usage: sound_synth OUTPUT_FOLDER RECIPE.json...\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::string error;
    if (!MakeFolders(folder, &error)) {
        std::fprintf(stderr, "sound_synth: %s\n", error.c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        SoundRecipe recipe;
        const std::string path = argv[i];
        if (!ReadSoundRecipe(path, recipe, error)) {
            std::fprintf(stderr, "sound_synth: %s\n", error.c_str());
            return 1;
        }
        const std::string out = folder + "/" + std::filesystem::path(path).stem().string() + ".wav";
        if (!WriteFileAtomically(out, WavBytes(RenderSound(recipe)), error)) {
            std::fprintf(stderr, "sound_synth: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
