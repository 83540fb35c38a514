#pragma once
// Heroes and perks as the server prices them: the gold of a roster slot, the mana and relics of each
// star and evolution, the gem quote of a resource, and each perk's unlock level and prices. All come
// from the server's heroes table, which the game's own tables must agree with.

#include "Account.h"

#include "HeroKinds.h"
#include "PerkPrices.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class ServerTables;

struct RankUpPrice
{
    double mana = 0;
    int relics = 0;
    // The relic key the relics are taken from: the hero's name and the tier word of its phase now.
    std::string relicKey;
};

struct PerkRules
{
    int unlockLevel = 0;
    double priceBase = 0;
    double priceExponential = 1;
};

// What a perk's points do, from the game's perks table.
struct PerkEffect
{
    bool exponential = false;
    double start = 0;
    double step = 0;
};

class HeroRules
{
public:
    static constexpr int maxPhase = 3;
    static constexpr int maxStars = 6;

    // `perksTable` is the game's perks table, which says what each perk's points are worth;
    // `skillsTable` the game's skills table, which says how many levels each rank of a skill takes.
    HeroRules(const ServerTables& tables, const std::string& perksTable, const std::string& skillsTable);

    double slotPrice(int slot) const;
    // The price of the hero's next star, or at six stars of its evolution; none at the very top.
    std::optional<RankUpPrice> rankUpPrice(const HeroRecord& hero) const;
    // The gems a resource amount is worth: whole, at least 1, and the same for the same amount.
    // Throws for a resource the exchange does not take.
    int gemQuote(std::string_view resource, double amount) const;

    // The level a skill of the hero stands at once its rank's levels are all taken: the sum of the
    // levels its ranks so far take.
    int rankFinishedLevel(const HeroRecord& hero, int skill) const;
    // The levels the hero's skills stand at once they are reset, as the game resets them after an
    // eclipse: at one star the two first skills and the active one at level 0 and the rest not
    // learned, at more every skill where the rank below ends.
    std::array<int, skillCount> freeLevels(const HeroRecord& hero) const;

    const PerkRules& perk(std::string_view hero, int node, int side) const;
    const rules::PerkGemTiers& perkGemTiers() const { return gemTiers_; }
    // The value of a perk at a number of points, as the game lays it on its stats (a 32-bit float).
    float perkValue(std::string_view hero, int node, int side, int points) const;

private:
    std::array<double, rules::rosterSlotCount> slotPrices_{};
    // By hero name and phase: relics then mana, six of each.
    std::map<std::string, std::array<double, 12>, std::less<>> rankUps_;
    std::map<std::string, double, std::less<>> exchangeRates_;
    std::map<std::string, PerkRules, std::less<>> perks_;
    std::map<std::string, PerkEffect, std::less<>> effects_;
    // By hero name and phase ("Arthur_2"): the levels of each rank, skill by skill.
    std::map<std::string, std::array<std::array<int, maxStars>, skillCount>, std::less<>> skillRanks_;
    rules::PerkGemTiers gemTiers_{};
};

} // namespace server
