/*
 * Loads the journey rows by id, rolls a journey's rewards into a list of records, and later pays
 * such a list into an account. roll only reads the account; credit changes it, working from the
 * records alone, so the two must agree on their shape: chest and gem amounts are text, relic
 * amounts are numbers. complete keeps the list of finished journeys that manaCoef turns into a
 * price factor.
 */
#include "JourneyRules.h"

#include "ChestRules.h"
#include "LootAmounts.h"
#include "ServerTables.h"

#include "HeroKinds.h"
#include "Rarity.h"
#include "Relics.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace server {

namespace {

constexpr std::string_view rowPrefix = "journey.";
constexpr int firstJourney = 1;

// A word that names no rarity counts as Common rather than failing the roll.
rules::Rarity rarityOf(const std::string& word)
{
    return rules::rarityFromWord(word).value_or(rules::Rarity::Common);
}

// Rounds down to a whole amount: from 10 to 20, a draw of 0.55 gives 15.5 and so 15.
double between(Chance& chance, double low, double high)
{
    return std::floor(low + (high - low) * chance.uniform());
}

// Reads amounts written as text; text that is no number pays nothing.
double amountOf(const Record& item)
{
    auto amount = rules::parseNumberText(item.at("Amount").get<std::string>());
    return amount ? *amount : 0.0;
}

} // namespace

JourneyRules::JourneyRules(const ServerTables& tables, const ChestRules& chests) : chests_(chests)
{
    for (const rules::Row* row : tables.rowsStartingWith(rowPrefix)) {
        // The row is copied because its key loses the prefix, "journey.7" becoming "7", while the
        // error below still quotes the key as the table has it.
        rules::Row cells = *row;
        cells[0] = cells[0].substr(rowPrefix.size());
        auto journey = rules::readJourneyRow(cells);
        if (!journey) throw std::runtime_error(fmt::format("The journey row {} is not whole", row->front()));
        rows_.emplace(journey->id, std::move(*journey));
    }
}

float JourneyRules::manaCoef(const JourneyState& state, std::string_view hero) const
{
    // The bonus codes of the mana price: one hero's (2, 12) and one or every hero's (20).
    static constexpr std::array<int, 3> manaPriceCodes{2, 12, 20};
    // Kept as a float through each division, so the rounding follows the order of the list:
    // parameters 2 and 4 give 0.5 and then 0.125. Finished ids the table no longer has are
    // skipped.
    float coef = 1;
    for (int id : state.finished) {
        const rules::JourneyRow* row = find(id);
        if (!row || std::ranges::find(manaPriceCodes, row->bonusCode) == manaPriceCodes.end()) continue;
        if (row->affectedHero == hero || row->affectedHero == "Global") coef /= row->parameter;
    }
    return coef;
}

const rules::JourneyRow* JourneyRules::find(int id) const
{
    auto it = rows_.find(id);
    return it == rows_.end() ? nullptr : &it->second;
}

Record JourneyRules::roll(const rules::JourneyRow& journey, const Account& account, Chance& chance) const
{
    Record rewards = Record::array();
    const auto& [chest, crystals, relics, gems] = journey.rewards;
    // The first journey short-circuits the test, so no chance is rolled for its chest.
    if (journey.id == firstJourney || chance.chance(chest.chance)) {
        ChestRecord made = chests_.make(std::max(1, account.profile->stage), rarityOf(chest.rarity));
        // The braced list is evaluated left to right, so gold is drawn before mana. Swapping them
        // would change what the same chance state pays.
        Record slots = Record::array(
            {Record{{"Gold",
                     Record{{"Amount", rules::numberText(between(chance, made.goldMin, made.goldMax))}}}},
             Record{{"Mana",
                     Record{{"Amount", rules::numberText(between(chance, made.manaMin, made.manaMax))}}}}});
        rewards.push_back(Record{{"Chest", Record{{"Rarity", chest.rarity}, {"Slots", slots}}}});
    }
    if (chance.chance(crystals.chance))
        rewards.push_back(Record{{"Crystals", Record{{"Rarity", crystals.rarity},
                                                     {"Type", crystals.type},
                                                     {"Item", Record{{"Rarity", crystals.rarity},
                                                                     {"Amount", crystals.amount}}}}}});
    // Relics go to the journey's hero, only while the player has that hero.
    if (const HeroRecord* hero = account.hero(journey.affectedHero); hero && chance.chance(relics.chance))
        rewards.push_back(
            Record{{"Relics", Record{{"Rarity", "common"},
                                     {"HeroType", journey.affectedHero},
                                     {"Item", Record{{"Rarity", "common"}, {"Amount", relics.amount}}}}}});
    if (chance.chance(gems.chance))
        rewards.push_back(Record{{"Gems", Record{{"Amount", rules::numberText(gems.amount)}}}});
    return rewards;
}

// Each record that roll makes holds one kind, so one branch at most applies to it.
void JourneyRules::credit(Account& account, const Record& rewards)
{
    for (const Record& reward : rewards) {
        if (auto chest = reward.find("Chest"); chest != reward.end()) {
            Profile& profile = account.profile.edit();
            for (const Record& card : chest->at("Slots")) {
                if (card.contains("Gold")) profile.gold += amountOf(card.at("Gold"));
                if (card.contains("Mana")) profile.mana += amountOf(card.at("Mana"));
            }
        } else if (auto gems = reward.find("Gems"); gems != reward.end()) {
            Profile& profile = account.profile.edit();
            profile.gems = addSaturated(profile.gems, static_cast<long long>(amountOf(*gems)));
        } else if (auto relics = reward.find("Relics"); relics != reward.end()) {
            // The hero is looked up again, since the account may have changed since the roll:
            // relics go to the tier of the hero's phase now, and are dropped if the hero is gone.
            const HeroRecord* hero = account.hero(relics->at("HeroType").get<std::string>());
            if (!hero) continue;
            if (int* count = account.relics.edit().find(rules::relicKey(hero->name(), hero->phase - 1)))
                *count = addSaturated(*count, relics->at("Item").at("Amount").get<int>());
        }
    }
}

void JourneyRules::complete(JourneyState& state, int id)
{
    // An id is listed once however often the journey is run, or manaCoef would divide by its
    // parameter again. Finishing journey 5 twice leaves one 5 here and a completion count of 2.
    if (std::ranges::find(state.finished, id) == state.finished.end()) state.finished.push_back(id);
    auto it = std::ranges::find(state.completions, id, &std::pair<int, int>::first);
    if (it == state.completions.end())
        state.completions.emplace_back(id, 1);
    else
        ++it->second;
}

} // namespace server
