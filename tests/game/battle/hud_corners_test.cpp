// The battle camera over the field: for every shipped stage and every place the hero can stand, on the narrow, the
// reference and the wide screen, the camera follows him as the battle scene sets it up, no spawn strip's middle, no
// door and no walkable cell of the stage's ground is seen under the skill or the pause button, and a hero pressed
// against the field's side edge is still wholly in sight.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/text/json.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/ai/pathfinding/grid_node.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/config/config.h"
#include "game/config/info/info_stage.h"
#include "game/config/info/pathfinding_in_bg_data.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"

namespace harrow {
namespace {

// The display's two corner buttons (Templates/Battle/BattleDisplay): each by the canvas corner it hangs from, its
// offset from that corner and its size, in canvas units.
struct CornerButton {
    const char* name;
    bool top;  // hangs from the top right corner, else the bottom right
    float fromRight, fromEdge, size;
};
const CornerButton kButtons[] = {{"skill", false, 40.0f, 30.0f, 170.0f}, {"pause", true, 20.0f, 28.0f, 132.0f}};

struct Screen {
    int w, h;
};
const Screen kScreens[] = {{1440, 1080}, {1920, 1080}, {2340, 1080}};  // 4:3, 16:9, 19.5:9

struct Rect {
    float x0, y0, x1, y1;
    bool Holds(float x, float y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

// The world rectangle a button covers with the camera centred at `centre`; the canvas keeps the reference width
// on screens narrower than 16:9 and the reference height on wider ones.
Rect WorldRect(const CornerButton& b, Vector2 centre, Screen s) {
    float aspect = static_cast<float>(s.w) / static_cast<float>(s.h);
    float canvasW = aspect <= 16.0f / 9.0f ? 1920.0f : 1080.0f * aspect;
    float canvasH = canvasW / aspect;
    float perUnit = canvasH / Config::cameraView.y;
    float left = canvasW - b.fromRight - b.size;
    float top = b.top ? b.fromEdge : canvasH - b.fromEdge - b.size;
    auto wx = [&](float px) { return centre.x + (px - 0.5f * canvasW) / perUnit; };
    auto wy = [&](float py) { return centre.y - (py - 0.5f * canvasH) / perUnit; };
    return {wx(left), wy(top + b.size), wx(left + b.size), wy(top)};
}

class HudCorners : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
        Loop::Reset();
    }
    void TearDown() override {
        Input::SetScreenSize(1920, 1080);
        Loop::Reset();
        Resources::UnloadAll();
    }
    // The battle camera with the settings the battle scene (Scenes/GamePlay) gives it.
    CameraShake& MakeCamera() {
        CameraShake& camera = CreateObject("Main Camera").AddComponent<CameraShake>();
        std::ifstream file(std::string(HARROWLINE_SOURCE_DIR) + "/resources/Scenes/GamePlay.scene.json");
        std::stringstream text;
        text << file.rdbuf();
        JsonFieldReader reader(text.str(), "GamePlay.scene.json", nullptr);
        EXPECT_TRUE(reader.Parsed());
        bool found = EnterNamed(reader, "objects", "CameraRig") && EnterNamed(reader, "children", "Main Camera") &&
                     EnterNamed(reader, "components", "CameraShake", "type");
        EXPECT_TRUE(found) << "the battle scene has no CameraRig/Main Camera with a CameraShake";
        if (found) ReadValue(reader, camera);
        EXPECT_TRUE(camera.isSetScreenChuan);
        return camera;
    }
    // The centre of the view with the camera following the hero at `hero`.
    static Vector2 ViewCentre(const CameraShake& camera, Vector3 hero) {
        Vector3 rig = camera.FollowPosition(hero, 0.0f);
        return {rig.x + camera.originalPos.x, rig.y + camera.originalPos.y};
    }

private:
    // Steps into the element of the array `list` whose `key` is `value`.
    static bool EnterNamed(FieldReader& reader, const char* list, const std::string& value, const char* key = "name") {
        if (!reader.Enter(list)) return false;
        size_t n = reader.BeginArray();
        for (size_t i = 0; i < n; ++i) {
            reader.EnterElement(i);
            std::string read;
            if (reader.Enter(key)) {
                reader.Read(read);
                reader.Leave();
            }
            if (read == value) return true;
            reader.LeaveElement();
        }
        return false;
    }
};

TEST_F(HudCorners, NothingOfAShippedStageStandsUnderAButtonWhereverTheHeroLeadsTheCamera) {
    CameraShake& camera = MakeCamera();

    std::vector<std::string> ids;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(HARROWLINE_SOURCE_DIR) + "/resources/Datas/Map"))
        ids.push_back(entry.path().stem().string());
    ASSERT_GE(ids.size(), 50u);
    for (Screen s : kScreens) {
        Input::SetScreenSize(s.w, s.h);
        camera.SetInfo();
        for (const std::string& id : ids) {
            SCOPED_TRACE(id + " on " + std::to_string(s.w) + "x" + std::to_string(s.h));
            auto stage = InfoStage::CreateFromJSON("Datas/Map/" + id);
            ASSERT_TRUE(stage);
            auto data = PathfindingInBgData::CreateFromJSON(std::string(PathfindingGridSetup::kPathPrefix) +
                                                            std::to_string(stage->idBG));
            ASSERT_TRUE(data);
            PathfindingGridSetup setup;
            std::string message;
            ASSERT_TRUE(setup.BuildFromFile(*data, "Pathfinding", message)) << message;
            const Grid<GridNode>& grid = *setup.pathfindingGrid;

            // What must stay in sight: walkable ground, spawn strips' middles (where the spawn queue stands a
            // unit) and doors.
            std::vector<Vector3> places;
            for (const auto& spawn : stage->arrInfoPosSpawn) places.push_back(spawn->pos);
            for (const auto& door : stage->listDoor) places.push_back(door->position);
            for (int x = 0; x < grid.GetWidth(); ++x)
                for (int y = 0; y < grid.GetHeight(); ++y)
                    if (grid.GetGridObject(x, y)->typeNode != TypeManager::NODE_FINDPATH_WALL)
                        places.push_back(grid.GetWorldPosition(x, y));

            int hidden = 0;
            for (int hx = 0; hx < grid.GetWidth() && hidden == 0; ++hx) {
                for (int hy = 0; hy < grid.GetHeight() && hidden == 0; ++hy) {
                    if (grid.GetGridObject(hx, hy)->typeNode == TypeManager::NODE_FINDPATH_WALL) continue;
                    Vector2 centre = ViewCentre(camera, grid.GetWorldPosition(hx, hy));
                    for (const CornerButton& b : kButtons) {
                        Rect r = WorldRect(b, centre, s);
                        for (Vector3 p : places) {
                            if (!r.Holds(p.x, p.y)) continue;
                            ADD_FAILURE()
                                << p.x << ", " << p.y << " lies under the " << b.name << " button with the hero at "
                                << grid.GetWorldPosition(hx, hy).x << ", " << grid.GetWorldPosition(hx, hy).y;
                            ++hidden;
                            break;
                        }
                    }
                }
            }
        }
    }
}

