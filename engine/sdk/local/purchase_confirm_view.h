// What a player sees of the test store: the confirmation of a purchase, naming the product and its price, saying
// that no money is charged, with Buy and Cancel. Owned by the LocalStoreSdk it shows; while it is up it lies over
// everything and the game beneath gets no touch.
#pragma once

#include <memory>

namespace harrow {

class LocalStoreSdk;

class PurchaseConfirmView {
public:
    explicit PurchaseConfirmView(LocalStoreSdk& store);
    ~PurchaseConfirmView();
    PurchaseConfirmView(const PurchaseConfirmView&) = delete;
    PurchaseConfirmView& operator=(const PurchaseConfirmView&) = delete;

    // Shows what the store holds now; called after each of its steps and when the player answers.
    void Sync();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace harrow
