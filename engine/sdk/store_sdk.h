// The in-app store as the game's payment code uses it: consumable products registered by store id, one purchase
// at a time, localised prices and restoring earlier purchases. A consumable is finished as soon as its success is
// delivered, so that it can be bought again at once. Main thread only; completions come later, on the main
// thread, never inside the call that asked. Services::Store() gives the current one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace harrow {

struct StoreProduct {
    std::string id;
    std::string title;
    // In the store's currency, and as the store writes it for the player ("$0.99").
    double price = 0.0;
    std::string priceText;
    std::string currency;
    bool availableToPurchase = true;
};

// A product as the game offers it: its store id, and the name and price that the game's own shop shows for it. A
// store with a catalogue of its own answers from that catalogue; one without sells the product as listed.
struct ProductListing {
    std::string id;
    std::string title;
    // As the shop writes it for the player ("$0.99"); empty when the game shows no price.
    std::string priceText;
    double price = 0.0;
};

enum class PurchaseResult { Succeeded, Cancelled, Failed };

struct PurchaseOutcome {
    std::string productId;
    PurchaseResult result = PurchaseResult::Failed;
    // Why it did not succeed, for the log; empty on success.
    std::string reason;
};

class StoreSdk {
public:
    virtual ~StoreSdk() = default;

    // Registers the products as consumables; `done` answers once, true when the store can sell.
    virtual void Initialize(std::vector<ProductListing> consumables, std::function<void(bool ok)> done) = 0;
    virtual bool Initialized() const = 0;
    virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;

    // False, and `done` is never called, when the store is not initialised, the product is unknown or not for
    // sale, or another purchase is still running. Otherwise `done` is called exactly once, later.
    virtual bool Purchase(const std::string& productId, std::function<void(const PurchaseOutcome&)> done) = 0;
    virtual bool PurchasePending() const = 0;

    // Answers once, later, with whether the earlier purchases could be restored.
    virtual void Restore(std::function<void(bool ok)> done) = 0;
};

const char* PurchaseResultName(PurchaseResult result);

}  // namespace harrow
