// The online services beside analytics as the game's wrappers use them: accounts, a cloud database, file storage,
// remote settings and push messages. Tasks come back as shared futures that the caller polls once a frame; a
// result tells a fault (with its error text) or a cancellation apart from success. Main thread only.
// Services::Auth() and its neighbours give the current ones.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace harrow {

struct SdkTaskResult {
    bool faulted = false;
    bool cancelled = false;
    std::string error;
    // What the task fetched: downloaded bytes, a token.
    std::string text;
};

using SdkTask = std::shared_future<SdkTaskResult>;

// A task that has already finished with this result.
SdkTask CompletedTask(SdkTaskResult result = {});

enum class AuthOperation {
    SignInAnonymously,
    SignInWithCustomToken,
    SignInWithEmail,
    SignInWithEmailCredential,
    LinkWithEmailCredential,
    Reauthenticate,
    UnlinkEmail,
    DeleteUser,
};

class AuthSdk {
public:
    virtual ~AuthSdk() = default;
    // `account` is the e-mail address or the token; the secret is never recorded.
    virtual SdkTask Run(AuthOperation operation, std::string_view account = {}, std::string_view secret = {}) = 0;
    virtual void SignOut() = 0;
    // Empty while nobody is signed in.
    virtual std::string UserId() const = 0;
};

class CloudDatabaseSdk {
public:
    virtual ~CloudDatabaseSdk() = default;
    virtual void Get(std::string_view path, std::function<void(const std::string&, bool)> done) = 0;
    virtual void Set(std::string_view path, std::string_view json, std::function<void(bool)> done) = 0;
    virtual void Remove(std::string_view path, std::function<void(bool)> done) = 0;
    // Answers only once the database is reachable.
    virtual void CheckOnline(std::function<void(bool)> done) = 0;
};

class CloudStorageSdk {
public:
    virtual ~CloudStorageSdk() = default;
    virtual SdkTask Download(std::string_view location) = 0;
    virtual void Upload(std::string_view location, std::string_view bytes, std::function<void(bool)> done) = 0;
    virtual void Delete(std::string_view location, std::function<void(bool)> done) = 0;
    virtual void Cancel() = 0;
};

class RemoteConfigSdk {
public:
    virtual ~RemoteConfigSdk() = default;
    virtual SdkTask Fetch() = 0;
    // The fetched value of the key as text; none when it has none.
    virtual std::optional<std::string> Value(std::string_view key) const = 0;
};

struct SdkMessage {
    std::string messageId;
    std::string from;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

class MessagingSdk {
public:
    virtual ~MessagingSdk() = default;
    // Replaces the handlers of messages received and of the device's push token.
    virtual void Listen(std::function<void(const SdkMessage&)> onMessage,
                        std::function<void(const std::string&)> onToken) = 0;
};

}  // namespace harrow
