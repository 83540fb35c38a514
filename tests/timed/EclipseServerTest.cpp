// The eclipse on the server: the start's rules and price, the one finish that mirrors the game, and
// the tutorial's practice run.

#include "ServerFixture.h"

#include "Chance.h"
#include "Eclipse.h"
#include "Rulebook.h"
#include "RuneParameters.h"
#include "WireNumbers.h"

#include <cmath>

namespace servertest {
namespace {

// Each test drives a server through its requests and reads the outcome back from the account.
// `ready` prepares and logs in an account, `start` sends the start request with the price the game
// claims, and `eclipse` fetches the run's record afresh, so it shows the state after the latest
// request. A start has to be accepted before `EclipseFinish` can pay, and a finish begins the wait
// that later starts are measured against.
class EclipseServerTest : public ServerTest
{
protected:
    // An account at stage `stage` with gems to spend and no cooldown.
    std::unique_ptr<server::Server> ready(int stage, int gems = 500)
    {
        // The account is edited before the login, so the session begins with these figures. Stage
        // and highest stage are set alike, which makes any selected stage above `stage` one never
        // reached. The gold is nonzero so that a finish emptying it can be seen.
        auto s = open();
        s->prepareAccount([&](server::Account& account, const server::Rulebook&) {
            auto& profile = account.profile.edit();
            profile.stage = stage;
            profile.highestStage = stage;
            profile.gems = gems;
            profile.gold = 12345;
        });
        s->login();
        return s;
    }
    server::Answer start(server::Server& s, int defaultStage, int selected, int price)
    {
        return send(s, "EclipseStart",
                    {{"DefaultStage", defaultStage}, {"SelectedStage", selected}, {"Price", price}});
    }
    Record eclipse(server::Server& s) { return details(s)["Eclipse"]; }
};

TEST_F(EclipseServerTest, AStartCountsTheRunTakesThePriceAndTheFinishMirrorsTheGame)
{
    // Stage 120 at a share of 0.6 restarts at 72 for free; 72 + 25 costs two tens.
    auto s = ready(120);
    // The selected stage lies 25 above the default one; only the two whole tens count, at 25 gems
    // each, giving 50 and leaving 450 of the 500 gems.
    const int price = rules::eclipse::restartPrice(72, 97, {25, 200, 1500});
    ASSERT_EQ(price, 50);
    ASSERT_FALSE(start(*s, 72, 97, price).failed());
    EXPECT_EQ(s->view()["gems"], 450);
    EXPECT_EQ(eclipse(*s)["Total"], 1);
    EXPECT_EQ(eclipse(*s)["Finished"], false);
    // A start during an unfinished run is an error, unlike one during the cooldown, which succeeds
    // and names the wait.
    EXPECT_EQ(errorCode(start(*s, 72, 97, price)), "NotAllowed") << "one run at a time";

    // Read before the finish, because the answer names only the perks gained and the account must
    // grow by exactly that number.
    const int perksBefore = details(*s)["PerkPoints"];
    server::Answer finish = send(*s, "EclipseFinish", {{"Stages", 7}});
    ASSERT_FALSE(finish.failed()) << finish.scriptData.dump();
    const Record& response = finish.scriptData["Response"];
    // The wait is in seconds: 28800 is eight hours.
    EXPECT_EQ(response["UntilNext"], 28800);
    EXPECT_GE(response["PerksToEachHero"].get<int>(), 1);
    EXPECT_EQ(details(*s)["PerkPoints"], perksBefore + response["PerksToEachHero"].get<int>());
    // The chest may stand anywhere among the rewards, so the whole list is searched. It comes in
    // this answer while the account's chest slots end up empty.
    bool chest = false;
    for (const Record& reward : response["Reward"])
        chest = chest || reward.contains("Chest");
    EXPECT_TRUE(chest);

    Record after = details(*s);
    // The run restarts at the selected stage, 97, not at the default 72 or the old 120.
    EXPECT_EQ(after["Stage"], 97);
    EXPECT_EQ(after["Wave"], 1);
    EXPECT_EQ(after["Gold"], "0");
    EXPECT_TRUE(after["ChestSlots"].empty());
    EXPECT_EQ(after["Eclipse"]["Finished"], true);
    EXPECT_EQ(errorCode(send(*s, "EclipseFinish", {{"Stages", 7}})), "NotAllowed") << "a finish pays once";
}

TEST_F(EclipseServerTest, TheDownloadCountsTheFinishAsTheLatestWordOnTheGold)
{
    // The gold the game held before the finish went with the run, whatever report of it was lost.
    auto s = ready(120);
    ASSERT_FALSE(sendWithId(*s, 500, "Ping", pingOf(*s, 100, 120)).failed());
    ASSERT_FALSE(
        sendWithId(*s, 600, "EclipseStart", {{"DefaultStage", 72}, {"SelectedStage", 72}, {"Price", 0}})
            .failed());
    ASSERT_FALSE(sendWithId(*s, 700, "EclipseFinish", {{"Stages", 3}}).failed());
    // The id is that of the finish itself, later than the ping's 500 and the start's 600.
    EXPECT_EQ(s->accountDetails().lastReportId, 700u);
    ASSERT_EQ(errorCode(sendWithId(*s, 800, "EclipseFinish", {{"Stages", 3}})), "NotAllowed");
    EXPECT_EQ(s->accountDetails().lastReportId, 700u) << "a refused finish empties nothing";
}

TEST_F(EclipseServerTest, TheFinishRepricesEveryRuneWornOrNotAndKeepsItsLevel)
{
    auto s = open();
    const rules::RuneParameters* table = nullptr;
    s->prepareAccount([&](server::Account& account, const server::Rulebook& rules) {
        // The pointer is used after this callback has returned, so it relies on the rulebook
        // outliving the call.
        table = &rules.runeParameters;
        auto& profile = account.profile.edit();
        profile.stage = profile.highestStage = 120;
        // The fixed seed makes the same runes on each run of the test.
        server::Chance chance(7);
        // Two runes upgraded often enough that their price has climbed far above its band, one worn.
        for (int i = 0; i < 2; ++i) {
            server::RuneRecord rune;
            rune.id = chance.hexId(24);
            rune.serial = account.counters.edit().nextSerial++;
            const Record made = rules.runes.make(chance);
            // The generated body's own "Id" is left out, since the record carries the id drawn
            // above.
            for (const auto& [key, value] : made.items())
                if (key != "Id") rune.body[key] = value;
            rune.body["Level"] = 3;
            // The multiplier and the price are set absurdly high, so a finish that left either
            // rune's price alone would miss the band checked below.
            rune.body["UpgradeMultiplier"] = 40;
            rune.body["UpgradeCost"]["Gold"] = "1E+30";
            // This must come before the move into the account; only the first rune gets a hero.
            if (i == 0) rune.hero = account.heroes->front().name();
            account.putRune(std::move(rune));
        }
    });
    s->login();
    ASSERT_FALSE(start(*s, 72, 72, 0).failed());
    server::Answer finish = send(*s, "EclipseFinish", {{"Stages", 4}});
    ASSERT_FALSE(finish.failed()) << finish.scriptData.dump();

    const Record& runes = finish.scriptData["Response"]["Runes"];
    ASSERT_EQ(runes.size(), 2u);
    const Record prices = s->view()["runePrices"];
    int worn = 0;
    for (const Record& rune : runes) {
        SCOPED_TRACE(rune.dump());
        worn += rune.contains("Hero") ? 1 : 0;
        EXPECT_EQ(rune["Level"], 3);
        EXPECT_TRUE(rune["Slot"].is_number_integer());
        // The answer gives the price as text, while the account's view gives a number, so it is
        // parsed before the two are compared.
        const double cost = *rules::parseNumberText(rune["UpgradeCost"].get<std::string>());
        const int stars = 1;
        // The last argument runs from 0 to 1 across the price band; its ends are rounded for
        // comparison with the price in the answer.
        EXPECT_GE(cost, std::round(table->upgradeCost(stars, 0, 0)));
        EXPECT_LE(cost, std::round(table->upgradeCost(stars, 0, 1)));
        // What the answer tells the game is what the account keeps.
        const Record& kept = prices[rune["Id"].get<std::string>()];
        EXPECT_EQ(kept["UpgradeCost"].get<double>(), cost);
        EXPECT_EQ(kept["Level"], 3);
    }
    EXPECT_EQ(worn, 1);
}

TEST_F(EclipseServerTest, StartsThatBreakTheRulesAreRefusedAndTakeNothing)
{
    struct Case
    {
        const char* name;
        int stage;
        int defaultStage, selected, price;
        int gems;
        const char* code;
    };
    // Each case reopens the one save; a refusal leaves nothing behind for the next.
    const Case cases[] = {
        {"stage 50 is not enough", 50, 30, 30, 0, 500, "NotAllowed"},
        {"a default stage of its own", 120, 60, 60, 0, 500, "NotAllowed"},
        {"a stage never reached", 120, 72, 130, 125, 500, "NotAllowed"},
        {"a price below the table's", 120, 72, 97, 25, 500, "PriceMismatch"},
        {"too few gems", 120, 72, 97, 50, 49, "NotEnoughGems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = ready(c.stage, c.gems);
        EXPECT_EQ(errorCode(start(*s, c.defaultStage, c.selected, c.price)), c.code);
        EXPECT_EQ(s->view()["gems"], c.gems);
        EXPECT_EQ(eclipse(*s)["Total"], 0);
        // With no run begun, there is nothing to finish, so the refused start cannot be turned
        // into a reward.
        EXPECT_EQ(errorCode(send(*s, "EclipseFinish", {{"Stages", 3}})), "NotAllowed");
    }
}

TEST_F(EclipseServerTest, TheCooldownHoldsTheNextRunBackUntilItIsOver)
{
    auto s = ready(120);
    ASSERT_FALSE(start(*s, 72, 72, 0).failed());
    ASSERT_FALSE(send(*s, "EclipseFinish", {{"Stages", 50}}).failed());
    ASSERT_FALSE(send(*s, "Ping", pingOf(*s, 0, 120)).failed());
    // A start while it runs starts nothing and names the wait, which a device's clock set back an
    // hour leaves an hour longer than the device's own count: this clock stands still meanwhile.
    wallMs -= 3600 * 1000LL;
    // Seconds to let pass, then the wait expected. With the clock an hour back, the wait stays at
    // 28800 instead of growing to 32400. After 28800 more seconds the clock is 25200 past the
    // finish, leaving 3600.
    const std::pair<std::int64_t, int> waits[] = {{0, 28800}, {28800, 3600}};
    for (const auto& [passed, wait] : waits) {
        SCOPED_TRACE(passed);
        wallMs += passed * 1000LL;
        server::Answer early = start(*s, 72, 72, 0);
        ASSERT_FALSE(early.failed()) << early.scriptData.dump();
        // The answer holds the wait and nothing else, which is how a held-back start differs from
        // a real one.
        EXPECT_EQ(early.scriptData, Record({{"UntilNext", wait}}));
        EXPECT_EQ(eclipse(*s)["Total"], 1);
        EXPECT_EQ(eclipse(*s)["Finished"], true);
    }
    wallMs += 3600 * 1000LL;
    EXPECT_EQ(eclipse(*s)["UntilNextEclipse"], 0);
    EXPECT_FALSE(start(*s, 72, 72, 0).failed());
    EXPECT_EQ(eclipse(*s)["Total"], 2);
}

TEST_F(EclipseServerTest, TheTutorialsPracticeRunIgnoresStageAndCooldownAndPaysAPerkPoint)
{
    // Stage 12 is far below the 51 an ordinary start needs, and no gems are at hand. The practice
    // run has its own start request but ends through the ordinary finish.
    auto s = ready(12, 0);
    ASSERT_FALSE(
        send(*s, "DebugEclipseStart", {{"DefaultStage", 10}, {"SelectedStage", 10}, {"Price", 0}}).failed());
    server::Answer finish = send(*s, "EclipseFinish", {{"Stages", 1}});
    ASSERT_FALSE(finish.failed());
    EXPECT_GE(finish.scriptData["Response"]["PerksToEachHero"].get<int>(), 1);
    EXPECT_EQ(details(*s)["Stage"], 10);
}

TEST_F(EclipseServerTest, ThePossibleRewardsRangeFromOneStageToAll)
{
    auto s = ready(120);
    server::Answer answer = send(*s, "EclipseGetPossibleRewards");
    ASSERT_FALSE(answer.failed());
    for (const char* name : {"Mana", "Dust", "Gems", "Relics", "Perks"}) {
        SCOPED_TRACE(name);
        const Record& range = answer.scriptData["Response"][name];
        // The comparison is strict: a reward whose least and greatest amounts were equal would
        // fail.
        EXPECT_LT(range["Min"].get<double>(), range["Max"].get<double>());
    }
}

TEST(EclipseRules, PricesDefaultStagesAndProgress)
{
    const rules::eclipse::StagePrices p{10, 100, 1000};
    struct Case
    {
        int d;
        int price;
    };
    // Only whole tens are charged, so 9 stages are free and 19 cost one ten. A selected stage
    // below the default costs nothing rather than giving a negative price.
    for (Case c : {Case{0, 0}, Case{9, 0}, Case{19, 10}, Case{20, 20}, Case{1250, 1250}, Case{-20, 0}}) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(rules::eclipse::restartPrice(60, 60 + c.d, p), c.price);
    }
    EXPECT_EQ(rules::eclipse::defaultRestartStage(0.5, 120), 60);
    // Half of 3 is 1.5, which comes down to stage 1.
    EXPECT_EQ(rules::eclipse::defaultRestartStage(0.5, 3), 1);
    // Stage 51 is the first that qualifies, and a nonzero first argument holds back even that.
    EXPECT_FALSE(rules::eclipse::ready(0, 50));
    EXPECT_TRUE(rules::eclipse::ready(0, 51));
    EXPECT_FALSE(rules::eclipse::ready(1, 51));
    EXPECT_EQ(rules::eclipse::claimPercent(1, 1, false), 0);
    EXPECT_EQ(rules::eclipse::claimPercent(7, 3, false), 13);
    EXPECT_EQ(rules::eclipse::claimPercent(50, 5, false), 100);
    EXPECT_EQ(rules::eclipse::claimPercent(50, 1, true), 100);
}

} // namespace
} // namespace servertest
