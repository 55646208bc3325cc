// The game's side of the in-app store: registers the store products as consumables, buys one product at a time
// and answers its caller exactly once, tells localised prices, and restores purchases where the store can. One
// component in the home scene; PaymentHelper is the front that the screens call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/sdk/store_sdk.h"

namespace harrow {

class GamePayment final : public Component {
public:
    using Callback = std::function<void(bool)>;

    static GamePayment* Instance();

    // Both the controller and the extensions are there once the store has reported itself ready.
    bool Initialized() const { return mStoreController && mStoreExtensionProvider; }
    // Each call starts a new initialisation with the store, with the products as the shop lists them.
    void Init(std::vector<ProductListing> products, bool interceptPromotional, Callback onInitialized);
    // Answers `onPurchased` once: true when the store sold the product, false otherwise. While a purchase runs a
    // second one is refused with false and the first keeps its caller.
    void Purchase(const std::string& productId, Callback onPurchased);
    // 0 and the empty text for a product the store does not know.
    double GetLocalizedPrice(const std::string& productId) const;
    std::string GetLocalizedPriceString(const std::string& productId) const;
    void Restore(Callback onRestored);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnInitialized(const std::shared_ptr<StoreSdk>& store);
    void OnInitializeFailed(const std::string& reason);
    void OnPurchaseOutcome(const StoreProduct& product, const PurchaseOutcome& outcome);
    // Hands the pending answer over once and forgets it.
    void Answer(bool result);

    Callback mOnPurchased;
    Callback mOnRestored;
    Callback mOnInitialized;
    std::vector<ProductListing> mIAPProducts;
    std::shared_ptr<StoreSdk> mStoreController;
    std::shared_ptr<StoreSdk> mStoreExtensionProvider;
    bool mInterceptPromotionalPurchase = true;
    bool mPurchasing = false;
};

// The thin front of GamePayment for the shop and the home start-up; never made by code, placed in the scene.
class PaymentHelper final : public Component {
public:
    static PaymentHelper* Instance();

    // Without a GamePayment in the scene each of these logs an error and answers false (or 0, or the empty text).
    static void InitProducts(std::vector<ProductListing> products, GamePayment::Callback onInitialized);
    static void Purchase(const std::string& productId, GamePayment::Callback onPurchased);
    static double GetLocalizedPrice(const std::string& productId);
    static std::string GetLocalizedPriceString(const std::string& productId);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace harrow
