// The vendor's purchase popups, a drop's and an essential's, stay open while purchases are on their
// way: their price is drawn against the gems those leave, as the tap weighs them, and follows on the
// frame a purchase answered or refused lets them go; their own purchase on its way is not drawn short,
// and another deal on its way leaves theirs to be bought.

#include "../TempPreferences.h"
#include "FakeService.h"
#include "PopupHostScene.h"
#include "SceneFixture.h"

#include "BuyDropPopup.h"
#include "EssentialPopup.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "PopupScript.h"
#include "Pressable.h"
#include "Shop.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int price = 81;

// One of the two popups: `open` shows it on the deal of a number (a drop's, or an essential's
// type), for `price` gems; `deals` are two deals of its kind.
struct Popup
{
    const char* name;
    const char* buyButton;
    const char* event;
    void (*open)(int number);
    int deals[2];
};

const Popup popups[] = {
    {"drop",
     "BuyDrop",
     "DropBuy",
     [](int id) {
         BuyDropPopup* popup = BuyDropPopup::instance();
         popup->Init({}, price, id);
         popup->AddButtonClickEvent([id] { Shop::DropBuy(id, price); });
         PopupScript::instance()->ShowPopup(popup->node());
     },
     {1, 2}},
    {"essential",
     "BuyEssential",
     "EssentialBuy",
     [](int type) {
         EssentialCard card;
         card.type = static_cast<EssentialType>(type);
         card.price = price;
         EssentialPopup* popup = EssentialPopup::instance();
         popup->Init(card, {});
         PopupScript::instance()->ShowPopup(popup->node());
     },
     {static_cast<int>(EssentialType::Liberator), static_cast<int>(EssentialType::Locksmith)}},
};

class VendorPopupsAtHandTest : public SceneFixture
{
protected:
    TempPreferences store;
    FakeService service;
    QQuickItem* root = nullptr;

    void SetUp() override
    {
        SceneFixture::SetUp();
        plugIn(service);
        HeldBalances::clear();
        Globals::setGem(100);
        root = build("Node {\n    width: 750; height: 1334\n" + popupHostScene() +
                     "    BuyDropPopupView {}\n    EssentialPopupView {}\n}");
        playFrames(1);
    }
    void TearDown() override
    {
        // Answered, the purchases let their guards go for the tests after this one.
        answerAll();
        HeldBalances::clear();
        unplug();
        SceneFixture::TearDown();
    }

    void open(const Popup& popup, int number)
    {
        popup.open(number);
        playFrames(1);
    }
    // The popup's buy button tapped, and the pump given the time to send it.
    void tapBuy(const Popup& popup, double seconds)
    {
        Q_EMIT named<engine::Pressable>(root, popup.buyButton)->clicked();
        playSeconds(seconds);
    }
    // Every purchase on its way answered yes.
    void answerAll()
    {
        for (const auto& answer : service.held)
            answer(platform::ServiceAnswer{});
        service.held.clear();
        playFrames(2);
    }
    void closePopups()
    {
        PopupScript::instance()->onClick();
        playFrames(1);
    }
    long sentOf(const Popup& popup) const
    {
        const auto keys = service.sentKeys();
        return std::count(keys.begin(), keys.end(), popup.event);
    }
    bool drawnAffordable(const Popup& popup)
    {
        return named(root, popup.buyButton)->property("affordable").toBool();
    }
};

} // namespace

TEST_F(VendorPopupsAtHandTest, ThePriceFollowsWhatPurchasesOnTheirWayLeave)
{
    for (const Popup& popup : popups) {
        SCOPED_TRACE(popup.name);
        // A chest's gems on their way leave 50.
        const HeldBalances::Held chest = Shop::holdGems(50);
        open(popup, 1);
        EXPECT_FALSE(drawnAffordable(popup));

        // The chest is refused with the popup open: the whole balance is there again.
        Shop::releaseGems(chest);
        playFrames(1);
        EXPECT_TRUE(drawnAffordable(popup));
        closePopups();
    }
}

TEST_F(VendorPopupsAtHandTest, ItsOwnPurchaseOnItsWayIsNotDrawnShort)
{
    service.silent = true;
    for (const Popup& popup : popups) {
        SCOPED_TRACE(popup.name);
        service.sent.clear();
        open(popup, popup.deals[0]);
        tapBuy(popup, 1);
        ASSERT_FALSE(service.sent.empty());
        ASSERT_EQ(service.sentKeys().back(), popup.event);
        ASSERT_LT(Shop::gemsAtHand(), price);
        EXPECT_TRUE(drawnAffordable(popup)) << "its own price, paid at the tap";

        // Another deal, opened while the first is on its way, is weighed against what it leaves.
        open(popup, popup.deals[1]);
        EXPECT_FALSE(drawnAffordable(popup));

        // Answered, its price is taken from the balance.
        answerAll();
        ASSERT_EQ(Globals::gem(), 100 - price);
        Globals::setGem(100);
        closePopups();
    }
}

TEST_F(VendorPopupsAtHandTest, AnotherDealOnItsWayLeavesThisOnePayable)
{
    service.silent = true;
    // The pump sends one request a tick: the state reports that follow the drops' answers go first.
    for (const Popup& popup : popups) {
        SCOPED_TRACE(popup.name);
        Globals::setGem(2 * price);
        service.sent.clear();
        open(popup, popup.deals[0]);
        tapBuy(popup, 2);
        ASSERT_EQ(sentOf(popup), 1);

        // The first deal's gems leave enough for the second: drawn payable, its tap buys it.
        closePopups();
        open(popup, popup.deals[1]);
        ASSERT_TRUE(drawnAffordable(popup));
        tapBuy(popup, 2);
        EXPECT_EQ(sentOf(popup), 2) << "a payable price whose tap sends nothing";

        answerAll();
        EXPECT_EQ(Globals::gem(), 2 * price - static_cast<int>(sentOf(popup)) * price);
        closePopups();
    }
}
