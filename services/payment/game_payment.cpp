#include "services/payment/game_payment.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/sdk/services.h"

namespace harrow {
namespace {

// The store this game is built for; restoring is an Apple store's feature.
constexpr char kPlatformName[] = "Android";

Ref<GamePayment>& Registered() {
    static Ref<GamePayment> instance;
    return instance;
}

}  // namespace

GamePayment* GamePayment::Instance() {
    return Registered().TryGet();
}

void GamePayment::OnCreate() {
    if (Registered() && Registered().TryGet() != this) {
        Destroy(Owner());
        return;
    }
    Registered() = this;
}

void GamePayment::OnDestroy() {
    if (Registered().TryGet() == this) Registered() = nullptr;
}

void GamePayment::Init(std::vector<ProductListing> products, bool interceptPromotional, Callback onInitialized) {
    mIAPProducts = std::move(products);
    mInterceptPromotionalPurchase = interceptPromotional;
    mOnInitialized = std::move(onInitialized);
    std::shared_ptr<StoreSdk> store = Services::Store();
    Ref<GamePayment> self = this;
    store->Initialize(mIAPProducts, [self, store](bool ok) {
        GamePayment* payment = self.TryGet();
        if (!payment) return;
        if (ok) {
            payment->OnInitialized(store);
        } else {
            payment->OnInitializeFailed("StoreUnavailable");
        }
    });
}

void GamePayment::OnInitialized(const std::shared_ptr<StoreSdk>& store) {
    Log::Message("GamePayment Initialized");
    mStoreController = store;
    mStoreExtensionProvider = store;
    if (mOnInitialized) mOnInitialized(true);
}

void GamePayment::OnInitializeFailed(const std::string& reason) {
    Log::Message("GamePayment Initialize Failed " + reason);
    if (mOnInitialized) mOnInitialized(false);
}

void GamePayment::Purchase(const std::string& productId, Callback onPurchased) {
    auto refuse = [&](const std::string& why) {
        Log::Error(why);
        if (onPurchased) onPurchased(false);
    };
    if (mPurchasing) return refuse("GamePayment is busy: " + productId + " waits for the purchase that runs.");
    if (!Initialized()) return refuse("GamePayment is not initialized");
    std::optional<StoreProduct> product = mStoreController->Product(productId);
    if (!product || !product->availableToPurchase) return refuse("Product " + productId + " is not available!");
    Log::Message("Buying product " + product->id + "!");
    mOnPurchased = std::move(onPurchased);
    mPurchasing = true;
    Ref<GamePayment> self = this;
    StoreProduct bought = *product;
    bool started = mStoreController->Purchase(productId, [self, bought](const PurchaseOutcome& outcome) {
        if (GamePayment* payment = self.TryGet()) payment->OnPurchaseOutcome(bought, outcome);
    });
    if (!started) {
        Log::Error("Product " + productId + " is not available!");
        Answer(false);
    }
}

void GamePayment::OnPurchaseOutcome(const StoreProduct& product, const PurchaseOutcome& outcome) {
    if (outcome.result != PurchaseResult::Succeeded) {
        Log::Message("GamePayment Purchase Failed product: " + product.id + " \n reason " +
                     PurchaseResultName(outcome.result));
    }
    // A consumable is finished as soon as its success is delivered, so it can be bought again at once.
    Answer(outcome.result == PurchaseResult::Succeeded);
}

void GamePayment::Answer(bool result) {
    Callback callback = std::move(mOnPurchased);
    mOnPurchased = nullptr;
    mPurchasing = false;
    if (callback) callback(result);
}

double GamePayment::GetLocalizedPrice(const std::string& productId) const {
    if (!mStoreController) return 0.0;
    std::optional<StoreProduct> product = mStoreController->Product(productId);
    return product ? product->price : 0.0;
}

std::string GamePayment::GetLocalizedPriceString(const std::string& productId) const {
    if (!mStoreController) return {};
    std::optional<StoreProduct> product = mStoreController->Product(productId);
    return product ? product->priceText : std::string();
}

void GamePayment::Restore(Callback onRestored) {
    if (!Initialized()) {
        Log::Message("GamePayment is not initialized.");
        return;
    }
    (void)onRestored;
    Log::Message(std::string("Couldn't restore IAP purchases: not supported on platform ") + kPlatformName);
}

}  // namespace harrow
