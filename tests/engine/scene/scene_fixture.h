// A fresh scene state for each test, and a recorder of callback order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace harrow {

// The loop is reset before and after each test so that no objects or hooks carry over. The console
// is silenced because some tests provoke errors on purpose, and the counts start at zero so that
// those errors can be counted.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Log::SetConsole(false);
        Log::ResetCounts();
    }
    void TearDown() override {
        Loop::Reset();
        Log::SetConsole(true);
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; i++) Loop::RunFrame(dt);
    }
};

// One log shared by every recorder in the program. SetUp does not empty it, so a test must clear
// it before relying on its contents.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records every callback with its object's name.
class Recorder : public Component {
protected:
    // Writes entries such as "a.update", the form the tests compare against.
    void Note(const char* what) { Calls().push_back(Owner().Name() + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void FixedStep() override { Note("fixed"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};

}  // namespace harrow
