// Every shipped table loads, and every id one table gives into another leads somewhere. A failure names the
// file and the row (from 1). Later content adds its checks here.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "engine/core/text/text.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// A phrase a description may say, and what its row must hold for the phrase to be true.
template <class Row>
struct Claim {
    // Must be written in lower case, because the description is lowered before the search. A
    // phrase with a capital letter would match no text, and its claim would go untested without a
    // failure.
    const char* phrase;
    // Asked only for rows whose description contains the phrase, so a row that has the property
    // but does not mention it passes.
    std::function<bool(const Row&)> holds;
};

// Shared helpers for walking the built-in tables. Most tests loop over rows and report through
// Check, which records a failure and goes on, so one run lists many broken rows. Where a later
// line would index or dereference something that may be absent, a test uses an ASSERT or a guard
// first.
class Content : public MetaTest {
protected:
    // Each claim a row's description makes (in any case) holds for the row.
    template <class Row>
    void CheckClaims(const std::vector<Row>& rows, const std::vector<Claim<Row>>& claims, const std::string& file) {
        for (size_t i = 0; i < rows.size(); i++) {
            std::string text = rows[i].description;
            // The lambda takes unsigned char because std::tolower is undefined for negative
            // values, which a plain char can hold for bytes outside ASCII.
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
            for (const Claim<Row>& c : claims)
                if (text.find(c.phrase) != std::string::npos)
                    Check(c.holds(rows[i]), file, i, Format("the text says \"{0}\"", c.phrase));
        }
    }
    // Takes the row counted from 0 and prints it from 1. It does not stop the test, so code after
    // a failed Check must still cope with the bad row. Callers pass row 0 for a problem of the
    // whole table, which then prints as row 1.
    void Check(bool ok, const std::string& file, size_t row, const std::string& what) {
        if (!ok) ADD_FAILURE() << file << " row " << row + 1 << ": " << what;
    }
    // Ids must run 1, 2, 3 without gap, repeat or reordering: the row at index 4 must have id 5.
    // Other tests depend on this when they turn an id into an index with id - 1, or accept an id
    // because it is no larger than the table. An empty table gives one failure and the loop does
    // nothing.
    template <class T, class Id>
    void CheckPositions(const std::vector<T>& rows, const std::string& file, Id id) {
        Check(!rows.empty(), file, 0, "the table is missing or empty");
        for (size_t i = 0; i < rows.size(); i++)
            Check(id(rows[i]) == static_cast<int>(i + 1), file, i, "id is not its position");
    }
    // MOD_ATK_MULTIPLIER_FROM_WEAPON passes even when GetMod finds no row for it. The talent test
    // calls GetMod directly and so does not grant that exception.
    bool IsMod(int id) const {
        return data_->GetMod(id) != nullptr || id == TotalStats::MOD_ATK_MULTIPLIER_FROM_WEAPON;
    }
    // Hidden rows do not count: a slot whose rows are all hidden is treated as having none.
    bool HasVisibleRow(int slot) const {
        return std::any_of(data_->equipments.begin(), data_->equipments.end(),
                           [&](const EquipmentDefinition& e) { return e.visible && e.slot == slot; });
    }
    // CURRENCY_MONEY is within 1 to 8 but is refused as a reward; in the shop table it marks
    // offers bought through the store.
    bool IsStoredCurrency(int id) const { return id >= 1 && id <= 8 && id != IDs::CURRENCY_MONEY; }
    // A reward row of three parallel arrays: types 1, 2 and 6 only (the others have no icon or grant nothing).
    void CheckRewards(const std::vector<int>& types, const std::vector<int>& ids, const std::vector<int>& values,
                      const std::string& file, size_t row, bool offlineAllowed) {
        Check(types.size() == ids.size() && ids.size() == values.size(), file, row, "reward arrays differ in length");
        // The length check above does not end the function, so the loop stops at the shorter of
        // the two arrays it indexes. With three types and two ids, two pairs are examined. The
        // values are not read, so their length does not matter to the loop.
        for (size_t k = 0; k < std::min(types.size(), ids.size()); k++) {
            int t = types[k], id = ids[k];
            if (t == IDs::REWARD_CURRENCY)
                Check(IsStoredCurrency(id), file, row, Format("currency {0} is not stored", id));
            // An id of 0 or below passes without a row. A positive id must not exceed the table's
            // size, which is enough because ids equal positions.
            if (t == IDs::REWARD_EQUIPMENT)
                Check(id <= 0 || id <= static_cast<int>(data_->equipments.size()), file, row,
                      Format("no equipment {0}", id));
            if (t == IDs::REWARD_CHEST_KEY)
                Check(id >= 1 && id <= static_cast<int>(data_->chests.size()), file, row, "no such chest");
            // Type 7 passes only if the caller allows it, and then only with id 1 or 5 to 8. The
            // shop passes true; stage rewards and chests pass false, so a row with type 7 fails
            // there whatever its id.
            bool known = t == 1 || t == 2 || t == 6 || (offlineAllowed && t == 7 && (id == 1 || (id >= 5 && id <= 8)));
            Check(known, file, row, Format("reward type {0} is not shown or not granted", t));
        }
    }
    void SetUp() override {
        MetaTest::SetUp();
        data_ = &BuiltinData::Instance();
    }
    BuiltinData* data_ = nullptr;
};

