/*
 * Loads, instantiates and unloads assets against real files in a temporary folder. A test starts a
 * request, runs frames so that the request can complete, then looks at the handle and at what
 * AssetManager and AssetSystem have recorded. AssetSystem resolves addresses, keys and labels and
 * counts reads and held assets, AssetManager keeps track of what is loading, loaded or
 * instantiated, and AddressableUtil adds callback and task forms. These classes hold static state,
 * so the fixture resets them on both sides of a test.
 */
#include "framework/core/assets/asset_manager.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/object_file.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "framework/core/assets/addressable_util.h"
#include "framework/core/assets/component_ref.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

namespace fs = std::filesystem;

const std::string kNotes = "0123456789abcdef0123456789abcdef";
const std::string kCrate = "11111111-2222-3333-4444-555555555555";
// Registered in the catalog under the address "gone", but SetUp writes no file for it, so a load
// of this key starts and then fails.
const std::string kMissing = "fedcba9876543210fedcba9876543210";

// A resources folder of its own: two text assets and a template, registered in the catalog with labels.
class AssetsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        root_ = fs::temp_directory_path() / ("harrow-assets-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Props");
        // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
        // closed before anything reads it.
        std::ofstream(root_ / "Props/notes.txt") << "keep dry";
        std::ofstream(root_ / "Props/map.txt") << "north";
        std::ofstream(root_ / "Props/Crate.template.json") << R"({"name":"Crate"})";
        previousRoot_ = Resources::Root();
        Resources::SetRoot(root_);
        RegisterSceneComponents();
        // The scene has to be loaded before InstallObjectFiles, because the temporary folder holds
        // no scene file to load it from afterwards.
        Scenes::Load("Empty");
        Frames(1);
        // Templates load from files; scenes too from here on, until TearDown takes the builder back.
        InstallObjectFiles();
        // Tests compare ReadCount and HeldAssetCount with absolute numbers, so nothing may be left
        // over from an earlier test.
        AssetSystem::Reset();
        AssetManager::Reset();
        // Paths leave out the extension. The label "paper" covers notes and gone, "props" covers
        // notes and crate.
        AssetSystem::Register(kNotes, "notes", "Props/notes", typeid(TextAsset), {"paper", "props"});
        AssetSystem::Register(kCrate, "crate", "Props/Crate", typeid(SceneObject), {"props"});
        AssetSystem::Register(kMissing, "gone", "Props/gone", typeid(TextAsset), {"paper"});
        AssetSystem::Register("99999999999999999999999999999999", "map", "Props/map", typeid(TextAsset), {"maps"});
    }
    void TearDown() override {
        // Static state is put back before the folder is deleted, so Resources does not keep a root
        // that no longer exists. The base class goes last, mirroring SetUp.
        AssetManager::Reset();
        AssetSystem::Reset();
        Scenes::SetBuilder({});
        Resources::UnloadAll();
        Resources::SetRoot(previousRoot_);
        fs::remove_all(root_);
        CoreTest::TearDown();
    }

    fs::path root_;
    fs::path previousRoot_;
};

// The address "notes" and the key kNotes lead to the same entry, so two handles share one read and
// one object. Held assets stay at 1 after the first release and drop to 0 with the second.
TEST_F(AssetsTest, AnAssetLoadedTwiceIsReadOnceAndFreedWithItsLastHandle) {
    auto first = AssetSystem::LoadAssetAsync<TextAsset>("notes");
    auto second = AssetSystem::LoadAssetAsync<TextAsset>(kNotes);
    EXPECT_FALSE(first.IsDone());
    Frames(3);
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_EQ(first.Result()->Text(), "keep dry");
    EXPECT_EQ(first.Result().TryGet(), second.Result().TryGet());
    EXPECT_EQ(AssetSystem::ReadCount(), 1);
    AssetSystem::Release(first);
    EXPECT_EQ(AssetSystem::HeldAssetCount(), 1);
    EXPECT_TRUE(second.Result());
    AssetSystem::Release(second);
    EXPECT_EQ(AssetSystem::HeldAssetCount(), 0);
    // The last release also invalidates the handle, so its result must be read before that.
    EXPECT_FALSE(second.IsValid());
}

TEST_F(AssetsTest, AFailedLoadIsReportedAsFailedAndNeverRecordedAsLoaded) {
    AssetReference gone(kMissing);
    AsyncOperationHandle<Ref<TextAsset>> handle;
    // False means "not available yet": the handle is filled with the pending operation, and a
    // failure shows up later in its status, not in this return value.
    EXPECT_FALSE(AssetManager::TryGetOrLoadObjectAsync(gone, handle));
    EXPECT_TRUE(AssetManager::IsLoading(gone));
    Frames(3);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(AssetManager::IsLoaded(gone));
    // A failed key is neither loaded nor loading, so it does not stay stuck in the loading state.
    EXPECT_FALSE(AssetManager::IsLoading(gone));
    Ref<TextAsset> text;
    EXPECT_FALSE(AssetManager::TryGetObjectSync(gone, text));
    EXPECT_TRUE(Logged("cannot load '" + kMissing + "'"));
}

