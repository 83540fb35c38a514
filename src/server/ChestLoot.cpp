/*
 * Decides what a chest holds and pays it into the account. The constructor turns the weight rows
 * into a list of draws per rarity; roll goes through that list to build the contents, guarantee
 * adds a promised kind of card if the roll gave none, and pay later reads the finished cards back.
 * Contents are thus fixed before anything is paid, and each card is a record whose one key names
 * its kind.
 */
#include "ChestLoot.h"

#include "Chance.h"
#include "LootAmounts.h"
#include "RuneForge.h"
#include "ServerTables.h"

#include "Relics.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace server {

namespace {

constexpr std::string_view tablePrefix = "chests.";
constexpr std::string_view weightMark = ".weight.";
constexpr std::string_view noDrop = "nodrop";

// The row must have exactly one value per rarity, in the order of the enum. For whole-number
// arrays the cast drops any fraction.
template <class T>
void perRarity(std::array<T, rules::rarityCount>& out, const std::vector<double>& values,
               std::string_view key)
{
    if (values.size() != out.size())
        throw std::invalid_argument(fmt::format("{} needs one value per rarity", key));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<T>(values[i]);
}

// An empty or reversed range gives the rounded low end and uses up no chance. From 10 to 20, a
// uniform draw of 0.37 makes 13.7 and so 14.
double drawRange(Chance& chance, double low, double high)
{
    if (high <= low) return std::round(low);
    return std::round(low + chance.uniform() * (high - low));
}

double chestAmount(const Record& item)
{
    auto value = rules::parseNumberText(item.at("Amount").get<std::string>());
    if (!value) throw std::logic_error("a chest amount is not a number");
    return *value;
}

} // namespace

// Runes need either the rune lesson's flag or a late enough stage, and none drop while the account
// still holds the lesson's rune.
bool ChestLoot::runesPossible(const ChestRecord& chest, const Account& account)
{
    return (account.profile->tutorialDrops.rune || chest.stage >= firstRuneStage) &&
           !account.runes->holdsLessonRune();
}

ChestLoot::ChestLoot(const ServerTables& tables, const RuneForge& runes)
    : runes_(runes), dustBase_(tables.number("chest.dust", 1)), dustGrowth_(tables.number("chest.dust", 2))
{
    perRarity(rarityFactor_, tables.numbers("chest.rarity.factor"), "chest.rarity.factor");
    perRarity(gems_, tables.numbers("chest.gems"), "chest.gems");
    perRarity(relics_, tables.numbers("chest.relics"), "chest.relics");
    // A key has the form prefix, rarity word, weight mark, item. Rows under the prefix without the
    // mark are something else and are skipped.
    for (const rules::Row* row : tables.rowsStartingWith(tablePrefix)) {
        const std::string& key = row->front();
        std::size_t mark = key.rfind(weightMark);
        if (mark == std::string::npos) continue;
        auto rarity = rules::rarityFromWord(key.substr(tablePrefix.size(), mark - tablePrefix.size()));
        if (!rarity) throw std::invalid_argument(fmt::format("the chest loot row {} names no rarity", key));
        std::vector<Draw>& draws = draws_[static_cast<std::size_t>(*rarity)];
        // Each column after the key is one card of the chest: a dust row with weights 5 and 0
        // gives dust weight 5 in the first draw and 0 in the second. A longer row adds draws, and
        // a shorter one leaves its item out of the later ones.
        for (std::size_t card = 1; card < row->size(); ++card) {
            if (draws.size() < card) draws.resize(card);
            auto weight = rules::parseNumberText((*row)[card]);
            if (!weight || *weight < 0)
                throw std::invalid_argument(fmt::format("the chest loot row {} has a bad weight", key));
            // Items and weights grow in step, because roll uses the index drawn from the weights
            // to pick the item.
            draws[card - 1].items.push_back(key.substr(mark + weightMark.size()));
            draws[card - 1].weights.push_back(*weight);
        }
    }
}

const std::vector<ChestLoot::Draw>& ChestLoot::draws(rules::Rarity rarity) const
{
    return draws_[static_cast<std::size_t>(rarity)];
}

// Merlin wears no relics. A chest won before the rank-up lesson holds none of Arthur's, unless it is the
// chest lesson's own.
std::vector<const HeroRecord*> ChestLoot::relicWearers(const ChestRecord& chest, const Account& account,
                                                       ChestSource source)
{
    constexpr int merlin = 0;
    constexpr int arthur = 1;
    const bool arthurHeld = source == ChestSource::won && !chest.tutorial &&
                            account.profile->tutorialDrops.holdsArthurRelics(chest.stage);
    // The pointers lead into the account's hero list and hold only while that list is unchanged.
    std::vector<const HeroRecord*> wearers;
    for (const HeroRecord& hero : *account.heroes)
        if (hero.type != merlin && !(hero.type == arthur && arthurHeld)) wearers.push_back(&hero);
    return wearers;
}

