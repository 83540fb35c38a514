// What purchases on their way hold, across a start-over of the game scene: the answer of a purchase
// of the scene gone comes late, in the new one, and lets go nothing that the new scene holds.

#include "HeldBalances.h"
#include "Globals.h"
#include "TempPreferences.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using rules::Currency;

class HeldBalancesTest : public ::testing::Test
{
protected:
    TempPreferences store;

    void SetUp() override
    {
        HeldBalances::clear();
        Globals::setGem(100);
        Globals::setMana(100);
    }
    void TearDown() override { HeldBalances::clear(); }
};

TEST_F(HeldBalancesTest, AHoldIsLetGoInItsOwnScene)
{
    const HeldBalances::Held gems = HeldBalances::hold(Currency::Gems, 30);
    const HeldBalances::Held mana = HeldBalances::hold(Currency::Mana, 120);
    EXPECT_EQ(HeldBalances::atHand(Currency::Gems), 70);
    EXPECT_EQ(HeldBalances::atHand(Currency::Mana), 0) << "never below nothing";
    HeldBalances::release(gems);
    HeldBalances::release(mana);
    EXPECT_EQ(HeldBalances::atHand(Currency::Gems), 100);
    EXPECT_EQ(HeldBalances::atHand(Currency::Mana), 100);
}

// The old scene's purchase is answered after the new scene's first purchase has held its price: a
// second purchase of the new scene is weighed against what the first leaves, not the whole balance.
TEST_F(HeldBalancesTest, ALateAnswerOfASceneGoneLetsGoNothingOfTheNewScene)
{
    const HeldBalances::Held old = HeldBalances::hold(Currency::Gems, 30);
    auto oldStep = std::make_unique<HeldBalances::Hold>(Currency::Mana, 20);
    HeldBalances::clear();
    EXPECT_EQ(HeldBalances::atHand(Currency::Gems), 100) << "the new scene starts holding nothing";

    const HeldBalances::Held gems = HeldBalances::hold(Currency::Gems, 40);
    const HeldBalances::Held mana = HeldBalances::hold(Currency::Mana, 50);
    HeldBalances::release(old);
    oldStep.reset();
    EXPECT_EQ(HeldBalances::atHand(Currency::Gems), 60);
    EXPECT_EQ(HeldBalances::atHand(Currency::Mana), 50);
    EXPECT_FALSE(HeldBalances::current(old));
    EXPECT_TRUE(HeldBalances::current(gems));

    HeldBalances::release(gems);
    HeldBalances::release(mana);
    EXPECT_EQ(HeldBalances::atHand(Currency::Gems), 100);
    EXPECT_EQ(HeldBalances::atHand(Currency::Mana), 100);
}

} // namespace
