/*
 * Runs one purchase at a time through pending_: Purchase fills it, Decide gives it an outcome from
 * the script or a pressed button, and Step hands that outcome to the caller and frees the place.
 * Answers to Initialize and Restore wait in answers_, which Step runs first. Products can be
 * bought only after a successful Initialize has been answered.
 */
#include "engine/sdk/local/local_store_sdk.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/sdk/local/purchase_confirm_view.h"

namespace harrow {
const char* PurchaseResultName(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Succeeded:
            return "succeeded";
        case PurchaseResult::Cancelled:
            return "cancelled";
        case PurchaseResult::Failed:
            return "failed";
    }
    return "?";
}

LocalStoreSdk::LocalStoreSdk(LocalStoreSettings settings)
    : settings_(std::move(settings)),
      view_(std::make_unique<PurchaseConfirmView>(*this)),
      hook_(LoopPhase::AfterUpdate, [this] { Step(); }) {}

// Defined here because destroying view_ needs the complete PurchaseConfirmView, which the header
// only declares.
LocalStoreSdk::~LocalStoreSdk() = default;

// A scripted price wins over the listing. Otherwise the listing's price text decides: with one,
// its price and text are taken as they are; without one, defaultPrice applies, even if the listing
// has a number.
StoreProduct LocalStoreSdk::MakeProduct(const ProductListing& listing) const {
    const std::string& title = listing.title.empty() ? listing.id : listing.title;
    auto scripted = settings_.prices.find(listing.id);
    if (scripted == settings_.prices.end() && !listing.priceText.empty())
        return StoreProduct{listing.id, title, listing.price, listing.priceText, "USD", true};
    double price = scripted != settings_.prices.end() ? scripted->second : settings_.defaultPrice;
    return StoreProduct{listing.id, title, price, Format("${0:F2}", price), "USD", true};
}

void LocalStoreSdk::Initialize(std::vector<ProductListing> consumables, std::function<void(bool ok)> done) {
    std::vector<StoreProduct> products;
    // Listings with an empty id are skipped, and of several with the same id the first wins.
    for (const ProductListing& listing : consumables) {
        const std::string& id = listing.id;
        bool known = std::any_of(products.begin(), products.end(), [&](const StoreProduct& p) { return p.id == id; });
        if (!id.empty() && !known) products.push_back(MakeProduct(listing));
    }
    bool ok = settings_.available;
    // Availability and products are fixed at the call, so a later SetSettings does not alter this
    // answer.
    answers_.Add([this, ok, products = std::move(products), done = std::move(done)]() mutable {
        if (ok) products_ = std::move(products);
        // A failed later attempt keeps the store initialised with its earlier products.
        initialized_ = initialized_ || ok;
        if (done) done(ok);
    });
}

std::optional<StoreProduct> LocalStoreSdk::Product(const std::string& id) const {
    for (const StoreProduct& p : products_) {
        if (p.id == id) return p;
    }
    return std::nullopt;
}

bool LocalStoreSdk::Purchase(const std::string& productId, std::function<void(const PurchaseOutcome&)> done) {
    std::optional<StoreProduct> product = Product(productId);
    // The first reason that holds is logged. After a refusal the callback is never called; false
    // is the whole answer.
    std::string refusal = !initialized_ ? "the store is not initialised"
                          : pending_    ? "another purchase is still running"
                          : !product    ? "the product is not known to the store"
                                        : "";
    if (!refusal.empty()) {
        Log::Warning("Test store: purchase of \"" + productId + "\" refused: " + refusal + ".");
        return false;
    }
    // The product is copied, so a new product list does not change a running purchase. Scripted
    // answers are only noted here, so the callback never runs inside Purchase.
    pending_ = Pending{*product, std::move(done), std::nullopt};
    switch (settings_.answer) {
        case StoreAnswer::Player:
            break;
        case StoreAnswer::Succeed:
            Decide(PurchaseResult::Succeeded, "");
            break;
        case StoreAnswer::Cancel:
            Decide(PurchaseResult::Cancelled, "the player cancelled");
            break;
        case StoreAnswer::Fail:
            Decide(PurchaseResult::Failed, "the payment was declined");
            break;
    }
    return true;
}

void LocalStoreSdk::Decide(PurchaseResult result, std::string reason) {
    // The first decision stands: Buy followed by Cancel before the next step still succeeds.
    if (!pending_ || pending_->outcome) return;
    pending_->outcome = PurchaseOutcome{pending_->product.id, result, std::move(reason)};
}

void LocalStoreSdk::PressBuy() {
    Decide(PurchaseResult::Succeeded, "");
    view_->Sync();
}

void LocalStoreSdk::PressCancel() {
    Decide(PurchaseResult::Cancelled, "the player cancelled");
    view_->Sync();
}

std::optional<PurchasePrompt> LocalStoreSdk::Prompt() const {
    // The prompt goes as soon as the purchase is decided, while PurchasePending stays true until
    // Step delivers.
    if (!pending_ || pending_->outcome) return std::nullopt;
    const StoreProduct& p = pending_->product;
    return PurchasePrompt{p.id, p.title, p.priceText};
}

void LocalStoreSdk::Restore(std::function<void(bool ok)> done) {
    // Consumables leave nothing to restore: the answer is that restoring worked.
    bool ok = initialized_;
    // The state is read at the call: a Restore made before Initialize is first answered gets
    // false, even if both answers arrive in the same step.
    answers_.Add([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

void LocalStoreSdk::Step() {
    // Run before pending_ is looked at, so a scripted purchase started by one of these answers is
    // delivered in this same step.
    answers_.Run();
    view_->Sync();
    if (!pending_ || !pending_->outcome) return;
    // Cleared before the answer, so that the answer may start the next purchase.
    Pending done = std::move(*pending_);
    pending_.reset();
    if (done.done) done.done(*done.outcome);
}

}  // namespace harrow