TEST_F(Content, TablesLoadWithIdsEqualToTheirPosition) {
    ASSERT_TRUE(data_->autoInit) << "BuiltinData.asset.json must set autoInit";
    CheckPositions(data_->maps, "Data/Maps", [](auto& r) { return r.id; });
    CheckPositions(data_->equipments, "Data/Equipments", [](auto& r) { return r.id; });
    CheckPositions(data_->enemies, "Data/Enemies", [](auto& r) { return r.id; });
    CheckPositions(data_->heroes, "Data/Heroes", [](auto& r) { return r.id; });
    CheckPositions(data_->mods, "Data/Mods", [](auto& r) { return r.mod; });
    CheckPositions(data_->weaponPerks, "Data/WeaponPerks", [](auto& r) { return r.id; });
    CheckPositions(data_->talentGroups, "Data/TalentGroups", [](auto& r) { return r.group; });
    CheckPositions(data_->shopItems, "Data/Shop", [](auto& r) { return r.id; });
    CheckPositions(data_->chests, "Data/Chests", [](auto& r) { return r.id; });
    CheckPositions(data_->playerLevels, "Data/PlayerLevels", [](auto& r) { return r.level; });
    // The pairs hold pointers, so the four tables are not copied. The first element spells out
    // std::pair to give the list its type, and the other three are converted to it.
    for (auto [rows, file] : {std::pair{&data_->weaponStats, "Data/WeaponStats"},
                              {&data_->armorStats, "Data/ArmorStats"},
                              {&data_->armorPartStats, "Data/ArmorPartStats"},
                              {&data_->droneStats, "Data/DroneStats"}}) {
        Check(rows->size() == 61, file, 0, "needs 61 levels (the screens read level + 1)");
        CheckPositions(*rows, file, [](auto& r) { return r.level; });
    }
    EXPECT_EQ(data_->mods.size(), 68u);
    EXPECT_FALSE(data_->stageRewards.empty());
    EXPECT_FALSE(data_->talents.empty());
    EXPECT_FALSE(data_->weaponComparions.empty());
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Content, StageRewardsClimbToTheLastStageOfTheirMap) {
    const std::string file = "Data/StageRewards";
    for (const MapDefinition& map : data_->maps) {
        // Starts at 0 for each map, so the first stage must be at least 1 and each later one
        // greater than the one before. For a map of 10 stages, rows 5 and 10 pass; 5 and 5 fail on
        // the repeat; 5 and 8 fail after the loop because 10 has no reward. Rows of different maps
        // may be mixed, since others are skipped.
        int last = 0;
        for (size_t i = 0; i < data_->stageRewards.size(); i++) {
            const StageRewardDefinition& row = data_->stageRewards[i];
            if (row.mapId != map.id) continue;
            Check(row.stage > last && row.stage <= map.totalStages, file, i, "stages must climb within the map");
            last = row.stage;
        }
        Check(last == map.totalStages, "Data/Maps", static_cast<size_t>(map.id - 1), "no reward at the last stage");
    }
    // A second pass over all rows is needed because the first one skips a row whose mapId belongs
    // to no map, and would never report it.
    for (size_t i = 0; i < data_->stageRewards.size(); i++) {
        const StageRewardDefinition& row = data_->stageRewards[i];
        Check(row.mapId >= 1 && row.mapId <= static_cast<int>(data_->maps.size()), file, i, "no such map");
        CheckRewards(row.rewardTypes, row.rewardIds, row.rewardValues, file, i, false);
    }
}

