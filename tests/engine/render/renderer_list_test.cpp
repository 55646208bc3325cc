#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/device/draw_list.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace harrow {
namespace {

class RendererListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        RegisterSceneComponents();
        RegisterRenderComponents();
    }
    void TearDown() override { Loop::Reset(); }

    std::vector<SceneObject*> Listed() const {
        std::vector<SceneObject*> owners;
        for (Renderer* r : Renderer::Listed()) owners.push_back(&r->Owner());
        return owners;
    }
};

// Cameras draw ties of depth in listing order, so objects switched off and on must keep the order a list with
// plain removals gives, also for objects switched off after earlier ones left.
TEST_F(RendererListTest, SwitchingObjectsOffAndOnKeepsTheDrawingOrder) {
    std::vector<SceneObject*> o;
    for (int i = 0; i < 6; ++i) {
        o.push_back(&CreateObject("sprite" + std::to_string(i)));
        o.back()->AddComponent<SpriteRenderer>();
    }
    o[1]->SetActive(false);
    o[3]->SetActive(false);
    o[1]->SetActive(true);
    EXPECT_EQ(Listed(), (std::vector<SceneObject*>{o[0], o[2], o[4], o[5], o[1]}));
    o[5]->SetActive(false);
    o[3]->SetActive(true);
    o[0]->SetActive(false);
    EXPECT_EQ(Listed(), (std::vector<SceneObject*>{o[2], o[4], o[1], o[3]}));
    o[1]->SetActive(false);
    o[1]->SetActive(false);
    EXPECT_EQ(Listed(), (std::vector<SceneObject*>{o[2], o[4], o[3]}));
}

// The names of the listed renderers' objects in the order a list sorting along `axis` draws them.
std::vector<std::string> DrawnAlong(Vector3 axis) {
    DrawList list;
    list.SetSortAxis(axis);
    std::vector<Renderer*> listed = Renderer::Listed();
    for (size_t i = 0; i < listed.size(); ++i) {
        SpriteDraw flat;
        flat.size = {1, 1};
        flat.tint = Color(static_cast<float>(i) / 255.0f, 0, 0);
        flat.order = listed[i]->Order(list);
        list.AddSprite(flat);
    }
    list.Build();
    std::vector<std::string> names;
    for (size_t quad = 0; quad < listed.size(); ++quad) {
        size_t item = list.Vertices()[static_cast<size_t>(list.Indices()[quad * 6])].color.r;
        names.push_back(listed[item]->Owner().Name());
    }
    return names;
}

// A crate drawn above its foot point stands in front of a figure whose feet are just behind that point: by depth
// the crate covers the figure; along an axis that counts height the figure covers the crate, and the figure's
// pieces, one sorting group, keep the order of their depths whatever their heights. A group inside the figure
// (its shadow) sorts on its own.
TEST_F(RendererListTest, AlongAnAxisHigherAndFartherDrawsFirstAndAGroupSortsAsOne) {
    auto sprite = [](const std::string& name, Vector3 at, Transform* parent = nullptr) -> SceneObject& {
        SceneObject& o = CreateObject(name);
        if (parent) o.GetTransform().SetParent(parent);
        o.GetTransform().SetPosition(at);
        o.AddComponent<SpriteRenderer>();
        return o;
    };
    sprite("crate", {0.0f, -2.9f, 496.5f});
    SceneObject& figure = CreateObject("figure");
    figure.GetTransform().SetPosition({0.0f, -3.2f, 496.8f});
    figure.AddComponent<SortingGroup>();
    sprite("legs", {0.0f, -2.9f, 496.85f}, &figure.GetTransform());
    sprite("head", {0.0f, -2.3f, 496.77f}, &figure.GetTransform());
    sprite("shadow", {0.0f, -3.2f, 696.8f}, &figure.GetTransform()).AddComponent<SortingGroup>();
    sprite("sky", {0.0f, 8.0f, 990.0f});
    sprite("marker", {0.0f, -3.2f, 296.8f});
    struct Case {
        Vector3 axis;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {{}, {"sky", "shadow", "legs", "head", "crate", "marker"}},
        {{0, 0, -1}, {"sky", "shadow", "legs", "head", "crate", "marker"}},
        {{0, 0.5f, -0.25f}, {"sky", "shadow", "crate", "legs", "head", "marker"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawnAlong(c.axis), c.drawn) << c.axis.x << " " << c.axis.y << " " << c.axis.z;
    }
}

}  // namespace
}  // namespace harrow
