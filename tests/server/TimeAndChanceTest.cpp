// Time and chance are injected: a clock set back yields no negative time, and the same seed gives the
// same account whether or not the game restarts in between.

#include "ServerFixture.h"

#include "Chance.h"
#include "ChestRules.h"
#include "ServerClock.h"

namespace servertest {
namespace {

TEST(ServerClockTest, AClockSetBackGivesNoTimeBackwards)
{
    std::int64_t wall = 10'000;
    server::ServerClock clock([&] { return wall; });
    std::int64_t latest = clock.now(0);
    wall = 4'000;
    EXPECT_EQ(clock.now(latest), 10'000);
    EXPECT_EQ(server::ServerClock::elapsed(10'000, 4'000), 0);
}

TEST_F(ServerTest, AChestUnlockNeverRunsBackwardsOrPastItsEnd)
{
    server::ChestRules rules(server::ServerTables(server::ServerTables::folder(SERVER_TABLES_DIR)));
    server::ChestRecord chest = rules.make(12, rules::Rarity::Rare);
    chest.unlockStarted = true;
    chest.unlockStartedMs = 1'000'000;
    // Set back before the unlock began: the full time is left, not more.
    EXPECT_EQ(rules.secondsLeft(chest, 0), chest.unlockSeconds);
    EXPECT_EQ(rules.secondsLeft(chest, 1'000'000 + 1000L * chest.unlockSeconds * 3), 0);
    EXPECT_EQ(rules.unlockGems(0), 0);
}

TEST(ChanceTest, TheSameSeedDrawsTheSame)
{
    server::Chance a(42), b(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.next(), b.next());
    server::Chance c(42);
    for (int i = 0; i < 1000; ++i) {
        double u = c.uniform();
        EXPECT_GE(u, 0);
        EXPECT_LT(u, 1);
        int n = c.between(-2, 3);
        EXPECT_GE(n, -2);
        EXPECT_LE(n, 3);
    }
    std::vector<double> weights{0, 1, 0};
    EXPECT_EQ(c.weighted(weights), 1u);
}

TEST_F(ServerTest, ARestartDoesNotRepeatOrChangeTheDraws)
{
    // One game plays stages 2 to 4 straight through; a second restarts before each stage.
    auto straight = openLoggedIn(99);
    std::vector<Record> bundles;
    for (int stage = 2; stage <= 4; ++stage) {
        reach(*straight, stage);
        bundles.push_back(send(*straight, "GetEnemyStageLoot", {{"Stage", stage}}).scriptData);
    }
    std::string userId = straight->userId();
    straight.reset();

    TempFolder other;
    server::ServerOptions o = options(99);
    o.folder = other.path();
    for (int stage = 2; stage <= 4; ++stage) {
        server::Server restarted(o);
        restarted.login();
        EXPECT_EQ(restarted.userId(), userId);
        reach(restarted, stage);
        EXPECT_EQ(send(restarted, "GetEnemyStageLoot", {{"Stage", stage}}).scriptData,
                  bundles[static_cast<std::size_t>(stage - 2)]);
    }
}

} // namespace
} // namespace servertest
