// The counter of one currency: an icon, the value and an optional shortcut to the shop tab. It follows the
// player's currency through the change event while enabled. Owned by its scene object.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/meta/meta_events.h"

namespace harrow {

class CurrencyView : public Component {
public:
    FIELDS(mCurrencyId, mImgIcon, mTxtValue, mBtnShortcut)

    static constexpr int MAX_STAMINA = 50;

    void Init(int currencyId);
    void Refresh();
    void SetValue(int value);
    // Counts the text from `from` up or down to `to` over `duration` seconds.
    void SetValue(int from, int to, float duration);
    void BtnShortCut_Pressed();
    Image* ImgIcon() const { return mImgIcon.TryGet(); }
    int CurrencyId() const { return mCurrencyId; }

    int mCurrencyId = -1;
    Ref<Image> mImgIcon;
    Ref<Text> mTxtValue;
    Ref<Button> mBtnShortcut;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RegisterEvents();
    void UnregisterEvents();
    void OnCurrencyChanged(const CurrencyChangedEvent& e);
    // Long numbers shrink to the value's width rather than spill out of the counter.
    void Write(const std::string& text);

    bool mRegisteredEvents = false;
    float mBaseFontSize = 0.0f;
};

}  // namespace harrow