TEST_F(Content, EquipmentGivesItsModsAndWeaponsSupplyTheGun) {
    const std::string file = "Data/Equipments";
    const std::vector<std::pair<int, int>> weapons = {
        {13, IDs::EQ_W_HANDGUN}, {14, IDs::EQ_W_ASS_RIFLE}, {15, IDs::EQ_W_SHOTGUN}};
    for (auto [id, type] : weapons) {
        // Stops before the index below could run past the end of a short table.
        ASSERT_GE(data_->equipments.size(), static_cast<size_t>(id)) << file;
        const EquipmentDefinition& w = data_->equipments[static_cast<size_t>(id - 1)];
        Check(w.slot == 1 && w.type == type, file, static_cast<size_t>(id - 1), "the three figures need these weapons");
    }
    for (size_t i = 0; i < data_->equipments.size(); i++) {
        const EquipmentDefinition& row = data_->equipments[i];
        Check(row.slot >= 1 && row.slot <= 7, file, i, "slot outside 1 to 7");
        Check(IsMod(row.baseMod), file, i, "base mod is not a mod");
        for (const AttributeParse& a : row.Attributes)
            Check(IsMod(a.id), file, i, Format("attribute {0} is not a mod", a.id));
        // The rest of the loop concerns weapons, which are the rows in slot 1.
        if (row.slot != 1) continue;
        Check(row.baseMod == 3 && row.baseValueMultiplier > 0.0f, file, i, "a weapon without attack");
        for (int gun : {37, 39, 41, 43, 44, 46, 49, 5, 7}) {
            const AttributeParse* a = row.GetAtt(gun);
            // GetAtt gives null when the row lacks the mod, so the pointer is tested before unlock
            // is read. An unlock of 2 fails as well: a weapon of rarity 1 would then be without a
            // figure the gun needs.
            Check(a && a->unlock <= 1, file, i, Format("the gun needs mod {0} from rarity 1", gun));
        }
        const AttributeParse* pellets = row.GetAtt(49);
        Check(pellets && pellets->value >= 1.0f, file, i, "at least one pellet");
    }
    // Slot 7 is a valid slot for a row but is not required to have a visible one.
    for (int slot = 1; slot <= 6; slot++)
        Check(HasVisibleRow(slot), file, 0, Format("no visible row for slot {0}", slot));
}

TEST_F(Content, ModTextsTakeTheValuesTheirModsCarry) {
    // Mods whose text takes two or three values; a mod in neither set takes one. A mod that gains
    // a value must be added here, or its new placeholder is reported as a failure.
    std::set<int> two = {25, 28, 29, 30, 33, 35, 55, 56, 58}, three = {32, 57};
    for (size_t i = 0; i < data_->mods.size(); i++) {
        const ModDefinition& row = data_->mods[i];
        size_t count = three.count(row.mod) ? 3 : (two.count(row.mod) ? 2 : 1);
        // Runs to 4, one beyond the largest count, so surplus placeholders are caught as well as
        // missing ones. For a mod with two values, {0} and {1} must appear while {2} and {3} must
        // not.
        for (size_t k = 0; k < 4; k++) {
            bool has = row.description.find("{" + std::to_string(k) + "}") != std::string::npos;
            Check(has == (k < count), "Data/Mods", i, Format("placeholder {{0}} does not fit the mod's values", k));
        }
    }
    auto checkValues = [&](const std::vector<AttributeParse>& atts, const std::string& file, size_t row) {
        for (const AttributeParse& a : atts) {
            // A mod in neither set gives 0, and its list of values is then not examined. For the
            // others more values than needed are accepted, fewer are not.
            size_t want = three.count(a.id) ? 3 : (two.count(a.id) ? 2 : 0);
            if (want) Check(a.values.size() >= want, file, row, Format("mod {0} needs {1} values", a.id, want));
        }
    };
    for (size_t i = 0; i < data_->equipments.size(); i++)
        checkValues(data_->equipments[i].Attributes, "Data/Equipments", i);
    for (size_t i = 0; i < data_->weaponPerks.size(); i++)
        checkValues(data_->weaponPerks[i].Attributes, "Data/WeaponPerks", i);
}

