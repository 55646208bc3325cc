// A fresh scene and tween system for each test, and frames of an exact binary length.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tweens/tweens.h"
#include "engine/core/time/time.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {

// A float that tweens drive, with a log of what happened to it.
struct TweenedValue {
    float v = 0.0f;
    std::vector<std::string> log;
    ValueTween<float>& To(float end, float duration, const std::string& name = "t") {
        return Tweens::To([this] { return v; }, [this](float x) { v = x; }, end, duration)
            .OnStart([this, name] { log.push_back(name + " start"); })
            .OnComplete([this, name] { log.push_back(name + " complete"); });
    }
};

class TweenTest : public SceneTest {
protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        SceneTest::SetUp();
        Tweens::Clear();
    }
    void TearDown() override {
        Tweens::Clear();
        SceneTest::TearDown();
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

}  // namespace harrow
