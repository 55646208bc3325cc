// The integer vocabulary of the meta-game (currencies, rewards, rarities, slots, mods, shop sessions...), its
// economy and analytics constants and the icon names of the home screens. Compile-time only; owned by the
// meta-game model and shared with the home screens and the battle.
#pragma once

namespace harrow {

// Names plain integers in families told apart by prefix, many of which start at 1 again. A value
// therefore has a meaning only together with its family: 1 is CURRENCY_GOLD, MOD_MAXIMUM_HP,
// REWARD_CURRENCY and EQ_SLOT_WEAPON at once, and the compiler accepts one where another is meant.
// The two classes that follow hold tuning numbers with analytics names, and icon names. Deleted
// constructors leave the three classes as mere scopes, with no object to create or pass.
class IDs {
public:
    IDs() = delete;

    // Currencies. Money is real money: paid by the store, never stored.
    static constexpr int NONE = 0;
    static constexpr int CURRENCY_GOLD = 1;
    static constexpr int CURRENCY_GEM = 2;
    static constexpr int CURRENCY_STAMINA = 3;
    static constexpr int CURRENCY_MONEY = 4;
    // Materials continue the currency numbers instead of starting again, so one id from 1 to 8
    // names either a currency or a material without a second field.
    static constexpr int MATERIAL_ARMOR = 5;
    static constexpr int MATERIAL_ARMOR_PART = 6;
    static constexpr int MATERIAL_WEAPON = 7;
    static constexpr int MATERIAL_DRONE = 8;

    static constexpr int PW_SPEED = 1;
    static constexpr int PW_POWER = 2;
    static constexpr int PW_QUICKEN = 3;
    static constexpr int PW_REGEN = 4;
    static constexpr int PW_PROTECT = 5;
    static constexpr int PW_FIRE_SPIRIT = 6;
    static constexpr int PW_CLEANSE = 7;
    static constexpr int PW_MAGNETIC = 8;
    static constexpr int PW_SUPPLY = 9;

