// A perk point paid in mana on the perks tab, against a service: what the tap weighs and what the
// answer takes.

#include "ServedBattleFixture.h"

#include "Globals.h"
#include "HeldBalances.h"
#include "Main.h"
#include "PerksPanel.h"

#include <algorithm>
#include <cmath>

namespace {

class PerkPaymentTest : public ServedBattleFixture
{
protected:
    void SetUp() override
    {
        ServedBattleFixture::SetUp();
        HeldBalances::clear();
    }
    void TearDown() override
    {
        Main::setPerkPoints(0);
        HeldBalances::clear();
        ServedBattleFixture::TearDown();
    }

    // Merlin's perks with `points` in the left perk of the first node, that perk chosen in `perks`:
    // the mana price of its next point.
    static double chooseMerlinsFirstPerk(PerksPanel& perks, int points)
    {
        platform::Record levels = platform::Record::array();
        for (int i = 0; i < PerksManager::StoredNodes; ++i)
            levels.push_back({{"Left", i == 0 ? points : 0}, {"Right", 0}});
        PerksPanel::PerksModel().ParsePerks("Merlin", levels);
        perks.UpdateList();
        perks.SelectPerk(0, 0);
        return PerksPanel::PerksModel().GetPerksToDisplay("Merlin", true, false)[0].LeftPerk.ManaCost;
    }
};

// A point whose price has a fraction costs its whole mana, as the service takes it and the button
// reads: a balance of exactly that buys it, and is not sent to buy the fraction first.
TEST_F(PerkPaymentTest, ABalanceOfTheWholeManaShownBuysAPointWhosePriceHasAFraction)
{
    PerksPanel perks;
    const double price = chooseMerlinsFirstPerk(perks, 1);
    ASSERT_NE(price, std::trunc(price)) << "the second point of the table's first perk has a fraction";
    EXPECT_EQ(perks.selected()["mana"].toString().toDouble(), std::trunc(price));
    Main::setPerkPoints(1);
    Globals::setMana(std::trunc(price));

    perks.OnRankUpWithMana();
    settleQueue();
    const auto keys = service.sentKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "PerkRankup"), 1);
    EXPECT_EQ(Globals::mana(), 0);
    EXPECT_EQ(Main::perkPoints(), 0);
    int left = 0, right = 0;
    PerksPanel::PerksModel().GetPerksPairProgress("Merlin", 0, left, right);
    EXPECT_EQ(left, 2);
}

} // namespace
