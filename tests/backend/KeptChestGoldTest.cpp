// The gold of chests that a scene starting over left for the next start: that start adds it, and it
// stays owed until a state report made after it reached the service. A start after a kill adds it
// again only when the account download shows no such report, so it is neither lost nor paid twice.
// Gold kept at a later start-over is owed under its own mark beside the gold still owed. A journey's
// chest that the service paid in full holds its gold apart till it is counted, each chest its own.

#include "Globals.h"
#include "NetworkHelper.h"
#include "OfflineBonusesData.h"
#include "OpenChestWindow.h"
#include "SavingSystem.h"
#include "ServedTest.h"
#include "TestClock.h"
#include "frame/TempPreferences.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr double downloadedGold = 100;
constexpr double chestGold = 500;
constexpr double newChestGold = 300;

class KeptChestGoldTest : public ServedTest
{
protected:
    void SetUp() override
    {
        ServedTest::SetUp();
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
        ServedTest::TearDown();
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
    // A later start-over leaves a new chest's gold for the next start.
    static void keepNewChestGold()
    {
        SavingSystem::SaveString("ChestGoldKept", std::to_string(static_cast<int>(newChestGold)));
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

    // The service answers again and a state report is heard; a start after a kill then adds none
    // of the gold, which stays at `gold`.
    void expectNoneAddedOnceReported(double gold)
    {
        service.silent = false;
        playSeconds(1.2);
        kill();
        start(Globals::gold(), 0);
        EXPECT_EQ(Globals::gold(), gold);
    }

    TempPreferences prefs;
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
        expectNoneAddedOnceReported(c.goldAfterKill);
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

TEST_F(KeptChestGoldTest, NewGoldBesideOwedGoldIsHeldOnlyByAReportAfterItsOwnMark)
{
    enum class Seen
    {
        nothing,
        reportBetweenTheMarks,
        reportAfterBoth,
        noReports
    };
    struct Case
    {
        const char* what;
        // What the download after the kill shows, and the account's gold with it.
        Seen seen;
        double accountGold;
        // The report made after the older gold was added is answered after the new gold was.
        bool firstAnsweredLate;
        double goldAfterKill;
    };
    const double both = downloadedGold + chestGold + newChestGold;
    const Case cases[] = {
        {"no report reached the service: both are added again", Seen::nothing, downloadedGold, false, both},
        {"a report between the marks holds the older gold alone: the new gold is added again",
         Seen::reportBetweenTheMarks, downloadedGold + chestGold, false, both},
        {"that report's answer, heard after the new gold was added, holds the older gold alone",
         Seen::reportBetweenTheMarks, downloadedGold + chestGold, true, both},
        {"a report after both holds both: neither is added twice", Seen::reportAfterBoth, both, false, both},
        {"a service that does not tell its reports: neither is added twice", Seen::noReports, downloadedGold,
         false, downloadedGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        oldSave();
        service.silent = true;
        start(downloadedGold, 0);
        const std::size_t firstAnswer = service.held.size();
        const std::uint64_t between = reportSent();
        // The scene starts over before that report is seen to reach the service, leaving a new
        // chest's gold: the older gold is added again beside it.
        keepNewChestGold();
        start(downloadedGold, 0);
        EXPECT_EQ(Globals::gold(), both);
        if (c.firstAnsweredLate) service.held.at(firstAnswer)({});
        const std::uint64_t after = reportSent();
        kill();

        std::optional<std::uint64_t> lastReport;
        if (c.seen == Seen::nothing) lastReport = 0;
        if (c.seen == Seen::reportBetweenTheMarks) lastReport = between;
        if (c.seen == Seen::reportAfterBoth) lastReport = after;
        start(c.accountGold, lastReport);
        EXPECT_EQ(Globals::gold(), c.goldAfterKill);

        // Once a report made after both marks is answered, no later start adds either again.
        expectNoneAddedOnceReported(c.goldAfterKill);
    }
}

TEST_F(KeptChestGoldTest, AnEarlierVersionsOwedGoldIsOneEntryUnderItsOwnMark)
{
    struct Case
    {
        const char* what;
        bool reportAfterItsMark;
        double accountGold;
    };
    const Case cases[] = {
        {"no report after its mark: added again beside the new gold", false, downloadedGold},
        {"a report after its mark holds it, and not the new gold", true, downloadedGold + chestGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavingSystem::DeleteAll();
        plugIn(service);
        service.silent = true;
        NetworkHelper::Ping();
        const std::uint64_t report = reportSent();
        SavingSystem::SaveString("ChestGoldPaid", "500");
        SavingSystem::SaveString("ChestGoldPaidAfter", std::to_string(report - 1));
        keepNewChestGold();
        start(c.accountGold, c.reportAfterItsMark ? report : 0);
        EXPECT_EQ(Globals::gold(), downloadedGold + chestGold + newChestGold);
        kill();
        // Read once: what the earlier version kept is not owed a second time beside itself.
        start(c.accountGold, 0);
        EXPECT_EQ(Globals::gold(), c.accountGold + newChestGold + (c.reportAfterItsMark ? 0 : chestGold));
        kill();
        // The new gold was added after that report, which never holds it.
        start(c.accountGold, report);
        EXPECT_EQ(Globals::gold(), c.accountGold + newChestGold);
    }
}

TEST_F(KeptChestGoldTest, ASaveThatHoldsNoNumberForTheGoldAddsNone)
{
    struct Case
    {
        const char* what;
        const char* owed;
        const char* kept;
        double added;
    };
    const Case cases[] = {
        {"an endless amount owed", "inf@0", "0", 0},
        {"an endless amount beside a sound one", "INF@0 500@0", "0", chestGold},
        {"no number, a debt, one past a number's range, or no mark", "nan@0 -500@0 1e999@0 abc@0 500 @", "0",
         0},
        {"an endless amount kept", "", "inf", 0},
        {"the largest gold the game reaches", "1E+64@0", "0", 1e64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavingSystem::DeleteAll();
        plugIn(service);
        SavingSystem::SaveString("ChestGoldOwed", c.owed);
        SavingSystem::SaveString("ChestGoldKept", c.kept);
        start(downloadedGold, 0);
        EXPECT_EQ(Globals::gold(), downloadedGold + c.added);
    }
}

TEST_F(KeptChestGoldTest, EachHeldChestKeepsItsOwnGoldTillItIsCounted)
{
    // Two journeys' chests wait for the window together, each paid by its own claim; a report
    // leaves after both, or after the first only, or before either, and the game is killed.
    constexpr std::uint64_t firstClaim = 10, secondClaim = 20;
    constexpr double firstGold = 169, secondGold = 214;
    struct Case
    {
        const char* what;
        bool firstCounted;
        std::uint64_t lastReport;
        double added;
    };
    const Case cases[] = {
        {"a report after both: neither chest's gold is lost", false, secondClaim + 1, firstGold + secondGold},
        {"the first counted before the kill: only the second is added", true, secondClaim + 1, secondGold},
        {"a report between the claims told the service only the first's loss", false, firstClaim + 1,
         firstGold},
        {"no report after either: the account holds both", false, firstClaim - 1, 0},
    };
    auto chestOf = [](double gold) {
        auto item = std::make_shared<OfflineBonusesData::Gold>();
        item->setAmount(std::to_string(static_cast<int>(gold)));
        OfflineBonusesData::Chest chest;
        chest.Slots.push_back(item);
        return chest;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavingSystem::DeleteAll();
        plugIn(service);
        const OfflineBonusesData::Chest first = chestOf(firstGold), second = chestOf(secondGold);
        OpenChestWindow::HoldPaidGold(first, firstClaim);
        OpenChestWindow::HoldPaidGold(second, secondClaim);
        if (c.firstCounted) OpenChestWindow::ReleasePaidGold(first);
        kill();
        start(downloadedGold, c.lastReport);
        EXPECT_EQ(Globals::gold(), downloadedGold + c.added);
    }
}

TEST_F(KeptChestGoldTest, AnEarlierVersionsSingleHeldChestStillLoads)
{
    SavingSystem::DeleteAll();
    plugIn(service);
    SavingSystem::SaveString("ChestGoldPaidShownLater", "169@10");
    start(downloadedGold, 11);
    EXPECT_EQ(Globals::gold(), downloadedGold + 169);
}

} // namespace
