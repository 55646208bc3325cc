/*
 * Checks how texts are found by key, number or ID and how they reach the labels on screen. The
 * language name lives in Preferences and its texts are loaded on first use, then kept in static
 * state, so a test calls Reset when it wants the stored name read again. Some tests swap the
 * resource folder for one with tiny language files, in which the position of a text in the array
 * matches the number of its key. The later tests attach labels to scene objects and follow them
 * through a change of language.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/resources.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text/text.h"
#include "game/config/text/localization.h"
#include "game/config/text/localization_getter.h"
#include "game/config/text/localized_label.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

class Texts : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::UseFile(temp / "prefs.db");
        // Drops texts and language left by an earlier test, so the first lookup reads the fresh
        // preferences.
        Localization::Reset();
    }
    void TearDown() override {
        Localization::Reset();
        Preferences::Close();
    }
    // A resource folder of our own, holding only the given language files.
    void UseLanguageFiles(const std::vector<std::pair<std::string, std::string>>& files) {
        MakeFolders(temp / "res/Data");
        // Each stream is a temporary that closes at the end of the statement, so the file is
        // complete before it is loaded.
        for (const auto& [name, text] : files) std::ofstream(temp / ("res/Data/" + name + ".json")) << text;
        // Only the first swap stores the real root; a second call in the same test would otherwise
        // store the temporary folder.
        if (oldRoot.empty()) oldRoot = Resources::Root();
        Resources::SetRoot(temp / "res");
        // Assets loaded from the previous root would otherwise still be served from memory.
        Resources::UnloadAll();
    }
    // A test that swaps the folder calls this as its last step, since TearDown does not. Without a
    // swap it does nothing.
    void RestoreResources() {
        if (oldRoot.empty()) return;
        Resources::SetRoot(oldRoot);
        Resources::UnloadAll();
    }
    TempFolder temp;
    std::filesystem::path oldRoot;
};

TEST_F(Texts, KeysAreLookedUpExactlyInTheLoadedLanguage) {
    LogCapture log;
    EXPECT_EQ(Localization::currentLanguage(), "english");
    EXPECT_EQ(Localization::Get("HP"), "Health");
    EXPECT_EQ(Localization::Get(Localization::CLAIM), "Claim");
    EXPECT_EQ(Localization::CLAIM, 31);
    EXPECT_EQ(Localization::UNIT_TALK_DIE_39_3, 462);
    EXPECT_STREQ(Localization::idString[Localization::ATT_NAME_119], "ATT_NAME_119");
    EXPECT_STREQ(Localization::idString[Localization::PERK_NAME_373], "PERK_NAME_373");
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(Localization::Get("hp"), "");
    EXPECT_NE(log.Errors().find("Not found idString hp"), std::string::npos);
    // There are 463 texts, numbered 0 to 462, so 463 is the first number past the end.
    for (int index : {463, -1}) {
        EXPECT_EQ(Localization::Get(index), "");
        EXPECT_NE(log.Errors().find("Not found id " + std::to_string(index)), std::string::npos);
    }
    // The index starts at 5 to show that a miss overwrites it with -1 and does not leave it alone.
    int index = 5;
    Localization::Get("NOPE", index);
    EXPECT_EQ(index, -1);
    Localization::ID id = Localization::ID::NONE;
    EXPECT_EQ(Localization::Get("CLAIM", id), "Claim");
    EXPECT_EQ(id, Localization::ID::CLAIM);
}

TEST_F(Texts, BothLanguagesHaveATextForEveryKey) {
    for (const char* language : {"english", "vietnamease"}) {
        Localization::currentLanguage(language);
        ASSERT_EQ(Localization::GetTexts().size(), 463u) << language;
        for (const std::string& text : Localization::GetTexts()) EXPECT_FALSE(text.empty()) << language;
    }
    // The loop ended on the second language, which is still current here, and the setter has also
    // stored its name.
    EXPECT_EQ(Localization::Get("CLAIM"), "Nhận");
    EXPECT_EQ(Preferences::Get().GetString("currentLanguage"), "vietnamease");
}

TEST_F(Texts, AnUnknownOrBrokenLanguageFallsBackToEnglish) {
    LogCapture log;
    // Planted in the store directly, past the setter. It takes effect because nothing has been
    // loaded since SetUp.
    Preferences::Get().SetString("currentLanguage", "klingon");
    EXPECT_EQ(Localization::Get("CLAIM"), "Claim");
    EXPECT_NE(log.Errors().find("klingon"), std::string::npos);

    Localization::Reset();
    UseLanguageFiles({{"Localization_english", R"(["Health","Melee"])"}, {"Localization_vietnamease", "{oops"}});
    Preferences::Get().SetString("currentLanguage", "vietnamease");
    EXPECT_EQ(Localization::Get("HP"), "Health");

    Localization::Reset();
    // English is the last resort. When its file is no bare array there is nothing further to fall
    // back to, and the lookup gives an empty text.
    UseLanguageFiles({{"Localization_english", R"({"array":["x"]})"}});
    EXPECT_EQ(Localization::Get("HP"), "");
    EXPECT_TRUE(Localization::GetTexts().empty());
    RestoreResources();
}

TEST_F(Texts, GetJsonListTakesOnlyABareArrayOfStrings) {
    // The raw string holds two backslashes, which JSON reads as one, so the result is a backslash
    // followed by n and not a line break.
    EXPECT_EQ(*Localization::GetJsonList(R"(["a","b\\nc"])"), (std::vector<std::string>{"a", "b\\nc"}));
    EXPECT_FALSE(Localization::GetJsonList(R"([1,2])"));
    // Put inside an object after an "array" key, this text would parse; on its own, whatever
    // follows the closing bracket makes it invalid.
    EXPECT_FALSE(Localization::GetJsonList(R"([],"array":["x"])"));
    EXPECT_FALSE(Localization::GetJsonList("null"));
}

TEST_F(Texts, GettersFallBackToTheirDefaultOrTheKey) {
    UseLanguageFiles({{"Localization_english", R"(["Line one\\nline two",""])"}});
    LocalizationGetter hp("HP", "fallback");
    // Get turns the backslash and n of the file into a real line break. GetCached, checked further
    // down, returns them as they are.
    EXPECT_EQ(hp.Get(), "Line one\nline two");
    LocalizationGetter empty("MELEE_ATK", "fallback");
    EXPECT_EQ(empty.Get(), "fallback");
    {
        LogCapture log;
        EXPECT_EQ(LocalizationGetter::GetCached("NO_SUCH_KEY"), "NO_SUCH_KEY");
        EXPECT_EQ(LocalizationGetter::GetCached("NO_SUCH_KEY"), "NO_SUCH_KEY");
        // Two lookups, one log entry: the miss is remembered as well.
        EXPECT_EQ(log.entries.size(), 1u);
    }
    EXPECT_EQ(LocalizationGetter::GetCached("HP"), "Line one\\nline two");
    RestoreResources();
}

// Adds a clean scene loop for tests that create objects, and keeps the log off the console.
class Labels : public Texts {
protected:
    void SetUp() override {
        Texts::SetUp();
        Loop::Reset();
        Log::SetConsole(false);
    }
    void TearDown() override {
        Loop::Reset();
        Log::SetConsole(true);
        Texts::TearDown();
    }
};

TEST_F(Labels, APlainTextAloneIsLocalisedWhenEnabled) {
    SceneObject& object = CreateObject("claim");
    Text& plain = object.AddComponent<Text>();
    plain.richText = false;
    plain.SetText("designer text");
    LocalizedLabel& label = object.AddComponent<LocalizedLabel>();
    label.idString = "CLAIM";
    label.style = LocalizedLabel::Style::UpperCase;
    // Called by hand because the label was added to an active object before it had a key.
    label.SetText();
    EXPECT_EQ(plain.GetText(), "CLAIM");
}

TEST_F(Labels, BothLabelsAreFilledAndAnUnknownKeyKeepsTheDesignerText) {
    SceneObject& object = CreateObject("both");
    Text& plain = object.AddComponent<Text>();
    plain.richText = false;
    Text& rich = object.AddComponent<Text>();
    rich.SetText("keep me");
    LocalizedLabel& label = object.AddComponent<LocalizedLabel>();
    label.idString = "NO_SUCH_KEY";
    LogCapture log;
    label.SetText();
    // A failed lookup is logged but writes nothing, so the label does not go blank.
    EXPECT_EQ(rich.GetText(), "keep me");
    EXPECT_NE(log.Errors().find("NO_SUCH_KEY"), std::string::npos);

    label.idString = "GOLD";
    label.style = LocalizedLabel::Style::LowerCase;
    label.SetText();
    EXPECT_EQ(plain.GetText(), "gold");
    EXPECT_EQ(rich.GetText(), "gold");
}

// A label on screen follows a change of language at once; one that is hidden catches up when it is shown.
TEST_F(Labels, ASwitchOfLanguageRewritesTheLabelsOnScreenAndLaterTheHiddenOnes) {
    UseLanguageFiles(
        {{"Localization_english", R"(["HP","Melee"])"}, {"Localization_vietnamease", R"(["Máu","Cận chiến"])"}});
    auto make = [](const char* name, const char* key) -> Text& {
        // As a scene file makes it: the key is set before the label is first enabled.
        SceneObject& object = CreateObject(name);
        object.SetActive(false);
        Text& shown = object.AddComponent<Text>();
        object.AddComponent<LocalizedLabel>().idString = key;
        object.SetActive(true);
        return shown;
    };
    Text& melee = make("melee", "MELEE_ATK");
    Text& hp = make("hp", "HP");
    EXPECT_EQ(melee.GetText(), "Melee");
    // Hidden before the switch, so this label misses the change and must pick up the new language
    // when it is enabled again.
    hp.Owner().SetActive(false);
    Localization::currentLanguage("vietnamease");
    EXPECT_EQ(melee.GetText(), "Cận chiến");
    EXPECT_EQ(hp.GetText(), "HP") << "hidden: not written until shown";
    hp.Owner().SetActive(true);
    EXPECT_EQ(hp.GetText(), "Máu");
    // Both labels are visible now, so both follow at once.
    Localization::currentLanguage("english");
    EXPECT_EQ(melee.GetText(), "Melee");
    EXPECT_EQ(hp.GetText(), "HP");
    RestoreResources();
}

}  // namespace
}  // namespace harrow
