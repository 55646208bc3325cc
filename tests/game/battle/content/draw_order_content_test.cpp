// What the battle camera draws over what, on the shipped templates: the hero walking onto the armory's chest, as a
// rest stage places it, is drawn over the chest once he stands in front of its back, and behind it only when he
// stands farther back; the door's glow and his ring lie under both, and his own pieces keep their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/device/draw_list.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/ui/framework_ui_components.h"
#include "game/config/config.h"
#include "game/presentation/camera_shake.h"
#include "tests/game/battle/content/unit_content_fixture.h"

namespace harrow {
namespace {

class DrawOrderContent : public UnitContentFixture {
protected:
    void SetUp() override {
        UnitContentFixture::SetUp();
        RegisterFrameworkUiComponents();  // the hero carries his sound player
    }

    // The path below the scene's roots of every renderer, in the order the battle camera draws them.
    static std::vector<std::string> DrawnOrder(const Camera& camera) {
        std::vector<Renderer*> renderers;
        for (Renderer* r : Renderer::Listed()) {
            if (r) renderers.push_back(r);
        }
        DrawList list;
        list.SetSortAxis(camera.sortAxis);
        for (size_t i = 0; i < renderers.size(); ++i) {
            SpriteDraw flat;
            flat.size = {1, 1};
            // The item's index rides on the colour, which the built list hands back in drawing order.
            flat.tint = Color(static_cast<float>(i % 256) / 255.0f, static_cast<float>(i / 256) / 255.0f, 0);
            flat.order = renderers[i]->Order(list);
            list.AddSprite(flat);
        }
        list.Build();
        std::vector<std::string> order;
        for (size_t quad = 0; quad < renderers.size(); ++quad) {
            const Color32 c = list.Vertices()[static_cast<size_t>(list.Indices()[quad * 6])].color;
            order.push_back(PathOf(renderers[static_cast<size_t>(c.r) + 256u * c.g]->GetTransform()));
        }
        return order;
    }

    static std::string PathOf(const Transform& t) {
        return t.Parent() ? PathOf(*t.Parent()) + "/" + t.Owner().Name() : t.Owner().Name();
    }

    // Where the one renderer whose path ends in `tail` is drawn.
    static size_t Place(const std::vector<std::string>& order, const std::string& tail) {
        auto it = std::find_if(order.begin(), order.end(), [&](const std::string& path) {
            return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
        });
        EXPECT_NE(it, order.end()) << tail << " is not drawn";
        return static_cast<size_t>(it - order.begin());
    }
};

TEST_F(DrawOrderContent, TheHeroOnTheArmorysChestIsDrawnOverItUnlessHeStandsBehindIt) {
    Ref<SceneObject> armory = Resources::Load<SceneObject>("Templates/Battle/Door2");
    Ref<SceneObject> hero = Resources::Load<SceneObject>("Unit/U3001");
    ASSERT_TRUE(armory && hero);
    // Stage 213's armory door, at z = 500 + y as every stage file places its doors.
    const Vector3 door{0.0f, -3.5f, Config::zUnit - 3.5f};
    SceneObject& camera = CreateObject("Camera");
    camera.GetTransform().SetPosition(Vector3{0, 0, -100});
    Camera& view = camera.AddComponent<Camera>();
    camera.AddComponent<CustomAxisSortCamera>();
    Instantiate(*armory, door, Quaternion::Identity());
    struct Case {
        const char* where;
        float feetY;
        bool inFront;
        // His ring lies round his feet on the ground, so the chest covers it once he is behind the chest's foot.
        bool ringUnderChest;
    };
    const Case cases[] = {
        {"in front of the chest's foot", -3.9f, true, false},
        // Where he stood when the armory opened in play: the chest covered his legs.
        {"on the chest, a little behind its foot", -3.195f, true, true},
        {"at the door's back edge", -2.95f, false, true},
    };
    SceneObject* unit = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        if (unit) Destroy(*unit);
        // The battle places a unit at z = y + 500 (UpdateZ).
        unit = &Instantiate(*hero, Vector3{-0.3f, c.feetY, c.feetY + Config::zUnit}, Quaternion::Identity());
        Loop::RunFrame(1.0f / 60.0f);
        ASSERT_EQ(view.sortAxis, CustomAxisSortCamera::kSortAxis);
        const std::vector<std::string> order = DrawnOrder(view);
        const std::string body = "/Anim/mainHeight/rotate/body";
        const size_t crate = Place(order, "/Crate");
        for (const char* piece : {"", "/leg_back", "/leg_front", "/hand", "/poncho", "/head"}) {
            EXPECT_EQ(Place(order, body + piece) > crate, c.inFront) << piece;
        }
        EXPECT_LT(Place(order, "/Glow"), Place(order, body + "/leg_back"));
        EXPECT_EQ(Place(order, "/Ring") < crate, c.ringUnderChest);
        EXPECT_LT(Place(order, "/Ring"), Place(order, body + "/leg_back"));
        EXPECT_LT(Place(order, "/Shadow"), crate);
        // His pieces keep the order of their depths: the legs behind the body, the head and the hand over it.
        EXPECT_LT(Place(order, body + "/leg_back"), Place(order, body));
        EXPECT_LT(Place(order, body), Place(order, body + "/poncho"));
        EXPECT_LT(Place(order, body + "/poncho"), Place(order, body + "/head"));
    }
}

}  // namespace
}  // namespace harrow
