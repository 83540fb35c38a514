// Perk points on the server: the checks of a rank-up, its two ways to pay, and the reset.

#include "HeroRulesFixture.h"

#include "PerkPrices.h"
#include "WireNumbers.h"

#include <optional>
#include <tuple>

namespace heroestest {
namespace {

// Plays perk and mana loot events for Merlin through the server's handlers, then compares the
// refusal codes and the account left behind. Tests write points, gems and mana straight into the
// account, and take the expected prices from the same rulebook the handlers use, because an event
// states its price and is refused when that differs. A refused event changes nothing, so one test
// can try several wrong requests before the right one. The price formulas are also checked alone,
// on small numbers.
class PerkEvents : public HeroRulesTest
{
protected:
    Result rankUp(int node, int side, const char* resource, const std::string& amount)
    {
        return play(
            "PerkRankup",
            {{"Hero", "Merlin"}, {"Node", node}, {"Perk", side}, {"Resource", resource}, {"Amount", amount}});
    }
    // The level is the one being bought, so a first point asks for level 1. The cast drops any
    // fraction, leaving the whole mana that the event states.
    std::string manaPrice(int node, int side, int level)
    {
        const server::PerkRules& perk = rules.heroes.perk("Merlin", node, side);
        return std::to_string(
            static_cast<long long>(rules::perkManaPrice(perk.priceBase, perk.priceExponential, level)));
    }
};

TEST_F(PerkEvents, ARankUpTakesAPointAndTheManaPrice)
{
    profile().mana = 1e6;
    EXPECT_EQ(rankUp(0, 0, "Mana", manaPrice(0, 0, 1)).code, "NotEnoughPerkPoints");
    profile().perkPoints = 2;
    EXPECT_EQ(rankUp(0, 0, "Mana", "1").code, "PriceMismatch");
    ASSERT_EQ(rankUp(0, 0, "Mana", manaPrice(0, 0, 1)).code, "");
    // The node now holds one point, so this request must state the price of level 2; repeating the
    // first price would not match.
    ASSERT_EQ(rankUp(0, 0, "Mana", manaPrice(0, 0, 2)).code, "");
    EXPECT_EQ(account.hero("Merlin")->perks[0].left, 2);
    EXPECT_EQ(account.profile->perkPoints, 0);
    EXPECT_EQ(account.profile->mana, 1e6 - std::stod(manaPrice(0, 0, 1)) - std::stod(manaPrice(0, 0, 2)));
}

TEST_F(PerkEvents, TheOtherSideTheCapAndTheLevelLockANode)
{
    profile().perkPoints = 5;
    profile().mana = 1e12;
    hero("Merlin").perks[0].left = 1;
    EXPECT_EQ(rankUp(0, 1, "Mana", manaPrice(0, 1, 1)).code, "PerkLocked") << "the other side holds points";
    hero("Merlin").perks[0].left = 20;
    // The node stands at its cap of 20, so even the right price for a 21st point is refused.
    EXPECT_EQ(rankUp(0, 0, "Mana", manaPrice(0, 0, 21)).code, "PerkMaxed");
    EXPECT_EQ(rankUp(3, 0, "Mana", manaPrice(3, 0, 1)).code, "PerkLocked") << "node 4 opens at level 3";
    // The eclipse total is what opens the node: the request refused just above now passes with
    // nothing else changed.
    account.eclipse.edit().total = 3;
    EXPECT_EQ(rankUp(3, 0, "Mana", manaPrice(3, 0, 1)).code, "");
}

TEST_F(PerkEvents, AGemRankUpPaysTheQuoteOfTheManaPriceEvenBeyondSixtyFourBits)
{
    profile().perkPoints = 1;
    const std::string mana = manaPrice(0, 1, 1);
    const int gems = quote("Mana", mana);
    profile().gems = gems;
    // The balance holds exactly the quote, so one gem more is also beyond what the account can
    // pay. The answer is still PriceMismatch, which shows that the price is compared before the
    // balance.
    EXPECT_EQ(rankUp(0, 1, "Gems", std::to_string(gems + 1)).code, "PriceMismatch");
    ASSERT_EQ(rankUp(0, 1, "Gems", std::to_string(gems)).code, "");
    EXPECT_EQ(account.profile->gems, 0);
    EXPECT_EQ(account.hero("Merlin")->perks[0].right, 1);

    // The earlier point was spent, so another is granted to let the request get as far as its
    // amount.
    profile().perkPoints = 1;
    EXPECT_EQ(rankUp(0, 1, "Mana", "123456789012345678901234567890").code, "PriceMismatch")
        << "an amount past 64 bits is read, not wrapped";
}

TEST_F(PerkEvents, AResetRefundsThePointsForTheirGemPrice)
{
    hero("Merlin").perks[2].right = 7;
    // Seven points at 8 gems each make 56.
    const int cost = rules::perkGemPrice(rules.heroes.perkGemTiers(), 7);
    EXPECT_EQ(cost, 56) << "tier 8 for 5 to 9 points";
    profile().gems = cost - 1;
    EXPECT_EQ(play("PerkReset", {{"Hero", "Merlin"}, {"Node", 2}, {"Amount", cost}}).code, "NotEnoughGems");
    profile().gems = cost;
    EXPECT_EQ(play("PerkReset", {{"Hero", "Merlin"}, {"Node", 2}, {"Amount", cost - 1}}).code,
              "PriceMismatch");
    ASSERT_EQ(play("PerkReset", {{"Hero", "Merlin"}, {"Node", 2}, {"Amount", cost}}).code, "");
    EXPECT_EQ(account.profile->perkPoints, 7);
    EXPECT_EQ(account.profile->gems, 0);
    EXPECT_EQ(account.hero("Merlin")->perks[2].right, 0);
    // The node is empty after the reset, and a second one is refused even at a price of 0.
    EXPECT_EQ(play("PerkReset", {{"Hero", "Merlin"}, {"Node", 2}, {"Amount", 0}}).code, "NothingToReset");
}

TEST(PerkPrices, ManaGrowsByTheFactorAndGemsByTheTier)
{
    EXPECT_EQ(rules::perkManaPrice(100, 1.5, 0), 100);
    EXPECT_EQ(rules::perkManaPrice(100, 1.5, 1), 100);
    // The first point costs the base and each later one multiplies it: 100 * 1.5 * 1.5 = 225 for
    // the third.
    EXPECT_EQ(rules::perkManaPrice(100, 1.5, 3), 225);
    const rules::PerkGemTiers tiers{10, 8, 5};
    // One tier prices all the points rather than each band its own: 9 points cost 9 * 8 = 72, but
    // 10 cost 10 * 5 = 50.
    for (auto [level, gems] : std::vector<std::pair<int, int>>{{0, 0}, {4, 40}, {5, 40}, {9, 72}, {10, 50}})
        EXPECT_EQ(rules::perkGemPrice(tiers, level), gems) << level;
    EXPECT_EQ(rules::perkGemPrice({1, 0.5, 1}, 5), 2) << "2.5 rounds to even";
    EXPECT_EQ(rules::perkGemPrice({1, 0.5, 1}, 7), 4) << "3.5 rounds to even";
}

// Merlin's mana perk and the bought coefficient pay an ordinary mana drop as the game credits it,
// one 32-bit product that the game claims as its boost; a boss stage's drop, which claims none, by
// the coefficient alone.
TEST_F(PerkEvents, ManaDropsArePaidByTheManaPerkAndTheBoughtCoefficient)
{
    hero("Merlin").perks[5].right = 3;
    account.shop.edit().manaCoef = 1.5;
    const float perk = rules.heroes.perkValue("Merlin", 5, 1, 3);
    EXPECT_FLOAT_EQ(perk, 1.15f) << "1.05 and 0.05 for each point after the first";
    // The product is taken in float and only then widened, about 1.725. Multiplying in double
    // would differ in the last digits from the boost the server works out.
    const double boost = static_cast<double>(1.5f * perk);
    // Each call draws a fresh drop and returns its stated amount with the mana gained. The balance
    // is read just before the merge because it keeps growing from call to call.
    auto mergeMana = [&](std::optional<double> claimed) {
        Record loot = play("GetEnemyStageLoot", {{"Stage", 1}}).data["EnemyStageLoot"];
        const double amount = std::stod(loot["Mana"]["Amount"].get<std::string>());
        const double before = account.profile->mana;
        Record attributes{{"Loot", "Mana"}};
        if (claimed) attributes["Boost"] = rules::numberText(*claimed);
        EXPECT_EQ(play("MergeEnemyDropLoot", attributes).code, "");
        return std::make_pair(amount, account.profile->mana - before);
    };
    auto [amount, paid] = mergeMana(boost);
    EXPECT_DOUBLE_EQ(paid, amount * boost);
    // A claim of about 3.45 is still paid at 1.725.
    std::tie(amount, paid) = mergeMana(boost * 2);
    EXPECT_DOUBLE_EQ(paid, amount * boost) << "a claim beyond what the server knows of is not paid";
    std::tie(amount, paid) = mergeMana(std::nullopt);
    EXPECT_DOUBLE_EQ(paid, amount * 1.5) << "the boss stage's form of the modifier is 1";
}

} // namespace
} // namespace heroestest
