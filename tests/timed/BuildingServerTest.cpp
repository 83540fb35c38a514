// World-map buildings on the server: built for their price once the stage is reached, upgraded in
// their time or for gems, and collected no faster than they make, each collection once.

#include "ServerFixture.h"

#include "ServerTables.h"

#include "NumberText.h"
#include "WireNumbers.h"
#include "WorldMap.h"

namespace servertest {
namespace {

constexpr int goldMine = 1;
constexpr int relicShrine = 4;

class BuildingServerTest : public ServerTest
{
protected:
    double gold(server::Server& s) { return *rules::parseNumberText(details(s)["Gold"].get<std::string>()); }
    Record building(server::Server& s, int id)
    {
        server::Answer answer = send(s, "MapGet");
        EXPECT_FALSE(answer.failed()) << answer.scriptData.dump();
        return answer.scriptData["Response"]["buildings"][static_cast<std::size_t>(id - 1)];
    }
    server::Answer collect(server::Server& s, int id, double amount)
    {
        return send(s, "BuildingCollect", {{"Id", id}, {"Amount", rules::numberText(amount)}});
    }
    // The account at `stage` with `gold`, the building ordered and its first level done.
    std::unique_ptr<server::Server> built(int id, int stage, double goldBalance)
    {
        auto s = openLoggedIn();
        send(*s, "Ping", pingOf(*s, goldBalance, stage));
        EXPECT_FALSE(send(*s, "BuildingUpgrade", {{"Id", id}}).failed());
        wallMs += 61'000;
        EXPECT_FALSE(send(*s, "BuildingUpgradeFinish", {{"Id", id}}).failed());
        return s;
    }
};

TEST_F(BuildingServerTest, ABuildingIsBoughtUpgradedInItsTimeAndFinishedOnce)
{
    auto s = openLoggedIn();
    EXPECT_EQ(errorCode(send(*s, "BuildingUpgrade", {{"Id", goldMine}})), "NotAllowed") << "stage 1";
    send(*s, "Ping", pingOf(*s, 1500, 100));
    EXPECT_EQ(errorCode(send(*s, "BuildingUpgrade", {{"Id", goldMine}})), "NotEnoughGold");
    send(*s, "Ping", pingOf(*s, 6e8, 100));
    ASSERT_FALSE(send(*s, "BuildingUpgrade", {{"Id", goldMine}}).failed());
    EXPECT_DOUBLE_EQ(gold(*s), 1e8);
    EXPECT_EQ(errorCode(send(*s, "BuildingUpgrade", {{"Id", goldMine}})), "NotAllowed")
        << "already upgrading";

    Record state = building(*s, goldMine);
    EXPECT_EQ(state["Level"], 0);
    EXPECT_EQ(state["UpgradeTimePassed"], 1) << "an upgrade just begun still reads as running";
    EXPECT_EQ(errorCode(send(*s, "BuildingUpgradeFinish", {{"Id", goldMine}})), "NotAllowed") << "too early";
    wallMs += 31'000; // the first level takes 60 s, less the clock slack
    ASSERT_FALSE(send(*s, "BuildingUpgradeFinish", {{"Id", goldMine}}).failed());
    EXPECT_EQ(errorCode(send(*s, "BuildingUpgradeFinish", {{"Id", goldMine}})), "NotAllowed") << "once";
    EXPECT_EQ(building(*s, goldMine)["Level"], 1);
}

TEST_F(BuildingServerTest, ACollectionTakesNoMoreThanWasMadeAndResetsTheStore)
{
    auto s = built(goldMine, 100, 5e8);
    wallMs += 3'600'000;
    EXPECT_DOUBLE_EQ(building(*s, goldMine)["GeneratedResources"].get<double>(), 6e7);
    EXPECT_EQ(errorCode(collect(*s, goldMine, 7e7)), "NotAllowed");
    double before = gold(*s);
    ASSERT_FALSE(collect(*s, goldMine, 6e7).failed());
    EXPECT_DOUBLE_EQ(gold(*s), before + 6e7);
    EXPECT_EQ(errorCode(collect(*s, goldMine, 6e7)), "NotAllowed") << "the store is empty again";

    wallMs += 100 * 3'600'000LL;
    EXPECT_DOUBLE_EQ(building(*s, goldMine)["GeneratedResources"].get<double>(), 4.8e8)
        << "the store is full";
    Record all = {{"Buildings", Record::array({Record{{"Id", goldMine}, {"Amount", "480000000"}},
                                               Record{{"Id", 2}, {"Amount", "1"}}})}};
    EXPECT_TRUE(send(*s, "BuildingCollectAll", all).failed()) << "the mana well is not built";
    EXPECT_DOUBLE_EQ(building(*s, goldMine)["GeneratedResources"].get<double>(), 4.8e8) << "all or none";
    all["Buildings"].erase(1);
    ASSERT_FALSE(send(*s, "BuildingCollectAll", all).failed());
    EXPECT_DOUBLE_EQ(gold(*s), before + 5.4e8);
}

// The game claims a full store as its text reads, in 15 digits, which rounds some stores up past
// themselves (the gold mine's at level 34): the server pays it, and still refuses a claim beyond.
TEST_F(BuildingServerTest, AFullStoreIsPaidThoughItsTextRoundsItUp)
{
    const auto table =
        rules::WorldMapTable::parse(server::ServerTables::folder(SERVER_TABLES_DIR)("world_map"));
    constexpr int level = 34;
    const double store = table.maximumGoods(goldMine, level);
    ASSERT_GT(*rules::parseNumberText(rules::numberText(store)), store) << "a store its text rounds up";
    auto s = built(goldMine, 100, 5e8);
    for (int next = 2; next <= level; ++next) {
        send(*s, "Ping", pingOf(*s, 1e15, table.find(goldMine, next)->unlockStage));
        ASSERT_FALSE(send(*s, "BuildingUpgrade", {{"Id", goldMine}}).failed()) << next;
        wallMs += table.find(goldMine, next)->upgradeSeconds * 1000LL;
        ASSERT_FALSE(send(*s, "BuildingUpgradeFinish", {{"Id", goldMine}}).failed()) << next;
    }
    wallMs += 1000 * 3'600'000LL;
    const double before = gold(*s);
    ASSERT_FALSE(collect(*s, goldMine, store).failed());
    EXPECT_DOUBLE_EQ(gold(*s), before + store);
    wallMs += 1000 * 3'600'000LL;
    EXPECT_EQ(errorCode(collect(*s, goldMine, store * (1 + 1e-9))), "NotAllowed");
}

// The game sends the coefficient it counted with, which bought bonuses take past 2; the server counts
// with the account's own, so a claimed one above it is taken and pays no more than was made.
TEST_F(BuildingServerTest, AClaimedCoefficientIsTakenAndPaysNoMoreThanTheAccountsOwn)
{
    auto s = built(goldMine, 100, 5e8);
    wallMs += 3'600'000;
    auto collectWith = [&](double amount) {
        return send(*s, "BuildingCollect",
                    {{"Id", goldMine}, {"Amount", rules::numberText(amount)}, {"Coef", "2.5"}});
    };
    EXPECT_EQ(errorCode(collectWith(1.5e8)), "NotAllowed") << "the account bought no coefficient";
    const double before = gold(*s);
    ASSERT_FALSE(collectWith(6e7).failed());
    EXPECT_DOUBLE_EQ(gold(*s), before + 6e7);
}

// The shipped table, as both sides read it: stores fill and stop, timed buildings count their
// cycle, and a level past the last has no row.
TEST(WorldMapTable, StoresCapAndTimedBuildingsCountTheirCycle)
{
    auto table = rules::WorldMapTable::parse(server::ServerTables::folder(SERVER_TABLES_DIR)("world_map"));
    ASSERT_EQ(table.levels(), rules::maxBuildingLevel);
    EXPECT_EQ(table.find(goldMine, rules::maxBuildingLevel + 1), nullptr);
    EXPECT_EQ(table.find(goldMine, 0), nullptr);
    EXPECT_DOUBLE_EQ(table.maximumGoods(goldMine, 1), 4.8e8);
    EXPECT_DOUBLE_EQ(table.produced(goldMine, 1, 1800), 3e7);
    EXPECT_DOUBLE_EQ(table.produced(goldMine, 1, 1e9), 4.8e8);
    EXPECT_DOUBLE_EQ(table.produced(goldMine, 0, 1e9), 0);
    EXPECT_EQ(table.timeToCollect(relicShrine, 1), 14400);
    EXPECT_DOUBLE_EQ(table.produced(relicShrine, 1, 1e9), 14400);
    EXPECT_DOUBLE_EQ(table.maximumGoods(relicShrine, 1), 1);
    EXPECT_DOUBLE_EQ(table.produced(9, 5, 1e9), 0) << "the portal makes nothing";
    for (int level = 1; level <= table.levels(); ++level)
        for (int id = 1; id <= rules::buildingCount; ++id)
            ASSERT_GT(table.find(id, level)->upgradeSeconds, 0) << id << " " << level;
    EXPECT_THROW(rules::WorldMapTable::parse("1;2;3"), std::runtime_error);
}

TEST_F(BuildingServerTest, ASpeedUpCostsAtLeastWhatItsTimeLeftIsWorth)
{
    auto s = openLoggedIn();
    send(*s, "Ping", pingOf(*s, 6e8, 100));
    ASSERT_FALSE(send(*s, "BuildingUpgrade", {{"Id", goldMine}}).failed());
    EXPECT_EQ(errorCode(send(*s, "BuildingUpgradeSpeedUp", {{"Id", goldMine}, {"Price", 0}})),
              "PriceMismatch");
    EXPECT_EQ(errorCode(send(*s, "BuildingUpgradeSpeedUp", {{"Id", goldMine}, {"Price", 1}})),
              "NotEnoughGems");
    EXPECT_DOUBLE_EQ(rules::buildingSpeedUpGems(0), 1);
    EXPECT_GT(rules::buildingSpeedUpGems(86400), 10);
}

} // namespace
} // namespace servertest
