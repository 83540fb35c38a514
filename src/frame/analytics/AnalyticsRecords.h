/*
 * Describes each analytics record once, as a struct whose static fields function hands its members
 * and their keys to a visitor, and derives both JSON directions from that list. toJson passes a
 * visitor that puts each member into an object, and fromJson passes one that takes each member
 * back, so the two cannot disagree on a key. The type of a member picks the overload of put and
 * take. A new field needs a member and a visit line, and a new field type needs a pair of
 * overloads as well.
 */
#pragma once
// The analytics records. Each field's name is the key it is reported under, and an event carries
// its record's keys in declaration order, then those of BaseUserProperties. A text that nothing
// has set is reported as null, which is not the same as an empty text.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace analytics {

using Json = nlohmann::ordered_json;
// A text field: none until something sets it.
using Text = std::optional<std::string>;

// Writes and reads one field; a record lists its fields once, in order, through `fields`.
void put(Json& out, const char* key, const Text& value);
// A whole double keeps its fraction in the dumped text: 5 is written as 5.0. NaN and infinity are
// dumped as null.
void put(Json& out, const char* key, double value);
// The JSON number is a double, so the float is widened and its rounding shows: 0.1f is dumped as
// 0.10000000149011612.
void put(Json& out, const char* key, float value);
// Dumped without a fraction, as 5 and not 5.0, so changing a member between int and double changes
// the reported text.
void put(Json& out, const char* key, int value);
// A string literal passed as the value would land here, because pointer to bool is a built-in
// conversion and beats the one to Text. Wrap it in a Text first.
void put(Json& out, const char* key, bool value);
// Has three outcomes: an absent key keeps the old text, null clears it, and a string replaces it.
// Another JSON type throws.
void take(const Json& in, const char* key, Text& value);
// The reference must match the member's type exactly. A member of a type without its own overload,
// such as a 64-bit integer, does not compile in fromJson.
void take(const Json& in, const char* key, double& value);
// Narrows the stored double. A float that put wrote comes back unchanged, since a double holds
// every float exactly.
void take(const Json& in, const char* key, float& value);
// A number with a fraction is cut toward zero: 2.9 is read as 2.
void take(const Json& in, const char* key, int& value);
// Accepts only JSON true or false; the numbers 0 and 1 throw.
void take(const Json& in, const char* key, bool& value);

// The record's fields as JSON, in declaration order.
template <class Record>
Json toJson(const Record& record)
{
    // Starts as an object, not as null, so the result has the right type before the first field is
    // put. The ordered JSON type keeps keys in the order of insertion, which is how the order of
    // the visits reaches the output.
    Json out = Json::object();
    // The record is const here, so the visitor gets const references. The generic lambda is
    // compiled once for each field type, and that is where the overload of put is chosen.
    Record::fields(record, [&](const char* key, const auto& value) { put(out, key, value); });
    return out;
}

// Reads the fields that the JSON holds; the others keep their values.
template <class Record>
void fromJson(const Json& in, Record& record)
{
    // The record is writable here, so the same fields function hands out references that take can
    // assign. Reading an object that holds only player_level = 7 changes that one member. If a
    // take throws, the fields visited before it already hold their new values and the later ones
    // keep the old.
    Record::fields(record, [&](const char* key, auto& value) { take(in, key, value); });
}