TEST_F(AssetsTest, TwoRequestsBeforeTheLoadCompletesShareOneLoad) {
    AssetReference notes(kNotes);
    AsyncOperationHandle<Ref<TextAsset>> a, b, c;
    EXPECT_FALSE(AssetManager::TryGetOrLoadObjectAsync(notes, a));
    EXPECT_FALSE(AssetManager::TryGetOrLoadObjectAsync(notes, b));
    // The same operation behind both handles shows that the second request joined the first
    // instead of starting its own load.
    EXPECT_EQ(a.Operation(), b.Operation());
    int loaded = 0;
    // Adding the listener after the requests is early enough, since completion comes only while
    // frames run.
    AssetManager::OnAssetLoaded().Add([&](const std::string&, const AsyncOperationHandleAny&) { ++loaded; });
    Frames(3);
    EXPECT_TRUE(AssetManager::TryGetOrLoadObjectAsync(notes, c));
    EXPECT_EQ(c.Result()->Text(), "keep dry");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(AssetSystem::ReadCount(), 1);
}

// The load still finishes after Unload. If its completion recorded the key again, the asset would
// stay held after the caller had already given it up.
TEST_F(AssetsTest, AKeyUnloadedWhileLoadingIsNotRecordedWhenItsLoadCompletes) {
    AssetReference notes(kNotes);
    AsyncOperationHandle<Ref<TextAsset>> handle;
    AssetManager::TryGetOrLoadObjectAsync(notes, handle);
    AssetManager::Unload(notes);
    Frames(3);
    EXPECT_FALSE(AssetManager::IsLoaded(notes));
    EXPECT_EQ(AssetManager::loadedAssetsCount(), 0);
    EXPECT_EQ(AssetSystem::HeldAssetCount(), 0);
}

TEST_F(AssetsTest, UnloadingDestroysTheCopiesReleasesTheLoadAndTellsOnce) {
    AssetReference crate(kCrate);
    AsyncOperationHandle<Ref<SceneObject>> one, two;
    // The template is not loaded yet, so this returns false and the copy appears once the load is
    // done. The next call finds the template loaded, returns true and is counted without another
    // frame.
    EXPECT_FALSE(AssetManager::TryInstantiateOrLoadAsync(crate, {1, 0, 0}, Quaternion::Identity(), nullptr, one));
    Frames(3);
    ASSERT_TRUE(one.Result());
    EXPECT_TRUE(AssetManager::TryInstantiateOrLoadAsync(crate, {2, 0, 0}, Quaternion::Identity(), nullptr, two));
    EXPECT_EQ(AssetManager::InstantiatedCount(crate), 2);
    // A copy destroyed without going through AssetManager still leaves its count, 2 to 1, after a
    // frame.
    Destroy(*one.Result());
    Frames(1);
    EXPECT_EQ(AssetManager::InstantiatedCount(crate), 1);
    std::vector<std::string> unloaded;
    AssetManager::OnAssetUnloaded().Add([&](const std::string& key) { unloaded.push_back(key); });
    AssetManager::Unload(crate);
    Frames(1);
    // The handle is still there, but its Ref no longer finds the destroyed copy.
    EXPECT_FALSE(two.Result());
    EXPECT_EQ(unloaded, std::vector<std::string>{kCrate});
    EXPECT_FALSE(AssetManager::IsInstantiated(crate));
    EXPECT_EQ(AssetSystem::HeldAssetCount(), 0);
    // A second unload of a valid key only logs. The reference below is built from an address
    // instead of a key, and that throws.
    AssetManager::Unload(kCrate);
    EXPECT_TRUE(Logged("Cannot Unload RuntimeKey '" + kCrate + "': It is not loading or loaded."));
    EXPECT_THROW(AssetManager::Unload(AssetReference("crate")), std::invalid_argument);
}

