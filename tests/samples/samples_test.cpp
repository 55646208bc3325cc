/*
 * Runs sample components inside a real scene loop and checks what they leave in the scene and in
 * the preference store. The base fixture opens a store file in a temporary folder, loads a scene
 * and runs one frame; tests then build objects with CreateObject and move time on with Frames.
 * Loop, saver registry and preferences are shared by the whole process, so they are reset around
 * each test. A restart is imitated by dropping all three and reopening the same file, which leaves
 * the file as the carrier of saved values.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/tilemap_collider.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "framework/data/savers/data_saver_container.h"
#include "samples/demo/example_game_data.h"
#include "samples/demo/example_pools_manager.h"
#include "samples/prototypes/brick_breaker.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// Fields are set as a scene file would set them.
void SetBody(RigidBody& body, BodyType type, float bounciness) {
    // VisitFields passes each field's name and a reference to it, and the field's type picks the
    // overload. A name that matches nothing leaves its field as it was. Friction and gravityScale
    // go to zero for every body, so with a bounciness of 1 a ball keeps its speed through a bounce
    // and the distances in the tests can be worked out from the starting velocity.
    struct Setter {
        BodyType type;
        float bounciness;
        void operator()(const char* name, BodyType& v) {
            if (std::string(name) == "bodyType") v = type;
        }
        void operator()(const char* name, bool& v) {
            if (std::string(name) == "contacts") v = true;
        }
        void operator()(const char* name, float& v) {
            if (std::string(name) == "bounciness") v = bounciness;
            if (std::string(name) == "friction" || std::string(name) == "gravityScale") v = 0.0f;
        }
    } setter{type, bounciness};
    body.VisitFields(setter);
}

class SamplesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        Loop::Reset();
        SetDataFolder(folder.Path());
        DataSaverContainer::ResetRegistry();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // its store. The store is opened before the scene loads, so components find it from their
        // first frame.
        ASSERT_EQ(Preferences::UseFile(folder / "prefs.db"), "");
        Scenes::Load("Sample");
        Frames(1);
    }
    void TearDown() override {
        Loop::Reset();
        DataSaverContainer::ResetRegistry();
        Preferences::Close();
        Log::SetConsole(true);
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; i++) Loop::RunFrame(dt);
    }
    // A new run of the sample: a fresh scene, saver registry and store on the same file.
    void Restart() {
        Loop::Reset();
        DataSaverContainer::ResetRegistry();
        Preferences::Close();
        // The same path as in SetUp, so values saved before the restart can be read back. A fatal
        // failure in this helper leaves only the helper, not the test that called it.
        ASSERT_EQ(Preferences::UseFile(folder / "prefs.db"), "");
        Scenes::Load("Sample");
        Frames(1);
    }
    static ExampleGameData& NewGameData() {
        auto& data = CreateObject("GameData").AddComponent<ExampleGameData>();
        // Init is called by hand so that the data groups can be used at once, before any frame has
        // run.
        data.Init();
        return data;
    }

    TempFolder folder;
};

TEST_F(SamplesTest, TheWidgetStatesSurviveARestartUnderTheirKeys) {
    ExampleGameData& data = NewGameData();
    // The defaults are checked first, so the values found after the restart can only have come
    // from the store.
    EXPECT_FALSE(data.demoGroup->toggleIsOn->Value());
    EXPECT_EQ(data.demoGroup->tabIndex->Value(), 0);
    data.demoGroup->toggleIsOn->Value(true);
    data.demoGroup->inputFieldText->Value("Drifter");
    data.demoGroup->tabIndex->Value(3);
    data.exampleGroup->subGroup->stringData->Value("deep");
    data.Save(true);
    const std::string stored = Preferences::Get().GetString("example");
    // Keys are dotted paths through the groups: tabIndex of demoGroup is 1.4, and stringData in
    // the subGroup of exampleGroup is 0.7.3. Checking the stored text as well as the round trip
    // catches a renumbering, which would still read back its own new saves but lose older ones.
    EXPECT_NE(stored.find(R"({"k":"1.4","v":"3"})"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"({"k":"0.7.3","v":"deep"})"), std::string::npos) << stored;
    Restart();
    ExampleGameData& again = NewGameData();
    EXPECT_TRUE(again.demoGroup->toggleIsOn->Value());
    EXPECT_EQ(again.demoGroup->inputFieldText->Value(), "Drifter");
    EXPECT_EQ(again.demoGroup->tabIndex->Value(), 3);
}

TEST_F(SamplesTest, ASecondDataManagerGoesAndDrawsAboveFiftyAreTrue) {
    ExampleGameData& first = NewGameData();
    SceneObject& second = CreateObject("Second");
    second.AddComponent<ExampleGameData>();
    // After this frame the whole second object is gone, not just its component, and the first is
    // still the instance.
    Frames(1);
    EXPECT_EQ(ExampleGameData::Instance(), &first);
    EXPECT_EQ(Scenes::Active().Find("Second"), nullptr);
    // Every field gets the same draw here. 50 gives false and 51 gives true, so the comparison is
    // strictly greater than 50. The capture is written r = r because a structured binding cannot
    // be captured by its name before C++20.
    for (auto [r, expected] : {std::pair{50, false}, {51, true}}) {
        RandomizeValues(*first.exampleGroup, [r = r] { return r; });
        EXPECT_EQ(first.exampleGroup->boolData->Value(), expected);
    }
    // The fields still hold the last pass, where r was 51: the string is the draw followed by asd,
    // and the long is 51 * 10000.
    EXPECT_EQ(first.exampleGroup->stringData->Value(), "51asd");
    EXPECT_EQ(first.exampleGroup->longData->Value(), 510000);
    // Every field takes a draw of its own, in field order.
    int next = 0;
    // The counter shows which draw each field took: 1 for the integer, 2 * 100 for the float, 3 *
    // 10000 for the long and 4 for the string. Moving a field or sharing a draw shifts these
    // numbers.
    RandomizeValues(*first.exampleGroup, [&next] { return ++next; });
    EXPECT_EQ(first.exampleGroup->intergerdata->Value(), 1);
    EXPECT_EQ(first.exampleGroup->floatData->Value(), 200.0f);
    EXPECT_EQ(first.exampleGroup->longData->Value(), 30000);
    EXPECT_EQ(first.exampleGroup->stringData->Value(), "4asd");
}

TEST_F(SamplesTest, PoolsKeepTenCopiesOfATemplateAndAnImmediateReleaseCancelsALaterOne) {
    SceneObject& cube = CreateObject("Cube");
    ExamplePoolsManager& pools = CreateObject("Pools").AddComponent<ExamplePoolsManager>();
    pools.Init();
    std::vector<Transform*> spawned;
    // One more than the limit of ten. The eleventh spawn switches the oldest copy off, so the
    // first pointer is inactive while the other ten stay active.
    for (int i = 0; i < 11; ++i) spawned.push_back(&pools.Spawn(cube.GetTransform(), Vector3{0, 0, 0}));
    int active = 0;
    for (Transform* t : spawned) active += t->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 10);
    EXPECT_FALSE(spawned.front()->Owner().ActiveSelf());
    Transform& last = *spawned.back();
    // The delayed release must come first. The immediate one then has a countdown to cancel; left
    // running, it could later release a copy that had been spawned again.
    pools.Release(last, 2.0f);
    pools.Release(last, 0.0f);
    EXPECT_FALSE(last.Owner().ActiveSelf());
    EXPECT_TRUE(pools.mCountdownEventsManager.IsEmpty());
    Transform& other = *spawned[5];
    // Twenty frames are about 0.33 s, which lies between the two delays. The copy is off by then
    // only if the 0.2 s request replaced the 0.5 s one, and the single event shows that they do
    // not pile up.
    pools.Release(other, 0.5f);
    pools.Release(other, 0.2f);
    EXPECT_EQ(pools.mCountdownEventsManager.Events().size(), 1u);
    Frames(20);
    EXPECT_FALSE(other.Owner().ActiveSelf());
}

// A grid of bricks with a contact body, and a ball shot at it.
struct Breakout {
    Tilemap* bricks = nullptr;
    Ball* ball = nullptr;
};

Breakout MakeBreakout(Vector3 ballAt, Vector2 velocity) {
    Breakout b;
    SceneObject& grid = CreateObject("Grid");
    grid.AddComponent<Grid>().cellSize = {1.0f, 0.5f};
    SceneObject& bricks = CreateObject("Bricks", &grid.GetTransform());
    b.bricks = &bricks.AddComponent<Tilemap>();
    // Four bricks in row 4. With cells 1 wide and 0.5 high, the row starts at a height of 2.0 and
    // reaches from x = -2 to x = 2.
    for (int x = -2; x < 2; ++x) b.bricks->SetTile({x, 4}, "Art/Samples/brick_red");
    bricks.AddComponent<TilemapCollider>();
    SetBody(bricks.AddComponent<RigidBody>(), BodyType::Static, 1.0f);
    SceneObject& ball = CreateObject("Ball");
    ball.GetTransform().SetPosition(ballAt);
    ball.AddComponent<CircleCollider>().SetRadius(0.2f);
    SetBody(ball.AddComponent<RigidBody>(), BodyType::Dynamic, 1.0f);
    b.ball = &ball.AddComponent<Ball>();
    // The ball's settings have to be in place before the first frame, which is when it takes up
    // its velocity.
    b.ball->initialVelocity = velocity;
    b.ball->tilemapObject = &bricks;
    return b;
}

TEST_F(SamplesTest, TheBallBreaksTheBrickItHitsAndNoOther) {
    // The ball negates the vertical part, so -10 sends it up. With no sideways speed it stays at x
    // = 0.5, the middle of cell 0, and its 0.2 radius meets the row after 1.8 units, about 11
    // frames. The bounce then carries it down and away from the other bricks.
    Breakout b = MakeBreakout({0.5f, 0.0f, 0.0f}, {0.0f, -10.0f});
    Frames(60);
    EXPECT_EQ(b.bricks->TileCount(), 3);
    EXPECT_FALSE(b.bricks->HasTile({0, 4}));
}

TEST_F(SamplesTest, ABallStartsDownwardsWithASidewaysShareOfItsSpeed) {
    Breakout b = MakeBreakout({0.5f, -3.0f, 0.0f}, {1.0f, 10.0f});
    Frames(1);
    Vector2 v = b.ball->GetComponent<RigidBody>()->Velocity();
    EXPECT_FLOAT_EQ(v.y, -10.0f);
    // The sideways speed is a share of the initial 1.0 in either direction, so only its size is
    // bounded.
    EXPECT_LE(std::fabs(v.x), 1.0f);
    SceneObject& floor = CreateObject("Floor");
    floor.GetTransform().SetPosition({0.0f, -6.0f, 0.0f});
    floor.AddComponent<BoxCollider>().SetSize({20.0f, 1.0f});
    SetBody(floor.AddComponent<RigidBody>(), BodyType::Static, 1.0f);
    // The floor's top is at -5.5, so the ball reaches it about 14 frames after the first. In half
    // a second it bounces but stays well below the bricks: hitting something other than the
    // tilemap breaks nothing.
    Frames(30);
    EXPECT_EQ(b.bricks->TileCount(), 4);
}

// Adds a 7 by 7 board to the sample scene, with floor on the background map and crates on the
// foreground map, closed off by stone along column 0 and row 0.
class BombTest : public SamplesTest {
protected:
    void SetUp() override {
        // The base set-up goes first because it loads the scene these objects are created in.
        SamplesTest::SetUp();
        SceneObject& grid = CreateObject("Grid");
        grid.AddComponent<Grid>();
        grid.AddComponent<GridInformation>();
        bomb = &grid.AddComponent<MouseClickBomb>();
        bomb->m_Border = "stone";
        bomb->m_ExplodedFloor = "scorched";
        SceneObject& blast = CreateObject("Blast");
        blast.SetActive(false);
        bomb->m_Explosion = &blast;
        fg = &CreateObject("Foreground", &grid.GetTransform()).AddComponent<Tilemap>();
        bg = &CreateObject("Background", &grid.GetTransform()).AddComponent<Tilemap>();
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                bg->SetTile({x, y}, "floor");
                fg->SetTile({x, y}, x == 0 || y == 0 ? "stone" : "crate");
            }
        }
        Frames(1);
    }
    // Counts transforms across the scene, not just blasts, so only the difference between two
    // calls has a meaning.
    int Blasts() const { return static_cast<int>(Scenes::Active().FindComponents<Transform>(true).size()); }

    MouseClickBomb* bomb = nullptr;
    Tilemap* fg = nullptr;
    Tilemap* bg = nullptr;
};

TEST_F(BombTest, ABlastClearsTwoCellsEachWayButNotStone) {
    // The blast starts beside the stone column, so the left arm stops at once at {0, 3}, while the
    // right arm reaches {3, 3} and the vertical ones {1, 1} and {1, 5}. The diagonal cell {2, 2}
    // keeps its crate, but its floor is scorched because its neighbours exploded.
    bomb->ExplodeAround({1, 3});
    const Vector2Int cleared[] = {{1, 3}, {2, 3}, {3, 3}, {1, 1}, {1, 2}, {1, 4}, {1, 5}};
    for (Vector2Int c : cleared) EXPECT_FALSE(fg->HasTile(c)) << c.x << "," << c.y;
    EXPECT_EQ(fg->GetTile({0, 3}), "stone");
    EXPECT_EQ(fg->GetTile({2, 2}), "crate");
    EXPECT_EQ(bg->GetTile({2, 2}), "scorched");
    auto* info = bomb->GetComponent<GridInformation>();
    EXPECT_EQ(info->GetPositionProperty({1, 3}, MouseClickBomb::k_Key, 0), 1);
    // The 0 is the default passed in, so the stone cell was not marked as exploded.
    EXPECT_EQ(info->GetPositionProperty({0, 3}, MouseClickBomb::k_Key, 0), 0);
}

TEST_F(BombTest, AnEmptyCellStillCountsAsExplodedAndBlasts) {
    fg->SetTile({3, 3}, {});
    int before = Blasts();
    bomb->Explode({3, 3});
    EXPECT_EQ(bomb->GetComponent<GridInformation>()->GetPositionProperty({3, 3}, MouseClickBomb::k_Key, 0), 1);
    // Scorching spreads to the neighbours of an exploded cell, not to the cell itself, which has
    // no exploded neighbour here.
    EXPECT_EQ(bg->GetTile({2, 3}), "scorched");
    EXPECT_EQ(bg->GetTile({3, 3}), "floor");
    EXPECT_EQ(Blasts(), before + 1);
}

TEST_F(SamplesTest, APlayerLeavingATriggerAtItsOwnHeightChangesNoCollider) {
    SceneObject& rig = CreateObject("Rig");
    rig.GetTransform().SetPosition({0, 0, 2});
    SceneObject& player = CreateObject("Player", &rig.GetTransform());
    player.SetTag("Player");
    auto& feet = player.AddComponent<BoxCollider>();
    SceneObject& lower = CreateObject("Lower");
    auto& lowerCollider = lower.AddComponent<BoxCollider>();
    ToggleHeightLevel& toggle = CreateObject("Stairs").AddComponent<ToggleHeightLevel>();
    toggle.height = 2.0f;
    toggle.disableCollider = {Ref<Collider>(&lowerCollider)};
    // The trigger is called directly, so no physics step is needed. The rig is already at z = 2,
    // equal to the height, and nothing changes; with a height of 5 the listed collider's whole
    // object is switched off and the player's parent, not the player, is moved.
    toggle.OnTriggerExit(feet);
    EXPECT_TRUE(lower.ActiveSelf());
    toggle.height = 5.0f;
    toggle.OnTriggerExit(feet);
    EXPECT_FALSE(lower.ActiveSelf());
    EXPECT_EQ(rig.GetTransform().Position().z, 5.0f);
}

TEST(BallPlayerDataTest, ResetKeepsTheIdentityAndRestoresTheTimers) {
    BallPlayerData data = BallPlayerData::defaultNew();
    EXPECT_EQ(data.keyBall, 0);
    data.keyBall = 7;
    data.atkBonus = 3;
    data.timer = 4.0f;
    data.ResetValue();
    EXPECT_EQ(data.keyBall, 7);
    EXPECT_EQ(data.atkBonus, 0);
    EXPECT_EQ(data.timeToConsiderBeingStuck, 15.0f);
    EXPECT_EQ(data.baseOffsetDirection, (Vector3{0, -0.1f, 0}));
    // The earlier edits were made to a copy, so the next default still starts from 0.
    EXPECT_EQ(BallPlayerData::defaultNew().keyBall, 0);
}

}  // namespace
}  // namespace harrow
