// Fills a UI text from a localisation key each time it is enabled, and again whenever the language changes while
// it is, in the current language. The designers set the key and the style on the scene object. A plain label is
// a Text that reads no tags, a rich label one that does; each one not assigned is looked for on the same object.
// Owned by the screens it sits on.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/text/text.h"
#include "game/config/text/localization.h"

namespace harrow {

class LocalizedLabel : public Component {
public:
    enum class Style { None = 0, UpperCase = 1, LowerCase = 2 };

    FIELDS(idString, text, textPro, style)

    // An unknown key or an empty text keeps what the label shows.
    void SetText();

    std::string idString;
    Ref<Text> text;
    Ref<Text> textPro;
    Style style = Style::None;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Lookup();
    Text* FindOnObject(bool rich) const;

    Localization::ID mId = Localization::ID::NONE;
};

}  // namespace harrow
