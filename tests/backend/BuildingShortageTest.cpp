// A world-map purchase short only because other purchases on their way hold part of the balance:
// the shortage popups offer what is missing of the balance those purchases leave, not of the one
// the top bar shows, which would leave nothing (or less than nothing) to buy.

#include "BuildingFixture.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "Localizer.h"
#include "Main.h"
#include "NetworkClient.h"
#include "NotEnoughResourcesPopup.h"
#include "PerksPanel.h"
#include "ResourceBuildingManager.h"
#include "Shop.h"
#include "ShopPopup.h"
#include "TestClock.h"
#include "WorldMapScript.h"

#include "NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using M = ResourceBuildingManager;
// Its first upgrade is paid in mana.
constexpr int manaBuilding = 3;

// Merlin's perks, none learnt, and the first of them chosen in `perks`: its mana price (no hero on a
// field lowers Merlin's mana prices here).
double chooseMerlinsFirstPerk(PerksPanel& perks)
{
    platform::Record levels = platform::Record::array();
    for (int i = 0; i < PerksManager::StoredNodes; ++i)
        levels.push_back({{"Left", 0}, {"Right", 0}});
    PerksPanel::PerksModel().ParsePerks("Merlin", levels);
    perks.UpdateList();
    perks.SelectPerk(0, 0);
    return PerksPanel::PerksModel().GetPerksToDisplay("Merlin", true, false)[0].LeftPerk.ManaCost;
}

class BuildingShortageTest : public BuildingFixture
{
protected:
    // The state report ahead of the upgrade is answered; the upgrade itself goes and is never
    // answered, so it holds what it will take.
    void leaveTheUpgradeUnanswered()
    {
        const auto upgradeWaits = [] {
            const auto& queue = NetworkClient::instance().queue();
            return !queue.empty() && queue.front().key == "BuildingUpgrade";
        };
        for (int i = 0; i < 200 && !upgradeWaits(); ++i)
            playFrames(1);
        service.silent = true;
        settleQueue();
    }
};

TEST_F(BuildingShortageTest, TheManaOfAnUpgradeOnItsWayIsMissingInTheExchangeOffered)
{
    M::applyMapAnswer(
        {{{"Id", manaBuilding}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}}});
    ASSERT_EQ(M::GetUpgradeCurrency(manaBuilding), "Mana");
    const double price = M::GetUpgradePrice(manaBuilding);
    Globals::setMana(price * 1.5);
    std::optional<std::string> failure;
    M::Upgrade(manaBuilding, nullptr, [&](const std::string& e) { failure = e; });
    leaveTheUpgradeUnanswered();
    ASSERT_FALSE(failure);
    ASSERT_EQ(service.sentKeys().back(), "BuildingUpgrade");
    ASSERT_FALSE(service.held.empty());

    NotEnoughResourcesPopup exchange;
    exchange.Init(rules::Currency::Mana, price, {});
    ASSERT_EQ(exchange.items().size(), 1);
    EXPECT_LT(M::BalanceAtHand("Mana"), price);
    EXPECT_EQ(exchange.items()[0].toMap()["amount"].toString(),
              QString::fromStdString(rules::Util::valToText2(std::ceil(price * 0.5))));
}

// The mana an upgrade on its way holds is not there for a perk's point either: tapped before the
// answer on a balance that pays one of them only, the point is told short and asks the service
// nothing, rather than be refused for mana the upgrade has taken.
TEST_F(BuildingShortageTest, TheManaOfAnUpgradeOnItsWayIsNotThereForAPerk)
{
    M::applyMapAnswer(
        {{{"Id", manaBuilding}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}}});
    const double building = M::GetUpgradePrice(manaBuilding);
    PerksPanel perks;
    const double point = chooseMerlinsFirstPerk(perks);
    ASSERT_GT(point, 0);
    Main::setPerkPoints(1);
    Globals::setMana(std::max(building, point) + std::min(building, point) / 2);

    M::Upgrade(manaBuilding, nullptr, nullptr);
    leaveTheUpgradeUnanswered();
    ASSERT_EQ(service.sentKeys().back(), "BuildingUpgrade");

    perks.OnRankUpWithMana();
    settleQueue();
    const auto keys = service.sentKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "PerkRankup"), 0);
    EXPECT_EQ(Main::perkPoints(), 1);
    Main::setPerkPoints(0);
}

