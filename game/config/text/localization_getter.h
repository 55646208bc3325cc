// A cached lookup of one localised text with a default, and a class-wide cache of key indices. The index is
// found once; all languages share the key order, so it stays valid across a change of language.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace harrow {

class LocalizationGetter {
public:
    LocalizationGetter(std::string key, std::string defaultStr);

    // The text with each backslash-n pair turned into a line break; the default when the key is unknown or its
    // text is empty.
    std::string Get();
    // The text of a key, or the key itself when it is unknown or its text is empty; an unknown key is logged
    // once only. No line-break conversion.
    static std::string GetCached(std::string_view key);

    std::string key;
    std::string defaultStr;

private:
    int mIndex = -1;
    bool mCheckKey = false;

    static inline std::map<std::string, int, std::less<>> cachedTexts;
};

}  // namespace harrow
