// The service's side of the tap bonus and the casts: only the table's amounts are paid, a time
// bonus hurries on the chest it names, and a cast names a hero of the player's.

#include "ServerFixture.h"

#include "TextTable.h"

#include <fstream>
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
    for (const Case& c : {Case{1, 6}, Case{1, 100000}, Case{0, 2}, Case{2, 2}, Case{3, 901}, Case{7, 1}})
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
    std::set<std::pair<int, int>> paid;
    for (const auto& row : read(std::string(SERVER_TABLES_DIR) + "/merlinbonus.txt")) {
        const int type = row[0] == "merlinbonus.gems" ? 1 : row[0] == "merlinbonus.chest.seconds" ? 3 : 4;
        for (std::size_t k = 1; k < row.size(); ++k)
            paid.emplace(type, std::stoi(row[k]));
    }
    int checked = 0;
    for (const auto& row : read(std::string(GAME_TABLES_DIR) + "/merlin_bonus.txt")) {
        if (row.size() < 5 || row[0] == "type") continue;
        const int type = std::stoi(row[0]);
        const int time = std::stoi(row[3]);
        if (time > 0 || (type != 1 && type != 3 && type != 4)) continue;
        const int amount = type == 1 ? std::stoi(row[2]) : std::stoi(row[2]) * 60;
        EXPECT_TRUE(paid.contains({type, amount})) << "type " << type << " amount " << amount;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace servertest
