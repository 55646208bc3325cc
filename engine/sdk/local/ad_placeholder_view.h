// What a player sees of the test ads: the full-screen placeholder of an interstitial or rewarded ad, with its
// kind, its countdown and a close button, and the banner strip. Owned by the LocalAdsSdk it shows; while the
// placeholder is up it lies over everything and the game beneath gets no touch.
#pragma once

#include <memory>

namespace harrow {

class LocalAdsSdk;

class AdPlaceholderView {
public:
    explicit AdPlaceholderView(LocalAdsSdk& ads);
    ~AdPlaceholderView();
    AdPlaceholderView(const AdPlaceholderView&) = delete;
    AdPlaceholderView& operator=(const AdPlaceholderView&) = delete;

    // Shows what the service holds now; called after each of its steps and when the player closes an ad.
    void Sync();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace harrow
