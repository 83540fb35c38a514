#include "Handlers.h"

#include "AccountAnswers.h"
#include "Refusal.h"
#include "Rulebook.h"

#include "HeroKinds.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace server::handlers {

namespace {

HeroRecord& ownedHero(EventContext& context, std::string_view attribute)
{
    const std::string& name = context.text(attribute);
    HeroRecord* hero = context.account.editHero(name);
    if (!hero) throw Refusal(ErrorCode::HeroNotOwned, fmt::format("the account does not own {}", name));
    return *hero;
}

int& relicCount(Account& account, const std::string& key)
{
    int* count = account.relics.edit().find(key);
    if (!count) throw Refusal(ErrorCode::NotAllowed, fmt::format("no relics are kept under {}", key));
    return *count;
}

// The answer's hero record, with the runes it wears.
Record heroWithRunes(const Account& account, const HeroRecord& hero)
{
    Record record = heroAnswer(hero);
    Record runes = Record::array();
    for (const auto& rune : account.runes->runes)
        if (rune->hero == hero.name()) runes.push_back(runeJson(*rune));
    record["Runes"] = std::move(runes);
    return record;
}

// The hero's next rank-up price; its mana follows the hero's mana price factor, as the rank-up
// view shows it.
std::optional<RankUpPrice> rankUpPriceOf(const EventContext& context, const HeroRecord& hero)
{
    std::optional<RankUpPrice> price = context.rules.heroes.rankUpPrice(hero);
    if (price)
        price->mana *=
            static_cast<double>(context.rules.journeys.manaCoef(*context.account.journeys, hero.name()));
    return price;
}

} // namespace

// A hero for an empty roster slot, for the slot's gold price. The tutorial buys Arthur, whom every
// account starts with, and may do so again after a relaunch: that answers his record for nothing.
Record heroBuy(EventContext& context)
{
    const std::string& name = context.text("Type");
    const int type = *rules::heroType(name);
    Account& account = context.account;
    if (const HeroRecord* owned = account.hero(name)) {
        if (type != rules::heroType("Arthur"))
            throw Refusal(ErrorCode::DuplicateHero, name + " is owned already");
        return Record{{"Hero", heroWithRunes(account, *owned)}};
    }
    const int slot = rules::rosterSlotOf(type);
    if (slot == 0) throw Refusal(ErrorCode::NotAllowed, "Merlin is never bought");
    if (const HeroRecord* holder = account.hero(rules::heroName(rules::slotPartnerOf(type))))
        throw Refusal(ErrorCode::SlotTaken, fmt::format("{} holds the slot of {}", holder->name(), name));

    const double price = context.rules.heroes.slotPrice(slot);
    Profile& profile = account.profile.edit();
    if (profile.gold < price)
        throw Refusal(ErrorCode::NotEnoughGold,
                      fmt::format("{} costs {} gold; the account has {}", name, rules::numberText(price),
                                  rules::numberText(profile.gold)));
    profile.gold -= price;
    HeroRecord hero = context.rules.newAccount.freshHero(type);
    account.heroes.edit().push_back(hero);
    return Record{{"Hero", heroWithRunes(account, hero)}};
}

