// The manager's analytics events: each is sent when the service is set up and queued otherwise, and the queue
// is kept in the preference store until a set-up sends it.
#include <algorithm>

#include "engine/storage/preference_store.h"
#include "framework/core/helpers/json_helper.h"
#include "services/firebase/r_firebase_analytics.h"
#include "services/firebase/r_firebase_manager.h"
#include "services/firebase/r_firebase_manager_state.h"

namespace harrow {
namespace {

using AnalyticEvent = RFirebaseManager::AnalyticEvent;

RFirebaseManagerState& State() {
    return RFirebaseManagerState::Get();
}

// Sends the event when the service is set up, else queues it; false when it was not sent.
template <class Send, class Make>
bool Route(bool needLogin, Send send, Make make) {
    RFirebaseManagerState& s = State();
    // Tested before the queue is reached, so an event that needs a login is neither sent nor kept
    // when there is no user id. The same event with needLogin false goes on to be sent or queued.
    if (needLogin && s.userId.empty()) return false;
    RFirebaseAnalytics& analytics = RFirebaseAnalytics::Instance();
    // The wrapper's own flag decides, because the manager's flag is already set while the
    // dependency check runs; events logged in that time are queued.
    if (analytics.initialized) {
        send(analytics);
        return true;
    }
    // The record is built only here, so an event that is sent directly costs no copy. Both
    // callables run before Route returns, which is why the callers may capture by reference.
    s.events.push_back(make());
    return false;
}

// A float holds whole numbers exactly up to 16777216; 16777217 becomes 16777216.
std::vector<float> ToFloats(const std::vector<int>& values) {
    std::vector<float> floats;
    for (int v : values) floats.push_back(static_cast<float>(v));
    return floats;
}

// Picks the form by which value list is filled, text first. An event with names but no values goes
// out by name alone. The caller must have checked that analytics is set up, as the array forms do
// not.
void SendStored(const AnalyticEvent& e) {
    RFirebaseAnalytics& analytics = RFirebaseAnalytics::Instance();
    if (!e.paramValuesStr.empty()) {
        analytics.LogEvent(e.name, e.paramNames, e.paramValuesStr);
    } else if (!e.paramValuesNum.empty()) {
        analytics.LogEvent(e.name, e.paramNames, e.paramValuesNum);
    } else {
        analytics.LogEvent(e.name);
    }
}

}  // namespace

RFirebaseManager::AnalyticEvent::AnalyticEvent(std::string eventName, std::string parameter, std::string value)
    : name(std::move(eventName)), paramNames{std::move(parameter)}, paramValuesStr{std::move(value)} {}

// The braces matter: paramValuesNum{value} is a list of one number, while parentheses would take
// the value as a length, so 5.0f would give five zeros.
RFirebaseManager::AnalyticEvent::AnalyticEvent(std::string eventName, std::string parameter, float value)
    : name(std::move(eventName)), paramNames{std::move(parameter)}, paramValuesNum{value} {}

RFirebaseManager::AnalyticEvent::AnalyticEvent(std::string eventName, std::vector<std::string> names,
                                               const std::vector<int>& values)
    : name(std::move(eventName)), paramNames(std::move(names)), paramValuesNum(ToFloats(values)) {}

RFirebaseManager::AnalyticEvent::AnalyticEvent(std::string eventName, std::vector<std::string> names,
                                               std::vector<float> values)
    : name(std::move(eventName)), paramNames(std::move(names)), paramValuesNum(std::move(values)) {}

RFirebaseManager::AnalyticEvent::AnalyticEvent(std::string eventName, std::vector<std::string> names,
                                               std::vector<std::string> values)
    : name(std::move(eventName)), paramNames(std::move(names)), paramValuesStr(std::move(values)) {}

bool RFirebaseManager::LogEvent(const std::string& name, bool needLogin) {
    return Route(
        needLogin, [&](RFirebaseAnalytics& a) { a.LogEvent(name); }, [&] { return AnalyticEvent(name); });
}

bool RFirebaseManager::LogEvent(const std::string& name, const std::string& parameter, const std::string& value,
                                bool needLogin) {
    return Route(
        needLogin, [&](RFirebaseAnalytics& a) { a.LogEvent(name, parameter, std::string_view(value)); },
        [&] { return AnalyticEvent(name, parameter, value); });
}

// Sent directly, the value stays a whole number. Queued, it passes through a float and is later
// sent as a double, so 16777217 arrives as 16777216.0.
bool RFirebaseManager::LogEvent(const std::string& name, const std::string& parameter, int64_t value, bool needLogin) {
    return Route(
        needLogin, [&](RFirebaseAnalytics& a) { a.LogEvent(name, parameter, value); },
        [&] { return AnalyticEvent(name, parameter, static_cast<float>(value)); });
}

bool RFirebaseManager::LogEvent(const std::string& name, const std::string& parameter, int value, bool needLogin) {
    return Route(
        needLogin, [&](RFirebaseAnalytics& a) { a.LogEvent(name, parameter, value); },
        [&] { return AnalyticEvent(name, parameter, static_cast<float>(value)); });
}

bool RFirebaseManager::LogEvent(const std::string& name, const std::string& parameter, float value, bool needLogin) {
    return Route(
        needLogin, [&](RFirebaseAnalytics& a) { a.LogEvent(name, parameter, value); },
        [&] { return AnalyticEvent(name, parameter, value); });
}

// The lengths of the two lists are not compared here; the surplus of the longer one is dropped
// when the event is sent. Queued values {3, 7} go out later as 3.0 and 7.0.
bool RFirebaseManager::LogEvent(const std::string& name, const std::vector<std::string>& names,
                                const std::vector<int>& values, bool needLogin) {
    return Route(
        needLogin, [&](RFirebaseAnalytics& a) { a.LogEvent(name, names, values); },
        [&] { return AnalyticEvent(name, names, values); });
}

bool RFirebaseManager::LogEvent(const std::string& name, const std::vector<std::string>& names,
                                const std::vector<float>& values, bool needLogin) {
    return Route(
        needLogin, [&](RFirebaseAnalytics& a) { a.LogEvent(name, names, values); },
        [&] { return AnalyticEvent(name, names, values); });
}

bool RFirebaseManager::LogEvent(const std::string& name, const std::vector<std::string>& names,
                                const std::vector<std::string>& values, bool needLogin) {
    return Route(
        needLogin, [&](RFirebaseAnalytics& a) { a.LogEvent(name, names, values); },
        [&] { return AnalyticEvent(name, names, values); });
}

void RFirebaseManager::LoadFailedEvents() {
    // Returning here leaves both the queue and the stored copy untouched for a later set-up.
    if (!RFirebaseAnalytics::Instance().initialized) return;
    RFirebaseManagerState& s = State();
    std::string text = Preferences::Get().GetString(FAILED_EVENTS);
    // Text that yields no list counts as an empty one, and then only events from the queue are
    // sent.
    std::vector<AnalyticEvent> list =
        JsonHelper::GetJsonList<AnalyticEvent>(text).value_or(std::vector<AnalyticEvent>{});
    // The stored copy holds what this run wrote of the queue (or an earlier run's queue): the events queued since
    // are sent too, and none twice.
    size_t fresh = std::min(s.storedCount, s.events.size());
    // With 3 events written at a pause and 2 queued since, storedCount is 3 and the queue holds 5:
    // the stored 3 are joined by the last 2. With nothing written in this run the count is 0 and
    // the whole queue is added. The min keeps the start within the queue.
    list.insert(list.end(), s.events.begin() + static_cast<std::ptrdiff_t>(fresh), s.events.end());
    while (!list.empty()) {
        // Taken from the back, so the newest goes first: A, B, C are sent as C, B, A.
        SendStored(list.back());
        list.pop_back();
    }
    s.events.clear();
    // Counts events at the front of the queue, so it has to fall to 0 together with the clearing;
    // a stale count would make a later load skip new events.
    s.storedCount = 0;
    // The list is empty by now, so this overwrites the stored copy and the next start does not
    // send the same events again.
    Preferences::Get().SetString(FAILED_EVENTS, JsonHelper::ListToJson(list));
    Preferences::Get().Save();
}

const std::vector<RFirebaseManager::AnalyticEvent>& RFirebaseManager::mFailedEvents() {
    // The live queue, not a copy: a queued event or a load can invalidate references into it.
    return State().events;
}

void RFirebaseManager::SaveFailedEvents() {
    RFirebaseManagerState& s = State();
    Preferences::Get().SetString(FAILED_EVENTS, JsonHelper::ListToJson(s.events));
    // The write replaces the stored text with the whole queue, so all of it now counts as stored.
    // A pause with 3 events and a quit with 5 leave 5 in the store, not 8.
    s.storedCount = s.events.size();
}

}  // namespace harrow
