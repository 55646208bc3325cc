// A fresh loop and an empty scene with a canvas for each test; UI objects are made as rectangles under it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Log::SetConsole(false);
        // Accepts every scene name, so "Test" can be loaded without being a registered scene.
        Scenes::SetKnownScenes([](std::string_view) { return true; });
        Scenes::Load("Test");
        Frames(1);
        SceneObject& canvas = Make("Canvas", nullptr, {1920, 1080});
        canvas.AddComponent<Canvas>();
        root = &canvas.GetTransform();
    }
    // The loop, time scale and console switch are shared by the whole process, so they are put
    // back here for whichever test runs next.
    void TearDown() override {
        Loop::Reset();
        Time::SetTimeScale(1.0f);
        Log::SetConsole(true);
    }
    // Runs n frames of dt seconds in a row without waiting, so 20 default frames advance the loop
    // by 20/60, about 0.33 s.
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; i++) Loop::RunFrame(dt);
    }
    SceneObject& Make(std::string name, Transform* parent, Vector2 size = {100, 100}) {
        SceneObject& o = CreateObjectWith(std::move(name), std::make_unique<Rectangle>(), parent);
        Rect(o).SetSizeDelta(size);
        return o;
    }
    // The same, in the template store.
    SceneObject& MakeTemplate(std::string name, Vector2 size = {100, 100}) {
        SceneObject& o =
            CreateObjectWith(std::move(name), std::make_unique<Rectangle>(), nullptr, &Scenes::Templates());
        Rect(o).SetSizeDelta(size);
        return o;
    }
    // Works for objects made by the two helpers above, which give them a Rectangle as transform;
    // another transform makes the cast throw std::bad_cast.
    static Rectangle& Rect(SceneObject& o) { return dynamic_cast<Rectangle&>(o.GetTransform()); }

    // Set by SetUp and owned by the canvas object, so it is valid only while the test's scene
    // lives.
    Transform* root = nullptr;
};

}  // namespace harrow
