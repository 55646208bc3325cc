/*
 * Follows a scene load from its first progress report to activation, by running frames and
 * recording what the callbacks receive. The fixture starts in "SceneHome" and loads "GamePlay",
 * storing each progress value and the scene that was active when completion ran. The order under
 * test is progress, then completion, then activation, which the caller may hold back. Requests
 * with nothing to do complete inside the call and return no load object.
 */
#include "framework/core/scene_loader.h"

#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

class SceneLoaderTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Scenes::SetKnownScenes([](std::string_view name) { return name != "Nowhere"; });
        Scenes::Load("SceneHome");
        Frames(1);
    }
    std::vector<float> reports;
    bool completed = false;
    std::string activeAtCompletion;

    std::shared_ptr<SceneLoad> Load(float minimum) {
        return SceneLoader::LoadScene(
            "GamePlay", false, true, [this](float p) { reports.push_back(p); },
            [this] {
                completed = true;
                // Notes the active scene inside the callback, since after the frames have run the
                // new scene would already be active.
                activeAtCompletion = Scenes::Active().Name();
            },
            minimum);
    }
};

TEST_F(SceneLoaderTest, AMinimumTimeStretchesTheBarWithoutEverGoingBelowZero) {
    auto load = Load(1.5f);
    // 200 frames of 0.02 s make 4 s, well past the 1.5 s minimum.
    Frames(200, 0.02f);
    ASSERT_TRUE(completed);
    EXPECT_EQ(activeAtCompletion, "SceneHome") << "completion comes before activation";
    EXPECT_EQ(Scenes::Active().Name(), "GamePlay");
    EXPECT_EQ(reports.front(), 0.0f);
    EXPECT_EQ(reports.back(), 1.0f);
    for (size_t i = 1; i < reports.size(); i++) {
        EXPECT_GE(reports[i], 0.0f);
        EXPECT_GE(reports[i], reports[i - 1]) << "at report " << i;
    }
    // About 1.5 s at 50 frames a second.
    EXPECT_NEAR(static_cast<float>(reports.size()), 75.0f, 4.0f);
}

TEST_F(SceneLoaderTest, WithoutAMinimumItFinishesOnceTheEngineIsReady) {
    auto load = Load(0.0f);
    // Both zeros arrive during the call itself, before a frame has run.
    EXPECT_EQ(reports, (std::vector<float>{0.0f, 0.0f}));
    Frames(3);
    EXPECT_TRUE(completed);
    // The engine readies the scene at the end of the first frame; the second frame sees it whole.
    EXPECT_EQ(reports, (std::vector<float>{0.0f, 0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Scenes::Active().Name(), "GamePlay");
}

TEST_F(SceneLoaderTest, HeldActivationWaitsForTheCaller) {
    // The third argument holds activation back, and the empty progress callback is accepted.
    auto load = SceneLoader::LoadScene("GamePlay", false, false, {}, [this] { completed = true; });
    Frames(5);
    // Completion does not wait for activation: it has run while "SceneHome" is still active.
    EXPECT_TRUE(completed);
    EXPECT_EQ(Scenes::Active().Name(), "SceneHome");
    // Releases the held scene, which becomes active within the next frame.
    load->allowActivation = true;
    Frames(1);
    EXPECT_EQ(Scenes::Active().Name(), "GamePlay");
}

TEST_F(SceneLoaderTest, AlreadyThereOrNotThereCompletesAtOnceWithOne) {
    // The scene is already active, so there is nothing to load: progress jumps straight to 1 and
    // the returned pointer is null.
    EXPECT_EQ(SceneLoader::LoadScene("SceneHome", true, true, [this](float p) { reports.push_back(p); }), nullptr);
    EXPECT_EQ(reports, (std::vector<float>{1.0f}));
    EXPECT_EQ(SceneLoader::UnloadScene("GamePlay", {}, [this] { completed = true; }), nullptr);
    EXPECT_TRUE(completed) << "unloading a scene that is not loaded completes, with no progress callback";
}

}  // namespace
}  // namespace harrow