    // Mods: what TotalStats does with each is listed beside AddMod.
    static constexpr int MOD_MAXIMUM_HP = 1;
    // Where a mod has both a plain id and an _INC id, the _INC one is the plain id plus 1. Odd and
    // even do not tell them apart: MOD_ATK is 3 and its _INC 4, but MOD_ATTACK_SPEED is 12 and its
    // _INC 13, because MOD_DODGE_CHANCE at 11 has no partner.
    static constexpr int MOD_MAXIMUM_HP_INC = 2;
    static constexpr int MOD_ATK = 3;
    static constexpr int MOD_ATK_INC = 4;
    static constexpr int MOD_CRITICAL_CHANCE = 5;
    static constexpr int MOD_CRITICAL_CHANCE_INC = 6;
    static constexpr int MOD_CRITICAL_ATK = 7;
    static constexpr int MOD_CRITICAL_ATK_INC = 8;
    static constexpr int MOD_MOVE_SPEED = 9;
    static constexpr int MOD_MOVE_SPEED_INC = 10;
    static constexpr int MOD_DODGE_CHANCE = 11;
    static constexpr int MOD_ATTACK_SPEED = 12;
    static constexpr int MOD_ATTACK_SPEED_INC = 13;
    static constexpr int MOD_ATK_PLUS_TO_MELEE_UNITS = 14;
    static constexpr int MOD_ATK_PLUS_TO_RANGED_UNITS = 15;
    static constexpr int MOD_ATK_PLUS_TO_FLYING_UNITS = 16;
    static constexpr int MOD_ATK_PLUS_TO_NORMAL_UNITS = 17;
    static constexpr int MOD_ATK_PLUS_TO_BOSS = 18;
    // These three run in the opposite order to the WP_ ids below: shotgun, rifle and revolver are
    // 19, 20, 21 here and 15, 14, 13 there. Adding a fixed offset to one does not give the other,
    // so map them by name.
    static constexpr int MOD_ATK_PLUS_BY_SHOTGUN = 19;
    static constexpr int MOD_ATK_PLUS_BY_ASS_RIFLE = 20;
    static constexpr int MOD_ATK_PLUS_BY_REVOLVER = 21;
    static constexpr int MOD_RESIST_DMG = 22;
    static constexpr int MOD_COIN_DROP_INC = 23;
    static constexpr int MOD_HEALING_EFFIENCY = 24;
    static constexpr int MOD_ATK_INC_WITHIN_RANGE = 25;
    static constexpr int MOD_DRONE_ATK = 26;
    static constexpr int MOD_DRONE_ATK_INC = 27;
    static constexpr int MOD_SHOCKWAVE_STRIKE_BACK = 28;
    static constexpr int MOD_LIGHTNING_STRIKE_RANDOM = 29;
    static constexpr int MOD_ATTACK_SPEED_INC_WHEN_CRIT = 30;
    static constexpr int MOD_AOE_OF_ATTACK_INC = 31;
    static constexpr int MOD_BURN = 32;
    static constexpr int MOD_FREZEE = 33;
    static constexpr int MOD_EXPLODE_ONE_MORE_TIME = 34;
    static constexpr int MOD_BURN_THE_GROUND = 35;
    static constexpr int MOD_SLOWED_UNIT_TAKE_MORE_DAMAGE = 36;
    static constexpr int MOD_ATTACK_RANGE = 37;
    static constexpr int MOD_ATTACK_RANGE_INC = 38;
    static constexpr int MOD_FIRE_RATE = 39;
    static constexpr int MOD_FIRE_RATE_INC = 40;
    static constexpr int MOD_ACCURACY = 41;
    static constexpr int MOD_ACCURACY_INC = 42;
    static constexpr int MOD_VELOCITY = 43;
    static constexpr int MOD_MAGAZINE = 44;
    static constexpr int MOD_MAGAZINE_INC = 45;
    static constexpr int MOD_RELOAD_TIME = 46;
    static constexpr int MOD_RELOAD_TIME_INC = 47;
    static constexpr int MOD_BURST_COOLDOWN = 48;
    static constexpr int MOD_PELLET = 49;
    static constexpr int MOD_PELLET_INC = 50;
    static constexpr int MOD_EXCHANGE_PELETS_FOR_MORE_ATK = 51;
    static constexpr int MOD_ATK_INC_WHEN_FULL_HP = 52;
    static constexpr int MOD_ATK_INC_LAST_BULLET = 53;
    static constexpr int MOD_INSTANT_RELOAD_WHEN_NO_SHOOT = 54;
    static constexpr int MOD_OUTLAW = 55;
    static constexpr int MOD_RELOAD_TIME_INC_WHEN_HP_UNDER = 56;
    static constexpr int MOD_RAMPAGE = 57;
    static constexpr int MOD_ROADBORN = 58;
    static constexpr int MOD_ARMOR_MELEE = 59;
    static constexpr int MOD_STAGE_RECOVER = 60;
    static constexpr int MOD_ITEM_RECOVER = 61;
    static constexpr int MOD_EQUIPMENT_STATS_INC = 62;
    static constexpr int MOD_COIN_OFFLINE = 63;
    static constexpr int MOD_STARTING_COIN = 64;
    static constexpr int MOD_REVIVED_HP = 65;
    // Lies apart from the MOD_ATK_PLUS_TO_ and MOD_ATK_PLUS_BY_ ids at 14 to 21, so a range test
    // over those does not include it.
    static constexpr int MOD_ATK_PLUS = 66;
    static constexpr int MOD_BURST = 67;
    // The highest mod id. The ids run from 1 to 68 without gaps, so an array indexed directly by
    // mod id needs 69 entries, and a new mod takes 69.
    static constexpr int MOD_MOVE_SPEED_MULTIPLIER = 68;

    static constexpr int REWARD_CURRENCY = 1;
    // The reward kind decides how the id beside it is read: for this one, ChestData::Draw passes
    // the id of an equipment row, together with an amount of 1 and a rarity.
    static constexpr int REWARD_EQUIPMENT = 2;
    static constexpr int REWARD_UNLOCK_MAP = 3;
    static constexpr int REWARD_UNLOCK_FEATURE = 4;
    static constexpr int REWARD_EXP = 5;
    static constexpr int REWARD_CHEST_KEY = 6;
    static constexpr int REWARD_OFFLINE_SECONDS = 7;

    static constexpr int RARITY_COMMON = 1;
    static constexpr int RARITY_GREAT = 2;
    static constexpr int RARITY_RARE = 3;
    static constexpr int RARITY_EPIC = 4;
    static constexpr int RARITY_LEGENDARY = 5;
    static constexpr int RARITY_RELIC = 6;

    // Carried as the id of FeatureUnlockedEvent, whose comment lists the same three numbers; keep
    // the two in step when adding a feature.
    static constexpr int FEATURE_SHOP = 1;
    static constexpr int FEATURE_TALENT = 2;
    static constexpr int FEATURE_EQUIPMENT = 3;