// A perk's mana is held from the tap to its answer and let go once, however the rank-up ends: what
// another purchase holds meanwhile stays held.
TEST_F(BuildingShortageTest, APerksManaIsLetGoOnceHoweverItEnds)
{
    enum class Ending
    {
        Answered,
        Refused,
        Unconnected
    };
    for (const Ending ending : {Ending::Answered, Ending::Refused, Ending::Unconnected}) {
        SCOPED_TRACE(static_cast<int>(ending));
        plugIn(service);
        HeldBalances::clear();
        service.answer = [ending](const platform::ServiceRequest&) {
            platform::ServiceAnswer a;
            if (ending == Ending::Refused) a.scriptData = refusal("HeroNotOwned");
            return a;
        };
        PerksPanel perks;
        const double point = std::trunc(chooseMerlinsFirstPerk(perks));
        Main::setPerkPoints(1);
        constexpr double otherHold = 7;
        Globals::setMana(point + otherHold + 100);
        (void)HeldBalances::hold(rules::Currency::Mana, otherHold);
        if (ending == Ending::Unconnected) NetworkClient::instance().disconnect();

        perks.OnRankUpWithMana();
        EXPECT_EQ(HeldBalances::atHand(rules::Currency::Mana), 100);
        settleQueue();
        const double paid = ending == Ending::Answered ? point : 0;
        EXPECT_EQ(Globals::mana(), point + otherHold + 100 - paid);
        EXPECT_EQ(HeldBalances::atHand(rules::Currency::Mana), Globals::mana() - otherHold);
        Main::setPerkPoints(0);
    }
}

// The upgrade popup stays open while other purchases are on their way: its price is drawn against
// what they leave, as its tap weighs it, and drawn payable again once they let it go.
TEST_F(BuildingShortageTest, ThePopupsPriceIsWeighedAgainstWhatPurchasesOnTheirWayLeave)
{
    using W = WorldMapScript;
    constexpr int mine = 1;
    constexpr int goldHall = 2;
    M::applyMapAnswer(
        {{{"Id", mine}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}},
         {{"Id", goldHall}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}},
         {{"Id", manaBuilding}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}},
         {{"Id", 6}, {"Level", 1}, {"UpgradeTimePassed", 30}, {"GeneratedResources", 0}}});

    // Mana held by a perk's point on its way.
    Globals::setMana(M::GetUpgradePrice(manaBuilding));
    EXPECT_TRUE(W::upgradeAffordable(manaBuilding));
    const HeldBalances::Held mana = HeldBalances::hold(rules::Currency::Mana, 1);
    EXPECT_FALSE(W::upgradeAffordable(manaBuilding));
    HeldBalances::release(mana);
    EXPECT_TRUE(W::upgradeAffordable(manaBuilding));

    // A speed-up's gems held by a chest bought open on its way.
    ASSERT_EQ(M::GetBuildingState(6), ResourceBuildingState::Upgrading);
    const int speedUp = static_cast<int>(M::GetSpeedUpPrice(6));
    Globals::setGem(speedUp);
    EXPECT_TRUE(W::upgradeAffordable(6));
    const HeldBalances::Held gem = Shop::holdGems(1);
    EXPECT_FALSE(W::upgradeAffordable(6));
    Shop::releaseGems(gem);

    // Gold promised to the gold mine's upgrade on its way.
    ASSERT_EQ(M::GetUpgradeCurrency(goldHall), "Gold");
    Globals::setGold(M::GetUpgradePrice(mine) + M::GetUpgradePrice(goldHall) - 1);
    EXPECT_TRUE(W::upgradeAffordable(goldHall));
    M::Upgrade(mine, nullptr, nullptr);
    leaveTheUpgradeUnanswered();
    ASSERT_GT(NetworkHelper::goldPromised(), 0);
    EXPECT_FALSE(W::upgradeAffordable(goldHall));
}

// The upgrade popup stays open on the building's own upgrade on its way, paid for at the tap: its
// price is not drawn short by what that upgrade itself holds (mana) or has promised (gold).
TEST_F(BuildingShortageTest, AnUpgradeOnItsWayDoesNotDrawItsOwnPriceShort)
{
    constexpr int goldMine = 1;
    for (const auto& [id, currency] : {std::pair{manaBuilding, "Mana"}, std::pair{goldMine, "Gold"}}) {
        SCOPED_TRACE(currency);
        service.silent = false;
        settleQueue();
        M::applyMapAnswer({{{"Id", id}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}}});
        ASSERT_EQ(M::GetUpgradeCurrency(id), currency);
        const double price = M::GetUpgradePrice(id);
        Globals::setMana(price);
        Globals::setGold(price);
        ASSERT_TRUE(WorldMapScript::upgradeAffordable(id));
        M::Upgrade(id, nullptr, nullptr);
        leaveTheUpgradeUnanswered();
        ASSERT_TRUE(M::busy(id));
        EXPECT_TRUE(WorldMapScript::upgradeAffordable(id));
    }
}

TEST_F(BuildingShortageTest, TheGemsOfAPurchaseOnItsWayAreMissingInThePacksOffered)
{
    engine::Localizer::instance().setLabels(
        {{QStringLiteral("shop.popup.missing"), QStringLiteral("You need XXX more gems")}});
    Globals::setGem(300);
    const HeldBalances::Held held = Shop::holdGems(150);
    ShopPopup packs;
    packs.SetPrice(200);
    Shop::releaseGems(held);
    engine::Localizer::instance().setLabels({});
    EXPECT_EQ(packs.subtitle(), QStringLiteral("You need 50 more gems"));
}

} // namespace
