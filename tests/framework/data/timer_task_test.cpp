#include <httplib.h>

#include <chrono>
#include <thread>

#include "framework/core/framework_settings.h"
#include "framework/data/timers/timer_task.h"
#include "tests/engine/net/loopback.h"
#include "tests/framework/data/save_fixture.h"

namespace harrow {
namespace {

class Timers : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        TimerTaskManager::ResetInstance();
        FrameworkSettings::Get().webHost.clear();
        saver = DataSaverContainer::CreateSaver("main");
        Load();
    }
    void TearDown() override {
        TimerTaskManager::ResetInstance();
        FrameworkSettings::Get().webHost.clear();
        SaveTest::TearDown();
    }
    void Load() {
        group = std::make_shared<DataGroup>(1);
        task = group->AddData(std::make_shared<TimerTask>(2));
        group->Load("", "main");
        task->SetOnComplete([this](TimerTask&, int64_t r) { finished.push_back(r); });
    }
    // A new run of the game on the same store: everything in memory is rebuilt from the saved text.
    // `away` is what happens to the clocks while the game is closed.
    void SaveAndRestart(const std::function<void()>& away = {}) {
        group->Stage();
        saver->Save(true);
        TimerTaskManager::ResetInstance();
        if (away) away();
        Restart();
        Loop::Reset();
        saver = DataSaverContainer::CreateSaver("main");
        Load();
    }
    void Seconds(int n) {
        for (int i = 0; i < n; i++) {
            clock->Advance(1.0);
            Frames(1, 1.0f);
        }
    }
    DataSaver* saver = nullptr;
    std::shared_ptr<DataGroup> group;
    std::shared_ptr<TimerTask> task;
    std::vector<int64_t> finished;
};

TEST_F(Timers, RunningTimeCountsOnceEvenWhenStartedTwice) {
    task->Start(300);
    task->Start(300);
    Seconds(6);  // the first frame of a fresh loop carries no time
    EXPECT_NEAR(static_cast<double>(task->RemainSeconds()), 295.0, 1.0);
    EXPECT_EQ(TimerTaskManager::instance().TaskCount(), 1);
    int64_t left = task->RemainSeconds();
    task->PassSeconds(300);
    EXPECT_EQ(finished, (std::vector<int64_t>{left - 300}));
    task->AddSeconds(10);
    EXPECT_FALSE(task->IsRunning());
}

TEST_F(Timers, TimeAwayCountsAfterARestartAndOnlyTheNewUptimeAfterAReboot) {
    task->Start(300);
    Seconds(2);
    int64_t before = task->RemainSeconds();
    SaveAndRestart([this] { clock->Advance(100.0); });  // closed for 100 s
    Seconds(2);
    EXPECT_NEAR(static_cast<double>(task->RemainSeconds()), before - 102.0, 1.0);

    before = task->RemainSeconds();
    SaveAndRestart([this] {
        clock->Advance(50.0);
        clock->SetBoot(20000);  // rebooted 20 s ago
    });
    Seconds(2);
    // The device's own clock answers the time request here, so the wall clock still counts the 52 s.
    EXPECT_NEAR(static_cast<double>(task->RemainSeconds()), before - 52.0, 1.0);
    EXPECT_TRUE(task->IsRunning());
}

TEST_F(Timers, SettingTheClockBackDuringARunTakesNothingOff) {
    task->Start(300);
    Seconds(3);
    clock->SetWall(clock->WallMicrosUtc() - 3600LL * 1000000);
    Seconds(2);
    EXPECT_GE(task->RemainSeconds(), 295);
    EXPECT_TRUE(task->IsRunning());
}

TEST_F(Timers, ALoopbackServerThatIsSlowDownOrTalksNonsenseNeverHoldsAFrame) {
    LoopbackServer server([](httplib::Server& s) {
        s.Post("/api/harrowline/time.php", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("not a date", "text/plain");
        });
    });
    FrameworkSettings::Get().webHost = "http://127.0.0.1:" + std::to_string(server.port);
    task->Start(300);
    auto begin = std::chrono::steady_clock::now();
    Seconds(3);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(250));
    EXPECT_FALSE(TimerTaskManager::instance().TimeServerFetched());
    EXPECT_EQ(task->RemainSeconds(), 297);  // the boot clock counts meanwhile
}

TEST_F(Timers, AServerTimeCorrectsTheTimerAfterARestart) {
    std::string answer = DateTime::Now().ToString("MM/dd/yyyy HH:mm:ss");
    LoopbackServer server([&](httplib::Server& s) {
        s.Post("/api/harrowline/time.php",
               [&](const httplib::Request&, httplib::Response& res) { res.set_content(answer, "text/plain"); });
    });
    FrameworkSettings::Get().webHost = "http://127.0.0.1:" + std::to_string(server.port);
    EXPECT_TRUE(PollUntil([] {
        TimerTaskManager::instance();
        Frames(1, 0.0f);
        return TimerTaskManager::instance().TimeServerFetched();
    }));
    task->Start(3000);
    Seconds(2);
    SaveAndRestart();
    clock->Advance(1000.0);
    clock->SetBoot(5000);  // rebooted meanwhile; the server still knows the 1000 s passed
    answer = DateTime::Now().ToString("MM/dd/yyyy HH:mm:ss");
    EXPECT_TRUE(PollUntil([] {
        Frames(1, 0.0f);
        return TimerTaskManager::instance().TimeServerFetched();
    }));
    Seconds(2);
    EXPECT_NEAR(static_cast<double>(task->RemainSeconds()), 3000.0 - 2 - 1000 - 2, 2.0);
}

}  // namespace
}  // namespace harrow