// Gold and mana always come first, then one attempt per draw. The sequence of chance calls is part
// of the result: moving one changes what the same seed yields.
Record ChestLoot::roll(const ChestRecord& chest, const Account& account, Chance& chance,
                       const std::string& runeId, ChestSource source) const
{
    const auto r = static_cast<std::size_t>(chest.rarity);
    Record slots = Record::array();
    slots.push_back(Record{{"Gold", amount(drawRange(chance, chest.goldMin, chest.goldMax))}});
    slots.push_back(Record{{"Mana", amount(drawRange(chance, chest.manaMin, chest.manaMax))}});

    const std::vector<const HeroRecord*> wearers = relicWearers(chest, account, source);
    // All rune cards would get the same runeId, so one chest gives at most one rune.
    bool runeGiven = false;
    for (const Draw& draw : draws(chest.rarity)) {
        double total = 0;
        for (double w : draw.weights)
            total += w;
        // Chance::weighted throws when the weights add up to nothing, so such a draw is passed
        // over.
        if (total <= 0) continue;
        const std::string& item = draw.items[chance.weighted(draw.weights)];
        if (item == noDrop) continue;
        if (item == "dust") {
            // Dust grows by a constant factor per stage, counted from stage 1. With a base of 10,
            // a growth of 1.5 and a rarity factor of 2, stage 3 gives 10 * 2.25 * 2 = 45.
            double dust = std::round(dustBase_ * std::pow(dustGrowth_, chest.stage - 1) * rarityFactor_[r]);
            slots.push_back(Record{{"Dust", amount(dust)}});
        } else if (item == "gems") {
            slots.push_back(Record{{"Gems", amount(gems_[r])}});
        } else if (item == "relics" && !wearers.empty()) {
            // between includes both ends, hence the size less one; the test for wearers above
            // keeps that from being -1. Relics drawn with no wearer, or a rune that is not
            // allowed, match no branch and the card is simply left out.
            const HeroRecord* hero =
                wearers[static_cast<std::size_t>(chance.between(0, static_cast<int>(wearers.size()) - 1))];
            slots.push_back(relicsCard(chest, *hero));
        } else if (item == "rune" && runesPossible(chest, account) && !runeGiven) {
            Record rune = runes_.make(chance, chest.rarity);
            rune["Id"] = runeId;
            slots.push_back(Record{{"Rune", std::move(rune)}});
            runeGiven = true;
        }
    }
    return Record{{"Rarity", rules::rarityWord(chest.rarity)}, {"Slots", std::move(slots)}};
}

Record ChestLoot::relicsCard(const ChestRecord& chest, const HeroRecord& hero) const
{
    const std::string_view rarity = rules::rarityWord(chest.rarity);
    return Record{
        {"Relics",
         {{"Rarity", rarity},
          {"HeroType", std::string(hero.name())},
          {"Item", {{"Rarity", rarity}, {"Amount", relics_[static_cast<std::size_t>(chest.rarity)]}}}}}};
}

void ChestLoot::guarantee(Record& contents, const ChestRecord& chest, const Account& account, Chance& chance,
                          std::string_view special, const std::string& runeId) const
{
    // A special that is neither relics nor starts with "rune" is treated as gems.
    const std::string kind = special.starts_with("rune") ? "Rune" : special == "relics" ? "Relics" : "Gems";
    Record& slots = contents.at("Slots");
    // If the roll already gave the kind, nothing is added and no chance is used.
    if (std::ranges::any_of(slots, [&](const Record& card) { return card.contains(kind); })) return;
    if (kind == "Gems") {
        slots.push_back(Record{{"Gems", amount(gems_[static_cast<std::size_t>(chest.rarity)])}});
    } else if (kind == "Relics") {
        // Asked for as a bought chest, so Arthur's relics are not held back here.
        const std::vector<const HeroRecord*> wearers = relicWearers(chest, account, ChestSource::bought);
        if (wearers.empty()) return;
        slots.push_back(relicsCard(
            chest,
            *wearers[static_cast<std::size_t>(chance.between(0, static_cast<int>(wearers.size()) - 1))]));
    } else if (runesPossible(chest, account)) {
        Record rune = runes_.make(chance, chest.rarity);
        rune["Id"] = runeId;
        slots.push_back(Record{{"Rune", std::move(rune)}});
    }
}

void ChestLoot::pay(Account& account, const Record& contents, std::uint64_t runeSerial)
{
    for (const Record& card : contents.at("Slots")) {
        // Null or empty cards are skipped, since the lines below read the first key.
        if (!card.is_object() || card.empty()) continue;
        const auto first = card.begin();
        const std::string& kind = first.key();
        const Record& item = first.value();
        // Gold is the game's to report: it comes with the state report that follows the opening.
        if (kind == "Mana") {
            // Mana also counts towards the collected total; dust and gems change only the balance.
            Profile& profile = account.profile.edit();
            profile.mana += chestAmount(item);
            profile.collectedMana += chestAmount(item);
        } else if (kind == "Dust") {
            account.profile.edit().dust += chestAmount(item);
        } else if (kind == "Gems") {
            Profile& profile = account.profile.edit();
            profile.gems = addSaturated(profile.gems, static_cast<long long>(chestAmount(item)));
        } else if (kind == "Relics") {
            const HeroRecord* hero = account.hero(item.at("HeroType").get<std::string>());
            // A card for a hero the account does not have pays nothing.
            if (!hero) continue;
            // Phases count from 1 and relic keys from 0, so a hero in phase 2 uses index 1. The
            // phase is the one at the time of paying, as the card does not record it.
            if (int* count = account.relics.edit().find(rules::relicKey(hero->name(), hero->phase - 1)))
                *count = addSaturated(*count, item.at("Item").at("Amount").get<int>());
        } else if (kind == "Rune") {
            RuneRecord rune;
            rune.id = item.at("Id").get<std::string>();
            // The serial comes from the caller, not from the card.
            rune.serial = runeSerial;
            // The id moves to its own field, so it is kept out of the body to avoid storing it
            // twice.
            for (const auto& [key, value] : item.items())
                if (key != "Id") rune.body[key] = value;
            account.putRune(std::move(rune));
        }
    }
}

} // namespace server
