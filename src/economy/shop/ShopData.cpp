/*
 * Turns the shop service's answer into a ShopData record. ShopData::fromWire builds a fresh record
 * and hands each section of the JSON to a small reader, which copies key by key into its struct.
 * Missing sections are read as empty objects or lists, or left absent where the field is optional,
 * while a value its field cannot take throws out of fromWire, so the caller gets no half-filled
 * record. Bundle rewards and pictures, drop loot and the shop's remaining time come from the
 * answer's own fields beside the JSON, and the first two kinds are matched to the parsed lists by
 * index.
 */
#include "ShopData.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

// A key that is missing keeps the field's value; one of the wrong type throws.
template <class T>
void read(const Json& record, const char* key, T& field)
{
    auto it = record.find(key);
    // Null counts as missing, so a caller that needs another fallback sets the field before
    // reading, as readBundle does.
    if (it == record.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        // The service writes NaN as null, and whole prices as integers.
        field = static_cast<T>(it->template get<double>());
    } else {
        field = it->template get<T>();
    }
}

// Lets nested sections be read without checks: from an empty object each read() finds nothing and
// leaves its field alone. A value that is not an object is treated as missing, not as an error.
// The result refers into the record or to the shared static empty object, so it must not outlive
// the record.
const Json& objectOrEmpty(const Json& record, const char* key)
{
    static const Json empty = Json::object();
    auto it = record.find(key);
    return it != record.end() && it->is_object() ? *it : empty;
}

template <class T, class Reader>
std::vector<T> list(const Json& record, const char* key, Reader reader)
{
    std::vector<T> out;
    auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return out;
    for (const Json& element : *it) {
        T value;
        // An element that is not an object still takes its place in the list, with nothing read
        // into it. This keeps positions aligned with the JSON array: of an object, a null and an
        // object, the last stays at index 2, where fromWire looks for its partner.
        if (element.is_object()) reader(element, value);
        out.push_back(std::move(value));
    }
    return out;
}

// The fields the monthly card and the bundles share as store offers.
template <class Offer>
void readOffer(const Json& j, Offer& o)
{
    read(j, "type", o.type);
    read(j, "active", o.active);
    read(j, "price", o.price);
    read(j, "price_multiplier", o.price_multiplier);
    read(j, "req_stage", o.req_stage);
    read(j, "title", o.title);
    read(j, "description", o.description);
    read(j, "available_for", o.available_for);
}

void readMonthlyCard(const Json& j, ShopData::MonthlyCard& c)
{
    readOffer(j, c);
    read(j, "next_gems_after", c.next_gems_after);
    read(j, "gems", c.gems);
    read(j, "daily_gems", c.daily_gems);
}

void readBundle(const Json& j, ShopData::Bundle& b)
{
    // A bundle without a multiplier shows none; the packs tab mends NaN.
    b.price_multiplier = std::numeric_limits<float>::quiet_NaN();
    readOffer(j, b);
    read(j, "background", b.background);
    read(j, "background_hero", b.background_hero);
}

void readGemCard(const Json& j, ShopData::GemCard& g)
{
    read(j, "type", g.type);
    read(j, "price", g.price);
    read(j, "price_multiplier", g.price_multiplier);
    read(j, "label", g.label);
    read(j, "gems", g.gems);
    read(j, "original_price", g.original_price);
    read(j, "original_gems", g.original_gems);
}

void readBonus(const Json& j, ShopData::Bonus& b)
{
    read(j, "pack_title", b.pack_title);
    read(j, "popup_title", b.popup_title);
    read(j, "popup_text", b.popup_text);
    read(j, "multiplier_old", b.multiplier_old);
    read(j, "multiplier_new", b.multiplier_new);
    read(j, "dynamic_reward", b.dynamic_reward);
}

void readRange(const Json& j, ShopData::ChestCard::GuaranteedDrops::DropRange& r)
{
    read(j, "Min", r.Min);
    read(j, "Max", r.Max);
}

void readChestCard(const Json& j, ShopData::ChestCard& c)
{
    read(j, "id", c.id);
    read(j, "rarity", c.rarity);
    read(j, "name", c.name);
    read(j, "item", c.item);
    read(j, "unlock_stage", c.unlock_stage);
    read(j, "gems", c.gems);
    read(j, "description", c.description);
    read(j, "time_left", c.time_left);
    // Asks for a bool by name, where read() would take the type from the field.
    if (auto it = j.find("bought"); it != j.end() && !it->is_null()) c.bought = it->get<bool>();
    read(j, "discount", c.discount);
    // With the whole range missing, both lookups below fall through to the empty object, and Min
    // and Max keep their values.
    const Json& range = objectOrEmpty(j, "drop_range");
    readRange(objectOrEmpty(range, "Gold"), c.drop_range.Gold);
    readRange(objectOrEmpty(range, "Mana"), c.drop_range.Mana);
}

void readDropCard(const Json& j, ShopData::DropCard& d)
{
    read(j, "id", d.id);
    read(j, "name", d.name);
    read(j, "item", d.item);
    read(j, "unlock_stage", d.unlock_stage);
    read(j, "multiplier", d.multiplier);
    read(j, "rarity", d.rarity);
    read(j, "gems", d.gems);
    read(j, "bought", d.bought);
    read(j, "discount", d.discount);
    const Json& loot = objectOrEmpty(j, "loot");
    // A rarity that is not a string is passed over here, where read() would throw.
    if (auto it = loot.find("Rarity"); it != loot.end() && it->is_string())
        d.lootRarity = it->get<std::string>();
}

