// The game's wrappers of the online services beside analytics: accounts (RFirebaseAuth), the cloud database
// (RFirebaseDatabase, with CustomFirebaseDatabase keeping one record a player under "users/"), file storage
// (RFirebaseStorage), remote settings (RFirebaseRemote) and push messages (RFirebaseMessaging). Each is
// process-wide, made on first use, and passes straight to the service that Services holds; nothing else in the
// game calls them. WaitForTask waits in a routine for a service task and logs its error. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"
#include "engine/sdk/cloud_sdk.h"
#include "services/firebase/firebase_records.h"

namespace harrow {

class RFirebaseAuth {
public:
    static RFirebaseAuth& Instance();

    void Initialize() { initialized = true; }
    bool logged() const;
    // Writes the signed-in player's id to the framework log.
    void LogUserInfo() const;
    void SignOut();
    void ReloadUser() {}
    // The service gives no token here; the answer is the empty text.
    std::string GetUserToken() const { return {}; }
    SdkTask DeleteUserAsync();
    SdkTask SigninAnonymouslyAsync();
    SdkTask SignInWithCustomTokenAsync(const std::string& token);
    SdkTask SigninWithEmailAsync(const std::string& email, const std::string& password);
    SdkTask SigninWithEmailCredentialAsync(const std::string& email, const std::string& password);
    SdkTask LinkWithEmailCredentialAsync(const std::string& email, const std::string& password);
    SdkTask ReauthenticateAsync(bool fetchProfile, const std::string& email, const std::string& password);
    SdkTask UnlinkEmailAsync(const std::string& email, const std::string& password);

    bool initialized = false;
};

class RFirebaseDatabase {
public:
    static RFirebaseDatabase& Instance();

    bool Initialized() const { return mInitialized; }
    void Initialize() { mInitialized = true; }
    void CheckOnline(std::function<void(bool)> onResult);
    void GetData(const RDatabaseReference& reference, std::function<void(const std::string&, bool)> onResult);
    void GetDataWithCoroutine(const RDatabaseReference& reference,
                              std::function<void(const std::string&, bool)> onResult);
    void SetData(const RDatabaseReference& reference, const std::string& json, std::function<void(bool)> onResult);
    void SetDataWithCoroutine(const RDatabaseReference& reference, const std::string& json,
                              std::function<void(bool)> onResult);
    void RemoveData(const RDatabaseReference& reference, std::function<void(bool)> onResult);

private:
    bool mInitialized = false;
};

class CustomFirebaseDatabase {
public:
    static CustomFirebaseDatabase& Instance();

    // Each answers with the database's own answer.
    void RegisterNewuser(const std::string& id, const std::string& json, std::function<void(bool)> onResult);
    void SaveUserDataToCloud(const std::string& id, const std::string& json, std::function<void(bool)> onResult);
    void GetUserData(const std::string& id, std::function<void(const std::string&, bool)> onResult);
    void RemoveUserData(const std::string& id, std::function<void(bool)> onResult);
    // The records of up to `limit` players ordered by a key up to an end value, as one JSON text.
    void GetListUsersData(int limit, const std::string& orderKey, const std::string& endValue,
                          std::function<void(const std::string&, bool)> onResult);

    static RDatabaseReference UserReference(const std::string& id) { return {"users/" + id}; }
};

class RFirebaseStorage {
public:
    static constexpr char kBucket[] = "harrowline";

    static RFirebaseStorage& Instance();

    bool Initialized() const { return initialized; }
    void Initialize() { initialized = true; }
    void CancelOperation();
    void DownloadBytes(const SavedFileDefinition& file, std::function<void(const SdkTask&, const std::string&)> done);
    void DownloadStream(const SavedFileDefinition& file, std::function<void(const SdkTask&, const std::string&)> done);
    void DownloadToFile(const SavedFileDefinition& file, std::function<void(const SdkTask&, const std::string&)> done);
    void UploadBytes(const SavedFileDefinition& file, const std::string& bytes, std::function<void(bool)> done);
    void UploadStream(const SavedFileDefinition& file, const std::string& bytes, std::function<void(bool)> done);
    void UploadFromFile(const SavedFileDefinition& file, const std::string& bytes, std::function<void(bool)> done);
    void Delete(const SavedFileDefinition& file, std::function<void(bool)> done);

    static std::string Location(const SavedFileDefinition& file);

private:
    bool initialized = false;
};

class RFirebaseRemote {
public:
    static RFirebaseRemote& Instance();

    void Initialize() {}
    SdkTask FetchDataAsync();
    // Writes every value asked for so far to the framework log.
    void LogFetchedData() const;
    double GetNumberValue(const std::string& key, double defaultValue) const;
    std::string GetStringValue(const std::string& key, const std::string& defaultValue) const;
    bool GetBoolValue(const std::string& key, bool defaultValue) const;
};

class RFirebaseMessaging {
public:
    static RFirebaseMessaging& Instance();

    // Once: starts listening for messages and the push token.
    void Initialize();
    const FirebaseNotification& Notification() const { return mNotification; }

    std::function<void(const FirebaseMessage&)> onRecievedNotification;
    std::function<void(const std::string&)> onRecivedToken;

private:
    bool mIntiailized = false;
    FirebaseNotification mNotification;
};

// Waits while the task runs; a faulted task's error goes to the engine log.
//     WaitForTask wait(task);
//     while (wait.keepWaiting()) co_await NextFrame{};
class WaitForTask {
public:
    explicit WaitForTask(SdkTask task) : task_(std::move(task)) {}
    bool keepWaiting() const;

private:
    SdkTask task_;
};

// The same for storage tasks.
using WaitForTaskStorage = WaitForTask;

}  // namespace harrow
