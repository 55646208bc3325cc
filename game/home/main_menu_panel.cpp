/*
 * Runs the home menu's tabs, badges, level display and timed greetings. m_CurTap is the one record
 * of the chosen tab: tab buttons, toggles and the pager end in SwitchTab, which sets it before
 * moving the pager, and the scroll handlers then use it to choose which screen stays visible. Init
 * must put the container on the panel stack before popups open, since the container marks the root
 * for the back key and the back button. The code that displays player data returns early while
 * GameData is missing or not loaded.
 */
#include "game/home/main_menu_panel.h"

#include "engine/core/text/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/events/event_dispatcher.h"
#include "framework/core/time/time_helper.h"
#include "framework/ui/simple_lean_fx.h"
#include "game/home/currency_view.h"
#include "game/home/panels/campaign_panel.h"
#include "game/home/panels/stage_rewards_panel.h"
#include "game/home/panels/talent_panel.h"
#include "game/home/popups/rewards_popup.h"
#include "game/home/popups/save_trouble_notice.h"
#include "game/home/popups/settings_panel.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/groups/misc_group.h"
#include "game/meta/groups/shop_items_group.h"
#include "game/meta/groups/talents_group.h"
#include "game/meta/meta_ids.h"

namespace harrow {
namespace {

constexpr int kTabCount = 4;
// Must equal the id that Init gives to m_GemView, so that the level bonus is in the currency which
// that counter shows.
constexpr int kGemCurrency = 2;
constexpr int kBonusRarity = 4;

}  // namespace

void MainMenuPanel::OnCreate() {
    PanelController::OnCreate();
    // The first menu keeps the instance. A second one destroys its own scene object and returns
    // before taking the reference.
    if (mInstance && mInstance.TryGet() != this) {
        Destroy(Owner());
        return;
    }
    mInstance = this;
}

void MainMenuPanel::OnDestroy() {
    // The listeners below are bound to this object, so they come off before it is gone; otherwise
    // the pager or the dispatcher could call into a destroyed menu.
    if (m_HorizontalSnapScrollView) {
        m_HorizontalSnapScrollView->onIndexChanged.RemoveAll(this);
        m_HorizontalSnapScrollView->onScrollStart.RemoveAll(this);
        m_HorizontalSnapScrollView->onScrollEnd.RemoveAll(this);
    }
    EventDispatcher::RemoveListener(this, &MainMenuPanel::OnLevelChanged);
    EventDispatcher::RemoveListener(this, &MainMenuPanel::OnExpChanged);
    // A duplicate destroyed by OnCreate must not clear the reference to the first menu.
    if (mInstance.TryGet() == this) mInstance = nullptr;
}

void MainMenuPanel::Start() {
    if (SimpleLeanFX* fx = SimpleLeanFX::instance()) fx->CreateAnimationCurves();
    for (int i = 0; i < kTabCount; ++i) {
        if (Toggle* tab = TabToggle(static_cast<Tab>(i))) {
            tab->valueChanged.Add(this, [this, i](bool on) {
                // The toggle that goes off reports too; only the one that goes on names the new
                // tab.
                if (on) SwitchTab(static_cast<Tab>(i), false);
            });
        }
    }
    if (HorizontalSnapScrollView* pager = m_HorizontalSnapScrollView.TryGet()) {
        pager->onIndexChanged.Add(this, &MainMenuPanel::OnIndexChanged);
        pager->onScrollStart.Add(this, &MainMenuPanel::OnScrollStart);
        pager->onScrollEnd.Add(this, &MainMenuPanel::OnScrollEnd);
        pager->MoveToItem(static_cast<int>(Tab::Campain), true);
    }
    m_CurTap = Tab::Campain;
    // Called directly to set the first visibility without waiting for a scroll: screen 2 is shown,
    // 0, 1 and 3 are hidden.
    OnScrollEnd();
    EventDispatcher::AddListener(this, &MainMenuPanel::OnLevelChanged);
    EventDispatcher::AddListener(this, &MainMenuPanel::OnExpChanged);
}

void MainMenuPanel::OnEnable() {
    StartRoutine(StaminaCountdown());
    StartRoutine(Checkin());
}

void MainMenuPanel::Init() {
    PanelController::Init();
    // The container is the bottom of the stack, so it goes in before the screens' Init can open
    // anything above it.
    if (StackCount() == 0 && m_Container) PushPanelToTop(m_Container.TryGet());
    MainMenuScrollItem* screens[] = {m_CampainScreen.TryGet(), m_EquipmentScreen.TryGet(), m_ShopScreen.TryGet(),
                                     m_TalentScreen.TryGet()};
    for (MainMenuScrollItem* screen : screens)
        if (screen) screen->Init();
    if (m_GemView) m_GemView->Init(2);
    if (m_GoldView) m_GoldView->Init(1);
    if (m_StaminaView) m_StaminaView->Init(3);
    RefreshLevel();
    CheckNotifications();
    m_SetUp = true;
    SaveTroubleNotice::ShowPending();
}

void MainMenuPanel::RefreshLevel() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized()) return;
    if (m_TxtLevel) m_TxtLevel->SetText(Format("{0}", data->MiscGroup().PlayerLevel()));
    if (m_ExpBar) m_ExpBar->SetValueWithoutNotify(data->MiscGroup().GetNextLevelProgress());
}

