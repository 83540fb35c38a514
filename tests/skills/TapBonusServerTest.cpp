// The service's side of the tap bonus and the casts: only the table's amounts are paid, a time
// bonus hurries on the chest it names, and a cast names a hero of the player's.

#include "ServerFixture.h"

#include "NumberText.h"
#include "TextTable.h"
#include "WireNumbers.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace servertest {
namespace {

int gemsOf(server::Server& s)
{
    return s.view()["gems"].get<int>();
}

TEST_F(ServerTest, TapBonusGemsArePaidOnlyInTheTablesAmounts)
{
    auto s = openLoggedIn();
    const int gems = gemsOf(*s);
    ASSERT_FALSE(send(*s, "MergeMerlinBonus", {{"Type", 1}, {"Amount", 5}}).failed());
    EXPECT_EQ(gemsOf(*s), gems + 5);
    struct Case
    {
        int type;
        int amount;
    };
    for (const Case& c : {Case{1, 6}, Case{1, 100000}, Case{0, 5}, Case{2, 2}, Case{3, 901}, Case{7, 1}})
        EXPECT_EQ(errorCode(send(*s, "MergeMerlinBonus", {{"Type", c.type}, {"Amount", c.amount}})),
                  "NotAllowed")
            << c.type << " " << c.amount;
    EXPECT_EQ(gemsOf(*s), gems + 5);
}

TEST_F(ServerTest, ATimeBonusWithNothingToHurryOnChangesNothing)
{
    auto s = openLoggedIn();
    const Record before = details(*s);
    EXPECT_FALSE(send(*s, "MergeMerlinBonus", {{"Type", 3}, {"Amount", 900}}).failed());
    EXPECT_FALSE(send(*s, "MergeMerlinBonus", {{"Type", 4}, {"Amount", 900}, {"Id", 7}}).failed());
    EXPECT_FALSE(send(*s, "MergeMerlinBonus", {{"Type", 3}, {"Amount", 900}, {"Id", 2}}).failed());
    EXPECT_EQ(details(*s), before);
}

// The timed gold bonus makes the gold mine's store fill faster while it runs: a collection is paid
// the more it made in the bonus's span, no more, and one after the span gets nothing extra.
TEST_F(ServerTest, TheTimedGoldBonusRaisesWhatTheGoldMineMayPayInItsSpan)
{
    constexpr int goldMine = 1;
    constexpr double perSecond = 6e7 / 3600; // the mine's first level
    auto s = openLoggedIn();
    send(*s, "Ping", pingOf(*s, 5e8, 100));
    ASSERT_FALSE(send(*s, "BuildingUpgrade", {{"Id", goldMine}}).failed());
    wallMs += 61'000;
    ASSERT_FALSE(send(*s, "BuildingUpgradeFinish", {{"Id", goldMine}}).failed());
    auto collect = [&](double seconds) {
        return send(*s, "BuildingCollect",
                    {{"Id", goldMine}, {"Amount", rules::numberText(seconds * perSecond)}, {"Coef", "3"}});
    };
    EXPECT_EQ(errorCode(send(*s, "MergeMerlinBonus", {{"Type", 0}, {"Amount", 4}})), "NotAllowed");
    wallMs += 600'000;
    ASSERT_FALSE(send(*s, "MergeMerlinBonus", {{"Type", 0}, {"Amount", 3}}).failed());
    wallMs += 30'000;
    // 600 s at the usual rate and 30 s at three times it, as the map shows it; a collection is
    // allowed the clocks' slack on top.
    const server::Answer map = send(*s, "MapGet");
    EXPECT_NEAR(map.scriptData["Response"]["buildings"][0]["GeneratedResources"].get<double>(),
                690 * perSecond, 1);
    EXPECT_EQ(errorCode(collect(800)), "NotAllowed") << "more than the bonus made";
    const double gold = *rules::parseNumberText(details(*s)["Gold"].get<std::string>());
    ASSERT_FALSE(collect(690).failed());
    EXPECT_NEAR(*rules::parseNumberText(details(*s)["Gold"].get<std::string>()), gold + 690 * perSecond, 1);

    wallMs += 600'000;
    EXPECT_EQ(errorCode(collect(700)), "NotAllowed") << "the bonus's span is behind this collection";
    ASSERT_FALSE(collect(600).failed());

    // Two spans before one collection: the first is banked when the second begins.
    wallMs += 600'000;
    ASSERT_FALSE(send(*s, "MergeMerlinBonus", {{"Type", 0}, {"Amount", 3}}).failed());
    wallMs += 400'000;
    ASSERT_FALSE(send(*s, "MergeMerlinBonus", {{"Type", 0}, {"Amount", 3}}).failed());
    wallMs += 30'000;
    // 1030 s and the slack, the first span's 30 s and the second's 60 s with the slack, each twice over.
    EXPECT_EQ(errorCode(collect(1250)), "NotAllowed");
    EXPECT_FALSE(collect(1230).failed());
}

TEST_F(ServerTest, ACastNamesAHeroOfThePlayers)
{
    auto s = openLoggedIn();
    EXPECT_FALSE(send(*s, "ActiveSkillCast", {{"Hero", "Arthur"}}).failed());
    EXPECT_EQ(errorCode(send(*s, "ActiveSkillCast", {{"Hero", "Atlas"}})), "HeroNotOwned");
}

// The game's cycle and the service's amounts are two tables; every gem or time bonus the game
// can earn must be one the service pays.
TEST(TapBonusTables, EveryBonusTheGameGrantsIsOneTheServicePays)
{
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return rules::splitTable(text.str(), ';');
    };
    const std::map<std::string, int> kinds{{"merlinbonus.gold", 0},
                                           {"merlinbonus.gems", 1},
                                           {"merlinbonus.chest.seconds", 3},
                                           {"merlinbonus.journey.seconds", 4}};
    std::set<std::pair<int, int>> paid;
    std::set<int> goldSeconds;
    for (const auto& row : read(std::string(SERVER_TABLES_DIR) + "/merlinbonus.txt")) {
        for (std::size_t k = 1; k < row.size(); ++k) {
            if (row[0] == "merlinbonus.gold.seconds")
                goldSeconds.insert(std::stoi(row[k]));
            else
                paid.emplace(kinds.at(row[0]), std::stoi(row[k]));
        }
    }
    int checked = 0;
    for (const auto& row : read(std::string(GAME_TABLES_DIR) + "/merlin_bonus.txt")) {
        if (row.size() < 5 || row[0] == "type") continue;
        const int type = std::stoi(row[0]);
        const int time = std::stoi(row[3]);
        if (type == 0 && time > 0) {
            EXPECT_TRUE(paid.contains({0, std::stoi(row[2])})) << "timed gold " << row[2];
            EXPECT_TRUE(goldSeconds.contains(time)) << "timed gold for " << time << " s";
            ++checked;
        }
        if (time > 0 || (type != 1 && type != 3 && type != 4)) continue;
        const int amount = type == 1 ? std::stoi(row[2]) : std::stoi(row[2]) * 60;
        EXPECT_TRUE(paid.contains({type, amount})) << "type " << type << " amount " << amount;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace servertest