    static constexpr int SHOP_SESSION_EVERYDAY = 0;
    // Single days are the C library's tm_wday plus 1, as that counts from Sunday as 0: Wednesday
    // is 3 there and 4 here. The values 0, 8 and 9 stand for several days, so comparing a session
    // with today's number is not enough for them.
    static constexpr int SHOP_SESSION_SUNDAY = 1;
    static constexpr int SHOP_SESSION_MONDAY = 2;
    static constexpr int SHOP_SESSION_TUESDAY = 3;
    static constexpr int SHOP_SESSION_WEDNESDAY = 4;
    static constexpr int SHOP_SESSION_THURSDAY = 5;
    static constexpr int SHOP_SESSION_FRIDAY = 6;
    static constexpr int SHOP_SESSION_SATURDAY = 7;
    static constexpr int SHOP_SESSION_WEEKDAY = 8;
    static constexpr int SHOP_SESSION_WEEKEND = 9;

    // Slots must stay contiguous from 1: ChestData::Draw gets a slot as 1 plus an index into an
    // entry's equipmentRatios, so index 0 is the weapon and index 4 the boots. Reordering the
    // slots changes which ratio applies to which.
    static constexpr int EQ_SLOT_WEAPON = 1;
    static constexpr int EQ_SLOT_HELMET = 2;
    static constexpr int EQ_SLOT_ARMOR = 3;
    static constexpr int EQ_SLOT_GLOVES = 4;
    static constexpr int EQ_SLOT_BOOTS = 5;
    static constexpr int EQ_SLOT_DRONE_1 = 6;
    static constexpr int EQ_SLOT_DRONE_2 = 7;

    // CB_, E_ and MOVE_ are three separate pairs that reuse 1 and 2, so CB_MELEE, E_NORMAL and
    // MOVE_RUN compare equal.
    static constexpr int CB_MELEE = 1;
    static constexpr int CB_RANGE = 2;
    static constexpr int E_NORMAL = 1;
    static constexpr int E_BOSS = 2;
    static constexpr int MOVE_RUN = 1;
    static constexpr int MOVE_FLY = 2;

    // EQ_A_ and EQ_W_ share one range, 1 to 3 and 4 to 6, so a single number tells the two apart.
    static constexpr int EQ_A_HEAVY = 1;
    static constexpr int EQ_A_MEDIUM = 2;
    static constexpr int EQ_A_LIGHT = 3;
    static constexpr int EQ_W_HANDGUN = 4;
    static constexpr int EQ_W_SHOTGUN = 5;
    static constexpr int EQ_W_ASS_RIFLE = 6;

    static constexpr int P_INTRINSIC = 1;
    static constexpr int P_MAGAZINES = 2;
    static constexpr int P_SIGHTS = 3;
    static constexpr int P_STOCKS = 4;
    static constexpr int P_TRAITS = 5;

    // Constants::DEFAULT_WEAPON repeats this 13 as a literal, so renumbering here does not carry
    // over to it.
    static constexpr int WP_REVOLVER = 13;
    static constexpr int WP_ASS_RIFLE = 14;
    static constexpr int WP_SHOTGUN = 15;

    // ChestData compares its own row id with these, so they have to match the ids in the chest
    // table. The normal chest gets a stock of one in its first session, and the ten-pack uses the
    // premium chest's data.
    static constexpr int CHEST_NORMAL = 1;
    static constexpr int CHEST_PREMIUM = 2;
    static constexpr int CHEST_PREMIUM_X10 = 3;

    static constexpr int SHOP_GROUP_GOLD = 1;
    static constexpr int SHOP_GROUP_GEM = 2;
    // The group of a shop offer, not a chest id: 3 here selects the offers that
    // ShopItemsGroup::ResetChests resets, while 3 among the CHEST_ ids is the ten-pack.
    static constexpr int SHOP_GROUP_CHEST = 3;
    static constexpr int SHOP_GROUP_STARTER_PACK = 4;
};

// Tuning numbers in mixed units (points, seconds, coin, bar lengths), followed by the text names
// used for analytics. The numbers are ints, so a share of one has to be computed in floating
// point.
class Constants {
public:
    Constants() = delete;