void MainMenuPanel::SwitchTab(Tab tab, bool force) {
    if (tab == m_CurTap && !force) return;
    m_CurTap = tab;
    int index = static_cast<int>(tab);
    // m_CurTap already holds the new tab here, so an index change reported by this move stops at
    // the equality test in OnIndexChanged and does not start a second switch.
    if (m_HorizontalSnapScrollView) m_HorizontalSnapScrollView->MoveToItem(index, false);
    // Set silently, because a notification would lead back into SwitchTab.
    if (Toggle* toggle = TabToggle(tab)) toggle->SetIsOnWithoutNotify(true);
    CheckNotifications();
}

Toggle* MainMenuPanel::TabToggle(Tab tab) const {
    switch (tab) {
        case Tab::Shop:
            return m_TabShop.TryGet();
        case Tab::Equipment:
            return m_TabEquipment.TryGet();
        case Tab::Campain:
            return m_TabCampain.TryGet();
        case Tab::Talent:
            return m_TabTalent.TryGet();
        case Tab::None:
            break;
    }
    return nullptr;
}

void MainMenuPanel::OnIndexChanged(int index) {
    if (index < 0 || index >= kTabCount || index == static_cast<int>(m_CurTap)) return;
    if (Toggle* toggle = TabToggle(static_cast<Tab>(index))) {
        // Switching the toggle on with notification reaches SwitchTab through the listener added
        // in Start; without a toggle SwitchTab is called directly.
        toggle->SetIsOn(true);
    } else {
        SwitchTab(static_cast<Tab>(index), false);
    }
}

MainMenuScrollItem* MainMenuPanel::Screen(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Screens.size())) return nullptr;
    return m_Screens[static_cast<size_t>(index)].TryGet();
}

void MainMenuPanel::OnScrollStart() {
    // Neighbours are shown for as long as pages move, since more than one can be partly in view;
    // OnScrollEnd hides them again.
    for (const Ref<MainMenuScrollItem>& screen : m_Screens)
        if (screen) screen->Show();
    if (MainMenuScrollItem* focused = Screen(static_cast<int>(m_CurTap))) focused->Refresh();
}

void MainMenuPanel::OnScrollEnd() {
    for (int i = 0; i < static_cast<int>(m_Screens.size()); ++i) {
        MainMenuScrollItem* screen = Screen(i);
        if (!screen) continue;
        if (i == static_cast<int>(m_CurTap)) {
            screen->Show();
        } else {
            screen->Hide();
        }
    }
}

void MainMenuPanel::FitPages() {
    HorizontalSnapScrollView* pager = m_HorizontalSnapScrollView.TryGet();
    if (!pager) return;
    float width = dynamic_cast<Rectangle&>(pager->GetTransform()).Size().x;
    bool changed = false;
    for (const Ref<Rectangle>& page : pager->m_Items) {
        if (!page || page->Size().x == width) continue;
        page->SetWidth(width);
        changed = true;
    }
    // This runs every frame, so the pager is set up again and moved only after a page's width has
    // really changed.
    if (!changed) return;
    // The snap bounds follow the pages' widths.
    pager->Init(pager->m_Items);
    pager->MoveToItem(static_cast<int>(m_CurTap), true);
}

void MainMenuPanel::Update() {
    FitPages();
    bool moving = m_HorizontalSnapScrollView &&
                  (m_HorizontalSnapScrollView->IsDragging() || m_HorizontalSnapScrollView->IsSnapping());
    // Tabs are locked while the pager is dragged or snapping, so a press cannot pick a new target
    // in the middle of a move.
    for (int i = 0; i < kTabCount; ++i)
        if (Toggle* tab = TabToggle(static_cast<Tab>(i))) tab->SetInteractable(!moving);
    if (!Input::BackPressedThisFrame()) return;
    // At the root (the container alone, no popup) the back key does nothing.
    PanelController* top = TopPanel();
    bool atRoot = top == m_Container.TryGet() && (!top || top->StackCount() == 0);
    if (!atRoot) Back();
}

