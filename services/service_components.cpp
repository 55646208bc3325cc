/*
 * Binds each service component class to a name string in the engine's component registry; the
 * string is written out separately, so renaming a class does not change the name it is registered
 * under.
 */
#include "services/service_components.h"

#include "services/ads/absent_ad_clients.h"
#include "services/ads/ads_manager.h"
#include "services/firebase/r_firebase_manager.h"
#include "services/notifications/game_notifications_manager.h"
#include "services/notifications/local_notification_helper.h"
#include "services/payment/game_payment.h"

namespace harrow {

void RegisterServiceComponents() {
    RegisterComponent<AdsManager>("AdsManager");
    RegisterComponent<IronSourceAppStateHandler>("IronSourceAppStateHandler");
    RegisterComponent<RFirebaseManager>("RFirebaseManager");
    RegisterComponent<GamePayment>("GamePayment");
    RegisterComponent<PaymentHelper>("PaymentHelper");
    RegisterComponent<GameNotificationsManager>("GameNotificationsManager");
    RegisterComponent<LocalNotificationHelper>("LocalNotificationHelper");
}

}  // namespace harrow
