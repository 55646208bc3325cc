/*
 * Start wires each control to write its setting directly to UnmanagedData or Localization, so the
 * panel holds no copy of the values. ShowSettings goes the other way, reading the stored values
 * back into the controls, and runs at start, at every enable and after a language is chosen.
 */
#include "game/home/popups/settings_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/config/rows/unmanaged_data.h"
#include "game/config/text/localization.h"

namespace harrow {

void SettingsPanel::Start() {
    if (m_ToggleSfx) m_ToggleSfx->valueChanged.Add(this, [](bool on) { UnmanagedData::EnableSFX(on); });
    if (m_ToggleMusic) m_ToggleMusic->valueChanged.Add(this, [](bool on) { UnmanagedData::EnableMusic(on); });
    if (m_SliderSfx) m_SliderSfx->valueChanged.Add(this, [](float v) { UnmanagedData::SFXVolume(v); });
    if (m_SliderMusic) m_SliderMusic->valueChanged.Add(this, [](float v) { UnmanagedData::MusicVolume(v); });
    for (size_t i = 0; i < m_LanguageButtons.size(); ++i) {
        // Each callback needs its own copy of the position, as the loop variable is gone by the
        // time of a press.
        int index = static_cast<int>(i);
        if (Button* button = m_LanguageButtons[i].TryGet())
            button->clicked.Add(this, [this, index] { SelectLanguage(index); });
    }
    ShowSettings();
}

void SettingsPanel::OnEnable() {
    ShowSettings();
}

void SettingsPanel::ShowSettings() {
    // The setters that do not notify matter here: the others would fire the listeners from Start
    // and write the values back.
    if (m_ToggleSfx) m_ToggleSfx->SetIsOnWithoutNotify(UnmanagedData::EnableSFX());
    if (m_ToggleMusic) m_ToggleMusic->SetIsOnWithoutNotify(UnmanagedData::EnableMusic());
    if (m_SliderSfx) m_SliderSfx->SetValueWithoutNotify(UnmanagedData::SFXVolume());
    if (m_SliderMusic) m_SliderMusic->SetValueWithoutNotify(UnmanagedData::MusicVolume());
    std::string current = Localization::currentLanguage();
    // Stops at the shorter list, so a button without a language keeps its look.
    for (size_t i = 0; i < m_LanguageButtons.size() && i < m_Languages.size(); ++i) {
        Button* button = m_LanguageButtons[i].TryGet();
        Image* face = button ? button->Owner().GetComponent<Image>() : nullptr;
        Sprite* look = (m_Languages[i] == current ? m_SptLanguageChosen : m_SptLanguage).TryGet();
        if (face && look) face->SetSprite(look);
    }
}

void SettingsPanel::SelectLanguage(int index) {
    // Every button is wired, even one beyond the languages: with three buttons and two languages,
    // index 2 is ignored here.
    if (index < 0 || index >= static_cast<int>(m_Languages.size())) return;
    Localization::currentLanguage(m_Languages[static_cast<size_t>(index)]);
    ShowSettings();
}

}  // namespace harrow
