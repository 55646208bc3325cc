#include "services/service_components.h"

#include "services/absent_ad_clients.h"
#include "services/ads_manager.h"
#include "services/game_notifications_manager.h"
#include "services/game_payment.h"
#include "services/local_notification_helper.h"
#include "services/r_firebase_manager.h"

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
