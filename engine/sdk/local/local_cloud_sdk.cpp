/*
 * Answers the cloud calls on the spot: tasks come back already completed, and the database and
 * storage callbacks run inside the call that passed them, so nothing here needs a step or a frame
 * hook. The account, database and storage calls made here go through RecordCloudCall before they
 * answer; remote settings and messaging write no line. The only state besides the files is the
 * signed-in user's id.
 */
#include "engine/sdk/local/local_cloud_sdk.h"

#include "engine/core/text/text.h"

namespace harrow {
namespace {

// Run indexes this by the number of the AuthOperation, so the order must follow the enumerators.
constexpr const char* kAuthNames[] = {
    "SignInAnonymously",       "SignInWithCustomToken", "SignInWithEmail", "SignInWithEmailCredential",
    "LinkWithEmailCredential", "Reauthenticate",        "UnlinkEmail",     "DeleteUser"};

SdkTaskResult Fault(std::string error) {
    SdkTaskResult r;
    r.faulted = true;
    r.error = std::move(error);
    return r;
}

// The one player of this device.
constexpr char kLocalPlayer[] = "local-player";

}  // namespace

// The value is set before the future is handed out, so waiting on the task never blocks. The
// shared state outlives the local promise.
SdkTask CompletedTask(SdkTaskResult result) {
    std::promise<SdkTaskResult> promise;
    promise.set_value(std::move(result));
    return promise.get_future().share();
}

// An empty subject leaves the key out altogether, which Run relies on for token sign-ins.
void RecordCloudCall(JsonLinesFile& file, std::string_view service, std::string_view call, std::string_view subject) {
    JsonValue line = JsonValue::Object();
    line.Set("time", UtcTimeText());
    line.Set("service", service);
    line.Set("call", call);
    if (!subject.empty()) line.Set("subject", subject);
    file.Append(line);
}

// The last argument, the secret, is unnamed and so neither read nor recorded.
SdkTask LocalAuthSdk::Run(AuthOperation operation, std::string_view account, std::string_view) {
    const auto index = static_cast<size_t>(operation);
    const bool withToken = operation == AuthOperation::SignInWithCustomToken;
    // A token is a credential: only the operation is recorded for it.
    RecordCloudCall(file_, "auth", index < std::size(kAuthNames) ? kAuthNames[index] : "?", withToken ? "" : account);
    // The e-mail operations all fall to the default and leave userId_ as it was: after an
    // anonymous sign-in, a failed SignInWithEmail still leaves "local-player" signed in.
    switch (operation) {
        case AuthOperation::SignInAnonymously:
        case AuthOperation::SignInWithCustomToken:
            userId_ = kLocalPlayer;
            return CompletedTask({false, false, {}, userId_});
        case AuthOperation::DeleteUser:
            userId_.clear();
            return CompletedTask();
        default:
            return CompletedTask(Fault("E-mail accounts need the online service."));
    }
}

void LocalAuthSdk::SignOut() {
    RecordCloudCall(file_, "auth", "SignOut");
    userId_.clear();
}

// The callback runs before Get returns, with an empty text and false, so the caller's state must
// be ready for it beforehand.
void LocalCloudDatabaseSdk::Get(std::string_view path, std::function<void(const std::string&, bool)> done) {
    RecordCloudCall(file_, "database", "Get", path);
    if (done) done(std::string(), false);
}

// Only the path is recorded; the JSON to be stored is ignored.
void LocalCloudDatabaseSdk::Set(std::string_view path, std::string_view, std::function<void(bool)> done) {
    RecordCloudCall(file_, "database", "Set", path);
    if (done) done(false);
}

void LocalCloudDatabaseSdk::Remove(std::string_view path, std::function<void(bool)> done) {
    RecordCloudCall(file_, "database", "Remove", path);
    if (done) done(false);
}

void LocalCloudDatabaseSdk::CheckOnline(std::function<void(bool)>) {
    RecordCloudCall(file_, "database", "CheckOnline");
}

// Completes at once with CompletedTask's default result, whereas Upload and Delete answer false.
SdkTask LocalCloudStorageSdk::Download(std::string_view location) {
    RecordCloudCall(file_, "storage", "Download", location);
    return CompletedTask();
}

void LocalCloudStorageSdk::Upload(std::string_view location, std::string_view, std::function<void(bool)> done) {
    RecordCloudCall(file_, "storage", "Upload", location);
    if (done) done(false);
}

void LocalCloudStorageSdk::Delete(std::string_view location, std::function<void(bool)> done) {
    RecordCloudCall(file_, "storage", "Delete", location);
    if (done) done(false);
}

SdkTask LocalRemoteConfigSdk::Fetch() {
    return CompletedTask();
}

std::optional<std::string> LocalRemoteConfigSdk::Value(std::string_view) const {
    return std::nullopt;
}

void LocalMessagingSdk::Listen(std::function<void(const SdkMessage&)>, std::function<void(const std::string&)>) {}

}  // namespace harrow