void readSlotItem(const Json& j, ShopData::SlotCards::SlotItem& s)
{
    read(j, "id", s.id);
    read(j, "gems", s.gems);
    read(j, "boost", s.boost);
}

void readCardType(const Json& j, ShopData::SlotCards::SlotCardType& t)
{
    read(j, "header1", t.header1);
    read(j, "header2", t.header2);
    read(j, "text1", t.text1);
    read(j, "text2", t.text2);
}

// The five kinds of slot, each with its texts and its price list.
struct SlotKind
{
    // The same key finds the kind's texts under "types" and its prices under "slots"; the member
    // pointers say where each goes.
    const char* key;
    ShopData::SlotCards::SlotCardType ShopData::SlotCards::SlotCardTypes::*type;
    std::vector<ShopData::SlotCards::SlotItem> ShopData::SlotCards::AllSlots::*list;
};
using Types = ShopData::SlotCards::SlotCardTypes;
using SlotLists = ShopData::SlotCards::AllSlots;
// Rows are found by key, so their order does not matter. A kind without a row here would not be
// read at all.
constexpr SlotKind slotKinds[] = {{"chests", &Types::chests, &SlotLists::chests},
                                  {"journeys", &Types::journeys, &SlotLists::journeys},
                                  {"bosses", &Types::bosses, &SlotLists::bosses},
                                  {"loot", &Types::loot, &SlotLists::loot},
                                  {"skills", &Types::skills, &SlotLists::skills}};

void readSlotCards(const Json& j, ShopData::SlotCards& s)
{
    const Json& types = objectOrEmpty(j, "types");
    const Json& slots = objectOrEmpty(j, "slots");
    for (const SlotKind& kind : slotKinds) {
        readCardType(objectOrEmpty(types, kind.key), s.types.*kind.type);
        // The list is replaced as a whole, so a kind missing from the answer ends up with an empty
        // price list.
        s.slots.*kind.list = list<ShopData::SlotCards::SlotItem>(slots, kind.key, readSlotItem);
    }
}

void readEssential(const Json& j, ShopData::EssentialItem& e)
{
    read(j, "id", e.id);
    read(j, "gems", e.gems);
    read(j, "boost", e.boost);
    read(j, "description", e.description);
}

void readEssentialCards(const Json& j, ShopData::EssentialCards& e)
{
    e.liberator = list<ShopData::EssentialItem>(j, "liberator", readEssential);
    e.locksmith = list<ShopData::EssentialItem>(j, "locksmith", readEssential);
}

// A record that may be missing altogether: the field stays absent then.
template <class T, class Reader>
void readIfThere(const Json& record, const char* key, std::optional<T>& field, Reader reader)
{
    auto it = record.find(key);
    if (it == record.end() || !it->is_object()) return;
    // The field must hold a value before the reader can fill it. An empty object therefore gives a
    // present record with nothing read into it, unlike a missing key or null.
    field.emplace();
    reader(*it, *field);
}

} // namespace

ShopData ShopData::fromWire(const Wire& answer)
{
    const Json& j = answer.shop;
    ShopData shop;
    readMonthlyCard(objectOrEmpty(j, "monthly_card"), shop.monthly_card);
    shop.bundles = list<Bundle>(j, "bundles", readBundle);
    // Runs after the list is built, since the extras go into its entries. The shorter side ends
    // the loop: with three bundles and two extras, the third bundle keeps the pictures read from
    // the JSON and gets no rewards set here.
    for (std::size_t i = 0; i < shop.bundles.size() && i < answer.bundles.size(); ++i) {
        shop.bundles[i].background_hero = answer.bundles[i].heroPicture;
        shop.bundles[i].background = answer.bundles[i].background;
        shop.bundles[i].SetRewards(answer.bundles[i].rewards);
    }
    shop.gem_cards = list<GemCard>(j, "gem_cards", readGemCard);
    readIfThere(j, "slot_cards", shop.slot_cards, readSlotCards);
    readBonus(objectOrEmpty(j, "gold_bonus"), shop.gold_bonus);
    readBonus(objectOrEmpty(j, "mana_bonus"), shop.mana_bonus);
    shop.chest_cards = list<ChestCard>(j, "chest_cards", readChestCard);
    // Tests for the key alone, so a null under it gives a present but empty list, while no key
    // leaves the drop cards absent.
    if (j.contains("drop_cards")) {
        shop.drop_cards = list<DropCard>(j, "drop_cards", readDropCard);
        for (std::size_t i = 0; i < shop.drop_cards->size() && i < answer.dropLoot.size(); ++i)
            (*shop.drop_cards)[i].realLoot = answer.dropLoot[i];
    }
    shop.heroes = list<ShopHero>(j, "heroes", [](const Json& h, ShopHero& hero) {
        read(h, "Type", hero.Type);
        read(objectOrEmpty(h, "Price"), "Gold", hero.Price.Gold);
    });
    readIfThere(j, "essential_cards", shop.essential_cards, readEssentialCards);
    // The time for the whole shop; each chest card has its own time_left, read from its JSON.
    shop.time_left = answer.timeLeft;
    return shop;
}
