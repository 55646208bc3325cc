/*
 * Checks what a copy of an object takes along and what it makes anew. A small component lists some
 * of its members as fields and counts its creation callback, so a copy can be compared with its
 * source. The sources are templates, which never run, and one live object.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

class Holder : public Component {
public:
    // Only members listed here are carried into a copy, so a new member that should survive
    // copying must be added to the list.
    FIELDS(inside, outside, speed, points)

    Ref<Transform> inside;
    Ref<SceneObject> outside;
    float speed = 1.0f;
    std::vector<Vector2> points;
    int runtimeOnly = 0;  // not a field: a copy starts fresh
    int created = 0;

protected:
    void OnCreate() override { created++; }
};

TEST_F(SceneTest, CopiedTemplatePointsIntoTheCopy) {
    SceneObject& shared = CreateObject("shared");
    SceneObject& tmpl = CreateObject("unit", &Scenes::Templates());
    SceneObject& muzzle = CreateObject("muzzle", &tmpl.GetTransform());
    muzzle.GetTransform().SetLocalPosition({0.5f, 0.2f, 0});
    auto& h = tmpl.AddComponent<Holder>();
    // One reference points inside the copied tree and one outside it. The first must be redirected
    // to the copy's own child; the second must stay as it is.
    h.inside = &muzzle.GetTransform();
    h.outside = &shared;
    h.speed = 3.5f;
    h.points = {{1, 2}, {3, 4}};
    h.runtimeOnly = 7;
    EXPECT_EQ(h.created, 0) << "templates never run";

    SceneObject& copy = Instantiate(tmpl);
    auto* c = copy.GetComponent<Holder>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->created, 1);
    EXPECT_EQ(c->inside.Get(), copy.GetTransform().Find("muzzle"));
    EXPECT_NE(c->inside.Get(), &muzzle.GetTransform());
    EXPECT_EQ(c->outside.Get(), &shared) << "references outside the original are kept";
    EXPECT_FLOAT_EQ(c->speed, 3.5f);
    EXPECT_EQ(c->points.size(), 2u);
    EXPECT_EQ(c->runtimeOnly, 0);
    EXPECT_EQ(c->inside->LocalPosition(), (Vector3{0.5f, 0.2f, 0}));
    EXPECT_FALSE(copy.IsTemplate());
}

TEST_F(SceneTest, CopyOfAnInactiveObjectStaysInactiveAndUnborn) {
    SceneObject& tmpl = CreateObject("row", &Scenes::Templates());
    tmpl.SetActive(false);
    tmpl.AddComponent<Holder>();
    SceneObject& copy = Instantiate(tmpl);
    EXPECT_FALSE(copy.ActiveSelf());
    // The copy takes over the inactive flag, so its creation callback waits for the first
    // activation.
    EXPECT_EQ(copy.GetComponent<Holder>()->created, 0);
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<Holder>()->created, 1);
}

TEST_F(SceneTest, InstantiatedIdsAreFreshAndPositionIsSet) {
    SceneObject& live = CreateObject("live");
    live.AddComponent<Holder>();
    // Here the source is a live object, so the copy must get an id of its own.
    SceneObject& copy = Instantiate(live, Vector3{4, 5, 6}, Quaternion::Identity());
    EXPECT_NE(copy.GetInstanceId(), live.GetInstanceId());
    EXPECT_NE(copy.GetInstanceId(), 0);
    EXPECT_EQ(copy.GetTransform().Position(), (Vector3{4, 5, 6}));
}

}  // namespace
}  // namespace harrow