// The player's general state, with balances, progress, slots, payments, device and account. It is
// a plain holder: nothing here computes or checks a value, so whoever fills it must keep related
// fields in step, such as a current stage and its maximum.
struct BaseUserProperties
{
    // Numbers and flags have no unset state. One that was never filled is reported as 0 or false
    // and cannot be told from a real 0, while an unset Text shows up as null.
    double balance_gold = 0;
    double balance_mana = 0;
    double balance_dust = 0;
    double balance_gems = 0;
    double balance_perk_points = 0;
    // Relics and crystals are int, unlike the double balances above: a balance of 12 is reported
    // as 12 here and as 12.0 there.
    int balance_relics = 0;
    int balance_crystals = 0;
    Text balance_runes_family;
    Text balance_runes_rarity;
    Text player_active_heroes;
    // Stages are doubles, so stage 40 is reported as 40.0. The level below is an int and has no
    // fraction.
    double player_current_stage = 0;
    double player_max_stage = 0;
    double player_current_eclipse_stage = 0;
    double player_max_eclipse_stage = 0;
    double player_power = 0;
    double player_max_power = 0;
    int player_level = 0;
    // A number, not a flag, so it can tell more than two states apart, unlike payer_status.
    int player_monthlycard_status = 0;
    float player_monthlycard_efficiency = 0;
    Text player_slots_skills;
    int player_slots_chests = 0;
    int player_slots_journeys = 0;
    int player_slots_boss = 0;
    int player_slots_loot = 0;
    int total_payments_in_game = 0;
    double total_revenue_in_game = 0;
    double transaction_size_average = 0;
    int total_ads_watched = 0;
    double transaction_size_last = 0;
    bool payer_status = false;
    int total_sessions_in_game = 0;
    float total_time_in_game = 0;
    float total_time_since_last_purchase = 0;
    int point_in_lifetime = 0;
    Text merlin_final_cue_choice;
    Text player_id;
    Text player_name;
    bool connected_facebook = false;
    bool connected_game_center = false;
    bool connected_google_play_games = false;
    bool notifications_enabled = false;
    double segmentation_parameter = 0;
    Text ab_test_id;
    Text device_type;
    Text country_ip;
    Text country_store;
    Text platform_name;
    Text platform_version;
    Text client_version;
    // Times are carried as plain text. Nothing here formats or parses them, so the code that fills
    // them settles the format.
    Text timestamp;
    Text register_time;
    int utc_offset = 0;

    // Self is deduced from the argument, const for toJson and writable for fromJson, so one list
    // serves both. The list is kept in step with the members by hand: a member without a visit
    // line still compiles, but is neither reported nor read back. Keys must stay unique within the
    // list, since a second visit under the same key would overwrite the first value in the object.
    template <class Self, class Visit>
    static void fields(Self& r, Visit&& visit)
    {
        visit("balance_gold", r.balance_gold);
        visit("balance_mana", r.balance_mana);
        visit("balance_dust", r.balance_dust);
        visit("balance_gems", r.balance_gems);
        visit("balance_perk_points", r.balance_perk_points);
        visit("balance_relics", r.balance_relics);
        visit("balance_crystals", r.balance_crystals);
        visit("balance_runes_family", r.balance_runes_family);
        visit("balance_runes_rarity", r.balance_runes_rarity);
        visit("player_active_heroes", r.player_active_heroes);
        visit("player_current_stage", r.player_current_stage);
        visit("player_max_stage", r.player_max_stage);
        visit("player_current_eclipse_stage", r.player_current_eclipse_stage);
        visit("player_max_eclipse_stage", r.player_max_eclipse_stage);
        visit("player_power", r.player_power);
        visit("player_max_power", r.player_max_power);
        visit("player_level", r.player_level);
        visit("player_monthlycard_status", r.player_monthlycard_status);
        visit("player_monthlycard_efficiency", r.player_monthlycard_efficiency);
        visit("player_slots_skills", r.player_slots_skills);
        visit("player_slots_chests", r.player_slots_chests);
        visit("player_slots_journeys", r.player_slots_journeys);
        visit("player_slots_boss", r.player_slots_boss);
        visit("player_slots_loot", r.player_slots_loot);
        visit("total_payments_in_game", r.total_payments_in_game);
        visit("total_revenue_in_game", r.total_revenue_in_game);
        visit("transaction_size_average", r.transaction_size_average);
        visit("total_ads_watched", r.total_ads_watched);
        visit("transaction_size_last", r.transaction_size_last);
        visit("payer_status", r.payer_status);
        visit("total_sessions_in_game", r.total_sessions_in_game);
        visit("total_time_in_game", r.total_time_in_game);
        visit("total_time_since_last_purchase", r.total_time_since_last_purchase);
        visit("point_in_lifetime", r.point_in_lifetime);
        visit("merlin_final_cue_choice", r.merlin_final_cue_choice);
        visit("player_id", r.player_id);
        visit("player_name", r.player_name);
        visit("connected_facebook", r.connected_facebook);
        visit("connected_game_center", r.connected_game_center);
        visit("connected_google_play_games", r.connected_google_play_games);
        visit("notifications_enabled", r.notifications_enabled);
        visit("segmentation_parameter", r.segmentation_parameter);
        visit("ab_test_id", r.ab_test_id);
        visit("device_type", r.device_type);
        visit("country_ip", r.country_ip);
        visit("country_store", r.country_store);
        visit("platform_name", r.platform_name);
        visit("platform_version", r.platform_version);
        visit("client_version", r.client_version);
        visit("timestamp", r.timestamp);
        visit("register_time", r.register_time);
        visit("utc_offset", r.utc_offset);
    }
};

