// The online services' stand-ins when no real ones are present. There is no server behind them: accounts sign in
// anonymously or by token as a local player (e-mail accounts need the online service and fail), the database and
// uploads answer that they are unreachable, downloads find nothing, remote settings have no values (every caller
// gets its default), and no push message ever arrives. Each call is one JSON line in
// "cloud.jsonl" in the data folder, so a developer can read what the game asked for. Made by Services.
#pragma once

#include <string>

#include "engine/sdk/cloud_sdk.h"
#include "engine/sdk/local/json_lines_file.h"

namespace harrow {

inline constexpr char kCloudFile[] = "cloud.jsonl";

class LocalAuthSdk final : public AuthSdk {
public:
    SdkTask Run(AuthOperation operation, std::string_view account = {}, std::string_view secret = {}) override;
    void SignOut() override;
    std::string UserId() const override { return userId_; }

private:
    std::string userId_;
    JsonLinesFile file_{kCloudFile};
};

class LocalCloudDatabaseSdk final : public CloudDatabaseSdk {
public:
    void Get(std::string_view path, std::function<void(const std::string&, bool)> done) override;
    void Set(std::string_view path, std::string_view json, std::function<void(bool)> done) override;
    void Remove(std::string_view path, std::function<void(bool)> done) override;
    // Never answers: the stand-in is never online.
    void CheckOnline(std::function<void(bool)> done) override;

private:
    JsonLinesFile file_{kCloudFile};
};

class LocalCloudStorageSdk final : public CloudStorageSdk {
public:
    SdkTask Download(std::string_view location) override;
    void Upload(std::string_view location, std::string_view bytes, std::function<void(bool)> done) override;
    void Delete(std::string_view location, std::function<void(bool)> done) override;
    void Cancel() override {}

private:
    JsonLinesFile file_{kCloudFile};
};

class LocalRemoteConfigSdk final : public RemoteConfigSdk {
public:
    // Completes at once with nothing fetched.
    SdkTask Fetch() override;
    // None for every key.
    std::optional<std::string> Value(std::string_view key) const override;
};

class LocalMessagingSdk final : public MessagingSdk {
public:
    void Listen(std::function<void(const SdkMessage&)> onMessage,
                std::function<void(const std::string&)> onToken) override;
};

// One line of "cloud.jsonl": {"time", "service", "call", and the subject when there is one}.
void RecordCloudCall(JsonLinesFile& file, std::string_view service, std::string_view call,
                     std::string_view subject = {});

}  // namespace harrow
