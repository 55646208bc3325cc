#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "services/payment/game_payment.h"

namespace harrow {
namespace {

Ref<PaymentHelper>& Cached() {
    static Ref<PaymentHelper> instance;
    return instance;
}

GamePayment* Payment(const char* operation) {
    GamePayment* payment = GamePayment::Instance();
    if (!payment) Log::Error(std::string("PaymentHelper.") + operation + ": there is no GamePayment in the scene.");
    return payment;
}

}  // namespace

PaymentHelper* PaymentHelper::Instance() {
    if (!Cached() && Scenes::HasActive()) {
        std::vector<PaymentHelper*> found = Scenes::Active().FindComponents<PaymentHelper>(true);
        if (!found.empty()) Cached() = found.front();
    }
    return Cached().TryGet();
}

void PaymentHelper::OnCreate() {
    if (Cached() && Cached().TryGet() != this) {
        Destroy(Owner());
        return;
    }
    Cached() = this;
}

void PaymentHelper::OnDestroy() {
    if (Cached().TryGet() == this) Cached() = nullptr;
}

void PaymentHelper::InitProducts(std::vector<ProductListing> products, GamePayment::Callback onInitialized) {
    if (GamePayment* payment = Payment("InitProducts")) {
        payment->Init(std::move(products), true, std::move(onInitialized));
    } else if (onInitialized) {
        onInitialized(false);
    }
}

void PaymentHelper::Purchase(const std::string& productId, GamePayment::Callback onPurchased) {
    if (GamePayment* payment = Payment("Purchase")) {
        payment->Purchase(productId, std::move(onPurchased));
    } else if (onPurchased) {
        onPurchased(false);
    }
}

double PaymentHelper::GetLocalizedPrice(const std::string& productId) {
    GamePayment* payment = Payment("GetLocalizedPrice");
    return payment ? payment->GetLocalizedPrice(productId) : 0.0;
}

std::string PaymentHelper::GetLocalizedPriceString(const std::string& productId) {
    GamePayment* payment = Payment("GetLocalizedPriceString");
    return payment ? payment->GetLocalizedPriceString(productId) : std::string();
}

}  // namespace harrow
