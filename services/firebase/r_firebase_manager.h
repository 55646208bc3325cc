// The game's front of the analytics and crash-report service. LogEvent sends an event once the service is set up
// and otherwise keeps it in a queue, which the component writes to the preference "FailedEvents" at every pause
// and at quit, and which is sent after a set-up. One component a process, kept across scene loads; the queue and
// the user are process-wide. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/component.h"
#include "services/firebase/firebase_records.h"

namespace harrow {

class RFirebaseAnalytics;
class RFirebaseAuth;
class RFirebaseDatabase;
class RFirebaseMessaging;
class RFirebaseRemote;
class RFirebaseStorage;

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

    // Each signs in, then sets up the database and storage wrappers and answers true; false when the sign-in
    // faulted or was cancelled.
    static void SigninAnonymously(std::function<void(bool)> onFinished);
    static void SignInWithCustomToken(const std::string& token, std::function<void(bool)> onFinished);
    // False before the set-up; afterwards the database answers true once it is reachable.
    static void CheckConnection(std::function<void(bool)> onResult);
    // Before the set-up only `failed` is called. A fault whose error says the file is not found (or does not
    // exist) is `notFound`; any other fault or a cancellation is `failed`.
    static void DownloadFile(const SavedFileDefinition& file, std::function<void(const std::string&)> found,
                             std::function<void()> notFound, std::function<void()> failed);
    static void InitRemote(bool checkDependency, const std::map<std::string, std::string>& defaults);

    static RFirebaseAuth& auth();
    static RFirebaseAnalytics& analytics();
    static RFirebaseStorage& storage();
    static RFirebaseDatabase& database();
    static RFirebaseMessaging& messaging();
    static RFirebaseRemote& remote();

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
