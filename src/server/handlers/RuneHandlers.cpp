#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include "DropCredit.h"
#include "Rarity.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace server::handlers {

namespace {

using rules::Rarity;

constexpr std::string_view enabled = "Enabled";
constexpr std::string_view identifyGems = "IdentifyGems";
// What a free reroll costs in points for each part rerolled.
constexpr int freeRerollPoints = 1;

RuneRecord ownedRune(EventContext& context)
{
    const RuneRecord* rune = context.account.rune(context.text("Id"));
    if (!rune)
        throw Refusal(ErrorCode::RuneNotOwned, fmt::format("the account has no rune {}", context.text("Id")));
    return *rune;
}

Rarity rarityOf(const Record& body, std::string_view key = "Rarity")
{
    auto rarity = rules::rarityFromWord(body.at(key).get<std::string>());
    if (!rarity) throw std::invalid_argument("a stored rune names no rarity");
    return *rarity;
}

bool isTutorialRune(const RuneRecord& rune)
{
    return rune.body.value("Tutorial", false);
}

// A flagged event is free and certain, but only for the tutorial's own rune.
bool tutorialEvent(EventContext& context, const RuneRecord& rune)
{
    if (!context.has("Tutorial")) return false;
    if (!isTutorialRune(rune))
        throw Refusal(ErrorCode::BadTutorialCase, "only the tutorial's rune takes a tutorial event");
    return true;
}

// The rune an upgrade or a rank-up works on, as the account holds it: whether the tutorial's flag
// makes the step free and certain, and where the rune stands.
struct ForgeStep
{
    RuneRecord rune;
    bool tutorial;
    Rarity rarity;
    int level;
    int stars;
};

ForgeStep forgeStep(EventContext& context)
{
    RuneRecord rune = ownedRune(context);
    const bool tutorial = tutorialEvent(context, rune);
    const Rarity rarity = rarityOf(rune.body);
    const int level = rune.body.at("Level").get<int>();
    const int stars = rune.body.at("Stars").get<int>();
    return {std::move(rune), tutorial, rarity, level, stars};
}

double price(const Record& cost, std::string_view key)
{
    auto value = rules::parseNumberText(cost.at(key).get<std::string>());
    return value ? *value : 0;
}

void reveal(const rules::RuneParameters& table, Record& property, int position)
{
    if (property.at("State") == enabled) return;
    property["State"] = identifyGems;
    property["IdentifyCost"] =
        Record{{"Gems", rules::roundHalfEven(table.identifyCost(position, rarityOf(property)))}};
}

void enable(Record& property)
{
    property["State"] = enabled;
    property.erase("IdentifyCost");
}

// The wearer's one rune of a slot, other than `except`.
const RuneRecord* wornInSlot(const Account& account, const std::string& hero, int slot,
                             const std::string& except)
{
    for (const auto& r : account.runes->runes)
        if (r->hero == hero && r->id != except && r->body.at("Slot").get<int>() == slot) return r.get();
    return nullptr;
}

} // namespace

Record runeEquip(EventContext& context)
{
    RuneRecord rune = ownedRune(context);
    const std::string& hero = context.text("Hero");
    if (!context.account.hero(hero))
        throw Refusal(ErrorCode::HeroNotOwned, fmt::format("{} is not in the party", hero));
    // The game checks rune power once the equip is in, and takes an equip over the limit back itself.
    if (const RuneRecord* occupant =
            wornInSlot(context.account, hero, rune.body.at("Slot").get<int>(), rune.id)) {
        RuneRecord displaced = *occupant;
        displaced.hero.clear();
        context.account.putRune(std::move(displaced));
    }
    rune.hero = hero;
    context.account.putRune(std::move(rune));
    return Record::object();
}

Record runeUnequip(EventContext& context)
{
    RuneRecord rune = ownedRune(context);
    rune.hero.clear();
    context.account.putRune(std::move(rune));
    return Record::object();
}

// One roll of an upgrade: the gold is the game's to take, a failed roll included; the answer carries
// the outcome and the next prices of both kinds.
Record runeUpgrade(EventContext& context)
{
    auto [rune, tutorial, rarity, level, stars] = forgeStep(context);
    const rules::RuneParameters& table = context.rules.runeParameters;
    Record& body = rune.body;
    if (table.isMaxed(rarity, level)) throw Refusal(ErrorCode::RuneMaxed, "the rune is at its highest level");
    if (table.isReadyToRankUp(level, stars))
        throw Refusal(ErrorCode::RuneNeedsRankUp, "the rune ends its step and must rank up first");
    const rules::UpgradeStep& step = table.steps()[static_cast<std::size_t>(stars - 1)];
    bool success = tutorial || context.upgradeSucceeds(step.successChance);
    if (success) {
        ++level;
        body["Level"] = level;
        // The end of a step identifies the property of that step for free.
        if (table.isReadyToRankUp(level, stars))
            enable(body["Properties"][static_cast<std::size_t>(stars - 1)]);
    }
    int multiplier = body.value("UpgradeMultiplier", 0) + 1;
    body["UpgradeMultiplier"] = multiplier;
    body["Success"] = success;
    body["UpgradeCost"]["Gold"] =
        rules::numberText(std::round(table.upgradeCost(stars, multiplier, context.chance().uniform())));
    if (stars < rules::rarityCount)
        body["RankUpCost"]["Mana"] =
            rules::numberText(std::round(table.rankUpCost(stars, context.chance().uniform())));
    Record answer = runeJson(rune);
    context.account.putRune(std::move(rune));
    return Record{{"Upgrade", std::move(answer)}};
}