// Figures of one session beside running totals. The current_ and total_ members are independent:
// nothing here adds one to the other or resets the current ones, so the code that fills the record
// must do both.
struct SessionUserProperties
{
    int time_since_last_session = 0;
    int session_length = 0;
    int total_skill_upgrades_in_session = 0;
    int enemies_killed_offline = 0;
    double current_mana_received = 0;
    double current_dust_received = 0;
    double current_gems_received = 0;
    double current_perk_points_received = 0;
    // Relics, crystals and runes are texts, unlike the amounts above. Left unset they are reported
    // as null, not as 0.
    Text current_relics_received;
    Text current_crystals_received;
    Text current_runes_received_family;
    Text current_runes_received_rarity;
    double current_portal_monthly_card_gems_collected = 0;
    double current_chests_collected = 0;
    double current_portal_supplies_collected = 0;
    double current_portal_loyalty_collected = 0;
    double total_mana_received = 0;
    double total_dust_received = 0;
    double total_gems_received = 0;
    double total_perk_points_received = 0;
    Text total_relics_received;
    Text total_crystals_received;
    Text total_runes_received_family;
    Text total_runes_received_rarity;
    double total_portal_monthly_card_gems_collected = 0;
    // An int, while current_chests_collected is a double: 3 chests are reported as 3 here and as
    // 3.0 there.
    int total_chests_collected = 0;
    double total_portal_supplies_collected = 0;
    double total_portal_loyalty_collected = 0;
    double player_current_upgrades_skills = 0;
    double player_current_upgrades_runes = 0;
    double player_current_upgrades_items = 0;
    double player_total_upgrades_skills = 0;
    double player_total_upgrades_runes = 0;
    double player_total_upgrades_items = 0;
    double player_current_rankups_skills = 0;
    double player_current_rankups_runes = 0;
    double player_current_rankups_items = 0;
    // The world map is counted among the rank-ups only; the upgrade counters have no member for
    // it.
    double player_current_rankups_worldmap = 0;
    double player_total_rankups_skills = 0;
    double player_total_rankups_runes = 0;
    double player_total_rankups_items = 0;
    double player_total_rankups_worldmap = 0;
    double player_current_completed_journeys = 0;
    double player_current_completed_missions = 0;
    double player_current_completed_quests = 0;
    double player_total_completed_journeys = 0;
    double player_total_completed_missions = 0;
    double player_total_completed_quests = 0;
    float loading_time = 0;

    // Follows the declarations above one for one. Many keys differ only in current_ against
    // total_, or upgrades against rankups, so a copied line needs both its key and its member
    // changed. A mismatch between two members of one type would compile without a warning.
    template <class Self, class Visit>
    static void fields(Self& r, Visit&& visit)
    {
        visit("time_since_last_session", r.time_since_last_session);
        visit("session_length", r.session_length);
        visit("total_skill_upgrades_in_session", r.total_skill_upgrades_in_session);
        visit("enemies_killed_offline", r.enemies_killed_offline);
        visit("current_mana_received", r.current_mana_received);
        visit("current_dust_received", r.current_dust_received);
        visit("current_gems_received", r.current_gems_received);
        visit("current_perk_points_received", r.current_perk_points_received);
        visit("current_relics_received", r.current_relics_received);
        visit("current_crystals_received", r.current_crystals_received);
        visit("current_runes_received_family", r.current_runes_received_family);
        visit("current_runes_received_rarity", r.current_runes_received_rarity);
        visit("current_portal_monthly_card_gems_collected", r.current_portal_monthly_card_gems_collected);
        visit("current_chests_collected", r.current_chests_collected);
        visit("current_portal_supplies_collected", r.current_portal_supplies_collected);
        visit("current_portal_loyalty_collected", r.current_portal_loyalty_collected);
        visit("total_mana_received", r.total_mana_received);
        visit("total_dust_received", r.total_dust_received);
        visit("total_gems_received", r.total_gems_received);
        visit("total_perk_points_received", r.total_perk_points_received);
        visit("total_relics_received", r.total_relics_received);
        visit("total_crystals_received", r.total_crystals_received);
        visit("total_runes_received_family", r.total_runes_received_family);
        visit("total_runes_received_rarity", r.total_runes_received_rarity);
        visit("total_portal_monthly_card_gems_collected", r.total_portal_monthly_card_gems_collected);
        visit("total_chests_collected", r.total_chests_collected);
        visit("total_portal_supplies_collected", r.total_portal_supplies_collected);
        visit("total_portal_loyalty_collected", r.total_portal_loyalty_collected);
        visit("player_current_upgrades_skills", r.player_current_upgrades_skills);
        visit("player_current_upgrades_runes", r.player_current_upgrades_runes);
        visit("player_current_upgrades_items", r.player_current_upgrades_items);
        visit("player_total_upgrades_skills", r.player_total_upgrades_skills);
        visit("player_total_upgrades_runes", r.player_total_upgrades_runes);
        visit("player_total_upgrades_items", r.player_total_upgrades_items);
        visit("player_current_rankups_skills", r.player_current_rankups_skills);
        visit("player_current_rankups_runes", r.player_current_rankups_runes);
        visit("player_current_rankups_items", r.player_current_rankups_items);
        visit("player_current_rankups_worldmap", r.player_current_rankups_worldmap);
        visit("player_total_rankups_skills", r.player_total_rankups_skills);
        visit("player_total_rankups_runes", r.player_total_rankups_runes);
        visit("player_total_rankups_items", r.player_total_rankups_items);
        visit("player_total_rankups_worldmap", r.player_total_rankups_worldmap);
        visit("player_current_completed_journeys", r.player_current_completed_journeys);
        visit("player_current_completed_missions", r.player_current_completed_missions);
        visit("player_current_completed_quests", r.player_current_completed_quests);
        visit("player_total_completed_journeys", r.player_total_completed_journeys);
        visit("player_total_completed_missions", r.player_total_completed_missions);
        visit("player_total_completed_quests", r.player_total_completed_quests);
        visit("loading_time", r.loading_time);
    }
};

