// The store that the game uses when no real one is present: every product sells under the name and at the price the
// game listed it with (or a test price), and a purchase shows a confirmation naming the product and its price and
// saying plainly that no money is charged, with Buy and Cancel. Tests script the answer through LocalStoreSettings.
// Made by Services (or by a test); steps with the loop.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/deferred_calls.h"
#include "engine/sdk/frame_hook.h"
#include "engine/sdk/store_sdk.h"

namespace harrow {

// How a purchase ends: the player answers the confirmation, or a script answers at once.
enum class StoreAnswer { Player, Succeed, Cancel, Fail };

struct LocalStoreSettings {
    StoreAnswer answer = StoreAnswer::Player;
    // False makes initialisation fail, as a store without connection does.
    bool available = true;
    // Prices by product id, in US dollars, over the listed ones; a product listed without a price costs
    // defaultPrice.
    std::map<std::string, double> prices;
    double defaultPrice = 0.99;
};

// What the confirmation shows.
struct PurchasePrompt {
    std::string productId;
    std::string title;
    std::string priceText;
};

class PurchaseConfirmView;

class LocalStoreSdk final : public StoreSdk {
public:
    explicit LocalStoreSdk(LocalStoreSettings settings = {});
    ~LocalStoreSdk() override;

    void SetSettings(LocalStoreSettings settings) { settings_ = std::move(settings); }
    const LocalStoreSettings& Settings() const { return settings_; }

    void Initialize(std::vector<ProductListing> consumables, std::function<void(bool ok)> done) override;
    bool Initialized() const override { return initialized_; }
    std::optional<StoreProduct> Product(const std::string& id) const override;
    std::vector<StoreProduct> Products() const override { return products_; }
    bool Purchase(const std::string& productId, std::function<void(const PurchaseOutcome&)> done) override;
    bool PurchasePending() const override { return static_cast<bool>(pending_); }
    void Restore(std::function<void(bool ok)> done) override;

    // Delivers the answers that are due; the loop calls it after the updates of every frame.
    void Step();
    // The confirmation's buttons.
    void PressBuy();
    void PressCancel();
    std::optional<PurchasePrompt> Prompt() const;

private:
    struct Pending {
        StoreProduct product;
        std::function<void(const PurchaseOutcome&)> done;
        // Set once the purchase is decided; delivered by the next step.
        std::optional<PurchaseOutcome> outcome;
    };

    StoreProduct MakeProduct(const ProductListing& listing) const;
    void Decide(PurchaseResult result, std::string reason);

    LocalStoreSettings settings_;
    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    std::optional<Pending> pending_;
    // Answers of initialisation and restore, for the next step.
    DeferredCalls answers_;
    std::unique_ptr<PurchaseConfirmView> view_;
    FrameHook hook_;
};

}  // namespace harrow