// A hero walking into the field's side edge stops with his feet about on it (the cells beyond are off the grid);
// half his body stands beyond his feet, so the view must reach that far past the edge.
TEST_F(HudCorners, AHeroPressedAgainstASideEdgeOfAnyBackgroundIsWhollyInSight) {
    const float kHeroHalfWidth = 0.6f;
    CameraShake& camera = MakeCamera();
    for (Screen s : kScreens) {
        Input::SetScreenSize(s.w, s.h);
        camera.SetInfo();
        for (int bg = 1; bg <= 8; ++bg) {
            SCOPED_TRACE("background " + std::to_string(bg) + " on " + std::to_string(s.w) + "x" + std::to_string(s.h));
            auto data = PathfindingInBgData::CreateFromJSON(std::string(PathfindingGridSetup::kPathPrefix) +
                                                            std::to_string(bg));
            ASSERT_TRUE(data);
            PathfindingGridSetup setup;
            std::string message;
            ASSERT_TRUE(setup.BuildFromFile(*data, "Pathfinding", message)) << message;
            const Grid<GridNode>& grid = *setup.pathfindingGrid;
            int walkable = 0;
            for (int side : {0, grid.GetWidth() - 1}) {
                float outward = side == 0 ? -1.0f : 1.0f;
                for (int y = 0; y < grid.GetHeight(); ++y) {
                    if (grid.GetGridObject(side, y)->typeNode == TypeManager::NODE_FINDPATH_WALL) continue;
                    ++walkable;
                    Vector3 feet = grid.GetWorldPosition(side, y);
                    feet.x += outward * 0.5f * grid.GetCellSize();
                    float viewEdge = ViewCentre(camera, feet).x + outward * 0.5f * Config::cameraView.x;
                    EXPECT_GE(outward * (viewEdge - feet.x), kHeroHalfWidth)
                        << "a hero at " << feet.x << ", " << feet.y << " has the view's edge at " << viewEdge;
                }
            }
            EXPECT_GT(walkable, 0);
        }
    }
}

}  // namespace
}  // namespace harrow
