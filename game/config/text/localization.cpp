/*
 * Turns keys into texts in two steps: a key becomes its position in the compiled table, and that
 * position indexes the loaded list of strings. Lookups go through GetTexts, which loads on first
 * use by way of Init. Init reads the language from the preference store, so a change must be
 * stored before it runs. The loaded list and the language it was loaded for are shared by the
 * whole class.
 */
#include "game/config/text/localization.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text/json.h"
#include "engine/core/text/text.h"
#include "engine/storage/preference_store.h"

namespace harrow {

namespace {

constexpr const char* kLanguageKey = "currentLanguage";

// A static list, so that GetTexts can return a reference that outlives the call.
const std::vector<std::string>& NoTexts() {
    static const std::vector<std::string> none;
    return none;
}

}  // namespace

// The names come from the same key list as the ID enum and the index constants, so entry i here is
// the key whose ID is i.
#define HARROW_LOCALIZATION_NAME(key) #key,
const std::array<const char*, Localization::kKeyCount> Localization::idString{
    HARROW_LOCALIZATION_KEYS(HARROW_LOCALIZATION_NAME)};
#undef HARROW_LOCALIZATION_NAME

const std::map<std::string, std::string> Localization::languageDict{
    {"english", "Localization_english"},
    {"vietnamease", "Localization_vietnamease"},
};

std::string Localization::currentLanguage() {
    return Preferences::Get().GetString(kLanguageKey, defaultLanguage);
}

// Order matters: Init reads the stored language back, and listeners look texts up as soon as the
// event is raised.
void Localization::currentLanguage(std::string_view value) {
    if (value == currentLanguage()) return;
    Preferences::Get().SetString(kLanguageKey, value);
    Preferences::Get().Save();
    Init();
    onLanguageChanged.Raise();
}

void Localization::Init() {
    std::string language = currentLanguage();
    if (mLanguageTemp == language) return;
    mTexts = LoadLanguage(language);
    // A stored language absent from languageDict ends up here and gets the English texts, but the
    // preference itself is left as it was.
    if (!mTexts && language != defaultLanguage) {
        Log::Error("Language \"" + language + "\" has no usable texts; using " + defaultLanguage);
        mTexts = LoadLanguage(defaultLanguage);
    }
    if (!mTexts) Log::Error("No language texts could be loaded; every text is empty");
    // Remembered even after a failure, so that a broken file is not read again at every lookup.
    mLanguageTemp = language;
}

std::optional<std::vector<std::string>> Localization::LoadLanguage(const std::string& language) {
    auto file = languageDict.find(language);
    if (file == languageDict.end()) return std::nullopt;
    std::string path = std::string(mFolder) + "/" + file->second;
    Ref<TextAsset> text = Resources::LoadText(path);
    if (!text) return std::nullopt;
    std::optional<std::vector<std::string>> texts = GetJsonList(text->Text());
    if (!texts) Log::Error("Language file " + path + " is not a JSON array of strings");
    return texts;
}

// The reference is to the shared list, which a language change or Reset replaces, so do not hold
// on to it.
const std::vector<std::string>& Localization::GetTexts() {
    if (!mTexts) Init();
    return mTexts ? *mTexts : NoTexts();
}

std::string Localization::Get(int index) {
    const std::vector<std::string>& texts = GetTexts();
    if (index < 0 || index >= static_cast<int>(texts.size())) {
        Log::Error("Not found id " + IntText(index));
        return {};
    }
    return texts[static_cast<size_t>(index)];
}

std::string Localization::Get(ID id) {
    const std::vector<std::string>& texts = GetTexts();
    int index = static_cast<int>(id);
    // ID::NONE is -1 and is caught by the first test.
    if (index < 0 || index >= static_cast<int>(texts.size())) return {};
    return texts[static_cast<size_t>(index)];
}

// A linear search over all keys; callers that look up often keep the index instead.
int Localization::FindKey(std::string_view key) {
    for (int i = 0; i < kKeyCount; i++) {
        if (key == idString[static_cast<size_t>(i)]) return i;
    }
    Log::Error("Not found idString " + std::string(key));
    return -1;
}

std::string Localization::Get(std::string_view key) {
    int index = FindKey(key);
    return index < 0 ? std::string() : Get(index);
}

std::string Localization::Get(std::string_view key, int& index) {
    index = FindKey(key);
    return index < 0 ? std::string() : Get(index);
}

std::string Localization::Get(std::string_view key, ID& id) {
    int index = FindKey(key);
    if (index < 0) return {};
    id = static_cast<ID>(index);
    // The id stays set even when the language file is too short to have a text for it; the result
    // is then empty.
    return Get(id);
}

std::optional<std::vector<std::string>> Localization::GetJsonList(std::string_view text) {
    // Only a bare array may be wrapped: anything else could close the wrapper and read as another record.
    JsonValue probe;
    if (!JsonValue::Parse(text, probe) || !probe.IsArray()) return std::nullopt;
    StringArray wrapped;
    // JsonRead fills a record, so the bare array becomes its one field: ["a","b"] turns into
    // {"array":["a","b"]}.
    std::string json = "{\"array\":" + std::string(text) + "}";
    if (!JsonRead(json, wrapped)) return std::nullopt;
    return wrapped.array;
}

void Localization::Reset() {
    mTexts.reset();
    mLanguageTemp.reset();
}

}  // namespace harrow