TEST_F(Content, EveryWeaponTypeHasTwoPerkGroupsToDrawFrom) {
    for (size_t i = 0; i < data_->weaponPerks.size(); i++) {
        const WeaponPerkDefinition& row = data_->weaponPerks[i];
        Check(row.group >= 1 && row.group <= 5, "Data/WeaponPerks", i, "group outside 1 to 5");
        // Type 0 is accepted next to the three weapon types 4 to 6.
        Check(row.weaponType == 0 || (row.weaponType >= 4 && row.weaponType <= 6), "Data/WeaponPerks", i,
              "no such weapon type");
        for (const AttributeParse& a : row.Attributes)
            Check(IsMod(a.id), "Data/WeaponPerks", i, "attribute is not a mod");
    }
    for (int type : {IDs::EQ_W_HANDGUN, IDs::EQ_W_SHOTGUN, IDs::EQ_W_ASS_RIFLE}) {
        // A set, because the number of groups matters and not the number of perks: five perks of
        // one group still count as 1 and fail.
        std::set<int> groups;
        for (const WeaponPerkDefinition* p : data_->GetPerks(type, {}, true, true)) groups.insert(p->group);
        EXPECT_GE(groups.size(), 2u) << "Data/WeaponPerks: weapon type " << type;
    }
}

// A perk shows only its icon; the bubble it opens is all a player learns of it, so it names every mod it gives.
// A line reads "10% faster", never "+10% faster".
TEST_F(Content, APerksBubbleSaysWhatThePerkGives) {
    std::regex signedComparison("\\+[0-9]+% (more|less|better|worse|faster|slower|longer|shorter)");
    for (size_t i = 0; i < data_->weaponPerks.size(); i++) {
        const WeaponPerkDefinition& row = data_->weaponPerks[i];
        for (std::string line : row.GetModsInfo()) {
            // The line is a copy so that its marker can be cut off: "> 10% faster" becomes "10%
            // faster". rfind with position 0 tests the start of the string only, and a line
            // without the marker loses 0 characters.
            line.erase(0, line.rfind("> ", 0) == 0 ? 2 : 0);
            // The search is exact, including case and spacing, so rewording a mod's text means
            // rewording the perks that quote it.
            Check(row.description.find(line) != std::string::npos, "Data/WeaponPerks", i,
                  "the bubble \"" + row.description + "\" does not say \"" + line + "\"");
            Check(!std::regex_search(line, signedComparison), "Data/WeaponPerks", i, "\"" + line + "\" reads twice");
        }
    }
}

