// The gold of chests that a scene starting over left for the next start: that start adds it, and it
// stays owed until a state report made after it reached the service. A start after a kill adds it
// again only when the account download shows no such report, so it is neither lost nor paid twice.

#include "FakeService.h"
#include "Globals.h"
#include "NetworkHelper.h"
#include "OpenChestWindow.h"
#include "SavingSystem.h"
#include "TestClock.h"
#include "frame/TempPreferences.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr double downloadedGold = 100;
constexpr double chestGold = 500;

class KeptChestGoldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::instance().resetForTests();
        oldSave();
    }
    // As an earlier version of the game left it: the gold kept, nothing paid yet.
    void oldSave()
    {
        SavingSystem::DeleteAll();
        SavingSystem::SaveString("ChestGoldKept", "500");
        plugIn(service);
    }
    void TearDown() override
    {
        unplug();
        NetworkHelper::accountExtras = {};
    }

    // A start: the account download brings the gold and the latest report the service took, then
    // the game scene adds what is owed.
    static void start(double gold, std::optional<std::uint64_t> lastReport)
    {
        Globals::setGold(gold);
        NetworkHelper::accountExtras.lastReportId = lastReport;
        OpenChestWindow::PayKeptGold();
    }
    // The process dies: nothing it had sent is heard from again.
    void kill() { plugIn(service); }

    // The id of the state report that left after the gold was added.
    std::uint64_t reportSent()
    {
        playSeconds(0.6);
        EXPECT_FALSE(service.sent.empty());
        return service.sent.empty() ? 0 : service.sent.back().id;
    }

    TempPreferences prefs;
    FakeService service;
};

TEST_F(KeptChestGoldTest, AKillBeforeTheReportIsHeardNeitherLosesNorDoublesTheGold)
{
    struct Case
    {
        const char* what;
        // What the download after the kill shows.
        bool reportReachedService;
        bool serviceTellsReports;
        double goldAfterKill;
    };
    const Case cases[] = {
        {"the report never reached the service: the gold is added again", false, true,
         downloadedGold + chestGold},
        {"the report reached it and its answer was lost: not added twice", true, true,
         downloadedGold + chestGold},
        {"a service that does not tell its reports: never added twice", false, false, downloadedGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        oldSave();
        service.silent = true;
        start(downloadedGold, 0);
        EXPECT_EQ(Globals::gold(), downloadedGold + chestGold) << "an old save's kept gold is added once";
        const std::uint64_t report = reportSent();
        kill();

        const double accountGold = c.reportReachedService ? downloadedGold + chestGold : downloadedGold;
        const std::uint64_t lastReport = c.reportReachedService ? report : 0;
        start(accountGold, c.serviceTellsReports ? std::optional(lastReport) : std::nullopt);
        EXPECT_EQ(Globals::gold(), c.goldAfterKill);

        // Once a report made after it is answered, no later start adds it again.
        service.silent = false;
        playSeconds(1.2);
        kill();
        start(Globals::gold(), 0);
        EXPECT_EQ(Globals::gold(), c.goldAfterKill);
    }
}

TEST_F(KeptChestGoldTest, AReportFilledBeforeTheGoldWasAddedDoesNotHoldIt)
{
    service.silent = true;
    NetworkHelper::Ping();
    const std::uint64_t before = reportSent();
    start(downloadedGold, 0);
    // That report's answer is heard, then the game dies before the next one's.
    service.held.front()({});
    reportSent();
    kill();
    start(downloadedGold, before);
    EXPECT_EQ(Globals::gold(), downloadedGold + chestGold);
}

TEST_F(KeptChestGoldTest, GoldAddedAgainIsHeldByALateReportOfTheStartThatFirstAddedIt)
{
    service.silent = true;
    start(downloadedGold, 0);
    const std::uint64_t firstReport = reportSent();
    kill();
    // The first start's report has not reached the service yet: the gold is added again.
    start(downloadedGold, 0);
    EXPECT_EQ(Globals::gold(), downloadedGold + chestGold);
    kill();
    // Then it arrives, late, before the next start's download.
    start(downloadedGold + chestGold, firstReport);
    EXPECT_EQ(Globals::gold(), downloadedGold + chestGold);
}

} // namespace
