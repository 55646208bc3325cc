// The game's front of the analytics and crash-report service. LogEvent sends an event once the service is set up
// and otherwise keeps it in a queue, which the component writes to the preference "FailedEvents" at every pause
// and at quit, and which is sent after a set-up. One component a process, kept across scene loads; the queue and
// the user are process-wide. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace harrow {

class RFirebaseManager final : public Component {
public:
    struct AnalyticEvent {
        FIELDS(name, paramNames, paramValuesStr, paramValuesNum)

        AnalyticEvent() = default;
        explicit AnalyticEvent(std::string eventName) : name(std::move(eventName)) {}
        AnalyticEvent(std::string eventName, std::string parameter, std::string value);
        // Whole numbers are kept as floats, rounded where a float cannot hold them.
        AnalyticEvent(std::string eventName, std::string parameter, float value);
        AnalyticEvent(std::string eventName, std::vector<std::string> names, const std::vector<int>& values);
        AnalyticEvent(std::string eventName, std::vector<std::string> names, std::vector<float> values);
        AnalyticEvent(std::string eventName, std::vector<std::string> names, std::vector<std::string> values);

        std::string name;
        std::vector<std::string> paramNames;
        std::vector<std::string> paramValuesStr;
        std::vector<float> paramValuesNum;
    };

    static constexpr char FAILED_EVENTS[] = "FailedEvents";

    static RFirebaseManager& Instance();

    // Each answers whether the event was sent. With needLogin, an event of a player who is not logged in is
    // dropped.
    static bool LogEvent(const std::string& name, bool needLogin);
    static bool LogEvent(const std::string& name, const std::string& parameter, const std::string& value,
                         bool needLogin);
    static bool LogEvent(const std::string& name, const std::string& parameter, int64_t value, bool needLogin);
    static bool LogEvent(const std::string& name, const std::string& parameter, int value, bool needLogin);
    static bool LogEvent(const std::string& name, const std::string& parameter, float value, bool needLogin);
    static bool LogEvent(const std::string& name, const std::vector<std::string>& names, const std::vector<int>& values,
                         bool needLogin);
    static bool LogEvent(const std::string& name, const std::vector<std::string>& names,
                         const std::vector<float>& values, bool needLogin);
    static bool LogEvent(const std::string& name, const std::vector<std::string>& names,
                         const std::vector<std::string>& values, bool needLogin);

    // Checks the service once and, when it is available, sets it up and sends what was queued.
    static void Init(std::function<void(bool)> onFinished);
    static void LoadFailedEvents();
    static void SetUser(const std::string& id, const std::string& name);

    static bool initialized();
    static bool isLogged();
    static const std::vector<AnalyticEvent>& mFailedEvents();
    // Writes the queue to "FailedEvents" as a bare JSON array.
    static void SaveFailedEvents();

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace harrow
