/*
 * Writes a localised, optionally re-cased text into the labels on its object, listening for
 * language changes only while enabled.
 */
#include "game/config/text/localized_label.h"

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"

namespace harrow {

void LocalizedLabel::OnEnable() {
    // Written before subscribing, since a language change while disabled went unheard.
    SetText();
    Localization::onLanguageChanged.Add(this, &LocalizedLabel::SetText);
}

void LocalizedLabel::OnDisable() {
    Localization::onLanguageChanged.Remove(this, &LocalizedLabel::SetText);
}

void LocalizedLabel::SetText() {
    // Each label is looked for on its own, so that a plain text alone is localised too.
    if (!textPro) textPro = FindOnObject(true);
    if (!text) text = FindOnObject(false);

    std::string value = (text || textPro) ? Lookup() : std::string();
    if (style == Style::UpperCase) value = ToUpper(value);
    if (style == Style::LowerCase) value = ToLower(value);
    if (value.empty()) return;
    if (text) text->SetText(value);
    if (textPro) textPro->SetText(value);
}

std::string LocalizedLabel::Lookup() {
    // A successful search fills mId, and later calls skip idString altogether. An unknown key
    // leaves it NONE, so the search and its log entry repeat at each SetText.
    if (mId == Localization::ID::NONE) return Localization::Get(idString, mId);
    return Localization::Get(mId);
}

Text* LocalizedLabel::FindOnObject(bool rich) const {
    for (Text* label : Owner().GetComponents<Text>()) {
        if (label->richText == rich) return label;
    }
    return nullptr;
}

}  // namespace harrow
