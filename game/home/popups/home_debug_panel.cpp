/*
 * The handlers look the data and menu singletons up at each press and do nothing when one they
 * need is absent; Crash needs neither. The grants go straight to GameData's groups, while the
 * sample popups are requested from the main menu after this panel has closed.
 */
#include "game/home/popups/home_debug_panel.h"

#include <stdexcept>

#include "game/home/main_menu_panel.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/groups/misc_group.h"

namespace harrow {
namespace {

constexpr float kLoadingSeconds = 2.0f;

}  // namespace

void HomeDebugPanel::AddGold() {
    if (GameData* data = GameData::Instance()) data->CurrenciesGroup().AddGold(CHEAT_GOLD);
}

void HomeDebugPanel::AddGems() {
    if (GameData* data = GameData::Instance()) data->CurrenciesGroup().AddGem(CHEAT_GEMS);
}

void HomeDebugPanel::AddExp() {
    GameData* data = GameData::Instance();
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!data || !menu) return;
    // The experience goes in first, so the bonus read next already reflects it; with no bonus
    // pending, no popup opens. The gems are not added here: LevelUpBonusPopup claims them on
    // confirm.
    data->MiscGroup().AddExp(CHEAT_EXP);
    if (int bonus = data->MiscGroup().GemBonusPerLevel(); bonus > 0)
        menu->ShowLevelUpBonusPopup({std::make_shared<RewardInfo>(1, 2, bonus, 4)});
}

// The sample popups open over the menu alone: left underneath, this panel's buttons would show through their
// translucent covers.
void HomeDebugPanel::ShowMessage() {
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!menu) return;
    Back();
    menu->ShowMessagePopup(MessagesPopup::LockFeatureMessage());
}

void HomeDebugPanel::ShowLoading() {
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!menu) return;
    Back();
    if (LoadingPopup* loading = menu->ShowLoadingPanel()) loading->UpdatePercent(0.46f);
    // The menu can be destroyed before the delay ends, so the callback keeps a Ref and looks it up
    // again.
    Ref<MainMenuPanel> shell(menu);
    menu->Invoke(kLoadingSeconds, [shell] {
        if (MainMenuPanel* m = shell.TryGet()) m->HideLoadingPanel();
    });
}

void HomeDebugPanel::ShowOffline() {
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!menu) return;
    Back();
    // The arguments are type, id, value and rarity. Granted unchanged, these values would give
    // HalfBonus 480, 6 and 4.
    RewardList sample = {std::make_shared<RewardInfo>(1, 1, 960, 5), std::make_shared<RewardInfo>(1, 5, 12, 1),
                         std::make_shared<RewardInfo>(1, 7, 8, 1)};
    menu->ShowOfflineRewards(sample);
}

void HomeDebugPanel::Crash() {
    throw std::runtime_error("a test crash from the developer's panel");
}

}  // namespace harrow
