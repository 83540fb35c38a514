// The report of time away: credited at the login that carries it, once, growing with the time away
// up to its cap, within the loot slots, and never before the first eclipse, during an unfinished
// one, after a short absence or across a clock set back.

#include "ServerFixture.h"

#include "WireNumbers.h"

namespace servertest {
namespace {

constexpr std::int64_t hourMs = 3600 * 1000;

class AwayServerTest : public ServerTest
{
protected:
    // An account at stage 120, climbing back to its highest stage, that has finished `eclipses`
    // eclipses, last seen now.
    std::unique_ptr<server::Server> returning(int eclipses = 1, bool finished = true, int lootSlots = 3,
                                              int highest = 200)
    {
        auto s = open();
        s->prepareAccount([&](server::Account& account, const server::Rulebook&) {
            auto& profile = account.profile.edit();
            profile.stage = 120;
            profile.highestStage = highest;
            auto& eclipse = account.eclipse.edit();
            eclipse.total = eclipses;
            eclipse.finished = finished;
            account.slots.edit().loot = lootSlots;
            account.slots.edit().bosses = 2;
        });
        s->login();
        EXPECT_FALSE(send(*s, "Ping", pingOf(*s, 1000, 120)).failed());
        return s;
    }
    static double number(const Record& text) { return *rules::parseNumberText(text.get<std::string>()); }
};

TEST_F(AwayServerTest, EightHoursAwayAreCreditedOnceAndTheReportMatchesTheBalances)
{
    auto s = returning();
    const Record before = details(*s);
    wallMs += 8 * hourMs;
    const Record report = s->login().scriptData;
    const Record after = details(*s);

    ASSERT_TRUE(report.contains("progress")) << report.dump();
    const int stages = report["progress"]["stages"];
    EXPECT_EQ(stages, 24);
    EXPECT_EQ(after["Stage"], 120 + stages);
    EXPECT_DOUBLE_EQ(number(after["Gold"]) - number(before["Gold"]), number(report["progress"]["gold"]));
    ASSERT_EQ(report["loot"].size(), 3U) << "the three loot slots hold mana, dust and gems";
    EXPECT_DOUBLE_EQ(number(after["Mana"]) - number(before["Mana"]),
                     number(report["loot"][0]["Mana"]["Amount"]));
    EXPECT_EQ(report["bosses"].size(), 2U) << "as many bosses as boss slots";
    EXPECT_TRUE(report["ad_bonuses"].contains("progress"));
    EXPECT_TRUE(report["ad_bonuses"].contains("gold"));

    // The login repeats at once: nothing more.
    const Record again = s->login().scriptData;
    EXPECT_FALSE(again.contains("progress"));
    EXPECT_EQ(details(*s)["Gold"], after["Gold"]);

    // The cap: three days away pay as much as the cap's hours.
    wallMs += 72 * hourMs;
    EXPECT_EQ(s->login().scriptData["progress"]["stages"], 24);
}

// Time away passes no stage the party has not won in play: it stops on the highest stage, and the
// rest of the time pays as that stage does. From stage 120, with the highest stage as given.
struct AwayReachCase
{
    int highest;
    int stage;
};

class AwayReachTest : public AwayServerTest, public ::testing::WithParamInterface<AwayReachCase>
{};

TEST_P(AwayReachTest, TimeAwayStopsOnTheHighestStageWonAndPaysTheRestThere)
{
    const AwayReachCase& c = GetParam();
    auto s = returning(1, true, 3, c.highest);
    const Record before = details(*s);
    wallMs += 8 * hourMs;
    const Record report = s->login().scriptData;
    const Record after = details(*s);
    ASSERT_TRUE(report.contains("progress")) << report.dump();
    EXPECT_EQ(after["Stage"], c.stage);
    EXPECT_EQ(report["progress"]["stages"], c.stage - 120);
    EXPECT_EQ(report["progress"]["waves"], (c.stage - 120) * 5);
    EXPECT_EQ(report["ad_bonuses"].contains("progress"), c.stage > 120);
    EXPECT_EQ(report["bosses"].size(), static_cast<std::size_t>(std::min(2, (c.stage - 120) / 5)));
    EXPECT_GT(number(after["Gold"]), number(before["Gold"])) << "the whole time pays";
    EXPECT_EQ(report["loot"].size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(HighestStages, AwayReachTest,
                         ::testing::Values(AwayReachCase{200, 144}, AwayReachCase{130, 130},
                                           AwayReachCase{120, 120}));

TEST_F(AwayServerTest, NoReportWithoutAnEclipseDuringOneAfterAShortAbsenceOrWithTheClockBack)
{
    struct Case
    {
        const char* name;
        int eclipses;
        bool finished;
        std::int64_t awayMs;
    };
    const Case cases[] = {
        {"before the first eclipse", 0, true, 8 * hourMs},
        {"during an unfinished eclipse", 1, false, 8 * hourMs},
        {"under five minutes", 1, true, 299 * 1000},
        {"the clock set back a day", 1, true, -24 * hourMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = returning(c.eclipses, c.finished);
        const Record before = details(*s);
        wallMs += c.awayMs;
        EXPECT_FALSE(s->login().scriptData.contains("progress"));
        EXPECT_EQ(details(*s)["Stage"], before["Stage"]);
        EXPECT_EQ(details(*s)["Gold"], before["Gold"]);
        wallMs = startMs;
    }
}

TEST_F(AwayServerTest, WithoutLootSlotsOnlyGoldComesAndNoLootBoostIsOffered)
{
    auto s = returning(1, true, 0);
    wallMs += 2 * hourMs;
    const Record report = s->login().scriptData;
    EXPECT_TRUE(report["loot"].empty());
    EXPECT_FALSE(report["ad_bonuses"].contains("loot"));
    EXPECT_GT(number(report["progress"]["gold"]), 0);
}

// Eight hours pass 24 stages, which find two chests: each takes the lowest free owned chest slot
// and a loot cell, and one that finds no free slot is not kept. Slot 0 holds a chest already.
struct AwayChestCase
{
    int chestSlots;
    std::vector<int> filled;
};

class AwayChestTest : public AwayServerTest, public ::testing::WithParamInterface<AwayChestCase>
{};

TEST_P(AwayChestTest, ChestsFoundAwayTakeTheLowestFreeSlotsWhileThereAreAny)
{
    const AwayChestCase& c = GetParam();
    auto s = returning(1, true, 5);
    s->prepareAccount([&](server::Account& account, const server::Rulebook&) {
        account.slots.edit().chests = c.chestSlots;
        account.chests.edit().chests.push_back(server::ChestRecord{.slot = 0});
    });
    wallMs += 8 * hourMs;
    const Record report = s->login().scriptData;

    const Record chests = details(*s)["ChestSlots"];
    std::vector<int> slots;
    for (const Record& chest : chests)
        slots.push_back(chest["Id"]);
    EXPECT_EQ(slots, c.filled);
    const std::size_t found = c.filled.size() - 1;
    ASSERT_EQ(report["loot"].size(), 3 + found) << report["loot"].dump();
    for (std::size_t k = 3; k < 3 + found; ++k)
        EXPECT_TRUE(report["loot"][k].contains("Chest")) << report["loot"].dump();
}

INSTANTIATE_TEST_SUITE_P(FreeSlots, AwayChestTest,
                         ::testing::Values(AwayChestCase{4, {0, 1, 2}}, AwayChestCase{2, {0, 1}},
                                           AwayChestCase{1, {0}}));

TEST_F(AwayServerTest, TheLootBoostMultipliesItsCellOnce)
{
    auto s = returning();
    wallMs += 8 * hourMs;
    const Record report = s->login().scriptData;
    const int slot = report["ad_bonuses"]["loot"]["slot_id"];
    const Record cell = report["loot"][static_cast<std::size_t>(slot)];
    const std::string kind = cell.begin().key();
    const double shown = number(cell.begin().value()["Amount"]);

    const Record config = {{"SlotId", slot == 0 ? 1 : 0}};
    EXPECT_EQ(errorCode(send(*s, "AdBonusApply", {{"Type", "Loot"}, {"Config", config}})), "NotAllowed")
        << "only the cell on offer";
    const Record before = details(*s);
    server::Answer boosted = send(*s, "AdBonusApply", {{"Type", "Loot"}, {"Config", {{"SlotId", slot}}}});
    ASSERT_FALSE(boosted.failed()) << boosted.scriptData.dump();
    const double now =
        number(boosted.scriptData["Response"]["Loot"][static_cast<std::size_t>(slot)][kind]["Amount"]);
    EXPECT_DOUBLE_EQ(now, std::floor(shown * 2));
    if (kind == "Mana") {
        EXPECT_DOUBLE_EQ(number(details(*s)["Mana"]) - number(before["Mana"]), now - shown);
    }
    EXPECT_EQ(errorCode(send(*s, "AdBonusApply", {{"Type", "Loot"}, {"Config", {{"SlotId", slot}}}})),
              "NotAllowed")
        << "each boost applies once";
}

TEST_F(AwayServerTest, AChargeBoostIsOfferedOnlyToAHeroWithAnEmptyChargeSlot)
{
    for (const bool room : {false, true}) {
        SCOPED_TRACE(room ? "a charge slot empty" : "every charge slot full");
        bool offered = false;
        for (std::uint64_t seed = 1; seed <= 40 && !offered; ++seed) {
            auto s = open(seed);
            s->prepareAccount([](server::Account& account, const server::Rulebook&) {
                auto& profile = account.profile.edit();
                profile.stage = profile.highestStage = 120;
                auto& eclipse = account.eclipse.edit();
                eclipse.total = 1;
                eclipse.finished = true;
            });
            s->login();
            Record ping = pingOf(*s, 1000, 120);
            for (Record& hero : ping["Heroes"]) {
                Record& active = hero["Skills"][static_cast<std::size_t>(server::activeSkillId)];
                active["Level"] = 1;
                active["Slots"] = Record::array({!room});
            }
            ASSERT_FALSE(send(*s, "Ping", ping).failed());
            // Half an hour: too short for the report to fill a charge itself.
            wallMs += hourMs / 2;
            Record report = s->login().scriptData;
            for (const auto& [hero, boost] : report["ad_bonuses"]["skills"].items())
                offered = offered || boost["type"] == "charge";
        }
        EXPECT_EQ(offered, room);
    }
}

} // namespace
} // namespace servertest