    static constexpr int BATTLE_COST_STAMINA = 5;
    static constexpr int DEFAULT_WEAPON = 13;
    static constexpr int MAX_STAMINA = 50;
    // Five minutes a point: filling from 0 to MAX_STAMINA takes 50 * 300 = 15000 s, or 4 h 10 min.
    static constexpr int SECONDS_PER_STAMINA = 300;
    static constexpr int GEM_PER_LEVEL = 10;
    // Coin per offline minute when offline seconds are granted without an offline talent.
    static constexpr int OFFLINE_COIN_TEMP = 2;
    // Three days.
    static constexpr int OFFLINE_MAX_SECONDS = 259200;
    // The cap above is a whole number of these steps, 259200 / 60 = 4320, which at
    // OFFLINE_COIN_TEMP comes to 8640 coin at most.
    static constexpr int OFFLINE_STEP_SECONDS = 60;
    // The full bars of the weapon comparison.
    static constexpr int FULL_ACCURACY = 100;
    // Damage of 1500 fills half the bar, but only with a float division: 1500 / 3000 in ints is 0.
    // A larger stat than the full value gives a ratio above 1.
    static constexpr int FULL_DAMAGE = 3000;
    static constexpr int FULL_FIRE_RATE = 25;
    static constexpr int FULL_MAGAZINE = 100;
    static constexpr int FULL_RANGE = 5;
    static constexpr int FULL_RELOAD_SPEED = 20;

    // Analytics names; "{0}" takes an id, a name or a placement.
    static constexpr const char* EVENT_MAP_START_ = "start_map_{0}";
    // A trailing underscore in the constant's name marks a template that has to be formatted
    // first, so map 3 gives "win_map_3"; names without it are complete as they stand.
    static constexpr const char* EVENT_MAP_WIN_ = "win_map_{0}";
    static constexpr const char* EVENT_MAP_LOSE_ = "lose_map_{0}";
    static constexpr const char* EVENT_COMPLETE_TUTORIAL_ = "complete_tutorial_{0}";
    static constexpr const char* EVENT_USE_WEAPON_ = "use_weapon_{0}";
    static constexpr const char* EVENT_SELECT_ABILITY = "select_ability";
    static constexpr const char* EVENT_REVIVED_BY_GEM = "revived_by_gem";
    static constexpr const char* EVENT_REWARDED_ADS_REQUEST = "rewarded_ads_request";
    static constexpr const char* EVENT_REWARDED_ADS_REQUEST_ = "rewarded_ads_{0}_request";
    static constexpr const char* EVENT_REWARDED_ADS_SUCCESS = "rewarded_ads_success";
    static constexpr const char* EVENT_REWARDED_ADS_SUCCESS_ = "rewarded_ads_{0}_success";
    static constexpr const char* EVENT_REWARDED_ADS_OFFER = "rewarded_ads_offer";
    static constexpr const char* EVENT_REWARDED_ADS_OFFER_ = "rewarded_ads_{0}_offer";
    static constexpr const char* EVENT_INTERSTITIAL_ADS_SHOW = "interstitial_ads_show";
    static constexpr const char* EVENT_OPEN_CHEST_ = "open_chest_{0}";
    static constexpr const char* EVENT_OPEN_PACK_ = "open_pack_{0}";
    static constexpr const char* EVENT_UPGRADE_TALENT_ = "upgrade_talent_{0}";
    static constexpr const char* PARAM_ABILITY = "ability";
    static constexpr const char* PARAM_IS_FREE = "is_free";
    static constexpr const char* PARAM_LEVEL = "level";
    static constexpr const char* PARAM_MAP = "map";
    static constexpr const char* PARAM_PLACE = "placement";
    static constexpr const char* PARAM_STAGE = "stage";
    static constexpr const char* PROPERTY_COMPLETE_MAP = "complete_map";
    static constexpr const char* PROPERTY_HIGHEST_STAGE_ = "map_{0}_highest_stage";
    static constexpr const char* PROPERTY_REACH_MAP = "reach_map";
};

// Icons are named by text, so a misspelt name still compiles. Comparing two of these with ==
// compares pointers, not characters.
class IconNames {
public:
    IconNames() = delete;

    static constexpr const char* ICON_LOCK_FEATURE = "button_lock";
    static constexpr const char* ICON_AMULET = "";
    static constexpr const char* ICON_ARMOR = "";
    static constexpr const char* ICON_BOOT = "";
    static constexpr const char* ICON_HELM = "";
    static constexpr const char* ICON_PIECE = "";
    static constexpr const char* ICON_WEAPON = "";
};

}  // namespace harrow
