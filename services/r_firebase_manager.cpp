#include "services/r_firebase_manager.h"

#include <algorithm>
#include <future>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/sdk/services.h"
#include "engine/storage/preference_store.h"
#include "framework/core/json_helper.h"
#include "framework/core/misc_extension.h"
#include "framework/core/wait_util.h"
#include "services/r_firebase_analytics.h"
#include "services/r_firebase_services.h"

namespace harrow {
namespace {

using AnalyticEvent = RFirebaseManager::AnalyticEvent;

struct Statics {
    bool initialized = false;
    bool authenticated = false;
    std::string userId;
    std::string userName;
    std::vector<AnalyticEvent> events;
    // How many of the queue's first events this run has written to "FailedEvents"; those are in the stored copy.
    size_t storedCount = 0;
    Ref<RFirebaseManager> instance;
};

Statics& State() {
    return ResettingState<Statics>();
}

// Sends the event when the service is set up, else queues it; false when it was not sent.
template <class Send, class Make>
bool Route(bool needLogin, Send send, Make make) {
    Statics& s = State();
    if (needLogin && s.userId.empty()) return false;
    RFirebaseAnalytics& analytics = RFirebaseAnalytics::Instance();
    if (analytics.initialized) {
        send(analytics);
        return true;
    }
    s.events.push_back(make());
    return false;
}

std::vector<float> ToFloats(const std::vector<int>& values) {
    std::vector<float> floats;
    for (int v : values) floats.push_back(static_cast<float>(v));
    return floats;
}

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

void RFirebaseManager::Init(std::function<void(bool)> onFinished) {
    Statics& s = State();
    if (s.initialized) return;
    auto promise = std::make_shared<std::promise<DependencyStatus>>();
    std::shared_future<DependencyStatus> task = promise->get_future().share();
    Services::Analytics()->CheckDependencies([promise](DependencyStatus status) { promise->set_value(status); });
    WaitUtil::WaitTask(task, [task, onFinished] {
        DependencyStatus status = task.get();
        Log::Message(std::string("Firebase Status ") + DependencyStatusName(status));
        if (status != DependencyStatus::Available) {
            State().initialized = false;
            MiscExtension::Raise(onFinished, false);
            return;
        }
        RFirebaseAnalytics::Instance().Initialize();
        RFirebaseAuth::Instance().Initialize();
        RFirebaseMessaging::Instance().Initialize();
        MiscExtension::Raise(onFinished, true);
        LoadFailedEvents();
        State().initialized = true;
    });
    s.initialized = true;
}

void RFirebaseManager::LoadFailedEvents() {
    if (!RFirebaseAnalytics::Instance().initialized) return;
    Statics& s = State();
    std::string text = Preferences::Get().GetString(FAILED_EVENTS);
    std::vector<AnalyticEvent> list =
        JsonHelper::GetJsonList<AnalyticEvent>(text).value_or(std::vector<AnalyticEvent>{});
    // The stored copy holds what this run wrote of the queue (or an earlier run's queue): the events queued since
    // are sent too, and none twice.
    size_t fresh = std::min(s.storedCount, s.events.size());
    list.insert(list.end(), s.events.begin() + static_cast<std::ptrdiff_t>(fresh), s.events.end());
    while (!list.empty()) {
        SendStored(list.back());
        list.pop_back();
    }
    s.events.clear();
    s.storedCount = 0;
    Preferences::Get().SetString(FAILED_EVENTS, JsonHelper::ListToJson(list));
    Preferences::Get().Save();
}

void RFirebaseManager::SetUser(const std::string& id, const std::string& name) {
    Statics& s = State();
    if (!s.initialized) return;
    s.userId = id;
    s.userName = name;
    RFirebaseAnalytics::Instance().SetUserId(id);
    RFirebaseAnalytics::Instance().SetUserProperty("username", name);
    RCrashlytics::SetUserId(id);
}

namespace {

void AfterSignIn(SdkTask task, std::function<void(bool)> onFinished) {
    WaitUtil::WaitTask(task, [task, onFinished] {
        const SdkTaskResult& result = task.get();
        if (result.faulted || result.cancelled) {
            MiscExtension::Raise(onFinished, false);
            return;
        }
        RFirebaseDatabase::Instance().Initialize();
        RFirebaseStorage::Instance().Initialize();
        MiscExtension::Raise(onFinished, true);
    });
}

bool SaysNotFound(const std::string& error) {
    const std::string lower = ToLower(error);
    return lower.find("not found") != std::string::npos || lower.find("not exist") != std::string::npos;
}

}  // namespace

void RFirebaseManager::SigninAnonymously(std::function<void(bool)> onFinished) {
    AfterSignIn(RFirebaseAuth::Instance().SigninAnonymouslyAsync(), std::move(onFinished));
}

void RFirebaseManager::SignInWithCustomToken(const std::string& token, std::function<void(bool)> onFinished) {
    AfterSignIn(RFirebaseAuth::Instance().SignInWithCustomTokenAsync(token), std::move(onFinished));
}

void RFirebaseManager::CheckConnection(std::function<void(bool)> onResult) {
    if (!State().initialized) {
        MiscExtension::Raise(onResult, false);
        return;
    }
    RFirebaseDatabase::Instance().CheckOnline([onResult](bool) { MiscExtension::Raise(onResult, true); });
}

void RFirebaseManager::DownloadFile(const SavedFileDefinition& file, std::function<void(const std::string&)> found,
                                    std::function<void()> notFound, std::function<void()> failed) {
    if (!State().initialized) {
        MiscExtension::Raise(failed);
        return;
    }
    RFirebaseStorage::Instance().DownloadBytes(file, [=](const SdkTask& task, const std::string& text) {
        const SdkTaskResult result = task.valid() ? task.get() : SdkTaskResult{};
        if (!result.faulted && !result.cancelled) {
            MiscExtension::Raise(found, text);
        } else if (result.faulted && SaysNotFound(result.error)) {
            MiscExtension::Raise(notFound);
        } else {
            MiscExtension::Raise(failed);
        }
    });
}

void RFirebaseManager::InitRemote(bool, const std::map<std::string, std::string>&) {
    RFirebaseRemote::Instance().Initialize();
}

RFirebaseAuth& RFirebaseManager::auth() {
    return RFirebaseAuth::Instance();
}
RFirebaseAnalytics& RFirebaseManager::analytics() {
    return RFirebaseAnalytics::Instance();
}
RFirebaseStorage& RFirebaseManager::storage() {
    return RFirebaseStorage::Instance();
}
RFirebaseDatabase& RFirebaseManager::database() {
    return RFirebaseDatabase::Instance();
}
RFirebaseMessaging& RFirebaseManager::messaging() {
    return RFirebaseMessaging::Instance();
}
RFirebaseRemote& RFirebaseManager::remote() {
    return RFirebaseRemote::Instance();
}

bool RFirebaseManager::initialized() {
    return State().initialized;
}

bool RFirebaseManager::isLogged() {
    return !State().userId.empty();
}

const std::vector<RFirebaseManager::AnalyticEvent>& RFirebaseManager::mFailedEvents() {
    return State().events;
}

void RFirebaseManager::SaveFailedEvents() {
    Statics& s = State();
    Preferences::Get().SetString(FAILED_EVENTS, JsonHelper::ListToJson(s.events));
    s.storedCount = s.events.size();
}

RFirebaseManager& RFirebaseManager::Instance() {
    Statics& s = State();
    if (s.instance) return *s.instance;
    if (Scenes::HasActive()) {
        std::vector<RFirebaseManager*> found = Scenes::Active().FindComponents<RFirebaseManager>(true);
        if (!found.empty()) {
            KeepAcrossLoads(found.front()->Owner());
            return *found.front();
        }
    }
    return CreateObject("RFirebaseManager").AddComponent<RFirebaseManager>();
}

void RFirebaseManager::OnCreate() {
    Statics& s = State();
    if (s.instance && s.instance.TryGet() != this) {
        Destroy(Owner());
        return;
    }
    s.instance = this;
    KeepAcrossLoads(Owner());
}

void RFirebaseManager::OnPause(bool) {
    if (State().instance.TryGet() == this) SaveFailedEvents();
}

void RFirebaseManager::OnQuit() {
    if (State().instance.TryGet() == this) SaveFailedEvents();
}

}  // namespace harrow