Record runeRankUp(EventContext& context)
{
    auto [rune, tutorial, rarity, level, stars] = forgeStep(context);
    const rules::RuneParameters& table = context.rules.runeParameters;
    Record& body = rune.body;
    if (table.isMaxed(rarity, level) || !table.isReadyToRankUp(level, stars))
        throw Refusal(ErrorCode::RuneNotReady, "the rune is not at the end of a step");
    // A worn rune's price follows its wearer's mana price factor, as the game shows it.
    double mana = price(body.at("RankUpCost"), "Mana");
    if (!rune.hero.empty())
        mana *= static_cast<double>(context.rules.journeys.manaCoef(*context.account.journeys, rune.hero));
    Profile& profile = context.account.profile.edit();
    if (!tutorial) {
        if (mana > profile.mana)
            throw Refusal(ErrorCode::NotEnoughMana, "the account lacks the mana of the rank-up");
        profile.mana -= mana;
    }
    reveal(table, body["Properties"][static_cast<std::size_t>(stars)], stars);
    ++stars;
    body["Stars"] = stars;
    body["UpgradeMultiplier"] = 0;
    body["UpgradeCost"]["Gold"] =
        rules::numberText(std::round(table.upgradeCost(stars, 0, context.chance().uniform())));
    Record answer = runeJson(rune);
    context.account.putRune(std::move(rune));
    return Record{{"RankUp", std::move(answer)}};
}

Record runeIdentifyProperty(EventContext& context)
{
    RuneRecord rune = ownedRune(context);
    bool tutorial = tutorialEvent(context, rune);
    // The range is checked on the number as sent, before it becomes a position.
    const double sentPosition = context.numberText("PropertyId");
    Record& properties = rune.body["Properties"];
    if (!(sentPosition >= 0) || sentPosition >= static_cast<double>(properties.size()))
        throw Refusal(ErrorCode::OutOfRange, "the rune has no such property");
    Record& property = properties[static_cast<std::size_t>(sentPosition)];
    if (property.at("State") != identifyGems)
        throw Refusal(ErrorCode::NotAllowed, "the property is not for sale");
    if (!tutorial)
        payGems(context.account.profile.edit(), property.at("IdentifyCost").at("Gems").get<int>(),
                "the property");
    enable(property);
    if (tutorial) rune.body.erase("Tutorial");
    context.account.putRune(std::move(rune));
    return Record::object();
}

// A rerolled rarity lies within two below and one above its pivot, and the pivot follows it only
// when it rose by one, as the game's draw makes it; anything else would corrupt the rune.
namespace {

void checkRerolledRarity(const Record& held, const Record& next, std::size_t position)
{
    const auto word = [](const Record& r, const char* key) -> std::optional<Rarity> {
        const auto found = r.find(key);
        if (found == r.end() || !found->is_string()) return std::nullopt;
        return rules::rarityFromWord(found->get<std::string>());
    };
    const std::optional<Rarity> pivot =
        held.contains("RerollRarityPivot") ? word(held, "RerollRarityPivot") : word(held, "Rarity");
    const std::optional<Rarity> rarity = word(next, "Rarity");
    const std::optional<Rarity> nextPivot = word(next, "RerollRarityPivot");
    if (!pivot || !rarity || !nextPivot)
        throw Refusal(ErrorCode::BadReroll, fmt::format("property {} names no rarity", position));
    const int p = static_cast<int>(*pivot);
    const int r = static_cast<int>(*rarity);
    const int last = static_cast<int>(Rarity::Legendary);
    if (r < std::max(0, p - 2) || r > std::min(last, p + 1))
        throw Refusal(ErrorCode::BadReroll,
                      fmt::format("property {} cannot reroll to that rarity", position));
    if (*nextPivot != (r == p + 1 ? *rarity : *pivot))
        throw Refusal(ErrorCode::BadReroll,
                      fmt::format("the pivot of property {} does not follow", position));
}

// A new property comes as the game's draw gives it: from the rune's own family at every third place
// from the first, and never one the rune holds at that moment (earlier places already rerolled),
// unless nothing else was left to draw.
void checkRerolledProperty(const rules::RuneParameters& table, const std::string& family,
                           std::vector<const rules::PropertyDefinition*>& current, std::size_t position,
                           const rules::PropertyDefinition& next)
{
    const bool ownPlace = position % rules::RuneParameters::sameFamilyDistance == 0;
    if (ownPlace && next.family != family)
        throw Refusal(ErrorCode::BadReroll,
                      fmt::format("property {} must come from the rune's own family", position));
    const auto held = [&](const rules::PropertyDefinition& p) {
        return std::ranges::find(current, &p) != current.end();
    };
    bool anyLeft = false;
    for (const rules::RuneFamily& f : table.families())
        if (!ownPlace || f.name == family)
            for (const rules::PropertyDefinition& p : f.properties)
                anyLeft = anyLeft || !held(p);
    if (anyLeft && held(next))
        throw Refusal(ErrorCode::BadReroll, fmt::format("property {} repeats one the rune holds", position));
    current[position] = &next;
}

} // namespace

