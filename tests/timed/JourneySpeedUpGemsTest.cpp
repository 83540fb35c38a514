// The journeys' gem prices are drawn as their taps weigh them. A slot view's speed-up is drawn
// against the gems at hand: with another purchase on its way the price is drawn short, and payable
// again on the frame that purchase lets its gems go; the view's own speed-up on its way is not drawn
// short. So is the bulk offer's fee, and the slot for sale shows its price once the shop's prices
// come, though they come after the panel opened.

#include "JourneysPanelFixture.h"

#include "Config.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "JourneyBook.h"
#include "JourneyBulkCollect.h"
#include "Journeys.h"
#include "JourneysPanelScript.h"
#include "NetworkClient.h"
#include "Shop.h"
#include "frame/scene/PopupHostScene.h"

namespace {

class JourneySpeedUpGemsTest : public JourneysPanelFixture
{
protected:
    // An hour-long journey away in the first slot, two hours from home.
    static constexpr int journeyId = 13;
    static constexpr int timeLeft = 7200;

    void SetUp() override
    {
        ServedBattleFixture::SetUp();
        // No purchase of an earlier test is on its way.
        HeldBalances::clear();
        Config::parseJourneys();
        Globals::heroes = {{{"Type", "Merlin"}, {"Phase", 1}, {"StarLvl", 1}},
                           {{"Type", "Arthur"}, {"Phase", 1}, {"StarLvl", 2}}};
        JourneyBook::load({{"FinishedJourneys", nlohmann::ordered_json::array()},
                           {"MaxFinishedJourneys", nlohmann::ordered_json::object()},
                           {"Slots", {{{"Id", journeyId}, {"Heroes", {1}}, {"TimeLeft", timeLeft}}}}},
                          1);
        root = build("Node {\n    width: 750; height: 1334\n" + popupHostScene() +
                     "    JourneysPanel { objectName: \"journeys\" }\n    JourneyBulkCollectPopup {}\n}");
        root->findChild<QQuickItem*>(QStringLiteral("journeys"))->setProperty("active", true);
        engine::Loop::instance().frame();
    }
    bool drawnPayable() const
    {
        return root->findChild<QQuickItem*>(QStringLiteral("JourneySlotView"))
            ->property("affordable")
            .toBool();
    }
    const int price = rules::journeySpeedUpGems(timeLeft);
};

TEST_F(JourneySpeedUpGemsTest, ThePriceFollowsWhatPurchasesOnTheirWayLeave)
{
    JourneysPanelScript* script = panel();
    ASSERT_NE(script, nullptr);
    ASSERT_GT(price, 1);
    Globals::setGem(price);
    // Another purchase holds a gem: the price is drawn short, as the tap would find it.
    std::optional<HeldBalances::Held> other = Shop::holdGems(1);
    script->onSlotClick(0);
    playFrames(1);
    EXPECT_FALSE(drawnPayable()) << "drawn against the whole gems";

    // Refused, it lets the gem go: the open view follows on the next frame.
    Shop::releaseGems(*other);
    playFrames(1);
    EXPECT_TRUE(drawnPayable()) << "the view did not follow the gems let go";
    other = Shop::holdGems(1);
    playFrames(1);
    EXPECT_FALSE(drawnPayable()) << "the view did not follow the gems held";
    Shop::releaseGems(*other);
    playFrames(1);

    // The view's own speed-up on its way holds its whole price, which it is not drawn short of.
    service.silent = true;
    script->onSlotClick(0);
    playFrames(1);
    ASSERT_TRUE(drawnPayable());
    QMetaObject::invokeMethod(root->findChild<QObject*>(QStringLiteral("SlotViewAction")), "clicked");
    playSeconds(1);
    ASSERT_EQ(service.sentKeys().back(), "SpeedupJourney");
    EXPECT_EQ(Shop::gemsAtHand(), 0);
    EXPECT_TRUE(drawnPayable()) << "its own speed-up on its way drawn short";
}

TEST_F(JourneySpeedUpGemsTest, TheBulkFeeIsDrawnAgainstTheGemsAtHand)
{
    constexpr int fee = 10;
    Globals::setGem(fee);
    std::optional<HeldBalances::Held> other = Shop::holdGems(1);
    JourneyBulkCollect* offer = JourneyBulkCollect::instance();
    ASSERT_NE(offer, nullptr);
    offer->Init(fee, 10, [] {});
    playFrames(1);
    EXPECT_FALSE(offer->property("affordable").toBool()) << "drawn against the whole gems";
    Shop::releaseGems(*other);
    playFrames(1);
    EXPECT_TRUE(offer->property("affordable").toBool()) << "the offer did not follow the gems let go";
}

TEST_F(JourneySpeedUpGemsTest, TheSlotForSaleShowsItsPriceOnceTheShopsPricesCome)
{
    // The panel is open on the second slot for sale before the shop has answered, as at the start.
    constexpr int price = 150;
    Slots owned = Globals::slots();
    owned.Journeys = 1;
    Globals::setSlots(owned);
    Globals::setShopData(ShopData{});
    Globals::setGem(price);
    playFrames(1);
    auto* forSale = root->findChild<QQuickItem*>(QStringLiteral("JourneySlot2"));
    ASSERT_NE(forSale, nullptr);
    ASSERT_EQ(forSale->property("look").toString(), QStringLiteral("unlock"));
    ASSERT_EQ(forSale->property("price").toInt(), 0);

    ShopData priced;
    priced.slot_cards.emplace();
    priced.slot_cards->slots.journeys.push_back({.id = 2, .gems = price});
    Globals::setShopData(std::move(priced));
    playFrames(1);
    EXPECT_EQ(forSale->property("price").toInt(), price) << "the price waits for the gems to change";
    Globals::setShopData(ShopData{});
}

} // namespace
