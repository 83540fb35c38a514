// A building's speed-up: the service's count comes first and its price is the one paid, so gems
// enough for it are enough whatever the game's own countdown showed; a speed-up still on its way
// when the game scene starts over is sent once, and an answer heard only after the service's count
// has shown it done is not paid a second time; the gems are held from its request to its answer.

#include "BuildingFixture.h"
#include "Globals.h"
#include "NetworkClient.h"
#include "ResourceBuildingManager.h"
#include "Shop.h"
#include "TestClock.h"

#include <gtest/gtest.h>

#include <optional>

namespace speed_up {

using M = ResourceBuildingManager;
using State = ResourceBuildingState;
constexpr int goldMine = 1;
// Its upgrade to level 17 takes 1445 seconds: two gems, and one gem under 1163 seconds left.
constexpr int level = 16;

platform::Record buildingRecord(int atLevel, int passed)
{
    return {{"Id", goldMine},
            {"Level", atLevel},
            {"Upgrading", passed > 0},
            {"UpgradeTimePassed", passed},
            {"GeneratedResources", 0}};
}

class BuildingSpeedUpTest : public BuildingFixture
{
protected:
    void SetUp() override
    {
        BuildingFixture::SetUp();
        service.answer = [this](const platform::ServiceRequest& r) {
            platform::ServiceAnswer a;
            if (r.eventKey == "MapGet")
                a.scriptData = {
                    {"Response",
                     {{"buildings", platform::Record::array({buildingRecord(level, servicePassed)})}}}};
            return a;
        };
        startCountdown(1);
    }
    // The game's countdown of the upgrade, and a fresh tap.
    void startCountdown(int passed)
    {
        M::resetForTests();
        M::applyMapAnswer({buildingRecord(level, passed)});
        service.sent.clear();
        paid.reset();
        failure.reset();
    }
    void tap()
    {
        M::SpeedUp(
            goldMine, [this](int price, int) { paid = price; },
            [this](const std::string& e) { failure = e; });
    }

    // The service's clock ran on while the game waited in the background: one gem's time left.
    int servicePassed = 400;
    std::optional<int> paid;
    std::optional<std::string> failure;
};

TEST_F(BuildingSpeedUpTest, TheGemsAreHeldAgainstThePriceTheServiceAsks)
{
    struct Case
    {
        int gems;
        int servicePassed;
        std::vector<std::string> sent;
        std::optional<std::string> failure;
        // The price now shown, which a shortage tells.
        double price;
        int gemsAfter;
        int levelAfter;
    };
    for (const Case& c : {
             // One gem pays the service's price though two were shown.
             Case{1, 400, {"MapGet", "BuildingUpgradeSpeedUp"}, std::nullopt, 1, 0, level + 1},
             // Short even of that: the shortage is of the one gem asked.
             Case{0, 400, {"MapGet"}, "NotEnoughMoney", 1, 0, level},
             // The service's price is above the one shown: it is shown first, nothing paid.
             Case{5, 1, {"MapGet"}, "PriceChanged", 2, 5, level},
         }) {
        SCOPED_TRACE(c.gems);
        // The game's countdown has just begun, or, below the service's, is well on.
        startCountdown(c.servicePassed == 1 ? 400 : 1);
        servicePassed = c.servicePassed;
        Globals::setGem(c.gems);
        tap();
        settleQueue();
        ASSERT_EQ(service.sentKeys(), c.sent);
        EXPECT_EQ(failure, c.failure);
        EXPECT_FALSE(M::busy(goldMine)) << "the building takes the next tap";
        EXPECT_EQ(Globals::gem(), c.gemsAfter);
        EXPECT_EQ(M::GetBuildingLevel(goldMine), c.levelAfter);
        if (c.failure) {
            EXPECT_DOUBLE_EQ(M::GetSpeedUpPrice(goldMine), c.price);
        } else {
            EXPECT_EQ(paid, c.price);
            EXPECT_EQ(service.sent.back().attributes,
                      (platform::Record{{"Id", goldMine}, {"Price", static_cast<int>(c.price)}}));
        }
    }
}

TEST_F(BuildingSpeedUpTest, ASpeedUpStillQueuedWhenTheSceneStartsOverIsSentOnce)
{
    ASSERT_EQ(M::GetSpeedUpPrice(goldMine), 2);
    Globals::setGem(5);
    service.down = true;
    tap();
    playSeconds(1);
    M::Restart();
    service.down = false;
    // The new scene's tap, while the old one still waits for its answer.
    tap();
    settleQueue();
    EXPECT_EQ(service.sentKeys(), (std::vector<std::string>{"MapGet", "BuildingUpgradeSpeedUp"}));
    EXPECT_EQ(Globals::gem(), 4);
    EXPECT_EQ(M::GetBuildingLevel(goldMine), level + 1);
    EXPECT_FALSE(M::busy(goldMine));
}

TEST_F(BuildingSpeedUpTest, AnAnswerHeardAfterTheServicesCountShowedItDoneIsNotPaidAgain)
{
    Globals::setGem(5);
    tap();
    for (int i = 0; i < 20 && service.sent.size() < 2; ++i) {
        service.silent = service.sent.size() == 1;
        playSeconds(0.5);
    }
    ASSERT_EQ(service.sentKeys(), (std::vector<std::string>{"MapGet", "BuildingUpgradeSpeedUp"}));
    ASSERT_EQ(service.held.size(), 1u);
    EXPECT_EQ(Shop::gemsAtHand(), 4) << "the gem it will take is not there for the next purchase";
    // A start in between: the download shows the gem paid, the count the level reached.
    Globals::setGem(4);
    M::applyMapAnswer({buildingRecord(level + 1, 0)});
    service.held[0](platform::ServiceAnswer{});
    playFrames(2);
    EXPECT_EQ(Globals::gem(), 4);
    EXPECT_EQ(M::GetBuildingLevel(goldMine), level + 1);
    EXPECT_EQ(M::GetBuildingState(goldMine), State::Generating);
    EXPECT_FALSE(M::busy(goldMine));
    EXPECT_EQ(failure, std::nullopt) << "nothing failed";
    EXPECT_EQ(Shop::gemsAtHand(), 4) << "its gem is let go once";
}

} // namespace speed_up
