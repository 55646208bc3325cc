// Plain records of the online services' wrappers: a push message with its notification, a database reference and
// the definition of a stored file (its folder, name and metadata). Values; copied freely.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace harrow {

struct FirebaseNotification {
    std::string Title;
    std::string Body;
    std::string Icon;
    std::string Sound;
    std::string Badge;
    std::string Tag;
    std::string Color;
    std::string ClickAction;
    std::string BodyLocalizationKey;
    std::vector<std::string> BodyLocalizationArgs;
    std::string TitleLocalizationKey;
    std::vector<std::string> TitleLocalizationArgs;
};

struct FirebaseMessage {
    std::string ErrorDescription;
    std::string Error;
    std::string Priority;
    std::string MessageType;
    std::string MessageId;
    std::string RawData;
    std::map<std::string, std::string> Data;
    std::string CollapseKey;
    std::string To;
    std::string From;
    std::string Link;
    FirebaseNotification Notification;
    // Seconds.
    double TimeToLive = 0.0;
    bool NotificationOpened = false;
};

// Where a value lives in the cloud database, as a slash-separated path.
struct RDatabaseReference {
    std::string path;
};

struct SavedFileDefinition {
    SavedFileDefinition() = default;
    SavedFileDefinition(std::string rootFolder, std::string fileName, const std::map<std::string, std::string>& meta);

    // Every entry with a key and a value, as "key=value", joined by backslashes.
    static std::string BuildMetaData(const std::map<std::string, std::string>& meta);
    // "{bucket}/{rootFolder}".
    std::string GetStorageLocation(const std::string& bucket) const;

    std::string rootFolder;
    std::string fileName;
    std::string metaData;
};

}  // namespace harrow
