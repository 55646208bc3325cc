// The registry through which the game reaches the outside services: ads, store, analytics, social events,
// local notifications and the online services beside analytics. Each is the local stand-in until something else is
// installed; a test installs a scripted one, and installing none brings the stand-in back. Holders keep what they got
// alive, so a swap never leaves one dangling. Main thread only; swap between frames, never from a service's own
// callback.
#pragma once

#include <memory>

#include "engine/sdk/ads_sdk.h"
#include "engine/sdk/analytics_sdk.h"
#include "engine/sdk/cloud_sdk.h"
#include "engine/sdk/notifications_sdk.h"
#include "engine/sdk/social_sdk.h"
#include "engine/sdk/store_sdk.h"

namespace harrow {

class Services {
public:
    static std::shared_ptr<AdsSdk> Ads();
    static std::shared_ptr<StoreSdk> Store();
    static std::shared_ptr<AnalyticsSdk> Analytics();
    static std::shared_ptr<SocialSdk> Social();
    static std::shared_ptr<NotificationsSdk> Notifications();
    static std::shared_ptr<AuthSdk> Auth();
    static std::shared_ptr<CloudDatabaseSdk> Database();
    static std::shared_ptr<CloudStorageSdk> Storage();
    static std::shared_ptr<RemoteConfigSdk> Remote();
    static std::shared_ptr<MessagingSdk> Messaging();

    static void SetAds(std::shared_ptr<AdsSdk> ads);
    static void SetStore(std::shared_ptr<StoreSdk> store);
    static void SetAnalytics(std::shared_ptr<AnalyticsSdk> analytics);
    static void SetSocial(std::shared_ptr<SocialSdk> social);
    static void SetNotifications(std::shared_ptr<NotificationsSdk> notifications);
    static void SetAuth(std::shared_ptr<AuthSdk> auth);
    static void SetDatabase(std::shared_ptr<CloudDatabaseSdk> database);
    static void SetStorage(std::shared_ptr<CloudStorageSdk> storage);
    static void SetRemote(std::shared_ptr<RemoteConfigSdk> remote);
    static void SetMessaging(std::shared_ptr<MessagingSdk> messaging);

    // Drops every service; the next use makes fresh stand-ins. Loop::Reset and Loop::Quit do it too, so that a
    // run starts with no ad or purchase left over and nothing outlives the scenes.
    static void Reset();
};

}  // namespace harrow
