#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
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
    // Frames without time until the time request in flight has been answered.
    static bool Answered() {
        return PollUntil([] {
            Frames(1, 0.0f);
            return !TimerTaskManager::instance().FetchingTimeServer();
        });
    }
    // A time server on loopback that answers what `Answer` holds; it counts the requests.
    void ServeTime() {
        server = std::make_unique<LoopbackServer>([this](httplib::Server& s) {
            s.Post("/api/harrowline/time.php", [this](const httplib::Request&, httplib::Response& res) {
                asks++;
                std::lock_guard<std::mutex> lock(answerLock);
                res.set_content(answer, "text/plain");
            });
        });
        FrameworkSettings::Get().webHost = server->Url("");
    }
    void Answer(const std::string& text) {
        std::lock_guard<std::mutex> lock(answerLock);
        answer = text;
    }
    // The true time, which the player's changes of the device's clock (`wallShift`) do not move.
    std::string TrueTime() const {
        return DateTime::FromUnixSeconds((clock->WallMicrosUtc() - wallShift) / 1000000)
            .ToString("MM/dd/yyyy HH:mm:ss");
    }
    std::unique_ptr<LoopbackServer> server;
    std::mutex answerLock;
    std::string answer;
    std::atomic<int> asks = 0;
    int64_t wallShift = 0;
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

// The player moves the device's clock or its zone in play, or while the game is closed for 100 s: the countdown
// loses only the seconds that really passed.
TEST_F(Timers, ChangesOfTheDevicesClockOrZoneMoveNoCountdown) {
    constexpr int64_t kDay = 86400;
    constexpr int kWest = -11 * 3600, kEast = 14 * 3600;
    struct Case {
        const char* name;
        bool timeServer;
        bool whileClosed;
        int64_t wallShiftSeconds;
        int zoneBefore, zoneAfter;
    };
    const Case cases[] = {
        {"clock three days ahead in play", false, false, 3 * kDay, 0, 0},
        {"clock a day back in play", false, false, -kDay, 0, 0},
        {"zone from UTC-11 to UTC+14 in play", false, false, 0, kWest, kEast},
        {"zone from UTC+14 to UTC-11 in play", false, false, 0, kEast, kWest},
        {"clock a day ahead in play, with a time server", true, false, kDay, 0, 0},
        {"zone from UTC-11 to UTC+14 while closed", false, true, 0, kWest, kEast},
        {"clock three days ahead while closed", false, true, 3 * kDay, 0, 0},
        {"clock three days ahead while closed, with a time server", true, true, 3 * kDay, 0, 0},
        {"clock a day back while closed, with a time server", true, true, -kDay, 0, 0},
    };
    ServeTime();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimerTaskManager::ResetInstance();
        if (!c.timeServer) FrameworkSettings::Get().webHost.clear();
        if (c.timeServer) FrameworkSettings::Get().webHost = server->Url("");
        clock->SetOffset(c.zoneBefore);
        Answer(TrueTime());
        task->Start(3000);
        ASSERT_TRUE(Answered());
        Seconds(2);
        auto change = [&] {
            wallShift = c.wallShiftSeconds * 1000000;
            clock->SetWall(clock->WallMicrosUtc() + wallShift);
            clock->SetOffset(c.zoneAfter);
        };
        if (c.whileClosed) {
            SaveAndRestart([&] {
                change();
                clock->Advance(100.0);
                Answer(TrueTime());
            });
            ASSERT_TRUE(Answered());
        } else {
            change();
        }
        Seconds(3);
        EXPECT_NEAR(static_cast<double>(task->RemainSeconds()), 3000.0 - 2 - 3 - (c.whileClosed ? 100 : 0), 1.0);
        clock->SetWall(clock->WallMicrosUtc() - wallShift);
        wallShift = 0;
    }
}

// An answer that is not a time, or one that cannot be true, leaves no server time: it is logged once, asked again
// a minute later rather than every second, and the boot clock counts meanwhile.
TEST_F(Timers, AnUnbelievableServerAnswerIsRefusedLoggedOnceAndAskedAgainAMinuteLater) {
    const std::string yearAhead = DateTime::Now().AddDays(400).ToString("MM/dd/yyyy HH:mm:ss");
    const struct {
        std::string answer, logged;
    } cases[] = {
        {"<html>Service Unavailable</html>", "unreadable date: <html>Service Unavailable</html>"},
        {"12/31/9999 23:59:59", "more than a year ahead"},
        {yearAhead, "more than a year ahead"},
        {"06/01/2016 10:00:00", "before 1/1/2017"},
    };
    ServeTime();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        TimerTaskManager::ResetInstance();
        log.entries.clear();
        asks = 0;
        Answer(c.answer);
        task->Start(300);
        for (int second = 0; second < 59; second++) {
            ASSERT_TRUE(Answered());
            Seconds(1);
        }
        EXPECT_FALSE(TimerTaskManager::instance().TimeServerFetched());
        EXPECT_EQ(asks, 1);
        EXPECT_EQ(task->RemainSeconds(), 300 - 59);
        Seconds(2);
        ASSERT_TRUE(Answered());
        EXPECT_EQ(asks, 2);
        int warnings = 0;
        for (const LogEntry& e : log.entries) {
            if (e.type != LogType::Warning) continue;
            warnings++;
            EXPECT_NE(e.message.find(c.logged), std::string::npos) << e.message;
        }
        EXPECT_EQ(warnings, 1);
    }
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
