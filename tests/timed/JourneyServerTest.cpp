// Journeys on the server: short ones paid at the start without a slot, long ones rolled at the start
// and paid at the claim, the party's rules, the speed-up price and the refusals that change nothing.

#include "ServerFixture.h"

#include "JourneyRules.h"
#include "Journeys.h"
#include "WireNumbers.h"

namespace servertest {
namespace {

constexpr int merlin = 0;
constexpr int arthur = 1;
constexpr int atlas = 2;

class JourneyServerTest : public ServerTest
{
protected:
    server::Answer start(server::Server& s, int id, std::vector<int> heroes)
    {
        return send(s, "StartJourney", {{"JourneyId", id}, {"Heroes", heroes}});
    }
    Record journeys(server::Server& s) { return details(s)["Journeys"]; }
    double gold(server::Server& s) { return *rules::parseNumberText(details(s)["Gold"].get<std::string>()); }
};

TEST_F(JourneyServerTest, TheFirstJourneyIsShortPaysAChestAndIsNotOfferedAgain)
{
    auto s = openLoggedIn();
    server::Answer answer = start(*s, 1, {merlin, arthur});
    ASSERT_FALSE(answer.failed()) << answer.scriptData.dump();
    const Record& rewards = answer.scriptData["Journey"]["Rewards"];
    ASSERT_FALSE(rewards.empty());
    EXPECT_TRUE(rewards[0].contains("Chest"));
    Record state = journeys(*s);
    EXPECT_EQ(state["FinishedJourneys"], Record::array({1}));
    EXPECT_EQ(state["MaxFinishedJourneys"]["1"], 1);
    EXPECT_TRUE(state["Slots"].empty());
    EXPECT_EQ(errorCode(start(*s, 1, {merlin, arthur})), "NotAllowed");
}

TEST_F(JourneyServerTest, PartiesThatBreakTheRulesAreRefusedAndChangeNothing)
{
    auto s = openLoggedIn();
    Record before = details(*s);
    struct Case
    {
        const char* name;
        int id;
        std::vector<int> heroes;
        const char* code;
    };
    // Journey 1 seats two and asks for Merlin and Arthur or Atlas.
    const Case cases[] = {
        {"hero not owned", 1, {merlin, 2}, "HeroNotOwned"},
        {"requirement unmet", 1, {merlin}, "NotAllowed"},
        {"same hero twice", 1, {merlin, merlin}, "DuplicateHero"},
        {"too many heroes", 1, {merlin, arthur, 3}, "NotAllowed"},
        {"a long one without heroes", 11, {}, "NotAllowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorCode(start(*s, c.id, c.heroes)), c.code);
    }
    EXPECT_EQ(details(*s), before);
}

TEST_F(JourneyServerTest, ALongJourneyTakesASlotAndPaysAtTheClaim)
{
    auto s = openLoggedIn();
    // Journey 11 is an hour long and asks for Balrog or Borgia; find a long one the two can take.
    int id = 0;
    for (int candidate = 11; candidate <= 200 && !id; ++candidate) {
        server::Answer answer = start(*s, candidate, {merlin, arthur});
        if (!answer.failed() && !journeys(*s)["Slots"].empty()) id = candidate;
    }
    ASSERT_NE(id, 0);
    Record slot = journeys(*s)["Slots"][0];
    EXPECT_EQ(slot["Id"], id);
    int left = slot["TimeLeft"].get<int>();
    EXPECT_GT(left, rules::shortJourneySeconds);
    // The heroes are away and the one slot is taken.
    EXPECT_EQ(errorCode(start(*s, 2, {merlin, arthur})), "NotAllowed");
    // Claimed early, or sped up for less than its time is worth, it stays away, and the answer
    // names the time left for the game to show; a price above it pays only what it is worth.
    int gems = s->accountDetails().balances["Gems"].get<int>();
    const int worth = rules::journeySpeedUpGems(left);
    ASSERT_GT(worth, 1);
    const std::pair<const char*, Record> early[] = {
        {"ClaimJourneyReward", {{"Id", id}}},
        {"SpeedupJourney", {{"SlotId", 0}, {"JourneyId", id}, {"Price", 0}}},
        {"SpeedupJourney", {{"SlotId", 0}, {"JourneyId", id}, {"Price", worth - 1}}},
    };
    for (const auto& [event, attributes] : early) {
        SCOPED_TRACE(attributes.dump());
        server::Answer answer = send(*s, event, attributes);
        ASSERT_FALSE(answer.failed()) << answer.scriptData.dump();
        EXPECT_EQ(answer.scriptData, Record({{"TimeLeft", left}}));
        EXPECT_EQ(journeys(*s)["Slots"][0]["TimeLeft"], left);
        EXPECT_EQ(s->accountDetails().balances["Gems"].get<int>(), gems);
    }

    // Half an hour before the end the speed-up is free; earlier it costs its price in gems.
    wallMs += static_cast<std::int64_t>(left - rules::freeSpeedUpSeconds) * 1000;
    server::Answer free = send(*s, "SpeedupJourney", {{"SlotId", 0}, {"JourneyId", id}, {"Price", worth}});
    ASSERT_FALSE(free.failed());
    EXPECT_EQ(free.scriptData["Gems"], 0);
    EXPECT_EQ(s->accountDetails().balances["Gems"].get<int>(), gems);
    EXPECT_EQ(journeys(*s)["Slots"][0]["TimeLeft"], 0);

    double goldBefore = gold(*s);
    server::Answer claim = send(*s, "ClaimJourneyReward", {{"Id", id}});
    ASSERT_FALSE(claim.failed()) << claim.scriptData.dump();
    EXPECT_EQ(claim.scriptData["Journey"]["Rewards"], slot["Rewards"]);
    EXPECT_TRUE(journeys(*s)["Slots"].empty());
    EXPECT_GE(gold(*s), goldBefore);
    EXPECT_EQ(errorCode(send(*s, "ClaimJourneyReward", {{"Id", id}})), "NotAllowed");
}

TEST_F(JourneyServerTest, AShortJourneyGoesWhileALongOneIsAway)
{
    auto s = openLoggedIn();
    // Merlin alone away on a long journey...
    int away = 0;
    for (int candidate = 2; candidate <= 200 && !away; ++candidate)
        if (!start(*s, candidate, {merlin}).failed() && !journeys(*s)["Slots"].empty()) away = candidate;
    ASSERT_NE(away, 0);
    // ...leaves Arthur free for a quick one.
    int quick = 0;
    for (int candidate = 2; candidate <= 200 && !quick; ++candidate)
        if (candidate != away && !start(*s, candidate, {arthur}).failed()) quick = candidate;
    EXPECT_NE(quick, 0);
    EXPECT_EQ(journeys(*s)["Slots"].size(), 1u);
}

// A hero away fights on and may give his slot to his partner: the journey keeps him away on the
// bench, the partner is free to travel, and its end pays and frees him whichever hero then stands.
TEST_F(JourneyServerTest, AHeroAwayMayBeSwappedAndHisJourneyStillPays)
{
    auto s = openLoggedIn();
    int away = 0;
    for (int candidate = 2; candidate <= 200 && !away; ++candidate)
        if (!start(*s, candidate, {merlin, arthur}).failed() && !journeys(*s)["Slots"].empty())
            away = candidate;
    ASSERT_NE(away, 0);
    const Record slot = journeys(*s)["Slots"][0];

    ASSERT_FALSE(send(*s, "HeroSwap", {{"Hero", "Arthur"}}).failed());
    int quick = 0;
    for (int candidate = 2; candidate <= 200 && !quick; ++candidate)
        if (candidate != away && !start(*s, candidate, {atlas}).failed()) quick = candidate;
    EXPECT_NE(quick, 0) << "Atlas stands in the slot and is not away";
    ASSERT_FALSE(send(*s, "HeroSwap", {{"Hero", "Atlas"}}).failed());
    EXPECT_EQ(journeys(*s)["Slots"][0], slot) << "the journey goes on as it was";
    EXPECT_EQ(errorCode(start(*s, 2, {arthur})), "NotAllowed") << "back in the slot, Arthur is still away";

    wallMs += static_cast<std::int64_t>(slot["TimeLeft"].get<int>()) * 1000;
    server::Answer claim = send(*s, "ClaimJourneyReward", {{"Id", away}});
    ASSERT_FALSE(claim.failed()) << claim.scriptData.dump();
    EXPECT_EQ(claim.scriptData["Journey"]["Rewards"], slot["Rewards"]);
    EXPECT_TRUE(journeys(*s)["Slots"].empty());
    int again = 0;
    for (int candidate = 2; candidate <= 200 && !again; ++candidate)
        if (!start(*s, candidate, {arthur}).failed()) again = candidate;
    EXPECT_NE(again, 0) << "home again, Arthur travels";
}

TEST(JourneyRules, SpeedUpPrices)
{
    const std::pair<int, int> prices[] = {{1800, 0},  {1801, 3},   {3600, 6},
                                          {7200, 12}, {14400, 24}, {86400, 126}};
    for (auto [seconds, gems] : prices)
        EXPECT_EQ(rules::journeySpeedUpGems(seconds), gems) << seconds;
}

// A journey's crystals fly to the counter and are never credited; its gems are.
TEST(JourneyRules, CrystalsAreShownAndNeverCredited)
{
    server::Account account;
    const Record rewards = Record::array(
        {Record{{"Crystals", {{"Type", "Fire"}, {"Rarity", "rare"}, {"Item", {{"Amount", 5}}}}}},
         Record{{"Gems", {{"Amount", "7"}}}}});
    server::JourneyRules::credit(account, rewards);
    EXPECT_TRUE(account.crystals->counts.empty());
    EXPECT_EQ(account.profile->gems, 7);
}

} // namespace
} // namespace servertest
