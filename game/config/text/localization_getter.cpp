/*
 * Looks a key up by name once, remembers its index and from then on reads the current language's
 * text by index, falling back to a default or to the key itself.
 */
#include "game/config/text/localization_getter.h"

#include "engine/core/text/text.h"
#include "game/config/text/localization.h"

namespace harrow {

LocalizationGetter::LocalizationGetter(std::string key, std::string defaultStr)
    : key(std::move(key)), defaultStr(std::move(defaultStr)) {}

std::string LocalizationGetter::Get() {
    if (!mCheckKey) {
        // Called only for the index; the text is fetched below.
        Localization::Get(key, mIndex);
        mCheckKey = true;
    }
    if (mIndex == -1) return defaultStr;
    std::string text = Localization::Get(mIndex);
    if (text.empty()) return defaultStr;
    return Replace(text, "\\n", "\n");
}

std::string LocalizationGetter::GetCached(std::string_view key) {
    auto cached = cachedTexts.find(key);
    int index = -1;
    if (cached != cachedTexts.end()) {
        index = cached->second;
    } else {
        Localization::Get(key, index);
        // A -1 is cached too, which stops an unknown key from being searched and logged again.
        cachedTexts.emplace(std::string(key), index);
    }
    if (index == -1) return std::string(key);
    std::string text = Localization::Get(index);
    return text.empty() ? std::string(key) : text;
}

}  // namespace harrow
