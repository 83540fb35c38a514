/*
 * Runs the built-in journey and mission tables through their parsers, then feeds damaged mission
 * text through a replaced reader. The parsed missions are static state, which is how a failed
 * parse can be seen to leave the earlier table standing.
 */
#include "Config.h"
#include "Missions.h"
#include "TextResources.h"

#include <gtest/gtest.h>

#include <map>

// The shipped tables pass the readers that run at every account download.
TEST(TimedTables, ShippedJourneysAndMissionsLoad)
{
    ASSERT_NO_THROW(Config::parseJourneys());
    EXPECT_EQ(Config::journeys().size(), 3600u);
    for (int id = 1; id <= 3600; ++id)
        ASSERT_TRUE(Config::journeys().contains(std::to_string(id))) << id;

    ASSERT_NO_THROW(Missions::parse());
    const Missions& missions = Missions::loaded();
    ASSERT_EQ(missions.defs.size(), 22u);
    ASSERT_EQ(missions.reward.size(), 29u);
    // Weekly and monthly missions collected ask for one as dailies.
    for (int id : {16, 17}) {
        EXPECT_EQ(missions.defs[id].min(0), 1.0f);
        EXPECT_EQ(missions.defs[id].max(0), 1.0f);
    }
    EXPECT_EQ(missions.GetRewardWeights(5, 0).back(), 0.0f);
}

TEST(TimedTables, MissionTableFaultsThrowAndKeepTheOldTable)
{
    // Gives the failing parses a table to keep, whichever test ran before.
    ASSERT_NO_THROW(Missions::parse());
    std::string shipped = TextResources::readBuiltIn("config/missions");
    std::map<std::string, std::string> cases{
        {"short", shipped.substr(0, shipped.find("gold.3"))},
        {"not a number",
         [&] {
             std::string text = shipped;
             // Swaps exactly the five characters found, so both separators stay and only the
             // number turns into a word.
             text.replace(text.find(";150;"), 5, ";many;");
             return text;
         }()},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        TextResources::setReader([&](const std::string&) { return text; });
        EXPECT_THROW(Missions::parse(), ConfigError);
        EXPECT_EQ(Missions::loaded().reward.size(), 29u);
    }
    // The lambda refers to the loop's text, which is gone by now, so it must not stay installed.
    TextResources::setReader({});
}
