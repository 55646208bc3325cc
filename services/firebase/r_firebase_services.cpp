/*
 * Wraps the sign-in, database, storage, remote-value and messaging objects behind Services:: for
 * the game. Each wrapper is a single object made at first use, and most calls pass straight on,
 * answering through a callback or a returned task. The code adds the parts between: it builds
 * database and storage paths, turns remote text into typed values with a fallback, and copies push
 * messages into the game's records before raising the events. CustomFirebaseDatabase works on top
 * of RFirebaseDatabase and supplies the users' paths.
 */
#include "services/firebase/r_firebase_services.h"

#include <chrono>
#include <set>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/sdk/services.h"
#include "framework/core/debug.h"
#include "framework/core/helpers/misc_extension.h"

namespace harrow {
namespace {

// Polls without blocking. A task that is not valid counts as ready, since there is nothing to wait
// for, so callers have to test valid() before get(). The order of the two tests matters too, as
// wait_for needs a valid task.
bool Ready(const SdkTask& task) {
    return !task.valid() || task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The remote keys asked for so far, for LogFetchedData.
std::set<std::string>& AskedKeys() {
    // A set, so a key read many times is logged once, and the keys come out in sorted order.
    static std::set<std::string> keys;
    return keys;
}

// Fills only the id, sender, data, title and body. The other fields keep their defaults, such as a
// TimeToLive of 0 and NotificationOpened false, and say nothing about the message received.
FirebaseMessage ToMessage(const SdkMessage& m) {
    FirebaseMessage message;
    message.MessageId = m.messageId;
    message.From = m.from;
    message.Data = m.data;
    message.Notification.Title = m.title;
    message.Notification.Body = m.body;
    return message;
}

}  // namespace

// The metadata is turned into text here, once; later changes to the map do not reach metaData.
SavedFileDefinition::SavedFileDefinition(std::string root, std::string name,
                                         const std::map<std::string, std::string>& meta)
    : rootFolder(std::move(root)), fileName(std::move(name)), metaData(BuildMetaData(meta)) {}

// Entries follow the map's key order. With lang=en, mode empty and ver=2 the result is
// lang=en\ver=2; an empty map, or one with only incomplete entries, gives an empty string.
std::string SavedFileDefinition::BuildMetaData(const std::map<std::string, std::string>& meta) {
    std::string out;
    for (const auto& [key, value] : meta) {
        if (key.empty() || value.empty()) continue;
        // Tests the text so far, not the position, so a skipped first entry leaves no leading
        // separator.
        if (!out.empty()) out += "\\";
        out += Format("{0}={1}", key, value);
    }
    return out;
}

std::string SavedFileDefinition::GetStorageLocation(const std::string& bucket) const {
    return Format("{0}/{1}", bucket, rootFolder);
}

RFirebaseAuth& RFirebaseAuth::Instance() {
    static RFirebaseAuth auth;
    return auth;
}

// Asks the service at each call, so it follows sign-ins and sign-outs without a flag kept here.
bool RFirebaseAuth::logged() const {
    return !Services::Auth()->UserId().empty();
}

void RFirebaseAuth::LogUserInfo() const {
    Debug::Log("User: " + Services::Auth()->UserId());
}

void RFirebaseAuth::SignOut() {
    Services::Auth()->SignOut();
}

// This and the calls below differ in the AuthOperation and the credentials they pass to Run. The
// outcome is in the returned task, where a waiting caller reads faulted and cancelled.
SdkTask RFirebaseAuth::DeleteUserAsync() {
    return Services::Auth()->Run(AuthOperation::DeleteUser);
}
SdkTask RFirebaseAuth::SigninAnonymouslyAsync() {
    return Services::Auth()->Run(AuthOperation::SignInAnonymously);
}
SdkTask RFirebaseAuth::SignInWithCustomTokenAsync(const std::string& token) {
    return Services::Auth()->Run(AuthOperation::SignInWithCustomToken, token);
}
SdkTask RFirebaseAuth::SigninWithEmailAsync(const std::string& email, const std::string& password) {
    return Services::Auth()->Run(AuthOperation::SignInWithEmail, email, password);
}
SdkTask RFirebaseAuth::SigninWithEmailCredentialAsync(const std::string& email, const std::string& password) {
    return Services::Auth()->Run(AuthOperation::SignInWithEmailCredential, email, password);
}
SdkTask RFirebaseAuth::LinkWithEmailCredentialAsync(const std::string& email, const std::string& password) {
    return Services::Auth()->Run(AuthOperation::LinkWithEmailCredential, email, password);
}
SdkTask RFirebaseAuth::ReauthenticateAsync(bool, const std::string& email, const std::string& password) {
    return Services::Auth()->Run(AuthOperation::Reauthenticate, email, password);
}
SdkTask RFirebaseAuth::UnlinkEmailAsync(const std::string& email, const std::string& password) {
    return Services::Auth()->Run(AuthOperation::UnlinkEmail, email, password);
}

RFirebaseDatabase& RFirebaseDatabase::Instance() {
    static RFirebaseDatabase database;
    return database;
}

void RFirebaseDatabase::CheckOnline(std::function<void(bool)> onResult) {
    Services::Database()->CheckOnline(std::move(onResult));
}

// The callback is copied into the lambda, so it stays alive if the answer comes after this call
// has returned.
void RFirebaseDatabase::GetData(const RDatabaseReference& reference,
                                std::function<void(const std::string&, bool)> onResult) {
    Services::Database()->Get(
        reference.path, [onResult](const std::string& text, bool ok) { MiscExtension::Raise(onResult, text, ok); });
}

void RFirebaseDatabase::GetDataWithCoroutine(const RDatabaseReference& reference,
                                             std::function<void(const std::string&, bool)> onResult) {
    GetData(reference, std::move(onResult));
}

void RFirebaseDatabase::SetData(const RDatabaseReference& reference, const std::string& json,
                                std::function<void(bool)> onResult) {
    Services::Database()->Set(reference.path, json, [onResult](bool ok) { MiscExtension::Raise(onResult, ok); });
}

void RFirebaseDatabase::SetDataWithCoroutine(const RDatabaseReference& reference, const std::string& json,
                                             std::function<void(bool)> onResult) {
    SetData(reference, json, std::move(onResult));
}

void RFirebaseDatabase::RemoveData(const RDatabaseReference& reference, std::function<void(bool)> onResult) {
    Services::Database()->Remove(reference.path, [onResult](bool ok) { MiscExtension::Raise(onResult, ok); });
}

CustomFirebaseDatabase& CustomFirebaseDatabase::Instance() {
    static CustomFirebaseDatabase database;
    return database;
}

// The same write as SaveUserDataToCloud, to the path that UserReference gives for the id, so new
// and existing players share one place.
void CustomFirebaseDatabase::RegisterNewuser(const std::string& id, const std::string& json,
                                             std::function<void(bool)> onResult) {
    RFirebaseDatabase::Instance().SetData(UserReference(id), json, std::move(onResult));
}

void CustomFirebaseDatabase::SaveUserDataToCloud(const std::string& id, const std::string& json,
                                                 std::function<void(bool)> onResult) {
    RFirebaseDatabase::Instance().SetData(UserReference(id), json, std::move(onResult));
}

void CustomFirebaseDatabase::GetUserData(const std::string& id,
                                         std::function<void(const std::string&, bool)> onResult) {
    RFirebaseDatabase::Instance().GetData(UserReference(id), std::move(onResult));
}

void CustomFirebaseDatabase::RemoveUserData(const std::string& id, std::function<void(bool)> onResult) {
    RFirebaseDatabase::Instance().RemoveData(UserReference(id), std::move(onResult));
}

// The query travels inside the path: orderKey score, endValue 500 and limit 20 give
// "users?orderBy=score&endAt=500&limit=20". The values are inserted as they are, and the result
// comes back through GetData like a single record.
void CustomFirebaseDatabase::GetListUsersData(int limit, const std::string& orderKey, const std::string& endValue,
                                              std::function<void(const std::string&, bool)> onResult) {
    const RDatabaseReference query{Format("users?orderBy={0}&endAt={1}&limit={2}", orderKey, endValue, limit)};
    RFirebaseDatabase::Instance().GetData(query, std::move(onResult));
}

RFirebaseStorage& RFirebaseStorage::Instance() {
    static RFirebaseStorage storage;
    return storage;
}

// Downloads, uploads and deletions all take their path from here, so they agree on where a file
// lives. With rootFolder saves and fileName slot1 the path is the bucket followed by /saves/slot1.
std::string RFirebaseStorage::Location(const SavedFileDefinition& file) {
    return file.GetStorageLocation(kBucket) + "/" + file.fileName;
}

void RFirebaseStorage::CancelOperation() {
    Services::Storage()->Cancel();
}

void RFirebaseStorage::DownloadBytes(const SavedFileDefinition& file,
                                     std::function<void(const SdkTask&, const std::string&)> done) {
    SdkTask task = Services::Storage()->Download(Location(file));
    // Ready is also true for a task that is not valid, hence the second test before get(). As
    // get() is reached only for a finished task, it does not block here.
    const std::string text = Ready(task) && task.valid() ? task.get().text : std::string();
    MiscExtension::Raise(done, task, text);
}

void RFirebaseStorage::DownloadStream(const SavedFileDefinition& file,
                                      std::function<void(const SdkTask&, const std::string&)> done) {
    DownloadBytes(file, std::move(done));
}

void RFirebaseStorage::DownloadToFile(const SavedFileDefinition& file,
                                      std::function<void(const SdkTask&, const std::string&)> done) {
    DownloadBytes(file, std::move(done));
}

void RFirebaseStorage::UploadBytes(const SavedFileDefinition& file, const std::string& bytes,
                                   std::function<void(bool)> done) {
    Services::Storage()->Upload(Location(file), bytes, [done](bool ok) { MiscExtension::Raise(done, ok); });
}

void RFirebaseStorage::UploadStream(const SavedFileDefinition& file, const std::string& bytes,
                                    std::function<void(bool)> done) {
    UploadBytes(file, bytes, std::move(done));
}

void RFirebaseStorage::UploadFromFile(const SavedFileDefinition& file, const std::string& bytes,
                                      std::function<void(bool)> done) {
    UploadBytes(file, bytes, std::move(done));
}

void RFirebaseStorage::Delete(const SavedFileDefinition& file, std::function<void(bool)> done) {
    Services::Storage()->Delete(Location(file), [done](bool ok) { MiscExtension::Raise(done, ok); });
}

RFirebaseRemote& RFirebaseRemote::Instance() {
    static RFirebaseRemote remote;
    return remote;
}

SdkTask RFirebaseRemote::FetchDataAsync() {
    return Services::Remote()->Fetch();
}

// Covers only the keys that the getters below have been asked for. "(default)" means the service
// had no value; a text that could not be read as a number is still shown as it came.
void RFirebaseRemote::LogFetchedData() const {
    for (const std::string& key : AskedKeys()) {
        Debug::Log(Format("{0}: {1}", key, Services::Remote()->Value(key).value_or("(default)")));
    }
}

double RFirebaseRemote::GetNumberValue(const std::string& key, double defaultValue) const {
    // Noted before the value is looked up, so a key the service does not know is listed as well.
    AskedKeys().insert(key);
    double value = defaultValue;
    std::optional<std::string> text = Services::Remote()->Value(key);
    // Puts the default back whatever a failed parse left in value. With a default of 1, the text
    // 2.5 gives 2.5, while a missing value or the text abc gives 1.
    if (text && !ParseDouble(*text, value)) value = defaultValue;
    return value;
}

// The default applies only when the service has no value; an empty text it does have is returned
// as it is.
std::string RFirebaseRemote::GetStringValue(const std::string& key, const std::string& defaultValue) const {
    AskedKeys().insert(key);
    return Services::Remote()->Value(key).value_or(defaultValue);
}

bool RFirebaseRemote::GetBoolValue(const std::string& key, bool defaultValue) const {
    AskedKeys().insert(key);
    std::optional<std::string> text = Services::Remote()->Value(key);
    // Only the exact lower-case words count: "True" and "1" give the default, and so does a
    // missing value, which equals neither word.
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

RFirebaseMessaging& RFirebaseMessaging::Instance() {
    static RFirebaseMessaging messaging;
    return messaging;
}

void RFirebaseMessaging::Initialize() {
    // Listen is called once; without this test a second call would hand the service another pair
    // of callbacks.
    if (mIntiailized) return;
    mIntiailized = true;
    Services::Messaging()->Listen(
        [](const SdkMessage& m) {
            RFirebaseMessaging& self = Instance();
            FirebaseMessage message = ToMessage(m);
            // Stored before the event is raised, so a handler that reads mNotification finds the
            // message it is being told about.
            self.mNotification = message.Notification;
            MiscExtension::Raise(self.onRecievedNotification, message);
        },
        [](const std::string& token) { MiscExtension::Raise(Instance().onRecivedToken, token); });
}

// Asked repeatedly until it returns false. A fault ends the wait like a success and is only
// logged, so the code that waited has to look at the task itself. Asking again after the end logs
// the error again.
bool WaitForTask::keepWaiting() const {
    if (!Ready(task_)) return true;
    if (task_.valid() && task_.get().faulted) Log::Error(task_.get().error);
    return false;
}

}  // namespace harrow
