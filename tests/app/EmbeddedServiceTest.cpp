// The game's service client over the embedded server: answers arrive on a later frame, never inside
// the call, and the fault switches act at the boundary.

#include "EmbeddedService.h"
#include "../TempFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::Record;

// Drives an embedded service by hand, with no real frame loop or passing time: the service posts
// its steps into a queue the fixture holds, and a test runs them by playing frames and moves time
// by changing a number. A test makes the service, mostly logs in, then sends events and looks at
// the answer or the server's own view. Services made in one test share the save folder, the queue
// and the clock, so a second game can meet the first. An empty optional means no answer came,
// which is not the same as an answer carrying an error.
class EmbeddedServiceTest : public ::testing::Test
{
protected:
    void TearDown() override { service.reset(); }

    std::unique_ptr<EmbeddedService> make()
    {
        EmbeddedService::Options o;
        o.server.folder = folder;
        o.server.tables = server::ServerTables::folder(SERVER_TABLES_DIR);
        // The wall clock stands still even when a test advances `seconds`, so the server's time of
        // day and the waiting time move apart on purpose.
        o.server.wallClock = [] { return std::int64_t{1'700'000'000'000}; };
        o.server.seed = 3;
        o.post = [this](std::function<void()> step) { frames.push_back(std::move(step)); };
        o.monotonic = [this] { return seconds; };
        return std::make_unique<EmbeddedService>(std::move(o));
    }

    // Plays one frame: the steps posted before it began.
    void frame()
    {
        std::deque<std::function<void()>> now;
        // Swapping empties the queue before any step runs, so a step that posts another leaves it
        // for the next frame; running `frames` directly would play both in one frame and could
        // loop without end.
        now.swap(frames);
        for (auto& step : now)
            step();
    }

    // Sends and plays frames until the answer comes, at most `frameCount` of them.
    std::optional<platform::ServiceAnswer> logEvent(const std::string& key,
                                                    Record attributes = Record::object(), int frameCount = 1)
    {
        std::optional<platform::ServiceAnswer> answer;
        service->logEvent({0, key, std::move(attributes)},
                          [&](const platform::ServiceAnswer& a) { answer = a; });
        for (int i = 0; i < frameCount && !answer; ++i)
            frame();
        return answer;
    }

    // Plays just one frame, so the result is empty if the answer takes longer.
    std::optional<platform::ServiceAnswer> login()
    {
        std::optional<platform::ServiceAnswer> answer;
        service->deviceLogin([&](const platform::ServiceAnswer& a) { answer = a; });
        frame();
        return answer;
    }

    TempFolder temp;
    fs::path folder = temp.path();
    std::deque<std::function<void()>> frames;
    double seconds = 0;
    // Declared last and so destroyed first: its callbacks reach into `frames` and `seconds`
    // through the fixture.
    std::unique_ptr<EmbeddedService> service;
};

TEST_F(EmbeddedServiceTest, AnswersComeOnALaterFrame)
{
    service = make();
    bool answered = false;
    service->deviceLogin([&](const platform::ServiceAnswer& a) {
        answered = true;
        EXPECT_TRUE(a.newPlayer);
    });
    EXPECT_FALSE(answered);
    frame();
    EXPECT_TRUE(answered);
    // The first login made the account, so the same folder now gives a known player.
    EXPECT_FALSE(login()->newPlayer);

    std::optional<platform::ServiceAnswer> details;
    service->accountDetails([&](const platform::ServiceAnswer& a) { details = a; });
    EXPECT_FALSE(details);
    frame();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->scriptData["Heroes"][0]["Type"], "Merlin");
    EXPECT_EQ(details->balances["Gems"], 0);
    EXPECT_EQ(service->serverView()["gold"], 120.0);
    EXPECT_FALSE(service->userId().empty());
}

TEST_F(EmbeddedServiceTest, EventsNeedALogin)
{
    service = make();
    EXPECT_EQ(logEvent("ChestGetSlots")->error["Code"], "NotLoggedIn");
    login();
    EXPECT_FALSE(logEvent("ChestGetSlots")->failed());
    // The reset drops the login, so the same event that just succeeded is refused again.
    service->reset();
    EXPECT_EQ(logEvent("ChestGetSlots")->error["Code"], "NotLoggedIn");
}

TEST_F(EmbeddedServiceTest, DownAnswersNothing)
{
    service = make();
    login();
    service->setFault(EmbeddedService::Fault::Down);
    EXPECT_FALSE(service->available());
    // Ten frames without an answer: a service that is down stays silent rather than sending an
    // error.
    EXPECT_FALSE(logEvent("ChestGetSlots", Record::object(), 10));
    service->setFault(EmbeddedService::Fault::Up);
    EXPECT_TRUE(service->available());
    EXPECT_TRUE(logEvent("ChestGetSlots"));
}

