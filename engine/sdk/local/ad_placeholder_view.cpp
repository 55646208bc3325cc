/*
 * Draws the state of the test ads on two overlays, one for the full-screen ad and one for the
 * banner. It keeps no ad state beyond the length of the countdown: Sync asks the service for its
 * current screen and banner, then fills in and shows, or hides, each overlay. The overlays are
 * built when first needed and reused afterwards. Input goes the other way through the close
 * button, which calls the service, and the service then calls Sync again.
 */
#include "engine/sdk/local/ad_placeholder_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/text/text.h"
#include "engine/render/device/graphics.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/sdk/local/local_ads_sdk.h"
#include "engine/sdk/local/service_overlay.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"

namespace harrow {
namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kBarWidth = 700.0f;
constexpr float kBarHeight = 36.0f;
// Banner sizes are in density-independent pixels; a phone held sideways is about 360 of them tall.
constexpr float kReferencePerDp = 2.0f;
constexpr float kSmartBannerHeight = 100.0f;
const Color kGreen = Color::Hex(0x62cc3f);

// The result serves as both anchor and pivot, with y running from 0 at the bottom to 1 at the top:
// TopRight is {1, 1}.
Vector2 BannerAnchor(BannerPosition p) {
    switch (p) {
        case BannerPosition::Top:
            return {0.5f, 1.0f};
        case BannerPosition::Bottom:
            return {0.5f, 0.0f};
        case BannerPosition::TopLeft:
            return {0.0f, 1.0f};
        case BannerPosition::TopRight:
            return {1.0f, 1.0f};
        case BannerPosition::BottomLeft:
            return {0.0f, 0.0f};
        case BannerPosition::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.5f, 0.0f};
}

std::string CountdownText(const AdScreen& s) {
    // Rounding up keeps a second on display until it has run out: 4.2 s left reads 5, 0.3 reads 1,
    // and the closing text comes only at 0.
    int seconds = static_cast<int>(std::ceil(s.secondsLeft));
    if (seconds > 0) return Format(s.kind == AdKind::Rewarded ? "Reward in {0} s" : "Ad ends in {0} s", seconds);
    return s.kind == AdKind::Rewarded ? "Reward earned!" : "The ad is over";
}

}  // namespace

struct AdPlaceholderView::Impl {
    explicit Impl(LocalAdsSdk& a) : ads(a) {}

    void Sync();
    void BuildModal();
    void ShowModal(const AdScreen& s);
    void ShowBanner(const BannerScreen& b);

    LocalAdsSdk& ads;
    ServiceOverlay modal{"TestAdOverlay", ServiceOverlay::kModalOrder, true};
    ServiceOverlay banner{"TestAdBanner", ServiceOverlay::kBannerOrder, false};
    Ref<Text> title;
    Ref<Text> countdown;
    Ref<Text> note;
    Ref<Rectangle> barFill;
    Ref<Image> closeFace;
    Ref<Rectangle> bannerStrip;
    // Longest time left seen for the ad on screen; zero between ads.
    float seconds = 0.0f;
};

// Keeps references to the parts that change and leaves their texts empty for ShowModal to fill.
void AdPlaceholderView::Impl::BuildModal() {
    Image& panel = modal.AddImage(modal.Root(), "Panel", {kCentre, {}, {1040.0f, 700.0f}}, "panel");
    Rectangle& p = panel.Rect();
    Image& plate = modal.AddImage(p, "TitlePlate", {{0.5f, 1.0f}, {0.0f, 60.0f}, {600.0f, 110.0f}}, "button_red");
    title = &modal.AddText(plate.Rect(), "Title", {kCentre, {0.0f, 6.0f}, {560.0f, 80.0f}}, "", {50.0f});
    Image& well = modal.AddImage(p, "Well", {kCentre, {0.0f, 140.0f}, {880.0f, 260.0f}}, "well");
    modal.AddText(well.Rect(), "Headline", {kCentre, {0.0f, 50.0f}, {820.0f, 90.0f}}, "Test ad", {68.0f, kGold});
    modal.AddText(well.Rect(), "Disclaimer", {kCentre, {0.0f, -50.0f}, {760.0f, 90.0f}},
                  "A stand-in for a real ad. Nothing is shown from outside, tracked or paid.",
                  {30.0f, kCream, true, false});
    countdown = &modal.AddText(p, "Countdown", {kCentre, {0.0f, -35.0f}, {800.0f, 60.0f}}, "", {42.0f});
    Image& track = modal.AddImage(p, "Bar", {kCentre, {0.0f, -90.0f}, {kBarWidth, kBarHeight}}, "well");
    barFill = &modal.AddImage(track.Rect(), "Fill", {{0.0f, 0.5f}, {}, {0.0f, kBarHeight - 10.0f}}, "", kGreen).Rect();
    note = &modal.AddText(p, "Note", {kCentre, {0.0f, -140.0f}, {900.0f, 44.0f}}, "", {28.0f, kCream, true, false});
    Button& close = modal.AddButton(p, "Close", {{0.5f, 0.0f}, {0.0f, 40.0f}, {320.0f, 120.0f}}, "button_purple",
                                    "Close", [this] { ads.PressClose(); });
    closeFace = close.Owner().GetComponent<Image>();
}