// What a text promises, checked against its row: a text may say less than its row gives, never more or other.
TEST_F(Content, GearChestAndShopTextsPromiseOnlyWhatTheirRowsGive) {
    // Returns an optional so that a mod present with value 0 differs from a mod that is absent. If
    // a mod is listed twice, the first entry counts.
    auto modValue = [](const EquipmentDefinition& e, int mod) {
        for (const AttributeParse& a : e.Attributes)
            if (a.id == mod) return std::optional<float>(a.value);
        return std::optional<float>();
    };
    std::vector<float> reloads;
    for (const EquipmentDefinition& e : data_->equipments)
        if (e.slot == IDs::EQ_SLOT_WEAPON && modValue(e, IDs::MOD_RELOAD_TIME))
            reloads.push_back(*modValue(e, IDs::MOD_RELOAD_TIME));
    // The claims below dereference min_element and max_element, which is undefined for an empty
    // list.
    ASSERT_FALSE(reloads.empty());
    // The -1 stands for a row without a reload time, so that it does not tie with a real one.
    // Comparing floats with == is sound in the claims, as both sides are copies of the same table
    // values with no arithmetic between.
    auto reload = [&](const EquipmentDefinition& e) { return modValue(e, IDs::MOD_RELOAD_TIME).value_or(-1.0f); };
    const std::vector<Claim<EquipmentDefinition>> gear = {
        {"quickest to reload",
         [&](const auto& e) { return reload(e) == *std::min_element(reloads.begin(), reloads.end()); }},
        {"slow to reload",
         [&](const auto& e) { return reload(e) == *std::max_element(reloads.begin(), reloads.end()); }},
        {"against bosses", [&](const auto& e) { return modValue(e, IDs::MOD_ATK_PLUS_TO_BOSS).has_value(); }},
        {"adds to your attack", [](const auto& e) { return e.baseMod == IDs::MOD_ATK; }},
        {"after every stage", [&](const auto& e) { return modValue(e, IDs::MOD_STAGE_RECOVER).has_value(); }},
        {"land softer", [&](const auto& e) { return modValue(e, IDs::MOD_ARMOR_MELEE).has_value(); }},
        {"edge off", [&](const auto& e) { return modValue(e, IDs::MOD_ARMOR_MELEE).has_value(); }},
        {"heavy",
         [&](const auto& e) {
             // Either of the two speed mods may carry the penalty. An absent one counts as 0,
             // which is not below 0, so a row with neither mod may not call itself heavy.
             return modValue(e, IDs::MOD_MOVE_SPEED).value_or(0.0f) < 0.0f ||
                    modValue(e, IDs::MOD_MOVE_SPEED_INC).value_or(0.0f) < 0.0f;
         }},
        // Gear works through the hero's numbers: nothing it wears drops, shoots or heals on the field, and armour
        // takes points off a hit, so no hit is stopped.
        {"drops", [](const auto&) { return false; }},
        {"nothing bites through", [](const auto&) { return false; }},
        {"stops most", [](const auto&) { return false; }},
    };
    CheckClaims(data_->equipments, gear, "Data/Equipments");

    auto rarities = [](const ChestDefinition& c) {
        // Collects the lowest rarity, the summed chance of rarity 1 and the summed chance of all
        // rows. Chances of 600, 300 and 100 for rarities 1, 2 and 3 give {1, 600, 1000}: "mostly
        // common" holds, since 2 * 600 exceeds 1000, while "great gear or better" fails, since the
        // lowest rarity is below 2. An even split of 500 in 1000 is not "mostly".
        int least = 99, commonChance = 0, total = 0;
        for (const ChestReward& r : c.equipmentRewards) {
            least = std::min(least, r.rarity);
            total += r.chance;
            if (r.rarity == 1) commonChance += r.chance;
        }
        return std::array<int, 3>{least, commonChance, total};
    };
    const std::vector<Claim<ChestDefinition>> chests = {
        {"guaranteed", [&](const auto& c) { return rarities(c)[0] >= 4; }},
        {"in ten draws", [](const auto& c) { return c.guaranteeNumber == 10; }},
        {"weapon scraps",
         [](const auto& c) {
             for (size_t k = 0; k < c.rewardTypes.size() && k < c.rewardIds.size(); k++)
                 if (c.rewardTypes[k] == IDs::REWARD_CURRENCY && c.rewardIds[k] == IDs::MATERIAL_WEAPON) return true;
             return false;
         }},
        {"great gear or better", [&](const auto& c) { return rarities(c)[0] >= 2; }},
        {"mostly common", [&](const auto& c) { return 2 * rarities(c)[1] > rarities(c)[2]; }},
        {"free key every day",
         [](const auto& c) { return c.freeKeyAtStartOfSession >= 1 && c.sessionDuration == 86400; }},
    };
    CheckClaims(data_->chests, chests, "Data/Chests");

    // Offline earnings pay coin and scraps; a reward of offline time pays its coin only.
    auto offlineIds = [](const ShopItemDefinition& s) {
        // Being a set, it counts a currency once however often it is listed. "Offline earnings"
        // needs at least two different currencies, "offline coin" needs gold and nothing else, so
        // no offer can truthfully say both.
        std::set<int> ids;
        for (size_t k = 0; k < s.rewardTypes.size() && k < s.rewardIds.size(); k++)
            if (s.rewardTypes[k] == IDs::REWARD_OFFLINE_SECONDS) ids.insert(s.rewardIds[k]);
        return ids;
    };
    const std::vector<Claim<ShopItemDefinition>> shop = {
        {"offline earnings", [&](const auto& s) { return offlineIds(s).size() > 1; }},
        {"offline coin", [&](const auto& s) { return offlineIds(s) == std::set<int>{IDs::CURRENCY_GOLD}; }},
        {"monday to friday", [](const auto& s) { return s.sessionGroup == IDs::SHOP_SESSION_WEEKDAY; }},
    };
    CheckClaims(data_->shopItems, shop, "Data/Shop");
}

