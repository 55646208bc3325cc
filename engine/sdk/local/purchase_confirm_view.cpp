/*
 * Shows the purchase confirmation on a modal overlay and hands the player's answer back to the
 * store. Sync reads the store's current prompt, builds the widgets the first time there is one,
 * fills in the texts and shows or hides the overlay; the buttons answer by calling the store's
 * press methods. No purchase state is kept here, so a change in the store reaches the screen
 * through the next Sync.
 */
#include "engine/sdk/local/purchase_confirm_view.h"

#include "engine/scene/scene_object.h"
#include "engine/sdk/local/local_store_sdk.h"
#include "engine/sdk/local/service_overlay.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"

namespace harrow {
namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kButtonSize{320.0f, 120.0f};

}  // namespace

struct PurchaseConfirmView::Impl {
    explicit Impl(LocalStoreSdk& s) : store(s) {}

    void Build();
    void Sync();

    // The button callbacks use this reference too, so the store has to outlive the view.
    LocalStoreSdk& store;
    ServiceOverlay modal{"TestStoreOverlay", ServiceOverlay::kModalOrder, true};
    Ref<Text> product;
    Ref<Text> price;
};

void PurchaseConfirmView::Impl::Build() {
    Image& panel = modal.AddImage(modal.Root(), "Panel", {kCentre, {}, {960.0f, 640.0f}}, "panel");
    Rectangle& p = panel.Rect();
    // Anchor and pivot share the panel's top edge, so with y = 60 the 110-high plate stands 60
    // above that edge and hangs 50 below it.
    Image& plate = modal.AddImage(p, "TitlePlate", {{0.5f, 1.0f}, {0.0f, 60.0f}, {640.0f, 110.0f}}, "button_red");
    modal.AddText(plate.Rect(), "Title", {kCentre, {0.0f, 6.0f}, {600.0f, 80.0f}}, "Confirm purchase", {50.0f});
    Image& well = modal.AddImage(p, "Well", {kCentre, {0.0f, 110.0f}, {800.0f, 250.0f}}, "well");
    product = &modal.AddText(well.Rect(), "Product", {kCentre, {0.0f, 50.0f}, {740.0f, 80.0f}}, "", {46.0f, kCream});
    price = &modal.AddText(well.Rect(), "Price", {kCentre, {0.0f, -45.0f}, {740.0f, 90.0f}}, "", {68.0f, kGold});
    modal.AddText(p, "Notice", {kCentre, {0.0f, -60.0f}, {820.0f, 70.0f}}, "This is a test store: no money is charged.",
                  {31.0f, kCream, true, false});
    modal.AddButton(p, "Cancel", {{0.5f, 0.0f}, {-200.0f, 40.0f}, kButtonSize}, "button_purple", "Cancel",
                    [this] { store.PressCancel(); });
    modal.AddButton(p, "Buy", {{0.5f, 0.0f}, {200.0f, 40.0f}, kButtonSize}, "button_green", "Buy",
                    [this] { store.PressBuy(); });
}

void PurchaseConfirmView::Impl::Sync() {
    std::optional<PurchasePrompt> prompt = store.Prompt();
    // Hiding an overlay that was never built does nothing, so no widgets are made until a first
    // prompt.
    if (!prompt) {
        modal.SetVisible(false);
        return;
    }
    // Built is asked before Ensure because Ensure also returns true for a canvas that already
    // stands, and Build would then add the widgets a second time.
    if (!modal.Built()) {
        if (!modal.Ensure()) return;
        Build();
    }
    if (Text* t = product.TryGet()) t->SetText(prompt->title);
    if (Text* t = price.TryGet()) t->SetText(prompt->priceText);
    modal.SetVisible(true);
}

PurchaseConfirmView::PurchaseConfirmView(LocalStoreSdk& store) : impl_(std::make_unique<Impl>(store)) {}
PurchaseConfirmView::~PurchaseConfirmView() = default;

void PurchaseConfirmView::Sync() {
    impl_->Sync();
}

}  // namespace harrow
