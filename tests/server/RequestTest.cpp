// One event is one transaction with its request id: a request delivered again gets the answer it
// got the first time and changes nothing, before and after the save reopens.

#include "ServerFixture.h"

#include "EventCatalogue.h"

namespace servertest {
namespace {

TEST_F(ServerTest, ARequestDeliveredTwicePaysOnce)
{
    Record firstAnswer;
    double manaAfter = 0;
    constexpr std::uint64_t mergeId = 900;
    {
        auto s = openLoggedIn();
        ASSERT_FALSE(send(*s, "GetEnemyStageLoot", {{"Stage", 1}}).failed());
        server::Answer first = sendWithId(*s, mergeId, "MergeEnemyDropLoot", {{"Loot", "Mana"}});
        ASSERT_FALSE(first.failed());
        manaAfter = s->view()["mana"].get<double>();
        EXPECT_GT(manaAfter, 0);

        server::Answer again = sendWithId(*s, mergeId, "MergeEnemyDropLoot", {{"Loot", "Mana"}});
        EXPECT_EQ(again.scriptData, first.scriptData);
        EXPECT_EQ(s->view()["mana"].get<double>(), manaAfter);
        firstAnswer = first.scriptData;
    }
    auto reopened = openLoggedIn();
    server::Answer afterRestart = sendWithId(*reopened, mergeId, "MergeEnemyDropLoot", {{"Loot", "Mana"}});
    EXPECT_EQ(afterRestart.scriptData, firstAnswer);
    EXPECT_EQ(reopened->view()["mana"].get<double>(), manaAfter);
}

TEST_F(ServerTest, GemsAreTakenOnceForOneRequest)
{
    auto s = openLoggedIn();
    ASSERT_FALSE(send(*s, "GetEnemyStageLoot", {{"Stage", 1}}).failed());
    ASSERT_FALSE(send(*s, "MergeEnemyDropLoot", {{"Loot", "Gems"}}).failed());
    int gems = s->view()["gems"].get<int>();
    ASSERT_GE(gems, 1);
    sendWithId(*s, 50, "GemsDecrease", {{"Amount", 1}});
    sendWithId(*s, 50, "GemsDecrease", {{"Amount", 1}});
    EXPECT_EQ(s->view()["gems"].get<int>(), gems - 1);
}

TEST_F(ServerTest, AnIdReusedForAnotherRequestIsRefused)
{
    auto s = openLoggedIn();
    ASSERT_FALSE(sendWithId(*s, 77, "ChestGetSlots").failed());
    EXPECT_EQ(errorCode(sendWithId(*s, 77, "GemsDecrease", {{"Amount", 0}})), "RequestIdReused");
    EXPECT_EQ(errorCode(sendWithId(*s, 78, "GemsDecrease", {{"Amount", 0}})), "");
    EXPECT_EQ(errorCode(sendWithId(*s, 78, "GemsDecrease", {{"Amount", 1}})), "RequestIdReused");
}

TEST_F(ServerTest, EventsTheServerDoesNotPlayAreRefusedWithACode)
{
    auto s = openLoggedIn();
    // Any event still without a handler says so, once its attributes are in order.
    for (const auto& event : s->catalogue().events()) {
        if (!event.handler && !event.previewOnly && event.attributes.empty()) {
            EXPECT_EQ(errorCode(send(*s, std::string(event.key))), "NoHandler") << event.key;
        }
    }
    EXPECT_EQ(errorCode(send(*s, "Teleport")), "UnknownEvent");
    EXPECT_EQ(errorCode(send(*s, "DebugAddChest")), "PreviewOnly");
    EXPECT_EQ(errorCode(s->handle(0, "ChestGetSlots", Record::object())), "MissingRequestId");
    // A refusal is kept with its id like any answer.
    EXPECT_EQ(errorCode(sendWithId(*s, 5000, "HeroBuy", {{"Type", "Drogo"}})), "NotEnoughGold");
    ASSERT_FALSE(send(*s, "Ping", pingOf(*s, 5e6, 1)).failed());
    EXPECT_EQ(errorCode(sendWithId(*s, 5000, "HeroBuy", {{"Type", "Drogo"}})), "NotEnoughGold")
        << "the stored refusal, not a purchase";
}

TEST_F(ServerTest, AShippedBuildAllowsOnlyTheTutorialsPracticeEclipse)
{
    auto s = openLoggedIn();
    // Only the tutorial's own practice eclipse is let through to its handler, and played.
    EXPECT_EQ(
        errorCode(send(*s, "DebugEclipseStart", {{"DefaultStage", 10}, {"SelectedStage", 10}, {"Price", 0}})),
        "");
    EXPECT_EQ(
        errorCode(send(*s, "DebugEclipseStart", {{"DefaultStage", 10}, {"SelectedStage", 90}, {"Price", 0}})),
        "PreviewOnly");
}

TEST_F(ServerTest, OnlyAStorePurchaseWaitsForTheDiskBeforeItIsAnswered)
{
    // It costs real money: answered, it must outlast a power cut. Everything else may be lost with
    // the last moments before one, as the game loses them too.
    auto s = open();
    for (const auto& event : s->catalogue().events())
        EXPECT_EQ(event.fullSync, event.key == "StorePurchase") << event.key;
}

TEST_F(ServerTest, EveryEventOfTheGameIsInTheTable)
{
    auto s = open();
    // The game's events, and the store purchases the service hands over.
    EXPECT_EQ(s->catalogue().events().size(), 56u);
}

} // namespace
} // namespace servertest
