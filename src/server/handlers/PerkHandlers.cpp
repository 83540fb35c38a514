#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include "PerkPrices.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace server::handlers {

namespace {

HeroRecord& ownedHero(EventContext& context)
{
    const std::string& name = context.text("Hero");
    HeroRecord* hero = context.account.editHero(name);
    if (!hero) throw Refusal(ErrorCode::HeroNotOwned, fmt::format("the account does not own {}", name));
    return *hero;
}

int& sidePoints(PerkLevel& level, int side)
{
    return side == 0 ? level.left : level.right;
}

} // namespace

// One point into one side of a node: a perk point and the price of the point, in mana, or in the
// gems the mana is worth. The node must be open at the player's level, the other side empty and the
// side below the cap. The amount comes as text, since a late mana price outgrows any integer.
Record perkRankup(EventContext& context)
{
    HeroRecord& hero = ownedHero(context);
    const int node = context.integer("Node");
    const int side = context.integer("Perk");
    const HeroRules& rules = context.rules.heroes;
    const PerkRules& perk = rules.perk(hero.name(), node, side);
    const PerkRules& other = rules.perk(hero.name(), node, 1 - side);
    PerkLevel& level = hero.perks[static_cast<std::size_t>(node)];
    int& points = sidePoints(level, side);

    Profile& profile = context.account.profile.edit();
    if (profile.perkPoints < 1) throw Refusal(ErrorCode::NotEnoughPerkPoints, "no perk point is left");
    if (points >= rules::maxPerkPoints)
        throw Refusal(ErrorCode::PerkMaxed, fmt::format("the perk holds {} points already", points));
    if (sidePoints(level, 1 - side) > 0)
        throw Refusal(ErrorCode::PerkLocked, "the other perk of the node holds points");
    const int playerLevel = context.account.eclipse->total;
    if (playerLevel < std::max(perk.unlockLevel, other.unlockLevel))
        throw Refusal(ErrorCode::PerkLocked, fmt::format("node {} opens at level {}", node + 1,
                                                         std::max(perk.unlockLevel, other.unlockLevel)));

    // The point's mana follows the hero's mana price factor, as the perks screen shows it.
    const double mana =
        rules::perkManaPrice(perk.priceBase, perk.priceExponential, points + 1) *
        static_cast<double>(context.rules.journeys.manaCoef(*context.account.journeys, hero.name()));
    const double amount = context.numberText("Amount");
    if (context.text("Resource") == "Mana") {
        if (amount != std::trunc(mana))
            throw Refusal(ErrorCode::PriceMismatch,
                          fmt::format("the point costs {} mana, not {}", rules::numberText(std::trunc(mana)),
                                      rules::numberText(amount)));
        if (profile.mana < amount)
            throw Refusal(ErrorCode::NotEnoughMana,
                          fmt::format("the point costs {} mana; the account has {}",
                                      rules::numberText(amount), rules::numberText(profile.mana)));
        profile.mana -= amount;
    } else {
        const int quote = rules.gemQuote("Mana", mana);
        if (amount != quote)
            throw Refusal(ErrorCode::PriceMismatch,
                          fmt::format("the point costs {} gems, not {}", quote, rules::numberText(amount)));
        payGems(profile, quote, "the point");
    }
    profile.perkPoints -= 1;
    points += 1;
    return Record::object();
}

// Empties a node for the gem price of the points it holds, and gives the points back.
Record perkReset(EventContext& context)
{
    HeroRecord& hero = ownedHero(context);
    const int node = context.integer("Node");
    PerkLevel& level = hero.perks[static_cast<std::size_t>(node)];
    const int points = level.left + level.right;
    if (points == 0)
        throw Refusal(ErrorCode::NothingToReset, fmt::format("node {} holds no points", node + 1));

    const int cost = rules::perkGemPrice(context.rules.heroes.perkGemTiers(), points);
    const int amount = context.integer("Amount");
    if (amount != cost)
        throw Refusal(ErrorCode::PriceMismatch, fmt::format("the reset costs {} gems, not {}", cost, amount));
    Profile& profile = context.account.profile.edit();
    payGems(profile, cost, "the reset");
    profile.perkPoints += points;
    level = {};
    return Record::object();
}

} // namespace server::handlers
