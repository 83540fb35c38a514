/*
 * Turns the service's loot records into typed items, and writes a rune back into a record.
 * readItem picks the reader for a loot kind; readFullChest uses it for each card whose kind it
 * finds by member name, and readAdDrop uses it for relics. Items are made with their start values
 * and then overwritten member by member, so a sparse record still gives a whole item. Amounts are
 * set as text, and how strictly that text is read depends on the kind.
 */
#include "OfflineBonusesData.h"

#include "Letters.h"

#include "Log.h"
#include "LootJson.h"
#include "WireNumbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

using lootjson::find;
using lootjson::read;

namespace {

using Json = OfflineBonusesData::Json;
using LootKind = OfflineBonusesData::LootKind;

// Read in both directions, by kindName and kindOf, and also the source of the member names that
// readFullChest looks for on a card. A kind without an entry here makes kindName throw.
constexpr std::array<std::pair<LootKind, std::string_view>, 9> kindNames{{
    {LootKind::Gold, "Gold"},
    {LootKind::Mana, "Mana"},
    {LootKind::Dust, "Dust"},
    {LootKind::Gems, "Gems"},
    {LootKind::Reroll, "Reroll"},
    {LootKind::Relics, "Relics"},
    {LootKind::Crystals, "Crystals"},
    {LootKind::Chest, "Chest"},
    {LootKind::Rune, "Rune"},
}};

// The kinds a chest card can be, in the order they are looked for.
constexpr std::array<LootKind, 8> chestCardKinds{LootKind::Gold,     LootKind::Dust,   LootKind::Mana,
                                                 LootKind::Gems,     LootKind::Reroll, LootKind::Relics,
                                                 LootKind::Crystals, LootKind::Rune};

// The whole text has to be one integer that fits an int: "12" and "-3" pass, while "", "12.5",
// "12a", " 12" and "+12" give none.
std::optional<int> parseInt(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// For the kinds whose amount is set as text. The service may send 250 or "250"; both reach
// setAmount as the text 250. Without an amount the start value stays.
template <class T>
std::shared_ptr<T> readTextAmount(const Json& record)
{
    auto item = std::make_shared<T>();
    read(record, "Rarity", item->Rarity);
    if (const Json* amount = find(record, "Amount"); amount && !amount->is_null())
        item->setAmount(lootjson::numberText(*amount));
    return item;
}

// For the kinds that keep their count in a nested record, as in {"Item": {"Amount": 5}}. A missing
// Item leaves the start values alone.
void readSpecial(const Json& record, OfflineBonusesData::CountedItem& item)
{
    read(record, "Rarity", item.Rarity);
    const Json* nested = find(record, "Item");
    if (!nested) return;
    // An explicit null takes the count away, and Amount and setAmount then throw instead of
    // working with 0.
    if (nested->is_null()) {
        item.Item.reset();
        return;
    }
    read(*nested, "Rarity", item.Item->Rarity);
    read(*nested, "Amount", item.Item->Amount);
}

void readCost(const Json& record, std::string_view key, OfflineBonusesData::RuneUpgradeCost& cost)
{
    if (const Json* c = find(record, key); c && c->is_object()) {
        read(*c, "Gold", cost.Gold);
        read(*c, "Mana", cost.Mana);
    }
}

void readGems(const Json& record, std::string_view key,
              OfflineBonusesData::RuneProperty::RunePropertyCost& cost)
{
    if (const Json* c = find(record, key); c && c->is_object()) read(*c, "Gems", cost.Gems);
}

void readReroll(const Json& record, std::string_view key,
                OfflineBonusesData::RuneProperty::RunePropertyFreeCost& cost)
{
    if (const Json* c = find(record, key); c && c->is_object()) read(*c, "Reroll", cost.Reroll);
}

OfflineBonusesData::RuneProperty readRuneProperty(const Json& record)
{
    OfflineBonusesData::RuneProperty p;
    read(record, "Id", p.Id);
    read(record, "Rarity", p.Rarity);
    read(record, "State", p.State);
    if (const Json* d = find(record, "Definition"); d && d->is_object()) {
        read(*d, "PropertyId", p.Definition.PropertyId);
        read(*d, "Family", p.Definition.Family);
        read(*d, "Xstart", p.Definition.Xstart);
        read(*d, "Xstep", p.Definition.Xstep);
        read(*d, "Xsteptype", p.Definition.Xsteptype);
        read(*d, "Weight", p.Definition.Weight);
    }
    read(record, "RerollRarityPivot", p.RerollRarityPivot);
    read(record, "RerollPropertyMultiplier", p.RerollPropertyMultiplier);
    read(record, "RerollRarityMultiplier", p.RerollRarityMultiplier);
    readGems(record, "RerollPropertyCost", p.RerollPropertyCost);
    readGems(record, "RerollRarityCost", p.RerollRarityCost);
    readGems(record, "IdentifyCost", p.IdentifyCost);
    readReroll(record, "RerollPropertyFreeCost", p.RerollPropertyFreeCost);
    readReroll(record, "RerollRarityFreeCost", p.RerollRarityFreeCost);
    return p;
}

void readBonus(const Json& record, OfflineBonusesData::BaseBonusItem& item)
{
    read(record, "weight", item.weight);
    // Null and missing differ here, so find is used instead of read: null clears koef, while a
    // missing member leaves its start value.
    if (const Json* koef = find(record, "koef")) {
        if (koef->is_null())
            item.koef.reset();
        else
            item.koef = koef->get<float>();
    }
    read(record, "desc", item.desc);
}

} // namespace

std::string OfflineBonusesData::CountedItem::Amount() const
{
    if (!Item) throw std::logic_error("a counted loot item has no count");
    return std::to_string(Item->Amount);
}

// Strict, unlike the rune's version: "7.5" throws and the old count stays, because the text is
// parsed before anything is stored.
void OfflineBonusesData::CountedItem::setAmount(const std::string& amount)
{
    if (!Item) throw std::logic_error("a counted loot item has no count");
    auto value = parseInt(amount);
    if (!value) throw std::invalid_argument("loot amount is not an integer: " + amount);
    Item->Amount = *value;
}

void OfflineBonusesData::Chest::setAmount(const std::string&)
{
    engine::Log::error("It's not possible. Need to add slots instead");
}

// Lenient: text that is no whole integer sets 0, so "3" gives 3 and "3.5" gives 0, replacing
// whatever count was there.
void OfflineBonusesData::Rune::setAmount(const std::string& text)
{
    amount = parseInt(text).value_or(0);
}

// Returns the first reward present in the order gold, mana, gems, relics. When a record fills
// several, the later ones are not returned; when it fills none, the result is null.
OfflineBonusesData::Item OfflineBonusesData::AdDrop::AdReward::GetReward() const
{
    if (Gold) return Gold;
    if (Mana) return Mana;
    if (Gems) return Gems;
    if (Relics) return Relics;
    return nullptr;
}

// Counts the charges of the first entry whose hero name matches in any letter case; an unknown
// hero has 0.
int OfflineBonusesData::GetChargesSum(std::string_view heroName) const
{
    for (const auto& [hero, charges] : skills)
        if (rules::sameIgnoringCase(hero, heroName)) return static_cast<int>(charges.size());
    return 0;
}

std::string_view OfflineBonusesData::kindName(LootKind kind)
{
    for (const auto& [k, name] : kindNames)
        if (k == kind) return name;
    throw std::logic_error("unnamed loot kind");
}

// Goes through the text form, so it need not know the item's kind; text that does not parse as a
// number counts as 0.
double OfflineBonusesData::amountOf(const ILootItem& item)
{
    return rules::parseNumberText(item.Amount()).value_or(0);
}

// The spelling must match exactly, so "gold" gives none, although member lookup in a record would
// accept it for "Gold".
std::optional<OfflineBonusesData::LootKind> OfflineBonusesData::kindOf(std::string_view name)
{
    for (const auto& [k, n] : kindNames)
        if (n == name) return k;
    return std::nullopt;
}

OfflineBonusesData::Item OfflineBonusesData::readItem(LootKind kind, const Json& record)
{
    switch (kind) {
    case LootKind::Gold:
        return readTextAmount<Gold>(record);
    case LootKind::Mana:
        return readTextAmount<Mana>(record);
    case LootKind::Dust:
        return readTextAmount<Dust>(record);
    case LootKind::Gems:
        return readTextAmount<Gems>(record);
    case LootKind::Reroll:
        return readTextAmount<Reroll>(record);
    case LootKind::Relics: {
        auto item = std::make_shared<Relics>();
        readSpecial(record, *item);
        read(record, "HeroType", item->HeroType);
        return item;
    }
    case LootKind::Crystals: {
        auto item = std::make_shared<Crystals>();
        readSpecial(record, *item);
        read(record, "Type", item->Type);
        return item;
    }
    // Only the rarity is read here; the cards of a chest come through readFullChest.
    case LootKind::Chest: {
        auto item = std::make_shared<Chest>();
        read(record, "Rarity", item->Rarity);
        return item;
    }
    case LootKind::Rune:
        return readRune(record);
    }
    throw std::logic_error("unknown loot kind");
}

// Adds one slot for each recognised card, in record order. If Slots is missing or no array, the
// chest comes back with its rarity and no cards added.
std::shared_ptr<OfflineBonusesData::Chest> OfflineBonusesData::readFullChest(const Json& record)
{
    auto chest = std::make_shared<Chest>();
    read(record, "Rarity", chest->Rarity);
    const Json* slots = find(record, "Slots");
    if (!slots || !slots->is_array()) return chest;
    for (const Json& card : *slots) {
        bool known = false;
        // The first kind found decides the card, in the order of chestCardKinds: a card with both
        // "Gold" and "Rune" becomes gold. Chest is not in that list, so a chest inside a chest is
        // not recognised and is only logged.
        for (LootKind kind : chestCardKinds) {
            // A null member still counts as found, because find does not filter nulls; {"Gold":
            // null} gives a gold item with its start values.
            if (const Json* content = find(card, kindName(kind))) {
                chest->Slots.push_back(readItem(kind, *content));
                known = true;
                break;
            }
        }
        if (!known) engine::Log::error("What is in the chest? " + card.dump());
    }
    return chest;
}

// Two members may differ only in letter case, so the count is looked up by exact spelling through
// the record's own find. A case-blind search for "amount" would settle for "Amount" when the first
// is missing and then fail on its text. {"amount": 4, "Amount": "7"} gives 4; {"Amount": "7"}
// alone gives 7.
std::shared_ptr<OfflineBonusesData::Rune> OfflineBonusesData::readRune(const Json& record)
{
    auto rune = std::make_shared<Rune>();
    read(record, "Rarity", rune->Rarity);
    read(record, "Id", rune->Id);
    read(record, "Hero", rune->Hero);
    read(record, "Family", rune->Family);
    read(record, "Slot", rune->Slot);
    read(record, "Level", rune->Level);
    read(record, "Stars", rune->Stars);
    // The count is the lower-case member; the capitalised one is only its text form.
    if (auto exact = record.find("amount"); exact != record.end() && !exact->is_null())
        rune->amount = exact->get<int>();
    else if (auto text = record.find("Amount"); text != record.end() && !text->is_null())
        rune->setAmount(lootjson::numberText(*text));
    read(record, "UpgradeMultiplier", rune->UpgradeMultiplier);
    read(record, "Success", rune->Success);
    read(record, "Tutorial", rune->Tutorial);
    readCost(record, "UpgradeCost", rune->UpgradeCost);
    readCost(record, "RankUpCost", rune->RankUpCost);
    if (const Json* props = find(record, "Properties"); props && props->is_array())
        for (const Json& p : *props)
            rune->Properties.push_back(readRuneProperty(p));
    return rune;
}

// Uses member names that readRune looks for. The count goes out only as lower-case "amount", the
// spelling readRune tries first.
Json OfflineBonusesData::writeRune(const Rune& rune)
{
    auto cost = [](const RuneUpgradeCost& c) { return Json{{"Gold", c.Gold}, {"Mana", c.Mana}}; };
    // Started as an array so that a rune without properties writes [] and not null.
    Json properties = Json::array();
    for (const RuneProperty& p : rune.Properties) {
        const auto& d = p.Definition;
        properties.push_back(Json{{"Id", p.Id},
                                  {"Rarity", p.Rarity},
                                  {"State", p.State},
                                  {"Definition",
                                   {{"PropertyId", d.PropertyId},
                                    {"Family", d.Family},
                                    {"Xstart", d.Xstart},
                                    {"Xstep", d.Xstep},
                                    {"Xsteptype", d.Xsteptype},
                                    {"Weight", d.Weight}}},
                                  {"RerollRarityPivot", p.RerollRarityPivot},
                                  {"RerollPropertyMultiplier", p.RerollPropertyMultiplier},
                                  {"RerollRarityMultiplier", p.RerollRarityMultiplier},
                                  {"RerollPropertyCost", {{"Gems", p.RerollPropertyCost.Gems}}},
                                  {"RerollRarityCost", {{"Gems", p.RerollRarityCost.Gems}}},
                                  {"IdentifyCost", {{"Gems", p.IdentifyCost.Gems}}},
                                  {"RerollPropertyFreeCost", {{"Reroll", p.RerollPropertyFreeCost.Reroll}}},
                                  {"RerollRarityFreeCost", {{"Reroll", p.RerollRarityFreeCost.Reroll}}}});
    }
    // A rune without a rarity writes null, which readRune treats as missing, so the rarity read
    // back keeps its start value.
    return Json{{"Rarity", rune.Rarity ? Json(*rune.Rarity) : Json()},
                {"Id", rune.Id},
                {"Hero", rune.Hero},
                {"Family", rune.Family},
                {"Slot", rune.Slot},
                {"Level", rune.Level},
                {"Stars", rune.Stars},
                {"amount", rune.amount},
                {"UpgradeMultiplier", rune.UpgradeMultiplier},
                {"Success", rune.Success},
                {"UpgradeCost", cost(rune.UpgradeCost)},
                {"RankUpCost", cost(rune.RankUpCost)},
                {"Properties", std::move(properties)}};
}

OfflineBonusesData::AdDrop OfflineBonusesData::readAdDrop(const Json& record)
{
    AdDrop drop;
    read(record, "Multiplier", drop.Multiplier);
    read(record, "Label", drop.Label);
    read(record, "Duration", drop.Duration);
    read(record, "Scope", drop.Scope);
    read(record, "Type", drop.Type);
    read(record, "Rarity", drop.Rarity);
    // Reward parts that are missing or null are not assigned, and GetReward passes over the empty
    // ones.
    if (const Json* reward = find(record, "Reward"); reward && reward->is_object()) {
        auto part = [&](std::string_view key) { return find(*reward, key); };
        if (const Json* r = part("Gold"); r && !r->is_null()) drop.Reward.Gold = readTextAmount<Gold>(*r);
        if (const Json* r = part("Mana"); r && !r->is_null()) drop.Reward.Mana = readTextAmount<Mana>(*r);
        if (const Json* r = part("Gems"); r && !r->is_null()) drop.Reward.Gems = readTextAmount<Gems>(*r);
        // The cast is valid because readItem makes a Relics object for this kind; going through it
        // also reads the hero type and the nested count.
        if (const Json* r = part("Relics"); r && !r->is_null())
            drop.Reward.Relics = std::static_pointer_cast<Relics>(readItem(LootKind::Relics, *r));
    }
    return drop;
}

OfflineBonusesData::OfflineProgress OfflineBonusesData::readProgress(const Json& record)
{
    OfflineProgress progress;
    read(record, "gold", progress.gold);
    read(record, "mana", progress.mana);
    read(record, "waves", progress.waves);
    read(record, "stages", progress.stages);
    return progress;
}

OfflineBonusesData::ADBonuses OfflineBonusesData::readAdBonuses(const Json& record)
{
    ADBonuses bonuses;
    if (const Json* r = find(record, "progress")) readBonus(*r, bonuses.progress);
    if (const Json* r = find(record, "gold")) readBonus(*r, bonuses.gold);
    if (const Json* r = find(record, "loot")) {
        readBonus(*r, bonuses.loot);
        read(*r, "slot_id", bonuses.loot.slot_id);
    }
    // The member names inside skills are data, not fixed names: each becomes the key of its bonus,
    // so an object with two members gives two entries.
    if (const Json* r = find(record, "skills"); r && r->is_object()) {
        for (auto it = r->begin(); it != r->end(); ++it) {
            // Built afresh on each round, so a member missing from one skill cannot carry over
            // from the skill before.
            SkillBonusItem skill;
            readBonus(it.value(), skill);
            read(it.value(), "type", skill.type);
            bonuses.skills.emplace(it.key(), std::move(skill));
        }
    }
    read(record, "stageBonus", bonuses.stageBonus);
    return bonuses;
}
