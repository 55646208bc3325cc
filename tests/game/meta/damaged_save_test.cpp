// A player's save with one field at a time damaged (extreme numbers, wrong types, cut short, deeply nested): the
// game loads it, plays and saves again without throwing, and the fields of every other group keep their values.
#include <functional>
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

// One saved number at a time that indexes a table or counts down, outside its range: the game starts, the hero's
// stats (what the home shows first) can be built, the value is brought into range and a log line names its key.
TEST_F(DamagedSave, ANumberOutsideItsTableIsBroughtIntoRangeAtLoadWithALineNamingIt) {
    const int weaponLevels = static_cast<int>(BuiltinData::Instance().weaponStats.size());
    const int talentRows = static_cast<int>(BuiltinData::Instance().GetTalents(1).size());
    const int playerLevels = MiscGroup::MaxLevel();
    auto weapon = [](GameData& d) { return d.EquipmentsGroup().Inventory().GetItemById(1); };
    struct Case {
        std::string key;
        std::string value;
        std::function<bool(GameData&)> holds;
    };
    const std::string kMax64 = "9223372036854775807";
    const std::vector<Case> cases = {
        {"5.1.0", R"([{"b":13,"id":1,"r":1,"l":100000,"q":1}])",
         [&](GameData& d) { return weapon(d)->l == weaponLevels; }},
        {"5.1.0", R"([{"b":13,"id":1,"r":1,"l":0,"q":1}])", [&](GameData& d) { return weapon(d)->l == 1; }},
        {"5.1.0", R"([{"b":13,"id":1,"r":1,"l":-3,"q":1}])", [&](GameData& d) { return weapon(d)->l == 1; }},
        {"5.1.0", R"([{"b":13,"id":1,"r":99,"l":1,"q":1}])", [&](GameData& d) { return weapon(d)->r == 6; }},
        {"5.2", "[1,1,0,0,0,0,0,0]", [](GameData& d) { return d.EquipmentsGroup().EquippedId(2) == 0; }},
        {"3.1", "[100000,0,0,0,0,0,0,0]", [&](GameData& d) { return d.TalentsGroup().GetLevel(1) == talentRows; }},
        {"6.1", "100000", [&](GameData& d) { return d.MiscGroup().PlayerLevel() == playerLevels; }},
        {"6.1", "-3", [](GameData& d) { return d.MiscGroup().PlayerLevel() == 1; }},
        {"7.2", "77", [](GameData& d) { return d.HeroesGroup().CurHeroId() == 1; }},
        {"1.2.0", kMax64, [](GameData& d) { return d.CurrenciesGroup().StaminaRegenCountdown() <= 300; }},
        {"1.2.2", kMax64, [](GameData& d) { return d.CurrenciesGroup().StaminaRegenCountdown() <= 300; }},
        {"6.4.0", kMax64, [](GameData& d) { return d.MiscGroup().RemainingTimeOfDay() <= 86400; }},
    };
    Start();
    Play(1);
    // Stamina below the cap keeps the stamina countdown running; the daily clock runs once checked in.
    Fields base = ReadFields(SavedRecord());
    base.emplace_back("1.1.3.0", "20");
    base.emplace_back("1.2.1", "1");
    base.emplace_back("1.2.3", "0");
    base.emplace_back("1.2.4", "300");
    for (const auto& [key, value] : Fields{{"1.2.0", "100"}, {"1.2.2", "100"}, {"6.4.0", "100"}, {"6.4.2", "100"}})
        base.emplace_back(key, value);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value);
        Fields damaged = base;
        damaged.insert(damaged.begin(), {c.key, c.value});
        if (c.key == "5.1.0") damaged.insert(damaged.begin(), {"5.2", "[1,0,0,0,0,0,0,0]"});
        log.entries.clear();
        GameData& data = StartOn(WriteFields(damaged));
        EXPECT_NO_THROW(data.HeroesGroup().GetCurHeroStats());
        EXPECT_TRUE(c.holds(data));
        // A countdown is named by its own key, the group of its leaves.
        std::string named = c.key.size() == 5 && c.key[0] != '5' ? c.key.substr(0, 3) : c.key;
        EXPECT_NE(log.Errors().find(" " + named + " "), std::string::npos) << log.Errors();
    }
}

}  // namespace
}  // namespace harrow
