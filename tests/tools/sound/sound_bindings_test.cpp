// The game's sounds as data: the collection the sound manager looks clips up in, and every place a scene,
// template or asset names a clip. A failure names the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/text/json.h"
#include "engine/core/text/text.h"

namespace harrow {
namespace {

namespace fs = std::filesystem;

// Paths start from the source tree, so the tests do not depend on the working directory.
const fs::path kSource = HARROWLINE_SOURCE_DIR;

JsonValue ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    JsonValue value;
    JsonError error;
    // EXPECT rather than ASSERT: a fatal assertion cannot be used in a function that returns a
    // value. The caller carries on with whatever was parsed, and the failure is already recorded
    // under the file's path.
    EXPECT_TRUE(JsonValue::Parse(text.str(), value, &error, path.string())) << error.ToString();
    return value;
}

// A clip written "@Sound/<name>" is rendered from a recipe or shipped as a file.
bool ClipExists(const std::string& name) {
    return fs::exists(kSource / "tools/sound/recipes" / (name + ".json")) ||
           fs::exists(kSource / "resources/Sound" / (name + ".wav"));
}

// Names are kept in lower case and without the "@Sound/" prefix, so every lookup has to pass its
// name through ToLower first.
struct Collection {
    std::set<std::string> sfx;
    std::set<std::string> music;
};

// Checks the records while reading them, so each test that calls it also repeats these
// expectations.
Collection ReadCollection() {
    const fs::path path = kSource / "resources/HybirdAudioCollection.asset.json";
    JsonValue asset = ReadJson(path);
    Collection names;
    for (const char* list : {"SFXClips", "musicClips"}) {
        // Declared inside the loop, so ids must be unique within one list, while an effect and a
        // music clip may share a number.
        std::set<int> ids;
        for (const JsonValue& record : asset[list].Elements()) {
            const std::string name = record["fileName"].GetString();
            const std::string clip = record["clip"].GetString();
            SCOPED_TRACE(std::string(list) + " " + name);
            EXPECT_EQ(clip, "@Sound/" + name) << "a record is found by the name of its own clip";
            EXPECT_TRUE(ClipExists(name)) << "no recipe or file for " << clip;
            // The insert reports false in `second` when the id was already in the set.
            EXPECT_TRUE(ids.insert(record["id"].GetInt()).second) << "id given twice";
            (std::string(list) == "SFXClips" ? names.sfx : names.music).insert(ToLower(name));
        }
    }
    return names;
}

// A skeleton clip's key event [time, "sound", {"string": clip}] plays the clip it names.
bool IsSoundEvent(const JsonValue& value) {
    // The size is tested before the elements are indexed. An array such as [0.5, "sound",
    // {"string": "shot"}] passes; one with two elements stops at the size.
    return value.IsArray() && value.Size() == 3 && value[1].IsString() && value[1].GetString() == "sound";
}

// Every clip a data file names: effect lists of the scene-bound players, the skeletons' sound key events and any
// "@Sound/..." reference.
void CollectBindings(const JsonValue& value, std::set<std::string>& effects, std::set<std::string>& clips) {
    // The prefix is 7 characters long, so "@Sound/music_home" is stored as "music_home".
    if (value.IsString() && value.GetString().starts_with("@Sound/")) clips.insert(value.GetString().substr(7));
    // The event's array is still walked below, so a "@Sound/" reference inside it is collected as
    // well.
    if (IsSoundEvent(value)) effects.insert(value[2]["string"].GetString());
    if (value.IsArray())
        for (const JsonValue& e : value.Elements()) CollectBindings(e, effects, clips);
    // Strings, numbers and arrays are finished here; only objects have members to walk.
    if (!value.IsObject()) return;
    for (const auto& member : value.Members()) {
        // The names in this list are plain effect names without the prefix, which the string check
        // above would pass over.
        if (member.key == "mIdStrings")
            for (const JsonValue& name : member.value.Elements()) effects.insert(name.GetString());
        CollectBindings(member.value, effects, clips);
    }
}

TEST(SoundBindings, TheCollectionNamesOnlyClipsThatExist) {
    Collection names = ReadCollection();
    // Guards against a collection that has lost its records: the checks in ReadCollection run per
    // record and would pass on an empty list.
    EXPECT_GE(names.sfx.size(), 10u);
    EXPECT_TRUE(names.music.contains("music_home") && names.music.contains("music_battle"));
}

TEST(SoundBindings, EveryClipTheDataNamesIsInTheCollection) {
    Collection names = ReadCollection();
    int effectBindings = 0;
    std::set<std::string> musicHeard;
    // The walk includes the collection's own file, whose clips are found trivially.
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "resources")) {
        if (entry.path().extension() != ".json") continue;
        std::set<std::string> effects, clips;
        CollectBindings(ReadJson(entry.path()), effects, clips);
        const std::string file = fs::relative(entry.path(), kSource).string();
        // Effects must be in the effect list itself, so a music name used as an effect fails. A
        // "@Sound/" reference may be in either list.
        for (const std::string& e : effects)
            EXPECT_TRUE(names.sfx.contains(ToLower(e))) << file << ": effect \"" << e << "\" is not in the collection";
        for (const std::string& c : clips) {
            EXPECT_TRUE(names.sfx.contains(ToLower(c)) || names.music.contains(ToLower(c)))
                << file << ": clip \"" << c << "\" is not in the collection";
            // The collection names every music clip, so counting its own file would make each loop
            // look used even if no scene played it.
            if (names.music.contains(ToLower(c)) && !file.ends_with("HybirdAudioCollection.asset.json"))
                musicHeard.insert(c);
        }
        effectBindings += static_cast<int>(effects.size());
    }
    // With no binding found at all, the effect loop above would have passed without checking
    // anything.
    EXPECT_GT(effectBindings, 0);
    // Equality fails both for a loop that nothing uses and for a music clip not listed here.
    EXPECT_EQ(musicHeard, (std::set<std::string>{"music_battle", "music_home"})) << "each music loop has its scene";
}

TEST(SoundBindings, MusicStaysBelowEveryEffect) {
    // The start values sit at opposite ends of the range. With loops at 0.3 and 0.5 and one-shots
    // at 0.8 and 0.6, the final check compares 0.5 with 0.6.
    float loudestMusic = 0.0f, quietestEffect = 1.0f;
    for (const auto& entry : fs::directory_iterator(kSource / "tools/sound/recipes")) {
        JsonValue recipe = ReadJson(entry.path());
        const float peak = recipe["peak"].GetFloat(0.8f);  // the synthesiser's own default
        if (recipe["loop"].GetBool())
            loudestMusic = std::max(loudestMusic, peak);
        else
            quietestEffect = std::min(quietestEffect, peak);
    }
    EXPECT_LT(loudestMusic, quietestEffect) << "a shot or a tap must be heard over the music";
}

}  // namespace
}  // namespace harrow
