// Localised texts by key. The key table is compiled in (localization_keys.h); each language is a text resource
// "Data/Localization_<language>" holding a bare JSON array of strings in key order. The current language is a
// device setting ("currentLanguage"); its texts load at the first lookup and again after a change. A language
// that is unknown or whose file is missing or malformed falls back to English, and failing that to no texts, so
// every lookup then gives the empty text. Class-wide state, main thread only.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "game/config/text/localization_keys.h"

namespace harrow {

class Localization {
public:
#define HARROW_LOCALIZATION_CONSTANT(key) key,
    // NONE, then one member a key with the key's index.
    enum class ID { NONE = -1, HARROW_LOCALIZATION_KEYS(HARROW_LOCALIZATION_CONSTANT) };
    struct Indices {
        enum : int { HARROW_LOCALIZATION_KEYS(HARROW_LOCALIZATION_CONSTANT) Count };
    };
#undef HARROW_LOCALIZATION_CONSTANT
#define HARROW_LOCALIZATION_CONSTANT(key) static constexpr int key = Indices::key;
    HARROW_LOCALIZATION_KEYS(HARROW_LOCALIZATION_CONSTANT)
#undef HARROW_LOCALIZATION_CONSTANT

    static constexpr int kKeyCount = Indices::Count;

    // The record a language file is read into: {"array": [...]}.
    struct StringArray {
        FIELDS(array)
        std::vector<std::string> array;
    };

    static const std::array<const char*, kKeyCount> idString;
    static const std::map<std::string, std::string> languageDict;
    static constexpr const char* defaultLanguage = "english";
    static constexpr const char* mFolder = "Data";

    // Constructing one only makes sure the texts are loaded.
    Localization() {
        Init();
    }

    // The preference "currentLanguage", "english" when unset.
    static std::string currentLanguage();
    // Stores a different language, loads its texts and raises onLanguageChanged; the same value does nothing.
    static void currentLanguage(std::string_view value);
    // After a change of language, so that texts on screen can be written again.
    static inline Event<> onLanguageChanged;

    // Loads the current language's texts unless they are the ones loaded.
    static void Init();
    static const std::vector<std::string>& GetTexts();

    // An index outside the texts logs "Not found id <index>" and gives "".
    static std::string Get(int index);
    // Quiet: an index outside the texts gives "".
    static std::string Get(ID id);
    // The text of a key (exact, case-sensitive); an unknown key logs "Not found idString <key>" and gives "".
    static std::string Get(std::string_view key);
    // As Get(key); index is -1 unless the key is found.
    static std::string Get(std::string_view key, int& index);
    // As Get(key) through the ID form; id is set only when the key is found.
    static std::string Get(std::string_view key, ID& id);

    // A bare JSON array of strings; none when the text is not one.
    static std::optional<std::vector<std::string>> GetJsonList(std::string_view text);

    // Forgets the loaded texts, so that the next lookup loads again (tests, a changed resource folder).
    static void Reset();

private:
    static int FindKey(std::string_view key);
    static std::optional<std::vector<std::string>> LoadLanguage(const std::string& language);

    static inline std::optional<std::vector<std::string>> mTexts;
    static inline std::optional<std::string> mLanguageTemp;
};

}  // namespace harrow
