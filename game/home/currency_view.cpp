/*
 * Shows one currency as text and keeps it current by listening for change events. Init picks the
 * currency, draws it and subscribes; disabling unsubscribes, and enabling subscribes again and
 * redraws to catch up on changes missed meanwhile. The animated count writes through the same path
 * as a plain value, so font fitting applies to both.
 */
#include "game/home/currency_view.h"

#include <cmath>
#include <memory>

#include "engine/animation/tweens/tweens.h"
#include "engine/core/text/text.h"
#include "game/home/fitted_text.h"
#include "game/home/main_menu_panel.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/services/general_assets.h"

namespace harrow {

void CurrencyView::Init(int currencyId) {
    mCurrencyId = currencyId;
    // Currency ids start at 1 and the icon list at 0, so currency 3 uses icon 2.
    if (mImgIcon) mImgIcon->SetSprite(GeneralAssets::Instance().currencyIcons.GetAsset(currencyId - 1).TryGet());
    Refresh();
    RegisterEvents();
}

void CurrencyView::Refresh() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized() || !mTxtValue) return;
    int value = data->CurrenciesGroup().Value(mCurrencyId);
    if (mCurrencyId == 1 || mCurrencyId == 2) {
        Write(IntText(value));
    } else if (mCurrencyId == 3) {
        // Only currency 3 is shown against its cap, as in "20/50".
        Write(Format("{0}/{1}", value, MAX_STAMINA));
    }
}

void CurrencyView::SetValue(int value) {
    Write(IntText(value));
}

void CurrencyView::SetValue(int from, int to, float duration) {
    SetValue(from);
    // Stops a count still running under this id; otherwise two tweens would write to the same text
    // in turn.
    Tweens::Kill(GetInstanceId());
    auto running = std::make_shared<float>(static_cast<float>(from));
    // The callbacks hold a Ref and check it, since the view may be gone before the count ends.
    Ref<CurrencyView> self(this);
    Tweens::To([running] { return *running; }, [running](float v) { *running = v; }, static_cast<float>(to), duration)
        .SetId(GetInstanceId())
        .SetTarget(*this)
        .OnUpdate([self, running] {
            if (CurrencyView* view = self.TryGet()) view->SetValue(static_cast<int>(std::lround(*running)));
        })
        .OnComplete([self, to] {
            if (CurrencyView* view = self.TryGet()) view->SetValue(to);
        });
}

void CurrencyView::Write(const std::string& text) {
    if (mTxtValue) WriteFitted(*mTxtValue, text, mBaseFontSize);
}

void CurrencyView::BtnShortCut_Pressed() {
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->SwitchTab(MainMenuPanel::Tab::Shop, false);
}

void CurrencyView::Start() {
    if (mBtnShortcut) mBtnShortcut->clicked.Add(this, &CurrencyView::BtnShortCut_Pressed);
}

void CurrencyView::OnEnable() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized()) return;
    RegisterEvents();
    Refresh();
}

void CurrencyView::OnDisable() {
    UnregisterEvents();
}

void CurrencyView::RegisterEvents() {
    // Guards against a double subscription when both Init and OnEnable run, and against listening
    // before a currency is set.
    if (mRegisteredEvents || mCurrencyId == -1) return;
    EventDispatcher::AddListener(this, &CurrencyView::OnCurrencyChanged);
    mRegisteredEvents = true;
}

void CurrencyView::UnregisterEvents() {
    if (!mRegisteredEvents) return;
    EventDispatcher::RemoveListener(this, &CurrencyView::OnCurrencyChanged);
    mRegisteredEvents = false;
}

void CurrencyView::OnCurrencyChanged(const CurrencyChangedEvent& e) {
    if (e.id == mCurrencyId) Refresh();
}

}  // namespace harrow
