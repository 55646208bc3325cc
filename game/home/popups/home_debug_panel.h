// The developer's panel of the home screens, reached only while the developer settings allow cheats: buttons
// that add gold, gems and experience, send the player eight hours ahead for the offline earnings, and open the
// message, loading and crash popups, so every screen can be looked at on a new profile. A panel owned by its
// scene object, opened through the main menu.
#pragma once

#include "framework/ui/panel_controller.h"

namespace harrow {

class DebugPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController)
};

class HomeDebugPanel : public DebugPanel {
public:
    FIELDS_WITH_BASE(DebugPanel, m_BtnCheatExp)

    static constexpr int CHEAT_GOLD = 1000;
    static constexpr int CHEAT_GEMS = 100;
    static constexpr int CHEAT_EXP = 200;

    // Hooks for building test buttons in the scene; they add nothing by themselves.
    void CreateCheatEquipmentButton(int slot, int rarity) { (void)slot, (void)rarity; }
    void CreateCheatCurrencyButton(int currency, int value) { (void)currency, (void)value; }

    void AddGold();
    void AddGems();
    void AddExp();
    void ShowMessage();
    void ShowLoading();
    void ShowOffline();
    // Throws from a button's callback: the loop logs the exception and the crash popup opens.
    void Crash();

    Ref<Button> m_BtnCheatExp;
};

}  // namespace harrow