void MainMenuPanel::CheckNotifications() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized()) return;
    if (m_BuzzEquipment) m_BuzzEquipment->SetActive(data->EquipmentsGroup().CheckNewWeapons());
    if (m_BuzzShop) m_BuzzShop->SetActive(data->ShopItemsGroup().CheckFreeShopItems());
    if (m_BuzzTalent) m_BuzzTalent->SetActive(data->TalentsGroup().CheckUpgradeableTalents());
}

void MainMenuPanel::OnAnyChildHide(PanelController* panel) {
    // Refilled before PlaceBackButton, which compares the top panel with the container, so that
    // the button is hidden at the root.
    if (StackCount() == 0 && m_Container) PushPanelToTop(m_Container.TryGet());
    PlaceBackButton();
    if (onAnyChildHide) onAnyChildHide(panel);
    CheckNotifications();
}

void MainMenuPanel::OnAnyChildShow(PanelController* panel) {
    PlaceBackButton();
    if (onAnyChildShow) onAnyChildShow(panel);
    CheckNotifications();
}

void MainMenuPanel::PlaceBackButton() {
    if (!btnBack) return;
    PanelController* top = TopPanel();
    Transform& back = btnBack->GetTransform();
    if (top && top != m_Container.TryGet()) {
        btnBack->Owner().SetActive(true);
        back.SetParent(&GetTransform());
        // Sibling order decides what lies in front: with the panel at index 5 the button is asked
        // to take 4, behind it. At index 0 there is no lower place, so the button asks for 0, and
        // the test below moves the panel one above the button if it did not end up in front.
        int topIndex = top->GetTransform().SiblingIndex();
        back.SetSiblingIndex(topIndex > 0 ? topIndex - 1 : 0);
        if (back.SiblingIndex() >= top->GetTransform().SiblingIndex())
            top->GetTransform().SetSiblingIndex(back.SiblingIndex() + 1);
    } else {
        btnBack->Owner().SetActive(false);
        back.SetSiblingIndex(0);
    }
}

// Checked every frame: a countdown saved before a restart is corrected only at its first tick, which may end it
// and fill the stamina between two seconds of this display. Full stamina shows no countdown.
Routine MainMenuPanel::StaminaCountdown() {
    if (m_TxtStaminaCountdown) m_TxtStaminaCountdown->SetText("");
    co_await Seconds{1.0f};
    int64_t shown = 0;
    while (true) {
        GameData* data = GameData::Instance();
        bool regenerating =
            data && data->Initialized() && data->CurrenciesGroup().TotalStamina() < Constants::MAX_STAMINA;
        int64_t seconds = regenerating ? data->CurrenciesGroup().StaminaRegenCountdown() : 0;
        if (seconds <= 0) {
            m_DisplayCooldownTimer = false;
            if (m_TxtStaminaCountdown) m_TxtStaminaCountdown->SetText("");
            co_return;
        }
        m_DisplayCooldownTimer = true;
        // The loop runs every frame, but the text is rebuilt only when the second changes. shown
        // starts at 0, a value that never gets this far, so the first countdown is always written.
        if (m_TxtStaminaCountdown && seconds != shown)
            m_TxtStaminaCountdown->SetText(TimeHelper::FormatHHMMss(static_cast<double>(seconds), true));
        shown = seconds;
        co_await NextFrame{};
    }
}

Routine MainMenuPanel::Checkin() {
    co_await Seconds{0.25f};
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized()) co_return;
    int bonus = data->MiscGroup().GemBonusPerLevel();
    if (bonus > 0) {
        ShowLevelUpBonusPopup({std::make_shared<RewardInfo>(1, kGemCurrency, bonus, kBonusRarity)});
    }
    co_await Seconds{0.05f};
    std::shared_ptr<RewardList> offline = data->CalcOfflineRewards();
    // Pushed after the level bonus, so when both are due the offline rewards lie on top. The list
    // was worked out before the Checkin call below, from the data as it stood until then.
    if (offline && !offline->empty()) ShowOfflineRewards(*offline);
    data->MiscGroup().Checkin();
}

}  // namespace harrow
