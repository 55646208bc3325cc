// A fresh save layer for each test: its own preference file in a temporary folder, an empty saver registry, a
// fresh frame loop on a manual clock, and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/scene/loop.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "framework/data/savers/data_saver_container.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Clocks::Set(clock);
        SetDataFolder(folder.Path());
        DataSaverContainer::ResetRegistry();
        ASSERT_EQ(Preferences::UseFile(PrefsPath()), "");
    }
    void TearDown() override {
        DataSaverContainer::ResetRegistry();
        Preferences::Close();
        Loop::Reset();
        Clocks::Reset();
    }
    std::string PrefsPath() const { return folder / "prefs.db"; }
    // Drops every in-process state and opens the store file again, as a new run of the game would.
    void Restart() {
        DataSaverContainer::ResetRegistry();
        Preferences::Close();
        ASSERT_EQ(Preferences::UseFile(PrefsPath()), "");
    }
    static std::string Stored(const std::string& key) { return Preferences::Get().GetString(key); }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; i++) Loop::RunFrame(dt);
    }

    TempFolder folder;
    LogCapture log;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

}  // namespace harrow
