// The tap bonus against a service that answers as told: a timed gold bonus is announced to the
// service and lifts the gold factor for its span only; a chest's hurry lands on the chest the
// service was named.

#include "ServedBattleFixture.h"

#include "BackgroundScript.h"
#include "Globals.h"
#include "MerlinBonus.h"

#include <algorithm>
#include <vector>

namespace {

// Long enough for the request queue to send the next request.
constexpr double requestPump = NetworkClient::pumpSeconds + 0.1;

class TapBonusTest : public ServedBattleFixture
{
protected:
    void SetUp() override
    {
        ServedBattleFixture::SetUp();
        saved = MerlinBonus::merlin_bonuses;
        backdrop = build("Node { BackgroundScript {} }")->findChild<BackgroundScript*>();
        BackgroundScript::setCurrentBonusInd(0);
    }
    void TearDown() override
    {
        MerlinBonus::merlin_bonuses = saved;
        Globals::chests.clear();
        ServedBattleFixture::TearDown();
    }
    const platform::ServiceRequest* sentBonus() const
    {
        auto it = std::ranges::find(service.sent, std::string("MergeMerlinBonus"),
                                    &platform::ServiceRequest::eventKey);
        return it == service.sent.end() ? nullptr : &*it;
    }

    std::vector<MerlinBonus> saved;
    BackgroundScript* backdrop = nullptr;
};

} // namespace

TEST_F(TapBonusTest, ATimedGoldBonusIsAnnouncedAndLiftsTheGoldFactorForItsSpanOnly)
{
    MerlinBonus::merlin_bonuses = {{MerlinBonus::gold, 3, 30, 2, "merlin_bonus.gold"}};
    ASSERT_TRUE(backdrop);
    backdrop->UpdateMerlinNotification();
    EXPECT_FLOAT_EQ(MerlinBonus::timedGoldFactor, 3);
    playSeconds(requestPump);
    const platform::ServiceRequest* sent = sentBonus();
    ASSERT_NE(sent, nullptr) << "the service hears of the bonus as it starts";
    EXPECT_EQ(sent->attributes["Type"], 0);
    EXPECT_EQ(sent->attributes["Amount"], 3);
    playSeconds(31);
    EXPECT_FLOAT_EQ(MerlinBonus::timedGoldFactor, 1);
    EXPECT_FLOAT_EQ(Globals::goldCoef(), 1) << "the saved coefficient is never touched";
}

// The bar of a timed bonus eases up as it charges, then follows the time left without an
// animation of its own, moved only by a visible step, and eases again once the bonus is over.
TEST_F(TapBonusTest, ATimedBonusRunsTheBarDownInVisibleStepsWithoutEasingEachFrame)
{
    MerlinBonus::merlin_bonuses = {{MerlinBonus::gold, 3, 30, 2, "merlin_bonus.gold"}};
    ASSERT_TRUE(backdrop);
    backdrop->UpdateMerlinNotification();
    std::vector<double> shown;
    QObject::connect(backdrop, &BackgroundScript::fillChanged,
                     [&] { shown.push_back(backdrop->bonusFill()); });
    playSeconds(BackgroundScript::chargeSeconds);
    EXPECT_FALSE(backdrop->fillFollowed()) << "the charge eases";
    EXPECT_NEAR(backdrop->bonusFill(), 1, 0.03);
    playSeconds(BackgroundScript::followAfterSeconds + 0.1);
    ASSERT_TRUE(backdrop->fillFollowed());
    shown.clear();
    for (int frame = 0; frame < 60 * 10; ++frame) {
        playFrames(1);
        const double left = backdrop->merlinBonusCountdown / 30.0;
        EXPECT_LT(backdrop->bonusFill() - left, BackgroundScript::followedStep + 1e-9)
            << "never a step behind";
    }
    EXPECT_GT(shown.size(), 100U);
    EXPECT_LT(shown.size(), 600U) << "not moved every frame";
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i - 1] - shown[i], BackgroundScript::followedStep - 1e-9);
    playSeconds(21);
    EXPECT_FALSE(backdrop->bonusActive());
    EXPECT_FALSE(backdrop->fillFollowed());
    EXPECT_EQ(backdrop->bonusFill(), 0);
}

TEST_F(TapBonusTest, AChestsHurryLandsOnTheChestTheServiceWasNamed)
{
    MerlinBonus::merlin_bonuses = {{MerlinBonus::chestTime, 15, 0, 2, "merlin_bonus.chest_time"}};
    RewardChest waiting;
    waiting.Id = 4;
    waiting.TimeLeft = 3600;
    RewardChest other = waiting;
    other.Id = 7;
    Globals::chests = {waiting, other};
    ASSERT_TRUE(backdrop);
    service.silent = true;
    backdrop->UpdateMerlinNotification();
    playSeconds(requestPump);
    const platform::ServiceRequest* sent = sentBonus();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->attributes["Id"], 4) << "no chest unlocks: the first";
    // Before the answer comes, the player starts the other chest.
    Globals::chests[1].StartUnlock = true;
    ASSERT_EQ(service.held.size(), 1u);
    service.held.front()(platform::ServiceAnswer{});
    playFrames(1);
    EXPECT_EQ(Globals::chests[0].TimeLeft, 3600 - 15 * 60);
    EXPECT_EQ(Globals::chests[1].TimeLeft, 3600);
}
