#include <gtest/gtest.h>

#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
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

}  // namespace
}  // namespace harrow
