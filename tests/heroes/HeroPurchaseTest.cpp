// A hero's purchase from the roster's offer: the state report goes first and "HeroBuy" only while
// both the gold at hand and the gold that report told the service pay the slot's price, so the gold
// falling between the tap and the report's answer (an eclipse's end takes it, levels are bought
// meanwhile) ends in the shortage said as at the tap, never in a refusal or a hero the gold no
// longer pays for.

#include "ServedBattleFixture.h"

#include "HeldBalances.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "Main.h"
#include "PopupScript.h"
#include "ResourceBuildingManager.h"
#include "WireNumbers.h"
#include "backend/GoldPurchaseChecks.h"

#include <optional>
#include <utility>

namespace {

constexpr int slot = 1;
constexpr double price = 1000;

class HeroPurchaseTest : public ServedBattleFixture
{
protected:
    void SetUp() override
    {
        ServedBattleFixture::SetUp();
        buildPopupHost();
        seatRoster({{{"Type", "Merlin"}}}, {0, -1, -1, -1, -1, -1}, 0);
        HeroesSelectionScript::heroPurchaseable[slot] = true;
        Hero::slotCost[slot] = price;
        // The service as the real one keeps gold: what the latest report said, less what it sold.
        service.answer = [this](const platform::ServiceRequest& r) {
            platform::ServiceAnswer a;
            if (r.eventKey == "Ping") {
                hearReport(r, serviceGold, goldWhileReported);
            } else if (r.eventKey == "BuildingUpgrade") {
                goldWhileReported.reset();
            } else if (r.eventKey == "HeroBuy") {
                goldWhileReported.reset();
                if (serviceGold < price) {
                    a.scriptData = refusal("NotEnoughGold");
                    refused = true;
                } else {
                    serviceGold -= price;
                    a.scriptData = {{"Hero", {{"Type", r.attributes["Type"]}, {"Phase", 1}, {"StarLvl", 1}}}};
                }
            }
            return a;
        };
    }
    void TearDown() override
    {
        HeroesSelectionScript::ResetOnRestart();
        Hero::slotCost[slot] = 0;
        ServedBattleFixture::TearDown();
    }
    double serviceGold = 0;
    std::optional<double> goldWhileReported;
    bool refused = false;
};

TEST_F(HeroPurchaseTest, TheHeroIsBoughtOnlyWithGoldTheServiceHeardOf)
{
    const std::array<FallOutcome, 3> expected{
        {{{"Ping"}, false}, {{"Ping"}, false}, {{"Ping", "Ping", "HeroBuy", "Ping"}, true}}};
    const auto falls = goldFalls(price);
    for (std::size_t i = 0; i < falls.size(); ++i) {
        const GoldFall& f = falls[i];
        const FallOutcome& c = expected[i];
        service.sent.clear();
        refused = false;
        HeroesSelectionScript::heroSelectionSlots = {0, -1, -1, -1, -1, -1};
        HeroesSelectionScript::heroPurchaseable[slot] = true;
        HeroesSelectionScript::selectedSlot = 0;
        Globals::setGold(price);
        HeroesSelectionScript roster;
        roster.onHeroSelect(slot);
        ASSERT_EQ(roster.view().toStdString(), "offer") << f.what;
        goldWhileReported = f.whileReported;
        roster.onPurchaseClick();
        EXPECT_TRUE(roster.offer()["purchasing"].toBool()) << f.what;
        Globals::setGold(f.whenReportLeaves);
        settleQueue();

        EXPECT_FALSE(refused) << f.what;
        EXPECT_EQ(service.sentKeys(), c.sent) << f.what;
        EXPECT_FALSE(roster.offer()["purchasing"].toBool()) << f.what << ": the button is free again";
        EXPECT_EQ(HeroesSelectionScript::heroSelectionSlots[slot] >= 0, c.bought) << f.what;
        expectPaidOrToldShort(c.bought, price, "heroes.not_enough_gold", f.what);
    }
}

// A gold mine's rank-up tapped just before, on a slow link, is still to be answered as the hero's
// report comes back: what it will take leaves the hero short, and the player is told so as at a tap
// without the gold, not asked to try again.
TEST_F(HeroPurchaseTest, GoldPromisedToARankUpOnItsWayIsToldAsTooLittleGold)
{
    using M = ResourceBuildingManager;
    HeroesSelectionScript roster;
    roster.onHeroSelect(slot);
    ASSERT_EQ(roster.view().toStdString(), "offer");
    tapBehindARankUpOnItsWay(service, price, [&] { roster.onPurchaseClick(); });
    settleQueue();

    EXPECT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping", "Ping", "BuildingUpgrade"}));
    EXPECT_LT(HeroesSelectionScript::heroSelectionSlots[slot], 0);
    expectPaidOrToldShort(false, price, "heroes.not_enough_gold", "a rank-up on its way");
    M::resetForTests();
}

// The report of a purchase answered once the roster that asked has gone with its scene (a start
// again while it was out): the hero is not bought then. No roster is left to seat him, so the
// service would sell him for gold that the game still counts and tells it again with its next
// report; the player taps again in the new roster.
TEST_F(HeroPurchaseTest, AReportAnsweredOnceTheRosterWentBuysNoHero)
{
    Globals::setGold(price);
    service.silent = true;
    {
        HeroesSelectionScript roster;
        roster.onHeroSelect(slot);
        ASSERT_EQ(roster.view().toStdString(), "offer");
        roster.onPurchaseClick();
        while (service.sent.empty())
            playFrames(1);
    }
    HeldBalances::clear();
    service.silent = false;
    for (auto& answer : std::exchange(service.held, {}))
        answer(platform::ServiceAnswer{});
    settleQueue();

    EXPECT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping"}));
}

} // namespace