TEST_F(Content, TalentsClimbOnKnownGroupsAndOneEarnsWhileAway) {
    bool offline = false;
    for (size_t i = 0; i < data_->talents.size(); i++) {
        const TalentDefinition& row = data_->talents[i];
        Check(row.group >= 1 && row.group <= static_cast<int>(data_->talentGroups.size()), "Data/Talents", i,
              "no such group");
        Check(data_->GetMod(row.mod) != nullptr, "Data/Talents", i, "no such mod");
        Check(row.requiredChapter <= static_cast<int>(data_->maps.size()), "Data/Talents", i, "no such map");
        Check(row.requiredLevel <= static_cast<int>(data_->playerLevels.size()), "Data/Talents", i,
              "level beyond the last");
        Check(row.cost > 0, "Data/Talents", i, "a talent level must cost coin");
        // One talent row with this mod anywhere in the table is enough; the result is checked once
        // after the loop.
        offline = offline || row.mod == IDs::MOD_COIN_OFFLINE;
    }
    EXPECT_TRUE(offline) << "Data/Talents: no group gives mod 63, so offline earnings never appear";
    EXPECT_EQ(data_->GetTalents().size(), data_->talentGroups.size()) << "Data/TalentGroups";
}

TEST_F(Content, ShopOffersAreShownPaidAndGranted) {
    const std::string file = "Data/Shop";
    std::set<int> shownGroups;
    for (size_t i = 0; i < data_->shopItems.size(); i++) {
        const ShopItemDefinition& row = data_->shopItems[i];
        // Compares two truths, so it fails both ways: a store offer priced in another currency,
        // and a CURRENCY_MONEY price on an offer that is not a store offer.
        Check(row.IsIAP() == (row.currency == IDs::CURRENCY_MONEY), file, i, "store offers need currency 4 and a sku");
        // The cast to int drops the fraction, so 80 equals itself and passes, while 4.99 becomes 4
        // and fails. Prices in other currencies may have a fraction.
        Check(row.currency != IDs::CURRENCY_GEM || row.price == static_cast<float>(static_cast<int>(row.price)), file,
              i, "gem prices are whole");
        Check(row.currency != 0, file, i, "a free offer keeps the shop badge lit");
        Check(!row.rewardTypes.empty(), file, i, "an offer without rewards");
        CheckRewards(row.rewardTypes, row.rewardIds, row.rewardValues, file, i, true);
        // Hidden offers are checked like the others but do not help to fill the gold and gem
        // groups.
        if (row.visible) shownGroups.insert(row.group);
    }
    EXPECT_TRUE(shownGroups.count(IDs::SHOP_GROUP_GOLD) && shownGroups.count(IDs::SHOP_GROUP_GEM)) << file;
}

