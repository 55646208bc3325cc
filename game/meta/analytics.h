// The game's events, each sent both to the analytics manager and to the social SDK's app events
// through the service hooks, and the named events of the battle and the home screens. Static only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harrow {

class Analytics {
public:
    Analytics() = delete;

    // The need-login flag goes to the analytics manager only.
    static void LogEvent(const std::string& name, bool needLogin = false);
    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value,
                         bool needLogin = false);
    static void LogEvent(const std::string& name, const std::string& parameter, int64_t value, bool needLogin = false);
    static void LogEvent(const std::string& name, const std::string& parameter, int value, bool needLogin = false);
    static void LogEvent(const std::string& name, const std::string& parameter, float value, bool needLogin = false);
    static void LogEvent(const std::string& name, const std::vector<std::string>& parameters,
                         const std::vector<int>& values, bool needLogin = false);
    static void LogEvent(const std::string& name, const std::vector<std::string>& parameters,
                         const std::vector<std::string>& values, bool needLogin = false);

    static void SendEventMapStart(int mapId);
    static void SendEventMapWin(int mapId);
    static void SendEventMapLose(int mapId, int stage);
    static void SendEventCompleteTutorial(int tutorialId);
    static void SendEventUseWeapon(int weaponId);
    // The ability id is not part of the event.
    static void SendEventUseAbility(int abilityId);
    static void SendEventRevivedByGem();
};

}  // namespace harrow