TEST_F(EmbeddedServiceTest, RefuseAnswersEveryRequestWithAnErrorAndChangesNothing)
{
    service = make();
    login();
    logEvent("GetEnemyStageLoot", {{"Stage", 1}});
    // Taken after the loot request, which may itself change the account, so that only the refused
    // merge lies between the two views.
    Record before = service->serverView();
    service->setFault(EmbeddedService::Fault::Refuse);
    auto merged = logEvent("MergeEnemyDropLoot", {{"Loot", "Mana"}});
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->error["Code"], "Refused");
    EXPECT_EQ(service->serverView(), before);
    EXPECT_TRUE(login()->failed());
}

// The watch hears what the server refused by its rules, as it refuses it, even when the answer is
// then lost with the connection; the fault switch's own refusals are not the server's.
TEST_F(EmbeddedServiceTest, TheRefusalWatchHearsTheServersRefusalsOnly)
{
    service = make();
    std::vector<EmbeddedService::Refusal> heard;
    service->setRefusalWatch([&](const EmbeddedService::Refusal& r) { heard.push_back(r); });
    logEvent("ChestGetSlots");
    login();
    EXPECT_FALSE(logEvent("ChestGetSlots")->failed());
    service->setFault(EmbeddedService::Fault::Refuse);
    logEvent("ChestOpen", {{"SlotId", 11}});
    service->setFault(EmbeddedService::Fault::Slow);
    // No frame is played after this send, so the watch must hear the refusal during the calls
    // themselves, before the slow answer could be delivered.
    service->logEvent({77, "ChestOpen", {{"SlotId", 11}}}, {});
    service->setFault(EmbeddedService::Fault::Down);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].event, "ChestGetSlots");
    EXPECT_EQ(heard[0].code, "NotLoggedIn");
    EXPECT_EQ(heard[1].event, "ChestOpen");
    EXPECT_EQ(heard[1].code, "NoSuchChest");
    EXPECT_EQ(heard[1].requestId, 77u);
    EXPECT_FALSE(heard[1].message.empty());
}

TEST_F(EmbeddedServiceTest, SlowAnswersArriveAfterTheTimeOut)
{
    service = make();
    login();
    service->setFault(EmbeddedService::Fault::Slow);
    std::optional<platform::ServiceAnswer> answer;
    service->logEvent({0, "ChestGetSlots", Record::object()},
                      [&](const platform::ServiceAnswer& a) { answer = a; });
    // Plays frames at 0, 0.5 and so on up to 5.0 seconds; the second loop goes on from 5.5 and
    // gives the answer until 6.5 to arrive.
    for (; seconds < 5.5; seconds += 0.5)
        frame();
    EXPECT_FALSE(answer) << "answered within the time-out";
    for (; seconds < 7 && !answer; seconds += 0.5)
        frame();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->failed());
}

TEST_F(EmbeddedServiceTest, AnUnreadableSaveIsReportedNotReplaced)
{
    // Written before the service is made, so that it finds the broken save on opening; the problem
    // is known before any login.
    std::ofstream(folder / "account.db", std::ios::binary) << "this is not a save";
    service = make();
    EXPECT_FALSE(service->storageProblem().empty());
    auto answer = login();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error["Code"], "SaveUnreadable");
    // A failed login must not pass for a fresh account.
    EXPECT_FALSE(answer->newPlayer);
}

TEST_F(EmbeddedServiceTest, ASecondGameIsTurnedAwayUntilTheFirstCloses)
{
    service = make();
    login();
    auto second = make();
    std::optional<platform::ServiceAnswer> answer;
    second->deviceLogin([&](const platform::ServiceAnswer& a) { answer = a; });
    frame();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error["Code"], "AlreadyRunning");
    // Destroying the first service lets go of the folder; the second does not notice by itself and
    // has to reconnect.
    service.reset();
    second->reconnect();
    EXPECT_TRUE(second->storageProblem().empty());
}

TEST_F(EmbeddedServiceTest, FaultsHaveTheNamesPlaytestUses)
{
    EXPECT_EQ(EmbeddedService::faultNamed("slow"), EmbeddedService::Fault::Slow);
    EXPECT_EQ(EmbeddedService::faultNamed("refuse"), EmbeddedService::Fault::Refuse);
    // An unknown name gives an empty result, not some default fault.
    EXPECT_FALSE(EmbeddedService::faultNamed("sideways"));
}

} // namespace