TEST_F(AssetsTest, ALabelLoadRecordsEveryAssetThatLoadedAndUnloadsByLabel) {
    std::vector<std::string> told;
    AssetManager::OnAssetLoaded().Add(
        [&](const std::string& key, const AsyncOperationHandleAny&) { told.push_back(key); });
    AsyncOperationHandleAny label = AssetManager::LoadAssetsByLabelAsync("paper");
    Frames(5);
    ASSERT_TRUE(label.IsDone());
    // The label also covers kMissing, whose load fails: the label operation still completes, and
    // only the key that loaded is announced.
    EXPECT_EQ(told, std::vector<std::string>{kNotes});
    EXPECT_TRUE(AssetManager::IsLoaded(kNotes));
    EXPECT_FALSE(AssetManager::IsLoaded(kMissing));
    EXPECT_FALSE(AssetManager::IsLoading(kMissing));
    // Notes was loaded through "paper" but carries "props" too, and any label of an asset can
    // unload it.
    AssetManager::UnloadByLabel("props");
    Frames(2);
    EXPECT_FALSE(AssetManager::IsLoaded(kNotes));
    // A label of nothing but spaces counts as empty.
    AssetManager::UnloadByLabel("  ");
    EXPECT_TRUE(Logged("Label cannot be empty."));
}

TEST_F(AssetsTest, CallbackFormsCompleteOnALaterPassWithoutProgressOnThatPass) {
    std::vector<float> progress;
    int completions = 0;
    auto handle = AddressableUtil::LoadTextAssetAsync(
        "notes", [&](float p) { progress.push_back(p); },
        [&](Ref<TextAsset> text) {
            ++completions;
            EXPECT_EQ(text->Text(), "keep dry");
        });
    EXPECT_EQ(completions, 0);
    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(progress.empty());
    // Progress stays below 1, so code that waits for 1.0 would wait forever; the end is told by
    // the completion callback.
    for (float p : progress) EXPECT_LT(p, 1.0f);
    // Notes matches both the address and the label yet is returned once. Crate carries "props" as
    // well but is not a TextAsset.
    auto both = AddressableUtil::LoadAssetsAsync<TextAsset>("notes", "props");
    Frames(5);
    ASSERT_EQ(both.Result().size(), 1u);
    EXPECT_EQ(both.Result()[0]->Text(), "keep dry");
}

TEST_F(AssetsTest, AFailedSceneUnloadIsReportedAsFalse) {
    // An optional tells a callback that did not run from one that reported false.
    std::optional<bool> outcome;
    SceneInstance active{Scenes::Active().Name(), 1};
    AddressableUtil::UnloadSceneAsync(active, {}, [&](bool ok) { outcome = ok; });
    Frames(3);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
}

TEST_F(AssetsTest, TaskListsRunInOrderAndWrapTheComponentOrNone) {
    auto empty = AddressableUtil::WaitLoadAssetAsync<TextAsset>(std::vector<std::string>{});
    EXPECT_TRUE(empty.IsDone());
    EXPECT_TRUE(empty.Result().empty());
    auto texts = AddressableUtil::WaitLoadAssetAsync<TextAsset>(std::vector<std::string>{"map", "notes"});
    Frames(8);
    ASSERT_TRUE(texts.IsDone());
    auto objects = AddressableUtil::GetObjects(texts.Result());
    ASSERT_EQ(objects.size(), 2u);
    // Results keep the order of the request, so "map" comes first.
    EXPECT_EQ(objects[0]->Text(), "north");
    auto wrap = AddressableUtil::WaitLoadPrefabAsync<Transform>(AssetReference(kCrate));
    // Crate has a Transform but no MonoTracker. The task still yields a wrapper, whose component
    // is null, so callers must check it.
    auto none = AddressableUtil::WaitLoadPrefabAsync<MonoTracker>(AssetReference(kCrate));
    Frames(4);
    EXPECT_TRUE(wrap.Result().prefab);
    EXPECT_EQ(AddressableUtil::GetPrefabs(std::vector{none.Result()}).front().TryGet(), nullptr);
    // One failing entry faults the whole task, even though "notes" could be loaded.
    auto failing = AddressableUtil::WaitLoadAssetAsync<TextAsset>(std::vector<std::string>{"gone", "notes"});
    Frames(6);
    EXPECT_TRUE(failing.IsFaulted());
}

TEST_F(AssetsTest, AComponentReferenceAcceptsOnlyATemplateThatCarriesTheComponent) {
    SceneObject& withRenderer = CreateObject("Bush", &Scenes::Templates());
    withRenderer.AddComponent<SpriteRenderer>();
    SceneObject& bare = CreateObject("Empty", &Scenes::Templates());
    SceneObject& placed = CreateObject("PlacedBush");
    placed.AddComponent<SpriteRenderer>();
    // Both conditions are needed: bare is a template without the renderer, placed has the renderer
    // but lives in the scene, and null is rejected.
    const struct {
        const Object* asset;
        bool accepted;
    } cases[] = {{&withRenderer, true}, {&bare, false}, {&placed, false}, {nullptr, false}};
    for (const auto& c : cases) EXPECT_EQ(ComponentRef_SpriteRenderer::ValidateAsset(c.asset), c.accepted);
    EXPECT_FALSE(ComponentRef_SpriteRenderer::ValidateAsset(std::string("Props/Crate")));
}

}  // namespace
}  // namespace harrow
