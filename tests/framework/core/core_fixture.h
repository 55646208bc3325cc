// A fresh frame loop, scheduler host and log for each test, with logging of the framework switched on and every
// log entry recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/net/web_request.h"
#include "engine/scene/loop.h"
#include "framework/core/dev_setting.h"

namespace harrow {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Log::SetConsole(false);
        Log::ResetCounts();
        DevSetting::Instance().enableLog(true);
        // The callback captures this, so TearDown must remove it before the fixture is destroyed.
        listener_ = Log::Listeners().Add([this](const LogEntry& e) { entries.push_back(e); });
        // Polling on each frame's input phase lets Frames drive web requests too.
        pollHook_ = Loop::AddHook(LoopPhase::Input, [] { WebRequests::Poll(); });
    }
    void TearDown() override {
        Loop::RemoveHook(pollHook_);
        Log::Listeners().Remove(listener_);
        WebRequests::CancelAll();
        Loop::Reset();
        // The time scale is static; a test that changed it would otherwise alter the frame times
        // of the next one.
        Time::SetTimeScale(1.0f);
        Log::SetConsole(true);
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; i++) Loop::RunFrame(dt);
    }
    // Matches a substring in any entry recorded since SetUp, or since the test last cleared
    // entries.
    bool Logged(const std::string& part) const {
        for (const LogEntry& e : entries) {
            if (e.message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Open to the tests, which can clear it to look at one step alone.
    std::vector<LogEntry> entries;

private:
    int listener_ = 0;
    int pollHook_ = 0;
};

}  // namespace harrow