// Both texts start unset, so a fresh record gives an object with action and tutorial_id present
// and null.
struct TutorialProperties
{
    Text action;
    Text tutorial_id;

    // The order of these lines sets the order of the reported keys. It does not matter for
    // reading, because take looks keys up by name.
    template <class Self, class Visit>
    static void fields(Self& r, Visit&& visit)
    {
        visit("action", r.action);
        visit("tutorial_id", r.tutorial_id);
    }
};

// One flat record for several kinds of goods. Parts that do not apply keep their defaults and are
// still reported: a purchase without relics carries relic_type as null and relic_amount as 0.0.
struct PurchaseProperties
{
    Text item_id;
    Text item_category;
    double item_quantity_received = 0;
    Text virtual_currency;
    double virtual_amount = 0;
    Text relic_type;
    double relic_amount = 0;
    Text crystal_type;
    // A text, unlike relic_amount, so it has to be assigned a string. A JSON number under this key
    // makes take throw.
    Text crystal_amount;
    // The three point counts are ints and are reported without a fraction, while the quantities
    // above are doubles.
    int rune_reroll_points = 0;
    int item_reroll_points = 0;
    int perk_points = 0;

    // Each type is visited next to its amount, which keeps the two side by side in the reported
    // event.
    template <class Self, class Visit>
    static void fields(Self& r, Visit&& visit)
    {
        visit("item_id", r.item_id);
        visit("item_category", r.item_category);
        visit("item_quantity_received", r.item_quantity_received);
        visit("virtual_currency", r.virtual_currency);
        visit("virtual_amount", r.virtual_amount);
        visit("relic_type", r.relic_type);
        visit("relic_amount", r.relic_amount);
        visit("crystal_type", r.crystal_type);
        visit("crystal_amount", r.crystal_amount);
        visit("rune_reroll_points", r.rune_reroll_points);
        visit("item_reroll_points", r.item_reroll_points);
        visit("perk_points", r.perk_points);
    }
};

// The key action is also used by the tutorial, shop and ads records, so the key alone does not
// tell which record a value came from.
struct EclipseProperties
{
    Text action;
    Text end_condition;
    double time_remaining = 0;
    double time_to_eclipse = 0;
    // A text among numeric times: left unset it is reported as null, while time_remaining and
    // time_to_eclipse fall back to 0.0.
    Text time_heroes_dead;
    double damage_dealt_merlin = 0;
    double damage_dealt_heroes = 0;

    template <class Self, class Visit>
    static void fields(Self& r, Visit&& visit)
    {
        visit("action", r.action);
        visit("end_condition", r.end_condition);
        visit("time_remaining", r.time_remaining);
        visit("time_to_eclipse", r.time_to_eclipse);
        visit("time_heroes_dead", r.time_heroes_dead);
        visit("damage_dealt_merlin", r.damage_dealt_merlin);
        visit("damage_dealt_heroes", r.damage_dealt_heroes);
    }
};

