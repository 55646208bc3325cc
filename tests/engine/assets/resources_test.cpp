/*
 * Builds a source folder and a generated one on disk and checks how Resources looks files up
 * across the two.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace harrow {
namespace {

namespace fs = std::filesystem;

TEST(Resources, RenderedFilesAreFoundAfterTheSourceFolderAndListedWithIt) {
    fs::path base = fs::temp_directory_path() / ("harrow-roots-" + std::to_string(::getpid()));
    for (const char* folder : {"main/Sound", "generated/Sound"}) fs::create_directories(base / folder);
    std::ofstream(base / "main/Sound/door.wav") << "main";
    std::ofstream(base / "generated/Sound/door.wav") << "generated";
    std::ofstream(base / "generated/Sound/shot.wav") << "generated";
    Resources::SetRoot(base / "main");
    Resources::SetGeneratedRoot(base / "generated");

    // The door exists under both roots, and the source folder's copy wins. The listing below names
    // it once.
    EXPECT_EQ(Resources::FindFile("Sound/door", {".wav"}), base / "main/Sound/door.wav");
    EXPECT_EQ(Resources::FindFile("Sound/shot", {".wav"}), base / "generated/Sound/shot.wav");
    EXPECT_EQ(Resources::List("Sound", {".wav"}), (std::vector<std::string>{"Sound/door", "Sound/shot"}));
    // This path leads to a file that does exist, but by climbing out of the root, so the lookup
    // has to refuse it.
    EXPECT_TRUE(Resources::FindFile("../generated/Sound/shot", {".wav"}).empty());

    // An empty path turns the second root off again.
    Resources::SetGeneratedRoot({});
    EXPECT_TRUE(Resources::FindFile("Sound/shot", {".wav"}).empty());
    fs::remove_all(base);
}

}  // namespace
}  // namespace harrow
