/*
 * Checks the order and timing of component callbacks, the life of objects and references,
 * transforms in a hierarchy, and scene loading. Most tests build a few objects, run whole frames
 * through the fixture and compare the result. Callback order is read from a shared log that a
 * recording component fills, so those tests clear it before the step they examine. Destruction
 * takes effect at the end of a frame, which is why a frame has to run before its results are
 * checked.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

using Strings = std::vector<std::string>;

TEST_F(SceneTest, CallbacksRunInLifeOrder) {
    Calls().clear();
    SceneObject& o = CreateObject("a");
    o.AddComponent<Recorder>();
    // Creation and enabling happen inside AddComponent; the start callback waits for the next
    // frame.
    EXPECT_EQ(Calls(), (Strings{"a.create", "a.enable"}));
    Calls().clear();
    // One default frame of 1/60 s is expected to contain exactly one fixed step, run before the
    // update.
    Frames(1);
    EXPECT_EQ(Calls(), (Strings{"a.start", "a.fixed", "a.update", "a.late"}));
    Calls().clear();
    o.SetActive(false);
    Frames(1);
    o.SetActive(true);
    // The frame run while inactive adds nothing, and activating again does not repeat the creation
    // callback.
    EXPECT_EQ(Calls(), (Strings{"a.disable", "a.enable"}));
    Calls().clear();
    Destroy(o);
    EXPECT_EQ(Calls(), Strings{}) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(Calls().back(), "a.destroy");
}

TEST_F(SceneTest, InactiveObjectsWaitForTheirFirstActivation) {
    Calls().clear();
    SceneObject& parent = CreateObject("p");
    parent.SetActive(false);
    SceneObject& child = CreateObject("c", &parent.GetTransform());
    child.AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(Calls().empty());
    // The child's own flag is still on. It is inactive only through its parent, so activating the
    // parent is enough to create and enable its component at once.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(Calls(), (Strings{"c.create", "c.enable"}));
}

TEST_F(SceneTest, DisabledComponentGetsNoStepsButHearsPauseAndQuit) {
    Calls().clear();
    SceneObject& o = CreateObject("a");
    auto& r = o.AddComponent<Recorder>();
    Frames(1);
    r.SetEnabled(false);
    // Discards the start, the steps and the disable call, so that only what reaches a disabled
    // component is left.
    Calls().clear();
    Frames(2);
    Loop::SetPaused(true);
    Loop::Quit();
    // Quitting also destroys the object. No second disable call appears, because the component was
    // disabled already.
    EXPECT_EQ(Calls(), (Strings{"a.pause", "a.quit", "a.destroy"}));
}

class SelfDestroyer : public Component {
public:
    Event<> fired;
    int updates = 0;

protected:
    void Update() override {
        updates++;
        // Only marks the object for destruction, so the rest of this update can still use it.
        Destroy(Owner());
        // Still usable for the rest of the frame.
        Owner().GetTransform().SetLocalPosition({1, 2, 3});
    }
};

TEST_F(SceneTest, DestroyedObjectStaysUsableUntilTheFrameEndsThenRefsFail) {
    SceneObject& o = CreateObject("a");
    auto& c = o.AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(c);
    Ref<SceneObject> objRef(o);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    // A reference whose target has died tests false but is not really null. That separates it from
    // one that was never set, such as the last one here.
    EXPECT_FALSE(ref.IsReallyNull());
    // The exception comes from following the reference, so the increment never touches the dead
    // component.
    EXPECT_THROW(ref->updates++, DeadReference);
    Ref<SelfDestroyer> never;
    EXPECT_TRUE(never.IsReallyNull());
}

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { updates++; }
};

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    CreateObject("bad").AddComponent<Thrower>();
    auto& counter = CreateObject("good").AddComponent<Counter>();
    Frames(3);
    EXPECT_EQ(counter.updates, 3);
    // One exception for each of three frames: a component that throws is not dropped and runs
    // again in the next frame.
    EXPECT_EQ(Log::Count(LogType::Exception), 3);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPositionUnderAMirroredParent) {
    SceneObject& parent = CreateObject("p");
    parent.GetTransform().SetLocalPosition({2, 0, 0});
    parent.GetTransform().SetLocalScale({-1, 1, 1});
    SceneObject& child = CreateObject("c");
    child.GetTransform().SetLocalPosition({3, 1, 0});
    child.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_NEAR(child.GetTransform().Position().x, 3.0f, 1e-5f);
    // The parent sits at 2 and is mirrored, so world 3 = 2 + (-1) * local gives a local x of -1.
    // Setting local x to 1 then gives world 2 - 1 = 1.
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, -1.0f, 1e-5f);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(child.GetTransform().Position().x, 1.0f, 1e-5f) << "mirrored: local +1 lies left of the parent";
    EXPECT_GT(child.GetTransform().LossyScale().x, 0.0f) << "it keeps its look too";
    SceneObject& plain = CreateObject("plain");
    // With false the child keeps its local values instead of its world placement, so it takes on
    // the parent's mirroring.
    plain.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_LT(plain.GetTransform().LossyScale().x, 0.0f);
}

TEST_F(SceneTest, ACachedGrandchildFollowsEveryMoveAboveIt) {
    SceneObject& top = CreateObject("top");
    SceneObject& mid = CreateObject("mid", &top.GetTransform());
    SceneObject& leaf = CreateObject("leaf", &mid.GetTransform());
    SceneObject& other = CreateObject("other");
    other.GetTransform().SetLocalPosition({0, 10, 0});
    leaf.GetTransform().SetLocalPosition({1, 0, 0});
    Transform& t = leaf.GetTransform();
    // This read comes before any move, so a world position cached now must be given up when
    // something above changes.
    EXPECT_NEAR(t.Position().x, 1.0f, 1e-5f);
    top.GetTransform().SetLocalPosition({5, 0, 0});  // the middle level is never read on its own
    EXPECT_NEAR(t.Position().x, 6.0f, 1e-5f);
    mid.GetTransform().SetLocalScale({2, 2, 2});
    top.GetTransform().SetLocalPosition({7, 0, 0});
    // The leaf's local 1 is doubled by the middle level and shifted by the top: 7 + 2 * 1 = 9.
    EXPECT_NEAR(t.Position().x, 9.0f, 1e-5f) << "both changes count";
    mid.GetTransform().SetParent(&other.GetTransform(), false);
    EXPECT_NEAR(t.Position().y, 10.0f, 1e-5f) << "a new parent above the middle level";
    other.GetTransform().SetLocalPosition({0, -4, 0});
    EXPECT_NEAR(t.Position().y, -4.0f, 1e-5f);
}

TEST_F(SceneTest, WorldPositionsSetUnderMovingAndAlternatingParents) {
    SceneObject& a = CreateObject("a");
    SceneObject& b = CreateObject("b");
    b.GetTransform().SetLocalScale({2, 2, 2});
    Transform& underA = CreateObject("x", &a.GetTransform()).GetTransform();
    Transform& underB = CreateObject("y", &b.GetTransform()).GetTransform();
    Transform& alsoUnderA = CreateObject("z", &a.GetTransform()).GetTransform();
    for (float step : {0.0f, 3.0f, -7.5f}) {
        a.GetTransform().SetLocalPosition({step, 1, 0});
        // The parents alternate and the first child comes round again, so anything remembered for
        // one parent must not be applied under another. For the same world point (4, 5), the child
        // of b needs local (2, 2.5), while under a at (3, 1) it is (1, 4).
        for (Transform* t : {&underA, &underB, &alsoUnderA, &underA}) {
            t->SetPosition({4, 5, 0});
            EXPECT_NEAR(t->Position().x, 4.0f, 1e-5f) << t->Owner().Name() << " after a moved to " << step;
            EXPECT_NEAR(t->Position().y, 5.0f, 1e-5f) << t->Owner().Name() << " after a moved to " << step;
        }
    }
}

TEST_F(SceneTest, SiblingOrderAndPathsFollowTheHierarchy) {
    SceneObject& root = CreateObject("root");
    SceneObject& a = CreateObject("a", &root.GetTransform());
    SceneObject& b = CreateObject("b", &root.GetTransform());
    CreateObject("leaf", &b.GetTransform()).SetActive(false);
    b.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(root.GetTransform().GetChild(0), &b.GetTransform());
    // Moving b to the front pushes a from index 0 to 1.
    EXPECT_EQ(a.GetTransform().SiblingIndex(), 1);
    // An index past the last child gives null instead of failing.
    EXPECT_EQ(root.GetTransform().GetChild(7), nullptr);
    EXPECT_NE(Scenes::Active().Find("root/b/leaf"), nullptr) << "inactive objects are found by path";
}

TEST_F(SceneTest, PersistentObjectsSurviveASceneLoad) {
    Scenes::SetKnownScenes([](std::string_view) { return true; });
    // Stands in for real scene content: loading "Next" creates an object called "Next-root", which
    // the end of the test looks for.
    Scenes::SetBuilder([](std::string_view name, Scene& scene) {
        CreateObject(std::string(name) + "-root", &scene);
        return true;
    });
    SceneObject& keep = CreateObject("keeper");
    KeepAcrossLoads(keep);
    Ref<SceneObject> kept(keep);
    Ref<SceneObject> gone(CreateObject("temporary"));
    auto load = Scenes::LoadAsync("Next", false);
    Frames(2);
    // With activation held back, progress stops at 0.9 however many frames run. The old scene is
    // replaced only in a frame after activation is allowed.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(gone) << "held activation keeps the old scene";
    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->done);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
    EXPECT_NE(Scenes::Active().Find("Next-root"), nullptr);
}

}  // namespace
}  // namespace harrow
