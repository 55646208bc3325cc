// App events for the social service, sent beside every analytics event; each does nothing until the service says
// it is initialised. Static; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harrow {

class FBServices {
public:
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, float valueToSum);
    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    static void LogEvent(const std::string& name, const std::string& parameter, int64_t value);
    static void LogEvent(const std::string& name, const std::string& parameter, double value);
    // Parameters in the order of the names; values beyond the names are ignored.
    static void LogEvent(const std::string& name, const std::vector<std::string>& names,
                         const std::vector<int>& values);
    static void LogEvent(const std::string& name, const std::vector<std::string>& names,
                         const std::vector<std::string>& values);
};

}  // namespace harrow
