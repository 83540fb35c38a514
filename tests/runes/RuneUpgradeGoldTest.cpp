// A rune's upgrade from the runes screen: the state report goes first and "RuneUpgrade" only while
// the gold at hand still pays the price, which the game takes when the service has rolled. The
// service leaves the gold to the game, so gold fallen between the tap and the report's answer (an
// eclipse's end, a welcome-back collect, another purchase) ends in the shortage said as at the tap,
// never in a roll paid as far as the gold goes.

#include "ServedBattleFixture.h"

#include "Main.h"
#include "OfflineBonusesData.h"
#include "PopupScript.h"
#include "ResourceBuildingManager.h"
#include "RunesManager.h"
#include "RunesPanel.h"
#include "backend/GoldPurchaseChecks.h"

#include <optional>

namespace {

constexpr double price = 150;

OfflineBonusesData::Rune commonRune()
{
    OfflineBonusesData::Rune r;
    r.Id = "uuid-1";
    r.Family = "ares";
    r.Rarity = "common";
    r.Slot = 1;
    r.UpgradeCost.Gold = "150";
    r.RankUpCost.Mana = "700";
    OfflineBonusesData::RuneProperty p;
    p.Rarity = "common";
    p.State = "Enabled";
    p.Definition.Family = "ares";
    p.Definition.PropertyId = 1;
    r.Properties.push_back(p);
    return r;
}

class RuneUpgradeGoldTest : public ServedBattleFixture
{
protected:
    void SetUp() override
    {
        ServedBattleFixture::SetUp();
        buildPopupHost();
        Globals::heroes = {{{"Type", "Merlin"}}};
        RunesManager::reset();
        RunesManager::instance().AddRune(commonRune());
        service.answer = [this](const platform::ServiceRequest& r) {
            platform::ServiceAnswer a;
            // The balance as it stands once the report has left: fallen or earned back meanwhile.
            if (r.eventKey == "Ping" && goldWhileReported) Globals::setGold(*goldWhileReported);
            if (r.eventKey == "BuildingUpgrade") goldWhileReported.reset();
            if (r.eventKey == "RuneUpgrade") {
                goldWhileReported.reset();
                OfflineBonusesData::Rune rolled = commonRune();
                rolled.Level = 2;
                rolled.Success = true;
                a.scriptData = {{"Upgrade", OfflineBonusesData::writeRune(rolled)}};
            }
            return a;
        };
    }
    void TearDown() override
    {
        RunesManager::reset();
        ServedBattleFixture::TearDown();
    }
    std::optional<double> goldWhileReported;
};

TEST_F(RuneUpgradeGoldTest, TheRollGoesOnlyWhileTheGoldAtHandPaysForIt)
{
    const std::array<FallOutcome, 3> expected{
        {{{"Ping"}, false}, {{"Ping"}, false}, {{"Ping", "RuneUpgrade", "Ping"}, true}}};
    const auto falls = goldFalls(price);
    for (std::size_t i = 0; i < falls.size(); ++i) {
        const GoldFall& f = falls[i];
        const FallOutcome& c = expected[i];
        service.sent.clear();
        RunesPanel panel;
        panel.tapRune(QStringLiteral("rune0"));
        Globals::setGold(price);
        goldWhileReported = f.whileReported;
        panel.upgrade();
        EXPECT_TRUE(panel.view()["busy"].toBool()) << f.what;
        Globals::setGold(f.whenReportLeaves);
        settleQueue();

        EXPECT_EQ(service.sentKeys(), c.sent) << f.what;
        EXPECT_FALSE(panel.view()["busy"].toBool()) << f.what << ": the button is free again";
        expectPaidOrToldShort(c.bought, price, "runes.insufficient_gold", f.what);
    }
}

// A gold mine's rank-up tapped just before, on a slow link: it is still on its way, unanswered, as the
// roll leaves, and its answer will take its price from the gold at hand. The roll weighs what is
// left, so the two never together take more than the gold, which would leave part of a price unpaid.
TEST_F(RuneUpgradeGoldTest, TheRollWeighsTheGoldPromisedToAPurchaseOnItsWay)
{
    using M = ResourceBuildingManager;
    RunesPanel panel;
    panel.tapRune(QStringLiteral("rune0"));
    tapBehindARankUpOnItsWay(service, price, [&] { panel.upgrade(); });
    settleQueue();

    EXPECT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping", "Ping", "BuildingUpgrade"}));
    EXPECT_EQ(M::GetBuildingState(goldMine), ResourceBuildingState::Upgrading);
    EXPECT_DOUBLE_EQ(Globals::gold(), price - 1) << "the rank-up paid in full, the roll not at all";
    EXPECT_EQ(lastToastTitle(), "runes.insufficient_gold");
    EXPECT_FALSE(panel.view()["busy"].toBool());
    M::resetForTests();
}

} // namespace