// The game rerolls on its own and stores the outcome here: the new properties, whose counts may grow
// only by what was rerolled, and the price, gems checked against the table, free points on trust.
Record runeReroll(EventContext& context)
{
    RuneRecord rune = ownedRune(context);
    const rules::RuneParameters& table = context.rules.runeParameters;
    Record& properties = rune.body["Properties"];
    const Record& sent = context.record("Properties");
    if (sent.size() != properties.size())
        throw Refusal(ErrorCode::BadReroll, "a reroll keeps the rune's number of properties");
    const std::string& family = rune.body.at("Family").get_ref<const std::string&>();
    std::vector<const rules::PropertyDefinition*> current;
    for (const Record& held : properties)
        current.push_back(table.property(held.at("Definition").at("Family").get<std::string>(),
                                         held.at("Definition").at("PropertyId").get<int>()));
    std::int64_t gems = 0;
    int points = 0;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const Record& next = sent[i];
        Record& held = properties[i];
        const rules::PropertyDefinition* nextProperty =
            table.property(next.at("Family").get<std::string>(), next.at("PropertyId").get<int>());
        if (!nextProperty)
            throw Refusal(ErrorCode::BadReroll, fmt::format("property {} is not in the table", i));
        auto counts = [](const Record& r, const char* key) { return r.value(key, 0.0); };
        double rarityRerolls = counts(held, "RerollRarityMultiplier");
        double propertyRerolls = counts(held, "RerollPropertyMultiplier");
        rules::RerollToggles toggles{next.at("RerollRarityMultiplier").get<double>() == rarityRerolls + 1,
                                     next.at("RerollPropertyMultiplier").get<double>() ==
                                         propertyRerolls + 1};
        bool rarityKept = next.at("RerollRarityMultiplier").get<double>() == rarityRerolls;
        bool propertyKept = next.at("RerollPropertyMultiplier").get<double>() == propertyRerolls;
        if ((!toggles.rarity && !rarityKept) || (!toggles.property && !propertyKept))
            throw Refusal(ErrorCode::BadReroll,
                          fmt::format("the reroll counts of property {} do not follow", i));
        Record definition{{"PropertyId", next.at("PropertyId")}, {"Family", next.at("Family")}};
        if (!toggles.property && definition != held.at("Definition"))
            throw Refusal(ErrorCode::BadReroll, fmt::format("property {} changed without a reroll", i));
        if (!toggles.rarity &&
            (next.at("Rarity") != held.at("Rarity") ||
             next.at("RerollRarityPivot") != held.value("RerollRarityPivot", held.at("Rarity"))))
            throw Refusal(ErrorCode::BadReroll,
                          fmt::format("the rarity of property {} changed without a reroll", i));
        // Only an identified property is rerolled, and a legendary rarity is kept.
        const bool known = i == 0 || held.value("State", std::string()) == enabled;
        if ((toggles.rarity || toggles.property) && !known)
            throw Refusal(ErrorCode::BadReroll, fmt::format("property {} is not identified yet", i));
        if (toggles.rarity && rarityOf(held) == Rarity::Legendary)
            throw Refusal(ErrorCode::BadReroll, fmt::format("the legendary rarity of property {} stays", i));
        if (toggles.property) checkRerolledProperty(table, family, current, i, *nextProperty);
        if (toggles.rarity) checkRerolledRarity(held, next, i);
        gems += table.rerollCost(static_cast<int>(i), rarityRerolls, propertyRerolls, toggles);
        points += freeRerollPoints * ((toggles.rarity ? 1 : 0) + (toggles.property ? 1 : 0));
        held["Definition"] = std::move(definition);
        held["Rarity"] = next.at("Rarity");
        held["RerollRarityPivot"] = next.at("RerollRarityPivot");
        held["RerollRarityMultiplier"] = next.at("RerollRarityMultiplier");
        held["RerollPropertyMultiplier"] = next.at("RerollPropertyMultiplier");
    }
    if (context.has("Gems")) {
        if (context.integer("Gems") != gems)
            throw Refusal(ErrorCode::BadReroll,
                          fmt::format("the reroll costs {} gems, not {}", gems, context.integer("Gems")));
        payGems(context.account.profile.edit(), static_cast<int>(gems), "the reroll");
    } else if (!context.has("FreeRerolls") || context.integer("FreeRerolls") != points) {
        throw Refusal(ErrorCode::BadReroll, fmt::format("the reroll costs {} free points", points));
    }
    context.account.putRune(std::move(rune));
    return Record::object();
}

} // namespace server::handlers
