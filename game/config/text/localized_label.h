// Fills a text label from a localisation key each time it is enabled, in the current language. The designers
// set the key and the style on the scene object. A plain label is a TextRenderer that reads no tags, a rich
// label one that does; each one not assigned is looked for on the same object. Owned by the screens it sits on.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/component.h"
#include "game/config/text/localization.h"

namespace harrow {

class LocalizedLabel : public Component {
public:
    enum class Style { None = 0, UpperCase = 1, LowerCase = 2 };

    FIELDS(idString, text, textPro, style)

    void OnEnable() override { SetText(); }
    // An unknown key or an empty text keeps what the label shows.
    void SetText();

    std::string idString;
    Ref<TextRenderer> text;
    Ref<TextRenderer> textPro;
    Style style = Style::None;

private:
    std::string Lookup();
    TextRenderer* FindOnObject(bool rich) const;

    Localization::ID mId = Localization::ID::NONE;
};

}  // namespace harrow