// A star, or at six stars the evolution into the next phase at one star. Paid with mana and relics
// (Gems 0), or with exactly the gems the two quotes of the price add up to. A star raises the skill
// levels to the end of the rank it finishes; an evolution starts them again as the game does, and
// keeps the charges.
Record heroRankUp(EventContext& context)
{
    HeroRecord& hero = ownedHero(context, "Name");
    const HeroRules& rules = context.rules.heroes;
    std::optional<RankUpPrice> price = rankUpPriceOf(context, hero);
    if (!price)
        throw Refusal(ErrorCode::HeroMaxed, fmt::format("{} has reached the last phase", hero.name()));

    Profile& profile = context.account.profile.edit();
    const int gems = context.integer("Gems");
    if (gems == 0) {
        int& relics = relicCount(context.account, price->relicKey);
        if (profile.mana < price->mana)
            throw Refusal(ErrorCode::NotEnoughMana,
                          fmt::format("the rank-up costs {} mana; the account has {}",
                                      rules::numberText(price->mana), rules::numberText(profile.mana)));
        if (relics < price->relics)
            throw Refusal(ErrorCode::NotEnoughRelics,
                          fmt::format("the rank-up costs {} {}; the account has {}", price->relics,
                                      price->relicKey, relics));
        profile.mana -= price->mana;
        relics -= price->relics;
    } else {
        const int quote = rules.gemQuote("Mana", price->mana) + rules.gemQuote("Relics", price->relics);
        if (gems != quote)
            throw Refusal(ErrorCode::PriceMismatch,
                          fmt::format("the rank-up costs {} gems, not {}", quote, gems));
        payGems(profile, quote, "the rank-up");
    }

    if (hero.stars < HeroRules::maxStars) {
        // The game ranks up a hero whose skills are maxed, and may not have reported the last levels:
        // every skill stands at least where its rank ends.
        for (int k = 0; k < skillCount; ++k) {
            int& level = hero.skillLevels[static_cast<std::size_t>(k)];
            level = std::max(level, rules.rankFinishedLevel(hero, k));
        }
        ++hero.stars;
    } else {
        HeroRecord fresh = context.rules.newAccount.freshHero(hero.type);
        hero.phase += 1;
        hero.stars = 1;
        // The charges and their countdown run on, as they do in the game.
        hero.skillLevels = fresh.skillLevels;
    }
    return Record::object();
}

// The mana and relics of the hero's next rank-up, as two loot records; none at the very top.
Record heroRankUpPriceGet(EventContext& context)
{
    HeroRecord& hero = ownedHero(context, "Hero");
    std::optional<RankUpPrice> price = rankUpPriceOf(context, hero);
    if (!price) return Record{{"Response", nullptr}};
    Record mana{{"Mana", {{"Amount", rules::numberText(price->mana)}}}};
    Record relics{{"Relics",
                   {{"Rarity", "common"},
                    {"HeroType", hero.name()},
                    {"Item", {{"Rarity", "common"}, {"Amount", price->relics}}}}}};
    return Record{{"Response", Record::array({mana, relics})}};
}

// The slot's other hero takes the place of the one named, with the progress it had when it was last
// swapped out, or new when it never stood there. The one named waits on the bench. A hero whose
// skills stand as a new one's (never levelled, or reset by an eclipse on the bench) is told to reset
// them, so that it comes with its rank's free levels as a bought hero does.
Record heroSwap(EventContext& context)
{
    HeroRecord& leaving = ownedHero(context, "Hero");
    const int partner = rules::slotPartnerOf(leaving.type);
    if (partner == leaving.type) throw Refusal(ErrorCode::NotAllowed, "Merlin has no partner to swap with");

    const HeroRecord fresh = context.rules.newAccount.freshHero(partner);
    auto& bench = context.account.bench.edit();
    auto waiting = std::ranges::find(bench, partner, &HeroRecord::type);
    HeroRecord coming = waiting == bench.end() ? fresh : *waiting;
    if (waiting != bench.end()) bench.erase(waiting);
    std::erase_if(bench, [&](const HeroRecord& h) { return h.type == leaving.type; });
    bench.push_back(leaving);
    leaving = coming;
    Record answer = heroWithRunes(context.account, coming);
    answer["ResetSkills"] = coming.skillLevels == fresh.skillLevels;
    return Record{{"Hero", std::move(answer)}};
}

// A cast spends one charge of the active skill; the state report brings the charges back.
Record activeSkillCast(EventContext& context)
{
    HeroRecord& hero = ownedHero(context, "Hero");
    if (hero.chargesLeft <= 0)
        throw Refusal(ErrorCode::NoChargeLeft, fmt::format("{} has no charge left", hero.name()));
    --hero.chargesLeft;
    return Record::object();
}

// What a resource amount is worth in gems. The quote is kept: an exchange pays exactly it.
Record exchangeGetPrice(EventContext& context)
{
    const std::string& resource = context.text("ResourceName");
    const double amount = context.numberText("Amount");
    const int gems = context.rules.heroes.gemQuote(resource, amount);
    context.account.shop.edit().quotes[resource] =
        Record{{"Type", context.text("ResourceType")}, {"Amount", amount}, {"Gems", gems}};
    return Record{{"Response", {{"Gems", gems}}}};
}

} // namespace server::handlers
