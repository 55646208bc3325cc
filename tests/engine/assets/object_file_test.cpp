/*
 * Loads scenes, templates and data assets from JSON files written into a temporary folder, and
 * checks the objects built or the errors logged. The fixture writes a small set of common files,
 * registers the component and asset types they name, and listens to the log for errors. A test
 * adds its own files, then loads through LoadScene or Resources::Load, which reach the readers set
 * up by InstallObjectFiles. Resources, the loop and the log are shared by the whole process, so
 * TearDown undoes what a test changed in them.
 */
#include "engine/assets/object_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"

namespace harrow {
namespace {

namespace fs = std::filesystem;

// A component that covers the kinds of field a file can fill: references inside the scene, a plain
// number and references to assets.
class Gun : public Component {
public:
    // The names listed here are the keys a file may use. The creation counter is left out, so it
    // changes only through OnCreate.
    FIELDS(muzzle, owner, damage, notes, config)
    Ref<Transform> muzzle;
    Ref<SceneObject> owner;
    int damage = 1;
    Ref<TextAsset> notes;
    // The inline class keyword declares GunConfig here, since its definition comes further down.
    Ref<class GunConfig> config;
    int created = 0;

protected:
    void OnCreate() override { created++; }
};

class GunConfig : public Object {
public:
    FIELDS(rate, name)
    float rate = 0.0f;
    std::string name;
};

// Holds a list of references as well as a single one, so that gathering the paths a file names is
// tested for both.
class Armory : public Object {
public:
    FIELDS(manuals, spare)
    std::vector<Ref<TextAsset>> manuals;
    Ref<TextAsset> spare;
};

class ObjectFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's files.
        root_ = fs::temp_directory_path() / ("harrow-objects-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Scenes");
        fs::create_directories(root_ / "Unit");
        Write("Unit/notes.txt", "handle with care");
        Write("Unit/Fast.asset.json", R"({"rate":2.5,"name":"fast"})");
        // Inside a template "Muzzle" names a child by its path, "." is the object itself, and a
        // leading "@" marks an asset path without its extension.
        Write("Unit/Gun.template.json", R"({"name":"Gun","children":[{"name":"Muzzle","position":[0.5,0.1]}],
            "components":[{"type":"Gun","muzzle":"Muzzle","owner":".","damage":3,"notes":"@Unit/notes",
                           "config":"@Unit/Fast"}]})");
        Resources::SetRoot(root_);
        Loop::Reset();
        RegisterSceneComponents();
        RegisterComponent<Gun>("Gun");
        RegisterDataAsset<GunConfig>();
        RegisterDataAsset<Armory>();
        InstallObjectFiles();
        Log::SetConsole(false);
        // Only errors are kept: the latest alone, and all of them joined. The callback holds this
        // fixture's pointer, so TearDown must remove it before the fixture is destroyed.
        errors_ = Log::Listeners().Add([this](const LogEntry& e) {
            if (e.type == LogType::Error) {
                lastError_ = e.message;
                allErrors_ += e.message + "\n";
            }
        });
    }
    void TearDown() override {
        Log::Listeners().Remove(errors_);
        // Removes the preparer a test may have set, which refers to that test's local variables.
        // Doing it here also covers a test that left early through a failed ASSERT.
        Resources::RegisterPreparer(typeid(TextAsset), nullptr);
        Log::SetConsole(true);
        Loop::Reset();
        // Drops the loaded assets, so the next test reads its own files rather than objects kept
        // from this one.
        Resources::UnloadAll();
        fs::remove_all(root_);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything tries to load it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }
    bool LoadScene(const std::string& name) {
        auto load = Scenes::Load(name);
        // Load only hands back a record of the request. A frame has to run before its done and
        // failed flags can be read as the outcome.
        Loop::RunFrame(1.0f / 60.0f);
        return load->done && !load->failed;
    }

    fs::path root_;
    std::string lastError_;
    std::string allErrors_;
    int errors_ = 0;
};

TEST_F(ObjectFiles, SceneEmbedsATemplateAndOverridesItsFields) {
    // The key ".:Gun" picks the Gun component on the template's root, whose damage of 3 becomes 9.
    // The second object refers to the first by name and reaches through it to a child that exists
    // only in the template.
    Write("Scenes/Range.scene.json", R"({"objects":[
        {"name":"Hero","template":"Unit/Gun","position":[1,2,3],"set":{".:Gun":{"damage":9}}},
        {"name":"Plain","components":[{"type":"Gun","owner":"Hero","muzzle":"Hero/Muzzle"}]}]})");
    ASSERT_TRUE(LoadScene("Range")) << lastError_;
    SceneObject* hero = Scenes::Active().Find("Hero");
    ASSERT_NE(hero, nullptr);
    Gun* gun = hero->GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->damage, 9);
    EXPECT_EQ(gun->created, 1) << "scene objects are born once the whole file is read";
    EXPECT_EQ(gun->muzzle.Get(), hero->GetTransform().Find("Muzzle")) << "the copy's own muzzle";
    EXPECT_EQ(gun->owner.Get(), hero);
    EXPECT_EQ(gun->notes->Text(), "handle with care");
    EXPECT_FLOAT_EQ(gun->config->rate, 2.5f);
    EXPECT_EQ(hero->GetTransform().Position(), (Vector3{1, 2, 3}));
    Gun* plain = Scenes::Active().Find("Plain")->GetComponent<Gun>();
    EXPECT_EQ(plain->owner.Get(), hero);
    EXPECT_EQ(plain->muzzle.Get(), gun->muzzle.Get());
    // Nothing in the file sets this one's damage, so it keeps the class default. The override on
    // the other object has not leaked.
    EXPECT_EQ(plain->damage, 1);
}

