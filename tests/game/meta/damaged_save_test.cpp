// A player's save with one field at a time damaged (extreme numbers, wrong types, cut short, deeply nested): the
// game loads it, plays and saves again without throwing, and the fields of every other group keep their values.
#include <map>
#include <vector>

#include "engine/core/text/json.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

Fields ReadFields(const std::string& text) {
    JsonValue list;
    Fields fields;
    if (!JsonValue::Parse(text, list)) return fields;
    for (const JsonValue& entry : list.Elements()) fields.emplace_back(entry["k"].GetString(), entry["v"].GetString());
    return fields;
}

std::string WriteFields(const Fields& fields) {
    JsonValue list = JsonValue::Array();
    for (const auto& [key, value] : fields) {
        JsonValue entry = JsonValue::Object();
        entry.Set("k", key);
        entry.Set("v", value);
        list.Append(std::move(entry));
    }
    return list.Dump();
}

std::vector<std::string> Swaps(const std::string& original) {
    std::string many = "[";
    for (int i = 0; i < 20000; i++) many += "1,";
    return {"",
            "-1",
            "1e38",
            "-1e38",
            "NaN",
            "2147483647",
            "-2147483648",
            "99999999999999999999",
            "True",
            "[]",
            "{}",
            "[{}]",
            "[null]",
            R"([{"id":1,"b":2147483647,"r":-1,"l":-1,"q":-1,"perkIds":[-1,99999]}])",
            many + "1]",
            std::string(600, '[') + std::string(600, ']'),
            original.substr(0, original.size() / 2)};
}

class DamagedSave : public MetaTest {
protected:
    // Quits the running game (a save) and starts again on a save whose record is `text`.
    GameData& StartOn(const std::string& text) {
        Loop::Quit();
        ResetProcess();
        Preferences::Close();
        EXPECT_EQ(Preferences::UseFile(PrefsPath()), "");
        Preferences::Get().SetString("main", text);
        EXPECT_TRUE(Preferences::Get().Save());
        return Start();
    }
    std::string SavedRecord() {
        Loop::Quit();
        ResetProcess();
        Preferences::Close();
        EXPECT_EQ(Preferences::UseFile(PrefsPath()), "");
        return Preferences::Get().GetString("main");
    }
};

TEST_F(DamagedSave, EachFieldDamagedLoadsPlaysAndSavesWithoutThrowingAndKeepsTheOthers) {
    Start();
    Play(30);
    const std::string saved = SavedRecord();
    const Fields original = ReadFields(saved);
    ASSERT_GT(original.size(), 20u);

    // The fields a calm start keeps as they were (countdowns run on); those are the ones that must not move.
    StartOn(saved);
    Play(1);
    std::map<std::string, std::string> calm;
    for (const auto& [key, value] : ReadFields(SavedRecord())) calm[key] = value;

    for (size_t i = 0; i < original.size(); i++) {
        for (const std::string& swap : Swaps(original[i].second)) {
            SCOPED_TRACE(original[i].first + " = " + swap.substr(0, 40));
            Fields damaged = original;
            damaged[i].second = swap;
            log.entries.clear();
            StartOn(WriteFields(damaged));
            Play(1);
            std::map<std::string, std::string> after;
            for (const auto& [key, value] : ReadFields(SavedRecord())) after[key] = value;
            for (const LogEntry& e : log.entries) EXPECT_NE(e.type, LogType::Exception) << e.message;
            // A damaged field may pull its own group along (a broken inventory is replaced by the starting gear,
            // which is then equipped); the other groups must not move.
            std::string group = original[i].first.substr(0, original[i].first.find('.') + 1);
            for (const auto& [key, value] : original) {
                if (key.rfind(group, 0) == 0 || calm[key] != value) continue;
                EXPECT_EQ(after[key], value) << key;
            }
        }
    }
}

}  // namespace
}  // namespace harrow
