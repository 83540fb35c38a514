// Mission periods, targets and the saved state: deadlines at local midnights, week and month ends;
// targets rounded to their step and never 0; the state file read back whole, a damaged one set aside;
// a card's goal read in the singular when its target is one.

#include "Config.h"
#include "MissionManager.h"
#include "MissionPanelScript.h"
#include "MissionState.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <chrono>
#include <fstream>

namespace {

std::int64_t localMs(int y, unsigned m, unsigned d, int hour, int minute)
{
    using namespace std::chrono;
    sys_days date{year{y} / month{m} / std::chrono::day{d}};
    return (duration_cast<milliseconds>(date.time_since_epoch()) + hours{hour} + minutes{minute}).count();
}

Missions::Definition definition(float min, float max, float step)
{
    Missions::Definition def;
    def.minDaily = min;
    def.maxDaily = max;
    def.roundDaily = step;
    return def;
}

} // namespace

TEST(MissionRules, PeriodsEndAtLocalMidnights)
{
    // Wednesday 2026-12-30, 18:00: six hours to midnight, then Thursday to Sunday, then the 31st.
    const std::int64_t wednesday = localMs(2026, 12, 30, 18, 0);
    EXPECT_EQ(MissionManager::secondsToPeriodEnd(Mission::Daily, wednesday), 6 * 3600);
    EXPECT_EQ(MissionManager::secondsToPeriodEnd(Mission::Weekly, wednesday), 6 * 3600 + 4 * 86400);
    EXPECT_EQ(MissionManager::secondsToPeriodEnd(Mission::Monthly, wednesday), 6 * 3600 + 86400);
    // On a Sunday the week ends with the day; on a month's last day, so does the month.
    const std::int64_t sunday = localMs(2027, 1, 3, 23, 0);
    EXPECT_EQ(MissionManager::secondsToPeriodEnd(Mission::Weekly, sunday), 3600);
    const std::int64_t lastDay = localMs(2027, 2, 28, 12, 0);
    EXPECT_EQ(MissionManager::secondsToPeriodEnd(Mission::Monthly, lastDay), 12 * 3600);
}

TEST(MissionRules, TargetsRoundToTheirStepAndAreNeverZero)
{
    struct Case
    {
        float min, max, step;
        int rolled;
        double target;
    };
    const Case cases[] = {{10, 20, 5, 12, 10}, {10, 20, 5, 13, 15}, {10, 20, 10, 15, 20}, {0, 1, 5, 0, 1}};
    for (const Case& c : cases) {
        double target = MissionManager::rollTarget(
            definition(c.min, c.max, c.step), 3, Mission::Daily, 0, [&](int, int) { return c.rolled; },
            [] { return 0.5f; });
        EXPECT_EQ(target, c.target) << c.rolled << " by " << c.step;
    }
    // Mana missions take a share of the mana collected; gold ones a whole multiple of the gold.
    EXPECT_EQ(MissionManager::rollTarget(
                  definition(0.1f, 0.3f, 1), 20, Mission::Daily, 1'000'000, [](int, int) { return 0; },
                  [] { return 0.5f; }),
              200'000);
    EXPECT_EQ(
        MissionManager::rollTarget(
            definition(2, 5, 1), 19, Mission::Daily, 1000, [](int, int) { return 3; }, [] { return 0.0f; }),
        3000);
}

TEST(MissionRules, TheStateReadsBackWholeAndADamagedFileIsSetAside)
{
    QTemporaryDir dir;
    std::filesystem::path file = dir.filePath("playerData.dat").toStdString();
    MissionState state = MissionState::fresh();
    Mission m;
    m.id = 21;
    m.rewardId = 17;
    m.type = Mission::Weekly;
    m.rewardType = Mission::Relics;
    m.progress = 2;
    m.progressMax = 2;
    m.reward = Mission::Reward{"15", "Arthur", {}};
    state.ongoing.push_back(m);
    // A rune reward keeps the rune until its merge.
    Mission rune = m;
    rune.id = 6;
    rune.rewardType = Mission::Runes;
    rune.rewardId = 26;
    rune.reward = Mission::Reward{"1", "", nlohmann::ordered_json{{"Family", "ares"}, {"Level", 1}}};
    state.ongoing.push_back(rune);
    state.completed[1] = {4, 9};
    state.remaining[1] = 4;
    state.logoffAt = 123456789;
    state.missionDeadlines = {10, 20, 30};
    ASSERT_TRUE(state.save(file));

    bool damaged = true;
    MissionState read = MissionState::load(file, &damaged);
    EXPECT_FALSE(damaged);
    ASSERT_EQ(read.ongoing.size(), 2u);
    EXPECT_EQ(read.ongoing[0].reward->heroType, "Arthur");
    EXPECT_FALSE(read.ongoing[0].reward->rune);
    ASSERT_TRUE(read.ongoing[1].reward->rune);
    EXPECT_EQ(read.ongoing[1].reward->rune->at("Family"), "ares");
    EXPECT_EQ(read.completed[1], (std::vector<int>{4, 9}));
    EXPECT_EQ(read.remaining[1], 4);
    EXPECT_EQ(read.logoffAt, 123456789);
    EXPECT_EQ(read.missionDeadlines[2], 30);

    for (const char* text : {"{\"ongoing\": [", "{\"ongoing\": [{\"id\": 99}]}", "not json"}) {
        std::ofstream(file) << text;
        MissionState fresh = MissionState::load(file, &damaged);
        EXPECT_TRUE(damaged) << text;
        EXPECT_TRUE(fresh.ongoing.empty());
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    }
}

TEST(MissionRules, AGoalOfOneReadsInTheSingular)
{
    Config::parseLabels("en");
    Missions::parse();
    const auto described = [](int id, double target) {
        Mission mission;
        mission.id = id;
        mission.progressMax = target;
        return MissionPanelScript::Description(mission);
    };
    EXPECT_EQ(described(14, 1), "Enter the eclipse once");
    EXPECT_EQ(described(14, 3), "Enter the eclipse 3 times");
    EXPECT_EQ(described(11, 1), "Open 1 chest");
    EXPECT_EQ(described(17, 1), "Collect 1 monthly mission");
    EXPECT_EQ(described(0, 150), "Defeat 150 enemies");
}