// Holds a payment in two amounts, USD and local. Nothing here converts one into the other, so the
// caller fills both, along with real_currency.
struct IAPProperties
{
    double real_amount_usd = 0;
    double real_amount_local = 0;
    Text real_currency;
    // A double like the two money amounts, so 500 units are reported as 500.0.
    double virtual_amount_received = 0;
    Text iap_name;
    Text payment_provider;

    template <class Self, class Visit>
    static void fields(Self& r, Visit&& visit)
    {
        visit("real_amount_usd", r.real_amount_usd);
        visit("real_amount_local", r.real_amount_local);
        visit("real_currency", r.real_currency);
        visit("virtual_amount_received", r.virtual_amount_received);
        visit("iap_name", r.iap_name);
        visit("payment_provider", r.payment_provider);
    }
};

// Texts throughout, so an untouched record is reported as ten keys that are null. The numbered
// members are fixed slots in place of an array, which keeps the JSON flat and its set of keys the
// same for every event.
struct OpenShopProperties
{
    Text action;
    Text tapped_iap;
    Text ui_element;
    Text active_promotion_1;
    Text active_promotion_2;
    // With two offers, iap_1 and iap_2 are set and iap_3 to iap_5 stay null. A sixth offer would
    // need a member and a visit line of its own.
    Text iap_1;
    Text iap_2;
    Text iap_3;
    Text iap_4;
    Text iap_5;

    template <class Self, class Visit>
    static void fields(Self& r, Visit&& visit)
    {
        visit("action", r.action);
        visit("tapped_iap", r.tapped_iap);
        visit("ui_element", r.ui_element);
        visit("active_promotion_1", r.active_promotion_1);
        visit("active_promotion_2", r.active_promotion_2);
        visit("iap_1", r.iap_1);
        visit("iap_2", r.iap_2);
        visit("iap_3", r.iap_3);
        visit("iap_4", r.iap_4);
        visit("iap_5", r.iap_5);
    }
};

// The texts say nothing until they are set, but amount_received is reported as 0.0 from the start,
// so a zero there can also mean that no amount was filled in.
struct AdsProperties
{
    Text action;
    Text provider;
    Text ui_element;
    Text reward_id;
    double amount_received = 0;

    template <class Self, class Visit>
    static void fields(Self& r, Visit&& visit)
    {
        visit("action", r.action);
        visit("provider", r.provider);
        visit("ui_element", r.ui_element);
        visit("reward_id", r.reward_id);
        visit("amount_received", r.amount_received);
    }
};

// The keys here are in camel case, unlike the snake case of the records above. They are the
// reported names, so changing the visited strings to match the others would change the event's
// format.
struct OtherStatsProperties
{
    int enemiesKilled = 0;
    int bossesKilled = 0;
    int lootGoblinsKilled = 0;
    int currentRunesCollected = 0;
    int currentRelicsCollected = 0;
    // Crystals are doubles in both groups while the other counters are ints: 2 crystals are
    // reported as 2.0 and 2 relics as 2.
    double currentCrystalsCollected = 0;
    int totalEnemiesKilled = 0;
    int totalBossesKilled = 0;
    int totalLootGoblinsKilled = 0;
    int totalRunesCollected = 0;
    int totalRelicsCollected = 0;
    double totalCrystalsCollected = 0;

    // Visits the current counters first and the totals after them, in the same order within each
    // group.
    template <class Self, class Visit>
    static void fields(Self& r, Visit&& visit)
    {
        visit("enemiesKilled", r.enemiesKilled);
        visit("bossesKilled", r.bossesKilled);
        visit("lootGoblinsKilled", r.lootGoblinsKilled);
        visit("currentRunesCollected", r.currentRunesCollected);
        visit("currentRelicsCollected", r.currentRelicsCollected);
        visit("currentCrystalsCollected", r.currentCrystalsCollected);
        visit("totalEnemiesKilled", r.totalEnemiesKilled);
        visit("totalBossesKilled", r.totalBossesKilled);
        visit("totalLootGoblinsKilled", r.totalLootGoblinsKilled);
        visit("totalRunesCollected", r.totalRunesCollected);
        visit("totalRelicsCollected", r.totalRelicsCollected);
        visit("totalCrystalsCollected", r.totalCrystalsCollected);
    }
};

} // namespace analytics
