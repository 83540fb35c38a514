// A mission collected as the run ends, before the service's answer to its merge: the next start
// counts it collected, and it moves the missions that count that span's collects, whether the game
// quit, was killed or only began its scene again, as much as an answer in the same run does. An
// answer that comes after that counts nothing more. One whose span's period ends before the answer
// is still paid.

#include "FakeService.h"
#include "Globals.h"
#include "Main.h"
#include "MissionManager.h"
#include "TestClock.h"
#include "frame/TempPreferences.h"

#include "DataFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

namespace {

constexpr int enterEclipse = 14;
constexpr int dailyCollects = 15;

Mission mission(int id, int span, double progress, double target)
{
    Mission m;
    m.id = id;
    m.type = span;
    m.rewardType = Mission::Gold;
    m.progress = progress;
    m.progressMax = target;
    return m;
}

const Mission* shown(int span, int id)
{
    for (const Mission* m : MissionManager::shown(span))
        if (m->id == id) return m;
    return nullptr;
}

class MissionCollectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::instance().resetForTests();
        plugIn(service);
        platform::useDataFolder(folder.path().toStdString());
        Missions::parse();
        SavingSystem::SaveInt("TutorialStage", 1000);
    }
    void TearDown() override
    {
        MissionManager::forget();
        unplug();
        platform::useDataFolder({});
    }

    // A daily mission done with its reward, and a weekly one that counts the daily collects; the
    // game starts on them, and the service is slow to answer.
    void begin()
    {
        MissionManager::forget();
        MissionState state = MissionState::fresh();
        Mission done = mission(enterEclipse, Mission::Daily, 1, 1);
        done.reward = Mission::Reward{"100", "", {}};
        state.ongoing = {done, mission(dailyCollects, Mission::Weekly, 0, 3)};
        ASSERT_TRUE(state.save(platform::dataFolder() / "playerData.dat"));
        MissionManager::start();
        service.sent.clear();
        service.held.clear();
        service.silent = true;
    }

    TempPreferences prefs;
    QTemporaryDir folder;
    FakeService service;
};

TEST_F(MissionCollectTest, ACollectWhoseAnswerComesAfterTheRunStillCountsOnce)
{
    struct Case
    {
        const char* end;
        std::function<void()> endRun;
    };
    const Case cases[] = {
        {"quit", [] { Main::onApplicationQuit.emit(); }},
        // Killed: only the saves made while it ran are read again by the next process.
        {"kill", [] { MissionManager::forget(); }},
        {"scene", [] {}},
        // Answered in the same run: counted by the collect's own event, once.
        {"none", nullptr},
    };
    for (const Case& c : cases) {
        begin();
        MissionManager::collect(Mission::Daily, enterEclipse);
        playSeconds(1);
        ASSERT_EQ(service.sent.size(), 1u) << c.end;
        ASSERT_EQ(service.sent[0].eventKey, "MergeMissionReward");
        if (c.endRun) {
            c.endRun();
            if (std::string(c.end) == "quit") MissionManager::forget();
            MissionManager::start();
        }
        for (const auto& answer : service.held)
            answer({});
        playSeconds(1);

        EXPECT_EQ(shown(Mission::Daily, enterEclipse), nullptr) << c.end;
        EXPECT_EQ(MissionManager::state().remaining[Mission::Daily], MissionState::perPeriod - 1) << c.end;
        const Mission* counting = shown(Mission::Weekly, dailyCollects);
        ASSERT_NE(counting, nullptr) << c.end;
        EXPECT_EQ(counting->progress, 1) << c.end;
    }
}

// Collected a moment before midnight and merged after it: the new period has done away with the
// card, but the service has paid the reward, and the weekly mission counts the collect. The new
// period may have rolled the same goal afresh: that card is the new period's, and stays.
TEST_F(MissionCollectTest, ACollectMergedAfterItsPeriodEndedIsStillPaid)
{
    for (const bool rolledAgain : {false, true}) {
        SCOPED_TRACE(rolledAgain ? "the same goal rolled afresh" : "no card of it");
        begin();
        Globals::setGold(0);
        MissionManager::collect(Mission::Daily, enterEclipse);
        playSeconds(1);
        ASSERT_EQ(service.held.size(), 1u);
        testClock().advance(86400);
        MissionManager::tick();
        auto& ongoing = MissionManager::state().ongoing;
        std::erase_if(ongoing, [](const Mission& m) { return m.id == enterEclipse; });
        if (rolledAgain) ongoing.push_back(mission(enterEclipse, Mission::Daily, 0, 1));
        for (const auto& answer : service.held)
            answer({});
        playSeconds(1);

        EXPECT_EQ(Globals::gold(), 100);
        EXPECT_EQ(MissionManager::state().remaining[Mission::Daily], MissionState::perPeriod)
            << "the new period's count is its own";
        const Mission* fresh = shown(Mission::Daily, enterEclipse);
        EXPECT_EQ(fresh != nullptr, rolledAgain);
        if (fresh) {
            EXPECT_FALSE(fresh->reward);
        }
        const Mission* counting = shown(Mission::Weekly, dailyCollects);
        ASSERT_NE(counting, nullptr);
        EXPECT_EQ(counting->progress, 1);
    }
}

} // namespace
