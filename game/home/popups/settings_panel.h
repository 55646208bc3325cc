// The settings popup: the device settings of the game (sound effects and music on or off, their volumes, the
// language). Each control writes its setting at once; the settings' change events tell the audio side, and the
// stored values hold at the next start. A panel owned by its scene object, opened from the campaign tab.
#pragma once

#include <vector>

#include "engine/render/images/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "framework/ui/panel_controller.h"

namespace harrow {

class SettingsPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, m_ToggleSfx, m_ToggleMusic, m_SliderSfx, m_SliderMusic, m_LanguageButtons,
                     m_Languages, m_SptLanguage, m_SptLanguageChosen)

    // Shows the stored settings on the controls, without writing them back.
    void ShowSettings();
    void SelectLanguage(int index);

    Ref<Toggle> m_ToggleSfx;
    Ref<Toggle> m_ToggleMusic;
    Ref<Slider> m_SliderSfx;
    Ref<Slider> m_SliderMusic;
    // One button a language, in the order of m_Languages. Every one stays pressable (choosing the current one
    // again changes nothing); the chosen one wears m_SptLanguageChosen, the others m_SptLanguage.
    std::vector<Ref<Button>> m_LanguageButtons;
    std::vector<std::string> m_Languages;
    Ref<Sprite> m_SptLanguage;
    Ref<Sprite> m_SptLanguageChosen;

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace harrow