TEST_F(Content, ChestsDrawOnlySlotsThatHaveRows) {
    // Must be an ASSERT: the next lines read rows 0 and 2 directly.
    ASSERT_EQ(data_->chests.size(), 3u) << "Data/Chests";
    EXPECT_GT(data_->chests[0].sessionDuration, 0) << "Data/Chests row 1: the first free key needs a session";
    EXPECT_EQ(data_->chests[2].draw, 10) << "Data/Chests row 3";
    for (size_t i = 0; i < data_->chests.size(); i++) {
        const ChestDefinition& row = data_->chests[i];
        Check(!row.rewardTypes.empty(), "Data/Chests", i, "a chest needs a fixed reward");
        CheckRewards(row.rewardTypes, row.rewardIds, row.rewardValues, "Data/Chests", i, false);
        // A guaranteeNumber of 0 or below means the text is not tested, so such a chest can leave
        // it without the placeholder.
        Check(row.guaranteeNumber <= 0 || row.guaranteeDescription.find("{0}") != std::string::npos, "Data/Chests", i,
              "the guarantee text needs {0}");
        Check(row.draw >= 1, "Data/Chests", i, "a chest must draw");
    }
    for (int id : {1, 2})
        EXPECT_FALSE(data_->GetChest(id).equipmentRewards.empty()) << "Data/ChestRewards: chest " << id;
    for (const ChestDefinition& chest : data_->chests) {
        for (size_t i = 0; i < chest.equipmentRewards.size(); i++) {
            const ChestReward& e = chest.equipmentRewards[i];
            std::string where = Format("Data/ChestRewards (chest {0})", chest.id);
            Check(e.chance > 0 && e.chance < 1000, where, i, "weights stay far below the guarantee's 10000");
            Check(e.rarity >= 1 && e.rarity <= 6, where, i, "no such rarity");
            Check(e.equipmentRatios.size() == 7, where, i, "one weight a slot");
            // Index s stands for slot s + 1, so the seven weights cover slots 1 to 7. A weight of
            // 0 is fine for an empty slot, but any other weight would let a draw pick a slot with
            // no visible equipment to give.
            for (size_t s = 0; s < e.equipmentRatios.size(); s++)
                Check(e.equipmentRatios[s] == 0 || HasVisibleRow(static_cast<int>(s) + 1), where, i,
                      "a slot without a row");
        }
    }
}

TEST_F(Content, LevelsComparisonsEnemiesAndHeroesHoldUp) {
    for (size_t i = 0; i < data_->playerLevels.size(); i++)
        Check(data_->playerLevels[i].exp > 0, "Data/PlayerLevels", i, "exp must be positive");
    for (int id = 13; id <= 15; id++) {
        const WeaponComparion* row = data_->GetWeaponComparion(id);
        ASSERT_NE(row, nullptr) << "Data/WeaponComparion: weapon " << id;
        for (int v : {row->damage, row->range, row->fireRate, row->accuracy, row->reloadSpeed, row->magazine})
            EXPECT_TRUE(v >= 0 && v <= 100) << "Data/WeaponComparion: weapon " << id;
    }
    for (size_t i = 0; i < data_->enemies.size(); i++) {
        const EnemyDefinition& e = data_->enemies[i];
        Check(e.hp > 0 && e.atk > 0 && !e.atkRanges.empty(), "Data/Enemies", i,
              "an enemy needs health, attack and range");
        Check(e.chapter >= 1 && e.chapter <= static_cast<int>(data_->maps.size()), "Data/Enemies", i, "no such map");
    }
    ASSERT_FALSE(data_->heroes.empty()) << "Data/Heroes: row 1 is required";
}

