/*
 * Brings the online services up in stages and gives the game one place to reach them. Init checks
 * the dependencies, then sets up analytics, sign-in and messaging and sends the queued events; a
 * successful sign-in then sets up the database and storage. Results come back through callbacks.
 * The flags, user and queue live in RFirebaseManagerState, shared with the event code, while the
 * component only saves the queue at pause and quit.
 */
#include "services/firebase/r_firebase_manager.h"

#include <future>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/sdk/services.h"
#include "framework/core/events/wait_util.h"
#include "framework/core/helpers/misc_extension.h"
#include "services/firebase/r_firebase_analytics.h"
#include "services/firebase/r_firebase_manager_state.h"
#include "services/firebase/r_firebase_services.h"

namespace harrow {
namespace {

RFirebaseManagerState& State() {
    return RFirebaseManagerState::Get();
}

// Shared end of both sign-ins. The database and storage are set up before onFinished hears true,
// so the callback can use them at once; after a fault or cancellation neither is touched.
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

// Judges by the wording of the error, in any letter case: "Object does not exist" and "File Not
// Found" match, "Permission denied" does not.
bool SaysNotFound(const std::string& error) {
    const std::string lower = ToLower(error);
    return lower.find("not found") != std::string::npos || lower.find("not exist") != std::string::npos;
}

}  // namespace

RFirebaseManagerState& RFirebaseManagerState::Get() {
    return ResettingState<RFirebaseManagerState>();
}

// A call made while the check is running, or after it succeeded, returns at once and its
// onFinished is not called.
void RFirebaseManager::Init(std::function<void(bool)> onFinished) {
    RFirebaseManagerState& s = State();
    if (s.initialized) return;
    // A std::promise cannot be copied, so the callback shares it through a pointer, which also
    // keeps it alive after Init returns. The status may be reported once only; a second set_value
    // would throw.
    auto promise = std::make_shared<std::promise<DependencyStatus>>();
    std::shared_future<DependencyStatus> task = promise->get_future().share();
    Services::Analytics()->CheckDependencies([promise](DependencyStatus status) { promise->set_value(status); });
    WaitUtil::WaitTask(task, [task, onFinished] {
        DependencyStatus status = task.get();
        Log::Message(std::string("Firebase Status ") + DependencyStatusName(status));
        if (status != DependencyStatus::Available) {
            // Init turns calls away while this flag is set, so it is cleared when the service is
            // not available.
            State().initialized = false;
            MiscExtension::Raise(onFinished, false);
            return;
        }
        // Analytics has to be set up before LoadFailedEvents, which returns without sending
        // anything while the analytics flag is false.
        RFirebaseAnalytics::Instance().Initialize();
        RFirebaseAuth::Instance().Initialize();
        RFirebaseMessaging::Instance().Initialize();
        MiscExtension::Raise(onFinished, true);
        // Runs after onFinished, so events logged inside that callback go out directly, ahead of
        // the queued ones.
        LoadFailedEvents();
        State().initialized = true;
    });
    // Set while the check may still be running, so that a second Init does not start another. For
    // that reason initialized() can be true before analytics is ready, and the event code tests
    // the analytics wrapper's own flag instead.
    s.initialized = true;
}

void RFirebaseManager::SetUser(const std::string& id, const std::string& name) {
    RFirebaseManagerState& s = State();
    if (!s.initialized) return;
    // This id is what isLogged and the needLogin test look at; an empty one counts as not logged
    // in.
    s.userId = id;
    s.userName = name;
    RFirebaseAnalytics::Instance().SetUserId(id);
    RFirebaseAnalytics::Instance().SetUserProperty("username", name);
    RCrashlytics::SetUserId(id);
}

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
        // get() may not be called on a task that is not valid, so a default result takes its
        // place.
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

// Tells whether SetUser has stored an id, not whether a sign-in succeeded; RFirebaseAuth::logged
// asks the service itself.
bool RFirebaseManager::isLogged() {
    return !State().userId.empty();
}

// Prefers the registered component, then one already in the active scene, and creates an object
// only when both are lacking. The registration itself is done in OnCreate.
RFirebaseManager& RFirebaseManager::Instance() {
    RFirebaseManagerState& s = State();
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
    RFirebaseManagerState& s = State();
    // A second component destroys its whole owning object and leaves the registered one in place.
    if (s.instance && s.instance.TryGet() != this) {
        Destroy(Owner());
        return;
    }
    s.instance = this;
    KeepAcrossLoads(Owner());
}

void RFirebaseManager::OnPause(bool) {
    // Only the registered component writes, so a duplicate on its way out does not save the queue
    // as well.
    if (State().instance.TryGet() == this) SaveFailedEvents();
}

void RFirebaseManager::OnQuit() {
    if (State().instance.TryGet() == this) SaveFailedEvents();
}

}  // namespace harrow
