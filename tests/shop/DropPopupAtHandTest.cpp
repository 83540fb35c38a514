// The vendor's drop popup stays open while purchases are on their way: its price is drawn against
// the gems they leave, as its tap weighs them, and follows on the frame a purchase answered or
// refused lets them go; its own drop on its way is not drawn short.

#include "../TempPreferences.h"
#include "FakeService.h"
#include "PopupHostScene.h"
#include "SceneFixture.h"

#include "BuyDropPopup.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "PopupScript.h"
#include "Pressable.h"
#include "Shop.h"

#include <gtest/gtest.h>

namespace {

constexpr int price = 81;

class DropPopupAtHandTest : public SceneFixture
{
protected:
    TempPreferences store;
    FakeService service;
    QQuickItem* root = nullptr;
    BuyDropPopup* popup = nullptr;

    void SetUp() override
    {
        SceneFixture::SetUp();
        plugIn(service);
        HeldBalances::clear();
        Globals::setGem(100);
        root =
            build("Node {\n    width: 750; height: 1334\n" + popupHostScene() + "    BuyDropPopupView {}\n}");
        popup = BuyDropPopup::instance();
        ASSERT_NE(popup, nullptr);
        popup->AddButtonClickEvent([] { Shop::DropBuy(1, price); });
        playFrames(1);
    }
    void TearDown() override
    {
        // Answered, the drop's purchase lets its guard go for the tests after this one.
        for (const auto& answer : service.held)
            answer(platform::ServiceAnswer{});
        playFrames(2);
        HeldBalances::clear();
        unplug();
        SceneFixture::TearDown();
    }

    void open(int id)
    {
        popup->Init({}, price, id);
        PopupScript::instance()->ShowPopup(popup->node());
        playFrames(1);
    }
    bool drawnAffordable() { return named(root, "BuyDrop")->property("affordable").toBool(); }
};

} // namespace

TEST_F(DropPopupAtHandTest, ThePriceFollowsWhatPurchasesOnTheirWayLeave)
{
    // A chest's gems on their way leave 50.
    const HeldBalances::Held chest = Shop::holdGems(50);
    open(1);
    EXPECT_FALSE(drawnAffordable());

    // The chest is refused with the popup open: the whole balance is there again.
    Shop::releaseGems(chest);
    playFrames(1);
    EXPECT_TRUE(drawnAffordable());
}

TEST_F(DropPopupAtHandTest, ItsOwnDropOnItsWayIsNotDrawnShort)
{
    service.silent = true;
    open(1);
    Q_EMIT named<engine::Pressable>(root, "BuyDrop")->clicked();
    playSeconds(1);
    ASSERT_EQ(service.sentKeys(), std::vector<std::string>{"DropBuy"});
    ASSERT_LT(Shop::gemsAtHand(), price);
    EXPECT_TRUE(drawnAffordable()) << "its own price, paid at the tap";

    // Another drop, opened while the first is on its way, is weighed against what it leaves.
    open(2);
    EXPECT_FALSE(drawnAffordable());
}
