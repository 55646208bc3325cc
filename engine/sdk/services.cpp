#include "engine/sdk/services.h"

#include "engine/device/device.h"
#include "engine/render/device/graphics.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local/local_ads_sdk.h"
#include "engine/sdk/local/local_analytics_sdk.h"
#include "engine/sdk/local/local_cloud_sdk.h"
#include "engine/sdk/local/local_notifications_sdk.h"
#include "engine/sdk/local/local_social_sdk.h"
#include "engine/sdk/local/local_store_sdk.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace harrow {
namespace {

struct Registry {
    std::shared_ptr<AdsSdk> ads;
    std::shared_ptr<StoreSdk> store;
    std::shared_ptr<AnalyticsSdk> analytics;
    std::shared_ptr<SocialSdk> social;
    std::shared_ptr<NotificationsSdk> notifications;
    std::shared_ptr<AuthSdk> auth;
    std::shared_ptr<CloudDatabaseSdk> database;
    std::shared_ptr<CloudStorageSdk> storage;
    std::shared_ptr<RemoteConfigSdk> remote;
    std::shared_ptr<MessagingSdk> messaging;
};

Registry& State() {
    // What the stand-ins unhook from when they go (the loop, the scenes, the widgets) is made before the registry,
    // so that at exit it is destroyed after it.
    static const bool hooked = [] {
        Graphics::Overlays();
        Graphics::VisibleProviders();
        Canvas::InOrder();
        PointerRouter::Current();
        Scenes::HasActive();
        Device::ToastRequested();
        // The initialiser of a function-local static runs once, so Reset is hooked once however
        // often State is called. The handlers are merely registered here: Reset itself calls
        // State, which must not be entered again while this initialiser is still running.
        Loop::Resetting().Add([] { Services::Reset(); });
        Loop::Quitting().Add([] { Services::Reset(); });
        return true;
    }();
    static Registry registry;
    (void)hooked;
    return registry;
}

// The installed service, or a stand-in made now.
template <class Local, class T>
std::shared_ptr<T> Current(std::shared_ptr<T>& slot) {
    if (!slot) slot = std::make_shared<Local>();
    return slot;
}

}  // namespace

std::shared_ptr<AdsSdk> Services::Ads() {
    return Current<LocalAdsSdk>(State().ads);
}
std::shared_ptr<StoreSdk> Services::Store() {
    return Current<LocalStoreSdk>(State().store);
}
std::shared_ptr<AnalyticsSdk> Services::Analytics() {
    return Current<LocalAnalyticsSdk>(State().analytics);
}
std::shared_ptr<SocialSdk> Services::Social() {
    return Current<LocalSocialSdk>(State().social);
}
std::shared_ptr<NotificationsSdk> Services::Notifications() {
    return Current<LocalNotificationsSdk>(State().notifications);
}

std::shared_ptr<AuthSdk> Services::Auth() {
    return Current<LocalAuthSdk>(State().auth);
}
std::shared_ptr<CloudDatabaseSdk> Services::Database() {
    return Current<LocalCloudDatabaseSdk>(State().database);
}
std::shared_ptr<CloudStorageSdk> Services::Storage() {
    return Current<LocalCloudStorageSdk>(State().storage);
}
std::shared_ptr<RemoteConfigSdk> Services::Remote() {
    return Current<LocalRemoteConfigSdk>(State().remote);
}
std::shared_ptr<MessagingSdk> Services::Messaging() {
    return Current<LocalMessagingSdk>(State().messaging);
}

void Services::SetAds(std::shared_ptr<AdsSdk> ads) {
    State().ads = std::move(ads);
}
void Services::SetStore(std::shared_ptr<StoreSdk> store) {
    State().store = std::move(store);
}
void Services::SetAnalytics(std::shared_ptr<AnalyticsSdk> analytics) {
    State().analytics = std::move(analytics);
}
void Services::SetSocial(std::shared_ptr<SocialSdk> social) {
    State().social = std::move(social);
}
void Services::SetNotifications(std::shared_ptr<NotificationsSdk> notifications) {
    State().notifications = std::move(notifications);
}

void Services::SetAuth(std::shared_ptr<AuthSdk> auth) {
    State().auth = std::move(auth);
}
void Services::SetDatabase(std::shared_ptr<CloudDatabaseSdk> database) {
    State().database = std::move(database);
}
void Services::SetStorage(std::shared_ptr<CloudStorageSdk> storage) {
    State().storage = std::move(storage);
}
void Services::SetRemote(std::shared_ptr<RemoteConfigSdk> remote) {
    State().remote = std::move(remote);
}
void Services::SetMessaging(std::shared_ptr<MessagingSdk> messaging) {
    State().messaging = std::move(messaging);
}

// Assigning an empty registry releases the slots in their declared order, from ads to messaging. A
// service without another holder is destroyed during this assignment. The hooks made in State
// stay, since they are not part of the registry.
void Services::Reset() {
    State() = Registry{};
}

}  // namespace harrow