// The comparison's bars measure what equipping the weapon does: its row of each pair of weapons stands in the ratio
// of the stats the hero gets with each (attack per bullet, range, fire rate, accuracy, reloads a second, magazine).
// Rows are whole numbers, so each may be off by half a step of its own scale.
TEST_F(Content, WeaponComparisonsStandInTheRatioOfWhatEquippingGives) {
    GameData& game = Start();
    struct Measured {
        int id;
        // Both arrays keep the order of names below, so index k means the same figure in the row,
        // the stat and the failure text. Changing one order means changing all three.
        std::array<float, 6> row, stat;
    };
    std::vector<Measured> weapons;
    for (const EquipmentDefinition& def : data_->equipments) {
        if (def.slot != IDs::EQ_SLOT_WEAPON) continue;
        const WeaponComparion* row = data_->GetWeaponComparion(def.id);
        ASSERT_NE(row, nullptr) << "Data/WeaponComparion: no row for weapon " << def.id;
        // Each weapon is created with the same arguments apart from its id and equipped before the
        // stats are read, so the figures differ by weapon and not by how the item was made.
        game.EquipmentsGroup().CreateNewEquipmentItemAndAddToInventory(def.id, 1, 1)->Equip();
        HeroStats s = game.HeroesGroup().GetCurHeroStats();
        // Turned into reloads per second because a longer bar must mean a faster reload: 2 s gives
        // 0.5, 4 s gives 0.25. A time of 0 gives 0 instead of a division by zero.
        float reloads = s.ReloadTimeTotal() > 0.0f ? 1.0f / s.ReloadTimeTotal() : 0.0f;
        auto whole = [](int v) { return static_cast<float>(v); };
        weapons.push_back({def.id,
                           {whole(row->damage), whole(row->range), whole(row->fireRate), whole(row->accuracy),
                            whole(row->reloadSpeed), whole(row->magazine)},
                           {s.GetTotalAtkToDisplay(def.id), s.AttackRangeTotal(), s.FireRateTotal(), s.AccuracyTotal(),
                            reloads, whole(s.MagazineTotal())}});
    }
    const char* names[] = {"damage", "range", "fireRate", "accuracy", "reloadSpeed", "magazine"};
    for (size_t i = 0; i < weapons.size(); i++) {
        // Starting at i + 1 compares each pair once and no weapon with itself; three weapons make
        // three pairs.
        for (size_t j = i + 1; j < weapons.size(); j++) {
            const Measured &a = weapons[i], &b = weapons[j];
            for (size_t k = 0; k < std::size(names); k++) {
                // a.row / a.stat = b.row / b.stat, each row within half a step of the one scale.
                float skew = a.row[k] * b.stat[k] - b.row[k] * a.stat[k];
                // If each row is scale * stat with an error of at most 0.5, the cross products
                // differ by at most half the sum of the stats. For stats 10 and 30 the limit is
                // 20: rows 20 and 60 give 20 * 30 - 60 * 10 = 0 and pass, rows 21 and 60 give 30
                // and fail. The added 1e-3 leaves room for float rounding. Multiplying instead of
                // dividing also keeps a stat of 0 harmless.
                EXPECT_LE(std::fabs(skew), 0.5f * (a.stat[k] + b.stat[k]) + 1e-3f)
                    << "Data/WeaponComparion: " << names[k] << " of weapons " << a.id << " and " << b.id << " ("
                    << a.row[k] << " and " << b.row[k] << ") against equipped " << a.stat[k] << " and " << b.stat[k];
            }
        }
    }
}

TEST_F(Content, IconListsHaveAnEntryForEveryRow) {
    GeneralAssets& assets = GeneralAssets::Instance();
    // Sizes must match exactly, so adding a table row also means adding its icon. The fixed
    // numbers belong to lists that have no table of their own to be measured against.
    const std::vector<std::pair<const SpritesList*, size_t>> lists = {
        {&assets.currencyIcons, 8},
        {&assets.equipmentIcons, data_->equipments.size()},
        {&assets.mapIcons, data_->maps.size()},
        {&assets.shopItemIcons, data_->shopItems.size()},
        {&assets.chestIcons, data_->chests.size()},
        {&assets.talentIcons, data_->talentGroups.size()},
        {&assets.perkGroupIcons, 5},
        {&assets.rarityWeaponSlots, 6},
        {&assets.raritySlots, 6}};
    // The row in this failure is the place in the list above and not an icon's index: row 2 means
    // equipmentIcons.
    for (size_t i = 0; i < lists.size(); i++)
        Check(lists[i].first->source.size() == lists[i].second, "GeneralAssets", i, "list length");
    EXPECT_EQ(assets.rarityLightColors.size(), 7u);
    EXPECT_EQ(assets.rarityDarkColors.size(), 7u);
    EXPECT_EQ(log.Errors(), "");
}

}  // namespace
}  // namespace harrow
