/*
 * Tests a countdown that is saved with the data tree and runs by server time when there is one,
 * otherwise by the device's clock. Load() builds the group and its counter, Seconds() moves the
 * manual clock and the frame loop together, and the listener records each firing in `fired`. One
 * test repeats a countdown under three kinds of web host; the other carries a stopped counter
 * through a restart.
 */
#include <httplib.h>

#include <optional>
#include <vector>

#include "framework/core/framework_settings.h"
#include "framework/core/time/server_time_request.h"
#include "framework/core/time/time_helper.h"
#include "framework/data/timers/time_counter_data.h"
#include "tests/engine/net/loopback.h"
#include "tests/framework/data/save_fixture.h"

namespace harrow {
namespace {

class Counters : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        TimeHelper::Reset();
        saver = DataSaverContainer::CreateSaver("main");
        Seconds(1);  // the server clock takes no answer at unscaled time 0
    }
    void TearDown() override {
        // The settings object is shared by the whole process, so a host left here would reach
        // later tests.
        FrameworkSettings::Get().webHost.clear();
        TimeHelper::Reset();
        SaveTest::TearDown();
    }
    void Load() {
        group = std::make_shared<DataGroup>(1);
        counter = group->AddData(std::make_shared<TimeCounterData>(2));
        group->Load("", "main");
        // The listener is attached before PostLoad(), so a callback raised there would be recorded
        // too.
        counter->SetListener([this](double remain) { fired.push_back(remain); });
        group->PostLoad();
    }
    void Seconds(int n) {
        for (int i = 0; i < n; i++) {
            clock->Advance(1.0);
            Frames(1, 1.0f);
        }
    }
    bool ServerTimeArrives() {
        return PollUntil([] {
            // Frames of zero length let the answer be taken in without using up any of the
            // countdown.
            Frames(1, 0.0f);
            return TimeHelper::GetServerTime().has_value();
        });
    }

    DataSaver* saver = nullptr;
    std::shared_ptr<DataGroup> group;
    std::shared_ptr<TimeCounterData> counter;
    // The remaining seconds passed at each firing; the size tells how often the counter fired.
    std::vector<double> fired;
};

TEST_F(Counters, ACounterRunsByTheServerClockOrTheDevicesAndFiresOnce) {
    // The server's clock is a day ahead of the device's: mixing the two would be off by 86400 s.
    const std::string dayAhead = DateTime::Now().AddDays(1).ToString("MM/dd/yyyy HH:mm:ss");
    LoopbackServer server([&](httplib::Server& s) {
        s.Post(ServerTimeRequest::kPath,
               [&](const httplib::Request&, httplib::Response& res) { res.set_content(dayAhead, "text/plain"); });
    });
    struct Case {
        const char* name;
        std::string host;
        bool serverTime;
    };
    const Case cases[] = {
        {"no web host: the device answers the time request", "", true},
        {"a server a day ahead", server.Url(""), true},
        {"a server that is down: the device's clock counts", "http://127.0.0.1:" + std::to_string(ClosedPort()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeHelper::Reset();
        FrameworkSettings::Get().webHost = c.host;
        fired.clear();
        Load();
        // With the server down no time will arrive, so that case starts the counter at once.
        if (c.serverTime) {
            ASSERT_TRUE(ServerTimeArrives());
        }
        counter->Start(5);
        EXPECT_NEAR(counter->GetRemainSeconds(), 5.0, 0.01);
        Seconds(3);
        EXPECT_NEAR(counter->GetRemainSeconds(), 2.0, 0.01);
        EXPECT_TRUE(counter->IsRunning());
        // Seven seconds in all for a countdown of five. The later frames must not fire it again,
        // and the value passed is at most about one frame below zero.
        Seconds(4);
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_GE(fired[0], -1.01);
        EXPECT_LE(fired[0], 0.0);
        EXPECT_FALSE(counter->IsRunning());
        EXPECT_EQ(TimeHelper::GetServerTime().has_value(), c.serverTime);
    }
}

TEST_F(Counters, AStoppedCounterIsStillSavedAsRunningAndFiresAfterARestart) {
    Load();
    ASSERT_TRUE(ServerTimeArrives());
    counter->Start(12);
    Seconds(4);
    // Stop() silences the counter in this run only: it still reports itself as running and is
    // saved that way.
    counter->Stop();
    Seconds(1);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(counter->IsRunning());
    group->Stage();
    saver->Save(true);
    EXPECT_NE(Stored("main").find(R"({"k":"1.2.2","v":"12"})"), std::string::npos) << Stored("main");

    Restart();
    Loop::Reset();
    TimeHelper::Reset();
    clock->Advance(3.0);  // closed for 3 s
    saver = DataSaverContainer::CreateSaver("main");
    // Loading waits one second here too, because the loop reset put unscaled time back to 0.
    Seconds(1);
    Load();
    // Whole seconds are stored, so the reading is off by the start's lost fraction at most.
    EXPECT_NEAR(counter->GetRemainSeconds(), 12.0 - 5 - 3 - 1, 1.0);
    // About 3 s were left, so two seconds pass without firing and the next two carry it past zero.
    Seconds(2);
    EXPECT_TRUE(fired.empty());
    Seconds(2);
    EXPECT_EQ(fired.size(), 1u);
}

}  // namespace
}  // namespace harrow