void AdPlaceholderView::Impl::ShowModal(const AdScreen& s) {
    if (!modal.Built()) {
        if (!modal.Ensure()) return;
        BuildModal();
    }
    bool rewarded = s.kind == AdKind::Rewarded;
    if (Text* t = title.TryGet()) t->SetText(rewarded ? "Rewarded ad" : "Ad");
    if (Text* t = countdown.TryGet()) t->SetText(CountdownText(s));
    if (Text* t = note.TryGet()) {
        // The warning is for a rewarded ad whose reward is still to come; an interstitial has
        // nothing to lose.
        t->SetText(!rewarded || s.rewardEarned ? "" : "Close it now and you get no reward.");
    }
    // The full length is what was left when the ad first showed.
    seconds = std::max(seconds, s.secondsLeft);
    // With a length of 5 s and 2 s left, done is 0.6 and the fill is 690 * 0.6 = 414 wide. A
    // length of zero counts as done, which avoids dividing by it.
    float done = seconds > 0.0f ? 1.0f - s.secondsLeft / seconds : 1.0f;
    if (Rectangle* r = barFill.TryGet()) r->SetSizeDelta({(kBarWidth - 10.0f) * done, kBarHeight - 10.0f});
    bool over = s.secondsLeft <= 0.0f;
    if (Image* face = closeFace.TryGet(); face && Graphics::Installed()) {
        face->sprite = Resources::Load<Sprite>(over ? "Art/Services/button_green" : "Art/Services/button_purple");
    }
    modal.SetVisible(true);
}

void AdPlaceholderView::Impl::ShowBanner(const BannerScreen& b) {
    if (!banner.Built()) {
        if (!banner.Ensure()) return;
        Image& image = banner.AddImage(banner.Root(), "Banner", {}, "well");
        banner.AddText(image.Rect(), "Label", {kCentre, {}, {600.0f, 60.0f}}, "Test banner ad", {36.0f, kCream});
        bannerStrip = &image.Rect();
    }
    Rectangle* strip = bannerStrip.TryGet();
    if (!strip) return;
    Vector2 anchor = BannerAnchor(b.position);
    // A fixed 320 x 50 banner becomes 640 x 100 units; a smart one is 1920 wide and 100 high, and
    // its own width and height are not read.
    Vector2 size = b.size.smart ? Vector2{1920.0f, kSmartBannerHeight}
                                : Vector2{b.size.width * kReferencePerDp, b.size.height * kReferencePerDp};
    strip->SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor and no offset, the strip's own corner or edge lies on
    // that of its parent, so it extends inwards whatever its size.
    strip->SetPivot(anchor, false);
    strip->SetAnchoredPosition({});
    strip->SetSizeDelta(size);
    banner.SetVisible(true);
}

void AdPlaceholderView::Impl::Sync() {
    if (std::optional<AdScreen> s = ads.Screen()) {
        ShowModal(*s);
    } else {
        // Cleared so that the next ad measures its own length: after a 30 s ad, a 5 s one would
        // otherwise start with its bar five sixths full.
        seconds = 0.0f;
        modal.SetVisible(false);
    }
    if (std::optional<BannerScreen> b = ads.Banner()) {
        ShowBanner(*b);
    } else {
        banner.SetVisible(false);
    }
}

AdPlaceholderView::AdPlaceholderView(LocalAdsSdk& ads) : impl_(std::make_unique<Impl>(ads)) {}
// Defined where Impl is complete, because unique_ptr needs the full type to delete it.
AdPlaceholderView::~AdPlaceholderView() = default;

void AdPlaceholderView::Sync() {
    impl_->Sync();
}

}  // namespace harrow
