// The purchase bonus's claim turned down: a ruling of the server's says the bonus is not the
// player's, and the card reads "FREE!" rather than a "Claim!" that every tap would be refused; a
// failure of the service's own says nothing of the bonus, which stays to claim. Either way the
// bonus number stays where it was.

#include "ConfigParser.h"
#include "Globals.h"
#include "PacksPanelScript.h"
#include "ServedTest.h"
#include "TestClock.h"
#include "frame/TempPreferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Record = platform::Record;

constexpr int goldBonus = 1;
constexpr int chestBonus = 11;

class PurchaseBonusClaimTest : public ServedTest
{
protected:
    void SetUp() override
    {
        ServedTest::SetUp();
        // Rows as the bonus table has them: a gold multiplier, and a chest from bonus 11 on.
        ConfigParser::shopBonuses.add({std::to_string(goldBonus), "gems_handful", "1", "1.25", "0",
                                       "shop.bonus.gold", "", "{PRICE_0}"});
        ConfigParser::shopBonuses.add(
            {std::to_string(chestBonus), "gems_chest", "0", "0", "1", "shop.bonus.chest", "", "{PRICE_2}"});
    }
    void TearDown() override
    {
        ServedTest::TearDown();
        ConfigParser::Restart();
    }

    TempPreferences prefs;
};

TEST_F(PurchaseBonusClaimTest, OnlyTheServersRulingShowsTheBonusAsNotReady)
{
    struct Case
    {
        int bonus;
        const char* event;
        // The service's own failure when set, else the server's refusal with its code.
        bool serviceFailure;
        const char* code;
        bool readyAfter;
    };
    const Case cases[] = {
        {goldBonus, "MultiplierChange", false, "BonusNotReady", false},
        {chestBonus, "BonusClaim", false, "BonusNotReady", false},
        {goldBonus, "MultiplierChange", true, "Refused", true},
        {chestBonus, "BonusClaim", true, "ServiceFailure", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.code);
        service.sent.clear();
        service.answer = [c](const platform::ServiceRequest&) {
            platform::ServiceAnswer a;
            if (c.serviceFailure)
                a.error = Record{{"Code", c.code}, {"Message", "failed"}};
            else
                a.scriptData = refusal(c.code);
            return a;
        };
        Globals::setBonusNumber(c.bonus);
        Globals::setShopBonusReady(true);
        PacksPanelScript panel;
        panel.ClaimBonus();
        settleQueue();
        ASSERT_EQ(service.sentKeys(), std::vector<std::string>{c.event});
        EXPECT_EQ(Globals::shopBonusReady(), c.readyAfter);
        EXPECT_EQ(Globals::bonusNumber(), c.bonus);
        EXPECT_EQ(panel.bonusCard()["price"].toString() == QStringLiteral("shop.bonus.free"), !c.readyAfter);
        // Turned down, the claim is done with: a tap that still reads "Claim!" asks again.
        service.sent.clear();
        panel.ClaimBonus();
        settleQueue();
        EXPECT_EQ(service.sent.size(), c.readyAfter ? 1U : 0U);
    }
}

} // namespace
