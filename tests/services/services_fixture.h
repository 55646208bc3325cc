// A fresh loop on a manual clock, with the data folder and the preference store in a temporary folder and the log
// recorded, for the tests of the outside services' wrappers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/sdk/services.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/ui_components.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {

inline constexpr float kFrame = 1.0f / 60.0f;

// A derived SetUp calls this one first, since it resets the loop that scene objects are then
// created on.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Clocks::Set(clock);
        // Kept for TearDown; otherwise later tests would still point into this test's temporary
        // folder.
        oldFolder = DataFolder();
        SetDataFolder(temp.Path());
        Preferences::UseFile(temp / "preferences.db");
        RegisterUiComponents();
        Input::Install();
        Input::SetScreenSize(1280, 720);
    }
    void TearDown() override {
        // The scene goes first, while the input, preferences, folder and clock it may use are
        // still in place.
        Loop::Reset();
        Input::Reset();
        Preferences::Close();
        SetDataFolder(oldFolder);
        Clocks::Reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; i++) {
            // Time moves before the frame, so code run in it sees the new time.
            clock->Advance(kFrame);
            Loop::RunFrame(kFrame);
        }
    }
    // Rounds to the nearest whole frame: 0.1 seconds is 6 frames, even if the division lands just
    // below 6.
    void Pass(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    bool Logged(const std::string& part) const {
        for (const LogEntry& e : log.entries) {
            if (e.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int CountLogged(const std::string& part) const {
        int n = 0;
        // Adds one per entry, however often the part occurs in it.
        for (const LogEntry& e : log.entries) n += e.message.find(part) != std::string::npos;
        return n;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    TempFolder temp;
    LogCapture log;
    std::string oldFolder;
};

}  // namespace harrow
