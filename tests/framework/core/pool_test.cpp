/*
 * Exercises component pools, the container that groups pools by template, and the helpers that
 * reuse or look up scene objects. A pool moves its items between an active and an inactive list,
 * and the tests read both lists to follow an item through spawn, release, recycling and
 * reclaiming. Bubble is the component that is copied, and the fixture loads a scene first because
 * pools put their holder object into the active scene. The last tests cover child search, a
 * destroyed object and the asset list's fallback.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "framework/core/assets_list.h"
#include "framework/core/helpers/component_extension.h"
#include "framework/core/pools_container.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

// Counts its enables, so a test sees the callbacks a pool causes.
class Bubble : public Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { enables++; }
};

class PoolTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Accepts every scene name, so "Battle" needs no real scene behind it.
        Scenes::SetKnownScenes([](std::string_view) { return true; });
        Scenes::Load("Battle");
        Frames(1);
    }
    // Hangs the object under Scenes::Templates() and not in the active scene, unlike the placed
    // "Row" object further down, which the pool hands out itself.
    Bubble& Template(const char* name = "Bubble") {
        SceneObject& o = CreateObject(name, &Scenes::Templates());
        return o.AddComponent<Bubble>();
    }
};

TEST_F(PoolTest, SpawnReleaseSpawnHandsOutTheSameItem) {
    CustomPool<Bubble> pool(Template(), 0, nullptr);
    Bubble& first = pool.Spawn();
    pool.Release(first);
    // A second entry in the inactive list would let two later spawns hand out the same item, so
    // the list must stay at one.
    pool.Release(first);
    EXPECT_EQ(pool.InactiveList().size(), 1u) << "a second release changes nothing";
    EXPECT_EQ(&pool.Spawn(), &first);
    EXPECT_TRUE(first.Owner().ActiveSelf());
}

TEST_F(PoolTest, AtTheLimitTheOldestActiveItemIsRecycled) {
    CustomPool<Bubble> pool(Template(), 0, nullptr);
    // limitNumber returns a reference, so the limit is set by assignment after the pool has been
    // built.
    pool.limitNumber() = 2;
    Bubble& a = pool.Spawn();
    Bubble& b = pool.Spawn();
    // The third spawn passes the limit of 2, so it takes the oldest active item, a, and moves it
    // to the end: the order goes from a, b to b, a.
    EXPECT_EQ(&pool.Spawn(), &a);
    ASSERT_EQ(pool.ActiveList().size(), 2u);
    EXPECT_EQ(pool.ActiveList()[0].TryGet(), &b);
    EXPECT_EQ(pool.ActiveList()[1].TryGet(), &a);
}

TEST_F(PoolTest, InitialCopiesLieAtTheRootAndLaterOnesUnderTheHolder) {
    CustomPool<Bubble> pool(Template("Coin"), 3, nullptr);
    ASSERT_NE(Scenes::Active().Find("Pool_Coin"), nullptr);
    EXPECT_EQ(pool.Parent(), &Scenes::Active().Find("Pool_Coin")->GetTransform());
    for (const Ref<Bubble>& item : pool.InactiveList()) {
        EXPECT_EQ(item->GetTransform().Parent(), nullptr);
        EXPECT_FALSE(item->Owner().ActiveSelf());
    }
    // Uses up the three initial copies, so that the next spawn has to make a new one.
    for (int i = 0; i < 3; i++) pool.Spawn();
    Bubble& fourth = pool.Spawn();
    EXPECT_EQ(fourth.GetTransform().Parent(), pool.Parent());
    // Prepare makes n copies whenever fewer than n are free, not the shortfall.
    pool.Release(fourth);
    // One item is free and 1 is below 3, so three more are made: 1 + 3 = 4.
    pool.Prepare(3);
    EXPECT_EQ(pool.InactiveList().size(), 4u);
}

TEST_F(PoolTest, AnActiveTemplateInTheSceneIsHandedOutFirst) {
    SceneObject& placed = CreateObject("Row");
    Bubble& row = placed.AddComponent<Bubble>();
    CustomPool<Bubble> pool(row, 1, nullptr);
    // Building the pool switches the placed object off and counts it as a free item, which is why
    // the first spawn returns it.
    EXPECT_FALSE(placed.ActiveSelf());
    EXPECT_EQ(&pool.Spawn(), &row);
    EXPECT_NE(&pool.Spawn(), &row);
}

TEST_F(PoolTest, AnItemHiddenFromOutsideIsReclaimedButTheSpawnStillMakesACopy) {
    CustomPool<Bubble> pool(Template(), 0, nullptr);
    Bubble& a = pool.Spawn();
    // Hides the item without telling the pool, which still has it in its active list.
    a.Owner().SetActive(false);
    // Starts as true so that the spawn's own false can be seen.
    bool reused = true;
    Bubble& b = pool.Spawn({1, 2, 0}, true, reused);
    EXPECT_FALSE(reused);
    EXPECT_NE(&a, &b);
    // The hidden item has moved to the inactive list, free for a later spawn, although this spawn
    // made a copy.
    EXPECT_EQ(pool.InactiveList().size(), 1u);
    EXPECT_EQ(b.GetTransform().Position().x, 1.0f);
}

TEST_F(PoolTest, TheContainerReleasesCopiesOfAnyOfItsPools) {
    PoolsContainer<Bubble> container("Pools", 0, nullptr);
    Bubble& coin = Template("Coin");
    Bubble& gem = Template("Gem");
    Bubble& c1 = container.Spawn(coin);
    // Spawns through the pool itself, so the container never sees this copy being made and has no
    // record of its pool.
    Bubble& g1 = container.Get(gem).Spawn();
    EXPECT_EQ(container.GetActiveList().size(), 2u);
    container.Release(c1);
    container.Release(g1);
    EXPECT_FALSE(c1.Owner().ActiveSelf());
    EXPECT_FALSE(g1.Owner().ActiveSelf()) << "an unrecorded copy is offered to every pool";
    container.Add(coin);
    EXPECT_TRUE(Logged("Pool Prefab Coin has already existed!"));
}

TEST_F(PoolTest, ObtainTakesAFreeItemOrCopiesTheFirst) {
    SceneObject& parent = CreateObject("List");
    std::vector<Ref<Bubble>> list{Ref<Bubble>(CreateObject("Item").AddComponent<Bubble>())};
    // The only item in the list is active, so it is not free and a copy is made from it.
    Bubble& copy = ComponentExtension::Obtain(list, &parent.GetTransform());
    EXPECT_EQ(copy.Owner().Name(), "Item_2");
    EXPECT_TRUE(copy.Owner().ActiveSelf());
    // Switches the items off, which makes the first one free for the next Obtain.
    ComponentExtension::Free(list);
    EXPECT_EQ(&ComponentExtension::Obtain(list, &parent.GetTransform()), list[0].TryGet());
}

TEST_F(PoolTest, SetActiveOnAGoneObjectIsLoggedNotThrown) {
    SceneObject& o = CreateObject("Gone");
    Ref<SceneObject> ref(o);
    Destroy(o);
    Frames(1);
    // Errors are compared with an earlier count, so that only the one from SetActive matters.
    int before = Log::Count(LogType::Error);
    EXPECT_NO_THROW(ComponentExtension::SetActive(ref, true));
    EXPECT_EQ(Log::Count(LogType::Error), before + 1);
}

TEST_F(PoolTest, FindChildObjectMatchesWholeNamesOrParts) {
    SceneObject& root = CreateObject("Root");
    // Created before "Icon" on purpose: a search by part stops at this first match, while a search
    // by whole name must pass over it.
    CreateObject("IconBg", &root.GetTransform());
    SceneObject& icon = CreateObject("Icon", &root.GetTransform());
    EXPECT_EQ(ComponentExtension::FindChildObject(root, "Icon", false), &icon);
    EXPECT_EQ(ComponentExtension::FindChildObject(root, "Icon", true)->Name(), "IconBg");
    EXPECT_EQ(ComponentExtension::FindChildObject(root, "None", true), nullptr);
}

TEST_F(PoolTest, AssetListLookupsFallBackToTheDefault) {
    SceneObject& fallback = CreateObject("missing", &Scenes::Templates());
    SceneObject& gold = CreateObject("icon_gold", &Scenes::Templates());
    GameObjectList list({Ref<SceneObject>(), Ref<SceneObject>(gold)}, Ref<SceneObject>(fallback));
    struct Case {
        int index;
        SceneObject* expected;
    };
    // Index 0 lies inside the list but its entry is empty, and that empty entry is returned as it
    // is. Only indices outside the list, -1 and 2, give the fallback.
    for (Case c : {Case{-1, &fallback}, Case{1, &gold}, Case{2, &fallback}, Case{0, nullptr}}) {
        EXPECT_EQ(list.GetAsset(c.index).TryGet(), c.expected) << c.index;
    }
    EXPECT_TRUE(Logged("Index 2 SceneObject is invalid!"));
    EXPECT_EQ(list.GetAsset("ICON_GOLD").TryGet(), &gold);
    // GetAsset by name ignores case, but GetAssetIndex needs the exact spelling.
    EXPECT_EQ(list.GetAssetIndex("ICON_GOLD"), -1);
    EXPECT_EQ(list.GetAssetIndex("icon_gold"), 1);
    EXPECT_EQ(list.GetAsset("nothing").TryGet(), &fallback);
    EXPECT_TRUE(Logged("Not found SceneObject with name nothing"));
}

}  // namespace
}  // namespace harrow