TEST_F(ObjectFiles, BadFilesNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"objects":[{"components":[{"type":"Laser"}]}]})", "objects[0].components[0]: unknown component \"Laser\""},
        {R"({"objects":[{"components":[{"type":"Gun","damag":2}]}]})", "\"Gun\" has no field \"damag\""},
        {R"({"objects":[{"components":[{"type":"Gun","muzzle":"Nowhere"}]}]})", "reference \"Nowhere\" leads nowhere"},
        {R"({"objects":[{"components":[{"type":"Gun","damage":"x"}]}]})", "damage"},
        {R"({"objects":[{"name":"A","colour":1}]})", "objects[0]: unknown key \"colour\""},
        {R"({"objects":[{"template":"Unit/Missing"}]})", "no template \"Unit/Missing\""},
        {R"({"objects":[)", "Bad.scene.json"},
    };
    // The same file is rewritten for each case, so a load has to read it afresh. The message is
    // cleared first, or an error from the case before could satisfy the checks. The last case is
    // cut off in the middle of the JSON and need only name the file.
    for (const Case& c : cases) {
        Write("Scenes/Bad.scene.json", c.text);
        lastError_.clear();
        EXPECT_FALSE(LoadScene("Bad")) << c.text;
        EXPECT_NE(lastError_.find(c.expected), std::string::npos) << c.text << " gave: " << lastError_;
        EXPECT_NE(lastError_.find("Bad.scene.json"), std::string::npos) << lastError_;
    }
}

// Pictures named by a data asset are rasterised together on the workers rather than one by one as they are read.
TEST_F(ObjectFiles, ADataAssetPreparesWhatItNamesTogetherBeforeLoadingIt) {
    Write("Unit/a.txt", "a");
    Write("Unit/b.txt", "b");
    Write("Unit/Armory.asset.json", R"({"manuals":["@Unit/a","@Unit/b"],"spare":"@Unit/notes"})");
    // Loaded before the preparer is registered, so the batch below must leave it out.
    ASSERT_TRUE(Resources::Load<TextAsset>("Unit/notes"));
    std::vector<std::vector<std::string>> batches;
    Resources::RegisterPreparer(typeid(TextAsset),
                                [&](const std::vector<std::string>& paths) { batches.push_back(paths); });
    // The preparer only records the paths and loads nothing. The manuals still arrive, so
    // preparing is a head start that loading does not depend on.
    Ref<Armory> armory = Resources::Load<Armory>("Unit/Armory");
    ASSERT_TRUE(armory) << lastError_;
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], (std::vector<std::string>{"Unit/a", "Unit/b"})) << "one batch, without what is loaded";
    ASSERT_EQ(armory->manuals.size(), 2u);
    EXPECT_EQ(armory->manuals[1]->Text(), "b");
    EXPECT_EQ(armory->spare->Text(), "handle with care");
}

TEST_F(ObjectFiles, TemplateThatIncludesItselfIsRefused) {
    Write("Unit/Loop.template.json", R"({"children":[{"template":"Unit/Loop"}]})");
    EXPECT_FALSE(Resources::Load<SceneObject>("Unit/Loop"));
    // Searches every error rather than the last one, so the message counts wherever it falls among
    // those logged.
    EXPECT_NE(allErrors_.find("includes itself"), std::string::npos) << allErrors_;
}

// What building a scene will load is known before it is built: its own references and those of every template it
// reaches, by "template" or by reference, each once, through loops and missing files alike.
TEST_F(ObjectFiles, ScenePathsFollowEveryTemplateOnce) {
    Write("Unit/Loop.template.json",
          R"({"children":[{"template":"Unit/Loop"}],"components":[{"type":"Gun","notes":"@Unit/a"}]})");
    Write("Unit/Spawner.template.json", R"({"components":[{"type":"Spawner","what":"@Unit/Loop"}]})");
    Write("Scenes/Range.scene.json", R"({"objects":[{"template":"Unit/Gun"},{"template":"Unit/Gun"},
        {"template":"Unit/Missing"},{"components":[{"type":"Gun","notes":"@Unit/notes","spares":["@Unit/b"]}]},
        {"template":"Unit/Spawner"}]})");
    // The first Gun template gives notes and Fast, and the second adds nothing. The plain
    // component adds only b, found under a key that Gun has no field for, so values are followed
    // by their "@" and not by the type's fields. The spawner names Loop, which is listed and then
    // followed to a. Templates reached by the "template" key alone are not listed, and neither a
    // nor b exists on disk here.
    EXPECT_EQ(ScenePaths("Range"),
              (std::vector<std::string>{"Unit/notes", "Unit/Fast", "Unit/b", "Unit/Loop", "Unit/a"}));
    EXPECT_TRUE(ScenePaths("Nowhere").empty());
    EXPECT_TRUE(allErrors_.empty()) << "building the scene reports its faults, not the look ahead: " << allErrors_;
}

}  // namespace
}  // namespace harrow
