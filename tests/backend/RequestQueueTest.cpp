#include "AnswerDecoders.h"
#include "EventCatalogue.h"
#include "EventOptions.h"
#include "FakeService.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "Log.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "Rulebook.h"
#include "TestClock.h"
#include "WireNumbers.h"
#include "frame/TempPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

class RequestQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::instance().resetForTests();
        GameLoop::setGameStateProperty(GameLoop::GameState::fight);
        plugIn(service);
        NetworkClient::instance().setNoConnectionView({[this](bool closable) {
                                                           popup = {true, closable};
                                                       },
                                                       [this] { popup = {}; },
                                                       [this] { return popup.shown; }});
        // The pump looks at the queue every half second from here; checks fall between its ticks.
        playSeconds(0.05);
    }
    void TearDown() override
    {
        unplug();
        engine::Log::setHook({});
    }

    QueuedRequest request(std::string key, bool blocking = false)
    {
        QueuedRequest r;
        r.key = std::move(key);
        r.blocking = blocking;
        r.onSuccess = [this, k = r.key](const platform::ServiceAnswer&) { answered.push_back(k); };
        r.onFailed = [this, k = r.key](const std::string& e) { failed.push_back(k + ":" + e); };
        return r;
    }
    // The request is sent and the service holds back its answer, for as long as it stays silent.
    void sendUnanswered(QueuedRequest r)
    {
        service.silent = true;
        NetworkClient::instance().AddToQueue(std::move(r));
        playSeconds(0.5);
    }
    // A journey's start: a blocking request whose answer pays gold (its chest's) that the game
    // counts only later.
    QueuedRequest journeyStart()
    {
        QueuedRequest r = request("StartJourney", true);
        r.paysGold = true;
        return r;
    }
    // The game goes out to the background while a journey's start is unanswered, a report and
    // `behind` waiting in the queue, and a last report handed to the way out; the service stays
    // silent.
    void goAwayWhileAStartIsOut(QueuedRequest behind)
    {
        sendUnanswered(journeyStart());
        auto& client = NetworkClient::instance();
        client.AddToQueue(request("Ping"));
        client.AddToQueue(std::move(behind));
        client.deliverAllNow(request("Ping"));
    }
    // The request's first answer is lost, and it goes again once the service answers.
    void loseAndSendAgain(QueuedRequest r)
    {
        sendUnanswered(std::move(r));
        service.silent = false;
        NetworkClient::instance().resendLost();
        playSeconds(0.6);
    }
    // Every request fails at the service, as "Refused", while `refusing` holds.
    void refuseWhile(const bool& refusing)
    {
        platform::ServiceAnswer failure;
        failure.error = platform::Record{{"Code", "Refused"}};
        service.answer = [&refusing, failure](const platform::ServiceRequest&) {
            return refusing ? failure : platform::ServiceAnswer{};
        };
    }

    struct Popup
    {
        bool shown = false;
        bool closable = false;
    };
    Popup popup;
    TempPreferences prefs;
    FakeService service;
    std::vector<std::string> answered;
    std::vector<std::string> failed;
};

using Keys = std::vector<std::string>;

TEST_F(RequestQueueTest, ABlockingRequestHoldsTheQueueAndTheBattleUntilItsAnswer)
{
    auto& client = NetworkClient::instance();
    client.AddToQueue(request("A"));
    client.AddToQueue(request("B", true));
    client.AddToQueue(request("C"));
    playSeconds(0.5);
    EXPECT_EQ(service.sentKeys(), Keys{"A"});
    playSeconds(0.5);
    EXPECT_EQ(service.sentKeys(), (Keys{"A", "B"}));
    playSeconds(0.1);
    EXPECT_EQ(answered, (Keys{"A", "B"}));
    EXPECT_FALSE(client.blocked());
    EXPECT_EQ(GameLoop::GameStateProperty(), GameLoop::GameState::fight);
    playSeconds(0.5);
    EXPECT_EQ(service.sentKeys(), (Keys{"A", "B", "C"}));
}

TEST_F(RequestQueueTest, OnePumpServesTheProcessEvenAfterManyLogins)
{
    auto& client = NetworkClient::instance();
    for (int i = 0; i < 3; ++i) {
        client.disconnect();
        client.setConnected();
    }
    for (int i = 0; i < 4; ++i)
        client.AddToQueue(request("R"));
    // One tick: four pumps would have sent all four.
    playSeconds(0.5);
    EXPECT_EQ(service.sent.size(), 1u) << "one request each half second, whatever the logins";
}

TEST_F(RequestQueueTest, TheHeadOfTheQueueLeavesFirst)
{
    auto& client = NetworkClient::instance();
    client.AddToQueue(request("Later"));
    client.AddToTopOfQueue(request("Retry"));
    playSeconds(0.5);
    EXPECT_EQ(service.sentKeys(), Keys{"Retry"});
}

TEST_F(RequestQueueTest, ABlockingTimeOutShowsThePopupAndALateSuccessHidesIt)
{
    auto& client = NetworkClient::instance();
    sendUnanswered(request("Slow", true));
    EXPECT_FALSE(popup.shown);
    playSeconds(5.1);
    EXPECT_TRUE(popup.shown);
    EXPECT_TRUE(answered.empty());
    EXPECT_TRUE(client.blocked());
    EXPECT_FALSE(popup.closable);

    // Its wait over, it went again under its id; the first send's late answer is its answer, and
    // the second's changes nothing.
    ASSERT_EQ(service.held.size(), 2u);
    EXPECT_EQ(service.sent.at(1).id, service.sent.at(0).id);
    service.held[0]({});
    EXPECT_FALSE(popup.shown) << "the late success hides it";
    EXPECT_EQ(answered, (Keys{"Slow"}));
    service.held[1]({});
    EXPECT_EQ(answered, (Keys{"Slow"}));
    EXPECT_TRUE(client.idle());
}

// An answer lost in an outage too short for the pump to see it, or for the connection check: the
// request goes again under its id once its wait runs out, and is answered, a blocking one freeing
// the queue and the battle.
TEST_F(RequestQueueTest, ARequestWhoseAnswerWasLostUnseenGoesAgainAfterItsWait)
{
    auto& client = NetworkClient::instance();
    for (const bool blocking : {true, false}) {
        SCOPED_TRACE(blocking);
        service.sent.clear();
        answered.clear();
        sendUnanswered(request("Merge", blocking));
        ASSERT_EQ(service.held.size(), 1u);
        service.held.clear();
        service.silent = false;
        playSeconds(5.5);
        ASSERT_EQ(service.sent.size(), 2u);
        EXPECT_EQ(service.sent[1].id, service.sent[0].id);
        EXPECT_EQ(answered, Keys{"Merge"});
        EXPECT_TRUE(client.idle());
        EXPECT_FALSE(client.blocked());
        EXPECT_EQ(GameLoop::GameStateProperty(), GameLoop::GameState::fight);
        EXPECT_FALSE(popup.shown);
        popup = {};
    }

    // A state report is not sent again once a newer one has left, which it could set back; the
    // newer one's answer is its answer too, so whoever waits on it goes on.
    service.sent.clear();
    answered.clear();
    sendUnanswered(request("Ping"));
    service.held.clear();
    service.silent = false;
    client.AddToQueue(request("Ping"));
    playSeconds(5.5);
    EXPECT_EQ(service.sentKeys(), (Keys{"Ping", "Ping"}));
    EXPECT_EQ(answered, (Keys{"Ping"})) << "the newer one is answered before the older's wait is out";
    service.silent = true;
    client.AddToQueue(request("Ping"));
    playSeconds(0.6);
    service.held.back()({});
    playFrames(1);
    EXPECT_EQ(answered, (Keys{"Ping", "Ping", "Ping"}));
    EXPECT_TRUE(client.idle());
}

// Once a request has gone again after its wait, a failure of the service's own to its first send
// says nothing of what the second did: it goes again until the server answers.
TEST_F(RequestQueueTest, AServiceFailureOfAFirstSendHeardAfterItWentAgainIsNoFailure)
{
    service.silent = true;
    NetworkClient::instance().AddToQueue(request("Buy", true));
    playSeconds(5.6);
    ASSERT_EQ(service.held.size(), 2u);
    platform::ServiceAnswer failure;
    failure.error = platform::Record{{"Code", "Refused"}};
    service.held[0](failure);
    service.silent = false;
    playSeconds(1);
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(answered, Keys{"Buy"});
}

// A refusal that comes after the time-out leaves the popup up, but now with a way to close it.
TEST_F(RequestQueueTest, ALateRefusalOfABlockingRequestLetsThePopupBeClosed)
{
    service.silent = true;
    NetworkClient::instance().AddToQueue(request("Slow", true));
    playSeconds(5.6);
    ASSERT_TRUE(popup.shown);
    ASSERT_EQ(service.held.size(), 2u);
    platform::ServiceAnswer refusal;
    refusal.scriptData = {{"GameError", {{"Code", "NotEnoughGems"}}}};
    service.held[0](refusal);
    EXPECT_EQ(failed, (Keys{"Slow:NotEnoughGems"}));
    EXPECT_TRUE(popup.shown);
    EXPECT_TRUE(popup.closable);
}

TEST_F(RequestQueueTest, ARefusalIsAFailureWithOrWithoutItsCodeAndLeavesAClosablePopup)
{
    auto& client = NetworkClient::instance();
    service.answer = [](const platform::ServiceRequest& r) {
        platform::ServiceAnswer a;
        if (r.eventKey == "Coded")
            a.scriptData = {{"GameError", {{"Code", "NotEnoughGems"}}}};
        else
            a.scriptData = {{"GameError", {{"Message", "no code"}}}};
        return a;
    };
    client.AddToQueue(request("Coded", true));
    client.AddToQueue(request("Uncoded"));
    playSeconds(1.1);
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0], "Coded:NotEnoughGems");
    EXPECT_TRUE(failed[1].starts_with("Uncoded:"));
    EXPECT_TRUE(answered.empty());
    EXPECT_TRUE(popup.closable);
}

TEST_F(RequestQueueTest, ADisconnectReleasesTheHoldAndTheRequestReturnsUnderItsId)
{
    auto& client = NetworkClient::instance();
    service.silent = true;
    client.AddToQueue(request("Merge", true));
    client.AddToQueue(request("Ping"));
    playSeconds(0.5);
    const auto id = service.sent.at(0).id;
    client.disconnect();
    EXPECT_FALSE(client.blocked());
    ASSERT_EQ(client.waiting(), 1u) << "the stale report is dropped";
    EXPECT_EQ(client.queue().front().id, id);
    service.silent = false;
    client.setConnected();
    playSeconds(0.5);
    ASSERT_EQ(service.sent.size(), 2u);
    EXPECT_EQ(service.sent[1].id, id);
    EXPECT_EQ(answered, Keys{"Merge"});
}

// A request asked as it leaves (a purchase whose gold may have gone since it was queued): a no lets
// it go unsent and the next one leaves; a yes is asked once, and the request goes again under its id
// after a lost answer or a disconnect without being asked again, since the service may have done it.
TEST_F(RequestQueueTest, ARequestAskedAsItLeavesIsAskedOnceAndGoesAgainUnasked)
{
    auto& client = NetworkClient::instance();
    int asked = 0;
    bool goes = false;
    auto askedRequest = [&](std::string key) {
        QueuedRequest r = request(std::move(key));
        r.goesWhenSent = [&] {
            ++asked;
            return goes;
        };
        return r;
    };
    client.AddToQueue(askedRequest("Buy"));
    client.AddToQueue(request("Merge"));
    playSeconds(1);
    EXPECT_EQ(service.sentKeys(), Keys{"Merge"});
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(client.idle());

    service.sent.clear();
    goes = true;
    sendUnanswered(askedRequest("Buy"));
    service.held.clear();
    service.silent = false;
    playSeconds(5.5);
    service.silent = true;
    client.AddToQueue(askedRequest("Buy"));
    playSeconds(0.5);
    client.disconnect();
    service.silent = false;
    client.setConnected();
    playSeconds(0.5);
    EXPECT_EQ(asked, 3);
    ASSERT_EQ(service.sent.size(), 4u);
    EXPECT_EQ(service.sent[1].id, service.sent[0].id);
    EXPECT_EQ(service.sent[3].id, service.sent[2].id);
    EXPECT_EQ(answered, (Keys{"Merge", "Buy", "Buy"}));
}

// The service answers an id it has seen with what it answered then: a read on its way when the login
// goes, sent again under its id, would show after the next start's download the account as it stood
// before (a chest opened since back in its slot). It asks anew, under an id of its own, each time.
TEST_F(RequestQueueTest, AReadOnItsWayAtADisconnectAsksAnewEachTimeItGoesAgain)
{
    auto& client = NetworkClient::instance();
    service.silent = true;
    QueuedRequest read = request("ChestGetSlots");
    read.read = true;
    client.AddToQueue(read);
    client.AddToQueue(request("ChestUnlock"));
    playSeconds(1);
    ASSERT_EQ(service.sentKeys(), (Keys{"ChestGetSlots", "ChestUnlock"}));
    const auto readId = service.sent[0].id;
    const auto unlockId = service.sent[1].id;
    client.disconnect();
    client.setConnected();
    // The next start's requests go before its download, which outlasts their wait.
    client.deliverBeforeDownload();
    ASSERT_EQ(service.sentKeys(), (Keys{"ChestGetSlots", "ChestUnlock", "ChestGetSlots", "ChestUnlock"}));
    EXPECT_NE(service.sent[2].id, readId);
    EXPECT_EQ(service.sent[3].id, unlockId);
    service.silent = false;
    playSeconds(6);
    ASSERT_EQ(service.sentKeys().size(), 6u);
    EXPECT_NE(service.sent[4].id, service.sent[2].id) << "sent again, it asks anew again";
    EXPECT_EQ(service.sent[5].id, unlockId);
    EXPECT_EQ(answered, (Keys{"ChestGetSlots", "ChestUnlock"}));
}

// The account download waits for the answers of what went before it (EventOperationsTest has why),
// but no longer than its limit: a start is not kept from its fight by a request that never answers,
// nor slowed when nothing is out, and a download of a login that went is not asked.
TEST_F(RequestQueueTest, TheAccountDownloadWaitsForWhatWentBeforeItWithinALimit)
{
    auto& client = NetworkClient::instance();
    int downloads = 0;
    auto download = [&downloads] { ++downloads; };
    client.deliverBeforeDownload(download);
    EXPECT_EQ(downloads, 1) << "nothing out: asked at once";

    service.silent = true;
    client.AddToQueue(request("Unanswered", true));
    client.deliverBeforeDownload(download);
    playSeconds(NetworkClient::downloadWaitSeconds - 1);
    EXPECT_EQ(downloads, 1);
    playSeconds(1.1);
    EXPECT_EQ(downloads, 2) << "a request never answered no longer holds it";

    client.deliverBeforeDownload(download);
    client.disconnect();
    playSeconds(NetworkClient::downloadWaitSeconds + 1);
    EXPECT_EQ(downloads, 2) << "the login it was asked for is gone";

    // While the service is away nothing can be answered, so the limit does not run.
    client.setConnected();
    service.down = true;
    client.deliverBeforeDownload(download);
    playSeconds(NetworkClient::downloadWaitSeconds + 5);
    EXPECT_EQ(downloads, 2);
    service.down = false;
    service.silent = false;
    playSeconds(1.5);
    EXPECT_EQ(downloads, 3) << "asked once what went before it is answered";
}

// A report is dropped by a disconnect or a resend, since the next one stands for it; whoever waits
// on it (a journey's launch, a building's upgrade) hears of it as a failure, or would wait for good.
// A report dropped at a disconnect fails its caller, as one sent while disconnected does. One dropped
// while the game is still logged in (lost in an outage, with a newer report behind it) is stood for
// by that report, but its caller, who waits on its answer (a rank-up, a hero's purchase), is not:
// a fresh report goes for it, and only that one's answer is heard.
TEST_F(RequestQueueTest, AReportDroppedFailsItsCallerAtADisconnectAndGoesAgainForItWhileLoggedIn)
{
    auto& client = NetworkClient::instance();
    service.silent = true;
    std::vector<std::string> heard;
    auto ping = [&](std::string name) {
        NetworkHelper::Ping([&heard, name] { heard.push_back(name + ":answered"); },
                            [&heard, name](const std::string& e) { heard.push_back(name + ":" + e); });
    };
    ping("out");
    playSeconds(0.5);
    ping("waiting");
    ASSERT_EQ(service.sent.size(), 1u);
    client.disconnect();
    playFrames(1);
    EXPECT_EQ(heard, (Keys{"out:Not connected", "waiting:Not connected"}));

    heard.clear();
    client.setConnected();
    ping("resent");
    playSeconds(0.5);
    const auto lostId = service.sent.back().id;
    NetworkHelper::Ping();
    client.resendLost();
    playFrames(1);
    EXPECT_TRUE(heard.empty());
    for (auto& late : service.held)
        late({});
    service.silent = false;
    playSeconds(1.5);
    EXPECT_EQ(heard, Keys{"resent:answered"}) << "a late answer to the dropped report calls nobody";
    // The newer report, then the fresh one for the caller.
    ASSERT_EQ(service.sentKeys(), (Keys{"Ping", "Ping", "Ping", "Ping"}));
    EXPECT_NE(service.sent.back().id, lostId);
    EXPECT_TRUE(client.idle());
}

// A report lost directly ahead of another request goes again ahead of it, as it was sent and under
// its own id: that request may rely on what it told (a charge come back before the cast that spends
// it), and the service answers an id it has seen with what it did. A report with another behind
// it, or with nothing behind it, is dropped as before.
TEST_F(RequestQueueTest, AReportLostAheadOfARequestGoesAgainAheadOfItAsItWasSent)
{
    auto& client = NetworkClient::instance();
    const std::vector<std::pair<std::string, std::function<void()>>> losses = {
        {"disconnect",
         [&] {
             client.disconnect();
             client.setConnected();
         }},
        {"outage", [&] { client.resendLost(); }}};
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        service.sent.clear();
        answered.clear();
        failed.clear();
        int fills = 0;
        auto report = [&] {
            QueuedRequest r = request("Ping");
            r.fillWhenSent = [&fills]() -> std::optional<platform::Record> {
                return platform::Record{{"Fill", ++fills}};
            };
            return r;
        };
        service.silent = true;
        for (QueuedRequest r :
             {report(), report(), request("ActiveSkillCast"), report(), request("ActiveSkillCast"), report()})
            client.AddToQueue(std::move(r));
        playSeconds(3.5);
        const Keys first{"Ping", "Ping", "ActiveSkillCast", "Ping", "ActiveSkillCast", "Ping"};
        ASSERT_EQ(service.sentKeys(), first);
        const std::vector<platform::ServiceRequest> lost = service.sent;

        service.silent = false;
        service.sent.clear();
        lose();
        playSeconds(2.5);
        // The last report, with nothing behind it, goes again filled afresh under an id of its own,
        // so the service ends with the state as it is now, not as the older reports told it.
        ASSERT_EQ(service.sentKeys(), (Keys{"Ping", "ActiveSkillCast", "Ping", "ActiveSkillCast", "Ping"}));
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(service.sent[k].id, lost[k + 1].id) << k;
            EXPECT_EQ(service.sent[k].attributes, lost[k + 1].attributes) << k;
        }
        EXPECT_NE(service.sent[4].id, lost[5].id);
        EXPECT_EQ(service.sent[4].attributes, (platform::Record{{"Fill", 5}}));
        EXPECT_EQ(fills, 5) << "only the last report is filled again";
        EXPECT_EQ(answered, (Keys{"Ping", "ActiveSkillCast", "Ping", "ActiveSkillCast", "Ping"}));
        service.held.clear();
    }
}

TEST_F(RequestQueueTest, AClockSetBackBeforeTheNextStartGivesOutNoIdAgain)
{
    auto& client = NetworkClient::instance();
    client.AddToQueue(request("Before"));
    playSeconds(0.5);
    ASSERT_EQ(service.sent.size(), 1u);
    const auto before = service.sent[0].id;

    // The game ends; an hour earlier by the device's clock it starts again.
    prefs.reopen();
    client.resetForTests();
    testClock().setWall(testClock().wallMilliseconds() - 3'600'000);
    client.setConnected();
    client.AddToQueue(request("After"));
    playSeconds(0.6);
    ASSERT_EQ(service.sent.size(), 2u);
    EXPECT_GT(service.sent[1].id, before);
}

TEST_F(RequestQueueTest, ARequestLostWhileTheServiceWasAwayGoesAgainOnceItIsBack)
{
    auto& client = NetworkClient::instance();
    // Lost long enough ago that its wait ran out, or sent just before the service went, with its
    // wait still running as the service comes back.
    for (const double away : {5.6, 1.0}) {
        SCOPED_TRACE(away);
        service.sent.clear();
        answered.clear();
        sendUnanswered(request("Merge", true));
        service.down = true;
        playSeconds(away - 0.5);
        ASSERT_TRUE(client.blocked());
        EXPECT_EQ(GameLoop::GameStateProperty(), GameLoop::GameState::wait);
        const auto id = service.sent.at(0).id;
        service.silent = false;
        service.down = false;
        popup = {};
        client.resendLost();
        playSeconds(0.5);
        ASSERT_EQ(service.sent.size(), 2u);
        EXPECT_EQ(service.sent[1].id, id);
        EXPECT_EQ(answered, Keys{"Merge"});
        EXPECT_FALSE(client.blocked());
        EXPECT_EQ(GameLoop::GameStateProperty(), GameLoop::GameState::fight);
        // The first send's wait running out later brings up no notice of a lost connection.
        playSeconds(6);
        EXPECT_FALSE(popup.shown);
    }
}

// Requests reach the service in the order they were made across an outage, also one made in the
// second between the service coming back and the connection check that sends the lost ones again:
// an older state report arriving after a newer one would have the service count the gold between
// them twice. Nothing is sent while it is away, so what waits does not hold the battle either.
TEST_F(RequestQueueTest, AcrossAnOutageRequestsReachTheServiceInTheOrderTheyWereMade)
{
    auto& client = NetworkClient::instance();
    struct Case
    {
        const char* name;
        // Whether "First" is out when the service goes, its answer lost with it.
        bool outAsItWent;
        Keys reaching;
    };
    for (const Case& c : {Case{"made while away", false, {"First", "Second"}},
                          Case{"out as it went", true, {"First", "First", "Second"}}}) {
        SCOPED_TRACE(c.name);
        service.sent.clear();
        answered.clear();
        service.silent = c.outAsItWent;
        service.down = !c.outAsItWent;
        client.AddToQueue(request("First"));
        playSeconds(0.5);
        service.held.clear();
        service.silent = false;
        service.down = true;
        playSeconds(1);
        service.down = false;
        // Made, and the pump ticking, before the connection check finds the service back.
        client.AddToQueue(request("Second"));
        playSeconds(1);
        client.resendLost();
        playSeconds(1.5);
        EXPECT_EQ(service.sentKeys(), c.reaching);
        EXPECT_EQ(answered, (Keys{"First", "Second"}));
        EXPECT_TRUE(client.idle());
    }

    service.sent.clear();
    answered.clear();
    service.down = true;
    client.AddToQueue(request("Merge", true));
    playSeconds(2);
    EXPECT_EQ(GameLoop::GameStateProperty(), GameLoop::GameState::fight);
    EXPECT_EQ(client.waiting(), 1u);
    service.down = false;
    playSeconds(1);
    EXPECT_EQ(answered, Keys{"Merge"});
}

// A state report lost on its way before a payment (a journey's claim or start, whose chest's gold
// the game counts only later) never reaches the service after the payment's answer as it was sent:
// its old gold would take back what the payment added, and, older than the payment, it would not
// count as a report that told the service the gold without the chest's.
TEST_F(RequestQueueTest, AReportLostBeforeAnAnsweredRequestNeverGoesAgainAsItWas)
{
    auto& client = NetworkClient::instance();
    struct Case
    {
        const char* what;
        // A newer report leaves and is answered ahead of the payment, as before a journey's start.
        bool newerReportAhead;
        // The service is then seen away a moment, with a request waiting behind the payment.
        bool outage;
        // The server refuses the report that goes in its place.
        bool refused = false;
    };
    const Case cases[] = {
        {"its wait runs out after a claim's answer", false, false},
        {"its wait runs out after a claim's answer, and the server refuses the fresh one", false, false,
         true},
        {"an outage is seen after a start's answer, with a request waiting", true, true},
        {"an outage is seen after a claim's answer, with a request waiting", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service.sent.clear();
        answered.clear();
        failed.clear();
        service.answer = [&c](const platform::ServiceRequest& r) {
            platform::ServiceAnswer a;
            if (c.refused && r.eventKey == "Ping") a.scriptData = refusal("BadReport");
            return a;
        };
        bool lost = false;
        service.lose = [&lost](const platform::ServiceRequest& r) {
            return r.eventKey == "Ping" && !std::exchange(lost, true);
        };
        client.AddToQueue(request("Ping"));
        if (c.newerReportAhead) client.AddToQueue(request("Ping"));
        client.AddToQueue(request("Pays", true));
        playSeconds(2);
        ASSERT_FALSE(service.sent.empty());
        ASSERT_EQ(service.sent.back().eventKey, "Pays");
        const std::size_t paidAt = service.sent.size() - 1;
        const std::uint64_t paid = service.sent.back().id;
        if (c.outage) {
            service.down = true;
            client.AddToQueue(request("Merge"));
            playSeconds(1);
            service.down = false;
        }
        playSeconds(6);
        for (std::size_t k = paidAt + 1; k < service.sent.size(); ++k)
            if (service.sent[k].eventKey == "Ping") {
                EXPECT_GT(service.sent[k].id, paid) << k;
            }
        // Its caller is answered by the report that went in its place, a refusal too.
        if (!c.newerReportAhead) {
            EXPECT_EQ(std::ranges::count(answered, "Ping"), c.refused ? 0 : 1);
            EXPECT_EQ(std::ranges::count(failed, "Ping:BadReport"), c.refused ? 1 : 0);
        }
        EXPECT_TRUE(client.idle());
        service.lose = nullptr;
    }
}

// After an outage, a report that a lost request behind it relies on goes again as it was, and the
// newest one, lost before a payment that the server has answered since, goes filled anew in its
// place: that one ends the run with the gold as it is now, and no second fresh report follows it.
TEST_F(RequestQueueTest, OneFreshReportEndsWhatAnOutageSendsAgain)
{
    auto& client = NetworkClient::instance();
    int lost = 0;
    service.lose = [&lost](const platform::ServiceRequest& r) { return r.eventKey != "Pays" && lost++ < 3; };
    client.AddToQueue(request("Ping"));
    client.AddToQueue(request("Cast"));
    client.AddToQueue(request("Ping"));
    client.AddToQueue(request("Pays", true));
    playSeconds(2.5);
    ASSERT_EQ(service.sentKeys(), Keys{"Pays"});
    service.down = true;
    client.AddToQueue(request("Merge"));
    playSeconds(1);
    service.down = false;
    playSeconds(4);
    EXPECT_EQ(service.sentKeys(), (Keys{"Pays", "Ping", "Cast", "Ping", "Merge"}));
    EXPECT_EQ(answered, (Keys{"Pays", "Ping", "Cast", "Ping", "Merge"}));
    EXPECT_TRUE(client.idle());
}

// A journey's start lost on its way just before an outage goes again ahead of the reports sent as
// the game leaves the foreground, also in the moment the service is back before the queue has
// looked: behind them, the start would pay its chest's gold after the report that told the gold,
// and the report after its answer, which a kill then finds, would add that gold a second time.
TEST_F(RequestQueueTest, GoingAwayAfterAnOutageSendsWhatItLostFirst)
{
    auto& client = NetworkClient::instance();
    service.lose = [](const platform::ServiceRequest& r) { return r.eventKey == "StartJourney"; };
    client.AddToQueue(journeyStart());
    playSeconds(0.5);
    service.lose = nullptr;
    service.down = true;
    playSeconds(0.5);
    service.down = false;
    client.AddToQueue(request("Ping"));
    client.deliverAllNow(request("Ping"));
    // The reports, filled now, would tell the gold from before its answer: they wait for it.
    EXPECT_EQ(service.sentKeys(), (Keys{"StartJourney"}));
    playSeconds(1.5);
    EXPECT_EQ(service.sentKeys(), (Keys{"StartJourney", "Ping", "Ping"}));
    EXPECT_EQ(answered, (Keys{"StartJourney", "Ping", "Ping"}));
}

// The game starts again after a failed reconnect with a report never sent ahead of a cast, made
// just before or while the service was away: the report goes as the field stood when the game
// stopped, not filled at the next start on an empty field, so the cast finds the charge it told of.
TEST_F(RequestQueueTest, AReportNeverSentAheadOfACastGoesAsTheFieldStoodWhenTheGameStopped)
{
    auto& client = NetworkClient::instance();
    for (const double away : {0.0, 2.0}) {
        SCOPED_TRACE(away);
        service.sent.clear();
        std::string field = "Arthur";
        QueuedRequest report = request("Ping");
        report.fillWhenSent = [&field]() -> std::optional<platform::Record> {
            return platform::Record{{"Heroes", field}};
        };
        service.down = away > 0;
        client.AddToQueue(report);
        client.AddToQueue(request("ActiveSkillCast"));
        playSeconds(away);
        client.disconnect();
        field.clear();
        service.down = false;
        client.setConnected();
        playSeconds(1.5);
        ASSERT_GE(service.sent.size(), 2u);
        EXPECT_EQ(service.sent[0].eventKey, "Ping");
        EXPECT_EQ(service.sent[0].attributes, (platform::Record{{"Heroes", "Arthur"}}));
        EXPECT_EQ(service.sent[1].eventKey, "ActiveSkillCast");
        playSeconds(1);
        EXPECT_TRUE(client.idle());
    }
}

// Two reports never sent, each ahead of a cast, as the game starts again: each is filled as it
// would be when it leaves, with the cast ahead of the second out by then, so the second does not
// count that cast's charge as still to be spent (the service would give it back after the cast).
TEST_F(RequestQueueTest, WaitingReportsFilledAtADisconnectSeeWhatIsAheadOfThemAsOut)
{
    auto& client = NetworkClient::instance();
    const auto isCast = [](const QueuedRequest& q) { return q.key == "ActiveSkillCast"; };
    const auto report = [&] {
        QueuedRequest r = request("Ping");
        r.fillWhenSent = [&client, isCast]() -> std::optional<platform::Record> {
            return platform::Record{{"Waiting", std::ranges::count_if(client.queue(), isCast)},
                                    {"Out", client.anyOut(isCast)}};
        };
        return r;
    };
    service.down = true;
    client.AddToQueue(report());
    client.AddToQueue(request("ActiveSkillCast"));
    client.AddToQueue(report());
    client.AddToQueue(request("ActiveSkillCast"));
    playSeconds(1);
    client.disconnect();
    EXPECT_EQ(client.waiting(), 5u) << "both reports, both casts and one filled afresh";
    service.down = false;
    client.setConnected();
    playSeconds(3);
    ASSERT_GE(service.sent.size(), 4u);
    EXPECT_EQ(service.sent[0].attributes, (platform::Record{{"Waiting", 2}, {"Out", false}}));
    EXPECT_EQ(service.sent[2].attributes, (platform::Record{{"Waiting", 1}, {"Out", true}}));
}

// The first send of a purchase went through, its answer was lost in an outage, and the service
// refuses for a while once it is back: the repeat waits for the server's own answer rather than
// fail, which would leave the game showing less than the account holds, and the battle fights on
// meanwhile. A first send, and a repeat that the server itself refuses, fail as ever.
TEST_F(RequestQueueTest, ARepeatThatTheServiceFailsGoesAgainUntilTheServerAnswers)
{
    auto& client = NetworkClient::instance();
    platform::ServiceAnswer serverRefusal;
    serverRefusal.scriptData = platform::Record{{"GameError", {{"Code", "SlotOutOfOrder"}}}};
    bool refusing = true;
    refuseWhile(refusing);

    client.AddToQueue(request("First", true));
    playSeconds(0.5);
    EXPECT_EQ(failed, Keys{"First:{\"Code\":\"Refused\"}"});

    service.sent.clear();
    failed.clear();
    popup = {};
    loseAndSendAgain(request("Buy", true));
    EXPECT_TRUE(popup.shown && popup.closable) << "the player is told once, and may close it";
    popup = {};
    client.AddToQueue(request("After"));
    playSeconds(2);
    EXPECT_GE(service.sent.size(), 4u);
    for (const auto& sent : service.sent)
        EXPECT_EQ(sent.id, service.sent[0].id) << "nothing newer goes ahead of it";
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(answered.empty());
    EXPECT_FALSE(popup.shown);
    EXPECT_FALSE(client.blocked());
    EXPECT_EQ(GameLoop::GameStateProperty(), GameLoop::GameState::fight);
    refusing = false;
    playSeconds(1.1);
    EXPECT_EQ(answered, (Keys{"Buy", "After"}));
    EXPECT_TRUE(client.idle());

    service.answer = [&](const platform::ServiceRequest&) { return serverRefusal; };
    loseAndSendAgain(request("Again"));
    EXPECT_EQ(failed, Keys{"Again:SlotOutOfOrder"});
}

// The notice that a refused repeat put up, which the player may close, goes by itself once the
// repeat is answered.
TEST_F(RequestQueueTest, TheNoticeOfARefusedRepeatGoesOnceTheRepeatIsAnswered)
{
    bool refusing = true;
    refuseWhile(refusing);
    loseAndSendAgain(request("Buy", true));
    ASSERT_TRUE(popup.shown && popup.closable);
    refusing = false;
    playSeconds(1.1);
    EXPECT_EQ(answered, Keys{"Buy"});
    EXPECT_FALSE(popup.shown) << "the realm has answered";
}

// A purchase lost in an outage goes again, and the game goes to the background while the service
// refuses it: the repeat goes again once the game is back, not shown undone while the account holds
// it. Sent before the account download, it fails: the download tells what the account holds.
TEST_F(RequestQueueTest, ARepeatTheServiceFailsOnTheWayOutGoesAgainButNotBeforeTheDownload)
{
    auto& client = NetworkClient::instance();
    bool refusing = true;
    refuseWhile(refusing);
    for (const bool download : {false, true}) {
        SCOPED_TRACE(download ? "before the download" : "on the way out");
        answered.clear();
        failed.clear();
        refusing = true;
        sendUnanswered(request("Buy", true));
        service.silent = false;
        service.held.clear();
        client.resendLost();
        if (download)
            client.deliverBeforeDownload();
        else
            client.deliverAllNow();
        playFrames(1);
        refusing = false;
        playSeconds(1);
        if (download) {
            EXPECT_EQ(failed, Keys{"Buy:{\"Code\":\"Refused\"}"});
            EXPECT_TRUE(answered.empty());
        } else {
            EXPECT_EQ(answered, Keys{"Buy"});
            EXPECT_TRUE(failed.empty());
        }
        EXPECT_TRUE(client.idle());
    }
}

TEST_F(RequestQueueTest, AnExceptionInACallbackIsLoggedAndTheQueueGoesOn)
{
    auto& client = NetworkClient::instance();
    std::vector<std::string> logged;
    engine::Log::setHook([&](const engine::LogEntry& e) { logged.push_back(e.message); });
    QueuedRequest throwing = request("Throws", true);
    throwing.onSuccess = [](const platform::ServiceAnswer&) { throw std::runtime_error("broken screen"); };
    client.AddToQueue(std::move(throwing));
    client.AddToQueue(request("Next"));
    playSeconds(1.1);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged[0].find("broken screen"), std::string::npos);
    EXPECT_EQ(answered, Keys{"Next"});
}

TEST_F(RequestQueueTest, GoingAwayDeliversWhatWaitsInOrderThenTheLastReport)
{
    auto& client = NetworkClient::instance();
    // Behind a journey's start or claim, the last report, filled before the answer, would tell the
    // service the gold without the chest's it pays: it leaves once they are answered.
    for (const bool paying : {false, true}) {
        SCOPED_TRACE(paying);
        service.sent.clear();
        answered.clear();
        for (const char* key : {"First", "Second"}) {
            QueuedRequest r = request(key, true);
            r.paysGold = paying;
            client.AddToQueue(std::move(r));
        }
        int filled = 0;
        QueuedRequest last = request("Ping");
        last.fillWhenSent = [&]() -> std::optional<platform::Record> {
            ++filled;
            return platform::Record{{"Gold", "1"}};
        };
        // Answered late, over a slow link: back in the foreground, the queue too keeps the report
        // behind them, though they hold nothing, having left on the way out.
        service.silent = paying;
        client.deliverAllNow(std::move(last));
        EXPECT_EQ(service.sentKeys(), paying ? (Keys{"First", "Second"}) : (Keys{"First", "Second", "Ping"}));
        EXPECT_EQ(filled, paying ? 0 : 1);
        playSeconds(1);
        EXPECT_EQ(service.sentKeys().size(), paying ? 2u : 3u);
        service.silent = false;
        for (const auto& late : std::exchange(service.held, {}))
            late({});
        playSeconds(1);
        ASSERT_EQ(service.sentKeys(), (Keys{"First", "Second", "Ping"}));
        EXPECT_EQ(filled, 1);
        EXPECT_EQ(service.sent[2].attributes, (platform::Record{{"Gold", "1"}}));
        EXPECT_EQ(answered, (Keys{"First", "Second", "Ping"}));
    }
}

// Behind a journey's start or claim on the way out, a report waits for its answer also with another
// request behind it, and that request with it, since it may rely on what the report tells. They
// leave, in order, as the answer comes, without waiting for the pump: the game may be about to
// quit or start again.
TEST_F(RequestQueueTest, OnTheWayOutWhatStandsBehindAReportWaitsForTheStartAndLeavesWithItsAnswer)
{
    auto& client = NetworkClient::instance();
    goAwayWhileAStartIsOut(request("Cast"));
    EXPECT_EQ(service.sentKeys(), Keys{"StartJourney"});
    EXPECT_TRUE(client.heldOnTheWayOut());
    playSeconds(1);
    EXPECT_EQ(service.sentKeys(), Keys{"StartJourney"});

    service.silent = false;
    std::exchange(service.held, {}).front()({});
    EXPECT_EQ(service.sentKeys(), (Keys{"StartJourney", "Ping", "Cast", "Ping"}));
    EXPECT_FALSE(client.heldOnTheWayOut());
    playFrames(1);
    EXPECT_EQ(answered, (Keys{"StartJourney", "Ping", "Cast", "Ping"}));
    EXPECT_TRUE(client.idle());
}

// Back in the game before the answer of a journey's start that the way out held the reports for:
// once it comes, what was held goes as any request does, one at a time through the pump, a blocking
// one holding the queue and noticed when its wait runs out, not all at once as a last chance that
// is never tried again.
TEST_F(RequestQueueTest, WhatTheWayOutHeldGoesAsAnyRequestOnceThePlayerIsBack)
{
    auto& client = NetworkClient::instance();
    goAwayWhileAStartIsOut(request("ClaimJourneyReward", true));
    ASSERT_TRUE(client.heldOnTheWayOut());
    client.backInTheGame();
    EXPECT_FALSE(client.heldOnTheWayOut());

    std::exchange(service.held, {}).front()({});
    EXPECT_EQ(service.sentKeys(), Keys{"StartJourney"});
    playSeconds(1);
    EXPECT_EQ(service.sentKeys(), (Keys{"StartJourney", "Ping", "ClaimJourneyReward"}));
    EXPECT_TRUE(client.blocked());
    EXPECT_EQ(GameLoop::GameStateProperty(), GameLoop::GameState::wait);
    playSeconds(6);
    EXPECT_TRUE(popup.shown);
    EXPECT_EQ(std::ranges::count(service.sentKeys(), "ClaimJourneyReward"), 2)
        << "sent again at the end of its wait";
    service.silent = false;
    for (auto& late : std::exchange(service.held, {}))
        late({});
    playSeconds(1);
    EXPECT_FALSE(popup.shown);
    EXPECT_EQ(service.sentKeys().back(), "Ping");
    EXPECT_TRUE(client.idle());
}

// A journey's start sent on the way out and lost, whose wait runs out in a moment the service is
// away, too short for the pump to see, goes again once the service is back: held out for good, it
// would keep the last report, and whatever waits behind it, from ever leaving.
TEST_F(RequestQueueTest, AStartLostOnTheWayOutWhoseWaitRunsOutInABriefOutageGoesAgain)
{
    auto& client = NetworkClient::instance();
    bool lost = false;
    service.lose = [&lost](const platform::ServiceRequest& r) {
        return r.eventKey == "StartJourney" && !std::exchange(lost, true);
    };
    QueuedRequest start = journeyStart();
    start.timeoutSeconds = 1;
    // Between the pump's looks: its wait runs out a second on, while the service is away.
    playSeconds(0.25);
    client.AddToQueue(std::move(start));
    client.deliverAllNow(request("Ping"));
    playSeconds(0.8);
    service.down = true;
    playSeconds(0.35);
    service.down = false;
    playSeconds(3);
    EXPECT_EQ(service.sentKeys(), (Keys{"StartJourney", "Ping"}));
    EXPECT_EQ(answered, (Keys{"StartJourney", "Ping"}));
    EXPECT_TRUE(client.idle());
}

TEST_F(RequestQueueTest, WhatTheServiceLostOnTheWayOutGoesAgainInOrderUnderItsIds)
{
    auto& client = NetworkClient::instance();
    sendUnanswered(request("Out", true));
    client.AddToQueue(request("Waiting"));
    client.deliverAllNow(request("Ping"));
    ASSERT_EQ(service.sentKeys(), (Keys{"Out", "Waiting", "Ping"}));
    const auto outId = service.sent[0].id;
    const auto waitingId = service.sent[1].id;

    // Back in the foreground, the service answers again; the last report is not sent twice.
    service.silent = false;
    playSeconds(6.5);
    EXPECT_FALSE(popup.shown);
    ASSERT_EQ(service.sentKeys(), (Keys{"Out", "Waiting", "Ping", "Out", "Waiting"}));
    EXPECT_EQ(service.sent[3].id, outId);
    EXPECT_EQ(service.sent[4].id, waitingId);
    EXPECT_EQ(answered, (Keys{"Out", "Waiting"}));
    // Late answers to the first sends are not applied again.
    for (auto& late : service.held)
        late({});
    playFrames(1);
    EXPECT_EQ(answered, (Keys{"Out", "Waiting"}));
    EXPECT_FALSE(client.blocked());
}

TEST_F(RequestQueueTest, OnTheWayOutAFailedRetryAtTheHeadIsNotTriedAgain)
{
    service.answer = [](const platform::ServiceRequest& r) {
        platform::ServiceAnswer a;
        if (r.eventKey == "ChestGetSlots") a.error = {{"Code", "Refused"}};
        return a;
    };
    NetworkHelper::ChestGetSlots([] {});
    NetworkHelper::LastPing();
    EXPECT_EQ(service.sentKeys(), (Keys{"ChestGetSlots", "Ping"}));
    playFrames(2);
    EXPECT_EQ(NetworkClient::instance().waiting(), 0u);
    EXPECT_FALSE(NetworkClient::instance().blocked());
}

TEST_F(RequestQueueTest, AnEventNotSentEndsInItsFailureCallbackOnALaterFrame)
{
    NetworkClient::instance().disconnect();
    std::string error;
    NetworkHelper::GemsDecrease(5, nullptr, [&](const std::string& e) { error = e; });
    EXPECT_TRUE(error.empty()) << "never inside the call";
    playFrames(1);
    EXPECT_EQ(error, "Not connected");
    EXPECT_TRUE(service.sent.empty());
}

// The fight has shown and counted a drop before its merge leaves: failed by the service at its
// door, the merge goes again ahead of what followed it until the server has it, in or out of a
// lesson, and nobody is told of a failure.
TEST_F(RequestQueueTest, ADropsMergeTheServiceFailsGoesAgainUntilTheServerHasIt)
{
    bool refusing = true;
    refuseWhile(refusing);
    NetworkHelper::MergeEnemyDropLoot("Mana", false, false, std::nullopt);
    NetworkClient::instance().AddToQueue(request("After"));
    playSeconds(2);
    ASSERT_GE(service.sent.size(), 3u);
    for (const auto& sent : service.sent) {
        EXPECT_EQ(sent.eventKey, "MergeEnemyDropLoot") << "nothing newer goes ahead of it";
        EXPECT_EQ(sent.id, service.sent[0].id);
    }
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(GameLoop::GameStateProperty(), GameLoop::GameState::fight);
    refusing = false;
    playSeconds(1.1);
    EXPECT_EQ(service.sent.back().eventKey, "After");
    EXPECT_EQ(answered, Keys{"After"});
    EXPECT_TRUE(NetworkClient::instance().idle());
}

TEST_F(RequestQueueTest, ChestSlotsAreTriedAgainAtTheHeadUntilTheyGetThrough)
{
    // A refusal, then an answer the game cannot read: both are tried again.
    int failures = 2;
    service.answer = [&](const platform::ServiceRequest& r) {
        platform::ServiceAnswer a;
        if (r.eventKey == "ChestGetSlots" && failures == 2 && failures--)
            a.error = {{"Code", "Refused"}};
        else if (r.eventKey == "ChestGetSlots" && failures == 1 && failures--)
            a.scriptData = {{"Response", "not a list"}};
        else
            a.scriptData = {{"Response", platform::Record::array({{{"Id", 0}}})}};
        return a;
    };
    bool loaded = false;
    NetworkHelper::ChestGetSlots([&] { loaded = true; });
    NetworkClient::instance().AddToQueue(request("Other"));
    playSeconds(2.1);
    EXPECT_EQ(service.sentKeys(), (Keys{"ChestGetSlots", "ChestGetSlots", "ChestGetSlots", "Other"}));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Globals::chests.size(), 1u);
}

// Asks for a price in gems, read from the answer's "Response"; a failure is written to error.
void askGemsPrice(std::string& error)
{
    NetworkHelper::EventCall call("ExchangeGetPrice");
    call.decode = [](const platform::ServiceAnswer& a) -> std::function<void()> {
        AnswerDecoders::integer(AnswerDecoders::child(a.scriptData, "Response"), "Gems");
        return nullptr;
    };
    call.onFailed = [&error](const std::string& e) { error = e; };
    NetworkHelper::queueEvent(std::move(call));
}

TEST_F(RequestQueueTest, AMalformedAnswerEndsInTheFailureCallback)
{
    service.answer = [](const platform::ServiceRequest&) {
        platform::ServiceAnswer a;
        a.scriptData = {{"Response", "not a list"}};
        return a;
    };
    NetworkClient::instance().disconnect();
    NetworkClient::instance().setConnected();
    std::string error;
    askGemsPrice(error);
    playSeconds(0.6);
    EXPECT_FALSE(error.empty());
}

// An answer the game cannot read takes the refusal's path, and so, heard once the scene that asked
// has gone, it tells nobody either.
TEST_F(RequestQueueTest, AMalformedAnswerHeardAfterTheSceneWentTellsNobody)
{
    NetworkClient::instance().disconnect();
    NetworkClient::instance().setConnected();
    HeldBalances::clear();
    service.silent = true;
    std::string error;
    askGemsPrice(error);
    playSeconds(0.6);
    ASSERT_EQ(service.held.size(), 1u);
    HeldBalances::clear();
    platform::ServiceAnswer malformed;
    malformed.scriptData = {{"Response", "not a list"}};
    service.held.back()(malformed);
    service.held.clear();
    playFrames(1);
    EXPECT_EQ(error, "") << "the gone scene was told";
}

// A purchase's refusal heard after the game scene was made again (a start, an eclipse's end, a
// reconnect) tells nobody: what the gone scene would have said or opened (its "not enough gems")
// has no place in the new one, whose download shows the account as it is. The new scene's own
// refusals are told as ever.
TEST_F(RequestQueueTest, ARefusalHeardAfterTheSceneWentTellsNobody)
{
    HeldBalances::clear();
    sendUnanswered(request("SlotBuy"));
    ASSERT_EQ(service.held.size(), 1u);
    // The scene starts over while the answer is on its way; the new one sends a purchase of its own.
    HeldBalances::clear();
    NetworkClient::instance().AddToQueue(request("DropBuy"));
    playSeconds(0.5);
    ASSERT_EQ(service.held.size(), 2u);
    platform::ServiceAnswer refused;
    refused.scriptData = refusal("NotEnoughGems");
    for (const auto& answer : service.held)
        answer(refused);
    service.held.clear();
    playFrames(1);
    EXPECT_EQ(failed, (std::vector<std::string>{"DropBuy:NotEnoughGems"}));
}

// A gold purchase waits behind the state report it asked for, and is looked at again as it leaves
// the queue. Gone short at either look once the scene that asked has gone, it tells nobody, as that
// scene's refusals then do: its "not enough gold" has no place in the new scene. In the scene that
// asked, the shortage is said.
TEST_F(RequestQueueTest, AGoldPurchaseGoneShortAfterTheSceneWentTellsNobody)
{
    constexpr double price = 10;
    for (const bool asItLeaves : {false, true})
        for (const bool sceneGoes : {false, true}) {
            service.sent.clear();
            service.silent = !asItLeaves;
            double balance = price;
            std::vector<std::string> told;
            NetworkHelper::ReportThenBuy(
                price, NetworkHelper::GoldTaken::byTheGame, [&balance] { return balance; },
                [] { NetworkHelper::GemsDecrease(1, nullptr, nullptr); },
                [&told](const std::string& e) { told.push_back(e); });
            playSeconds(0.5);
            ASSERT_EQ(service.sentKeys(), Keys{"Ping"});
            // Made again, the scene downloads the account: the gold is short of the price now.
            if (sceneGoes) HeldBalances::clear();
            balance = price - 1;
            for (auto& answer : service.held)
                answer({});
            service.held.clear();
            playSeconds(0.5);
            EXPECT_EQ(service.sentKeys(), Keys{"Ping"}) << asItLeaves;
            EXPECT_EQ(told, sceneGoes ? Keys{} : Keys{NetworkHelper::shortOfMoney})
                << "as it leaves " << asItLeaves << ", scene gone " << sceneGoes;
            EXPECT_TRUE(NetworkClient::instance().idle());
        }
}

// A gold purchase sent and not yet answered has its price taken by the service, and the game takes
// it only with the answer: the reports sent meanwhile, the last one on the way out too, tell the gold
// without it, or the service would give it back, for good should the game die before the answer.
// Refused, the purchase took nothing: a report goes again with the gold the last one left out, or
// the service would keep that gold from the player, for good should the game die first.
TEST_F(RequestQueueTest, AReportToldWhileAGoldPurchaseIsOutLeavesItsPriceOut)
{
    constexpr double price = 30;
    for (const bool refused : {false, true}) {
        service.sent.clear();
        service.silent = false;
        Globals::setGold(100);
        NetworkHelper::ReportThenBuy(
            price, NetworkHelper::GoldTaken::byTheService, [] { return Globals::gold(); },
            [] {
                NetworkHelper::GemsDecrease(
                    1, [] { Globals::setGold(Globals::gold() - price); }, nullptr);
            },
            nullptr);
        playSeconds(0.5);
        ASSERT_EQ(service.sentKeys(), Keys{"Ping"});
        EXPECT_EQ(service.sent[0].attributes["Gold"], "100");
        service.silent = true;
        playSeconds(0.5);
        ASSERT_EQ(service.sentKeys(), (Keys{"Ping", "GemsDecrease"}));
        NetworkHelper::LastPing();
        ASSERT_EQ(service.sentKeys(), (Keys{"Ping", "GemsDecrease", "Ping"}));
        EXPECT_EQ(service.sent[2].attributes["Gold"], "70");
        // Answered, the game takes the price from its own gold, and a report tells the same.
        service.silent = false;
        auto late = std::exchange(service.held, {});
        platform::ServiceAnswer purchaseAnswer;
        if (refused) purchaseAnswer.scriptData = refusal("NotEnoughMoney");
        late[0](purchaseAnswer);
        late[1]({});
        EXPECT_DOUBLE_EQ(NetworkHelper::goldPromised(), 0);
        playSeconds(0.5);
        ASSERT_EQ(service.sentKeys().size(), refused ? 4u : 3u) << refused;
        EXPECT_EQ(service.sent.back().attributes["Gold"], refused ? "100" : "70");
        NetworkHelper::LastPing();
        EXPECT_EQ(service.sent.back().attributes["Gold"], refused ? "100" : "70");
        playSeconds(0.5);
        EXPECT_TRUE(NetworkClient::instance().idle()) << refused;
    }
}

// A report never sent, filled as the game starts again since a cast behind it relies on it, stands
// behind a gold purchase not yet sent either: the purchase reaches the service first and takes its
// price, so the report tells the gold without it, or the service would give that price back. The
// game counts a price the service takes once, as the purchase leaves: counted twice, it would think
// the service short of a price the gold pays and refuse the purchase (with gold under twice its
// price); and one the game alone takes, on the answer, not at all.
TEST_F(RequestQueueTest, AReportFilledAtADisconnectLeavesOutThePriceOfAGoldPurchaseAheadOfIt)
{
    constexpr double price = 30;
    auto& client = NetworkClient::instance();
    using Taken = NetworkHelper::GoldTaken;
    for (const auto& [gold, taken] :
         {std::pair{100.0, Taken::byTheService}, std::pair{50.0, Taken::byTheService},
          std::pair{100.0, Taken::byTheGame}}) {
        service.sent.clear();
        Globals::setGold(gold);
        NetworkHelper::ReportThenBuy(
            price, taken, [] { return Globals::gold(); },
            [] {
                NetworkHelper::GemsDecrease(
                    1, [] { Globals::setGold(Globals::gold() - price); }, nullptr);
            },
            nullptr);
        playSeconds(0.5);
        ASSERT_EQ(service.sentKeys(), Keys{"Ping"});
        ASSERT_EQ(client.waiting(), 1u) << "the purchase, queued on the report's answer";
        NetworkHelper::Ping();
        client.AddToQueue(request("ActiveSkillCast"));
        client.disconnect();
        client.setConnected();
        playSeconds(1.2);
        ASSERT_EQ(service.sentKeys(), (Keys{"Ping", "GemsDecrease", "Ping"}));
        EXPECT_DOUBLE_EQ(NetworkHelper::reportedGold(), gold - price) << "before a report filled anew";
        playSeconds(2);
        // The report filled anew that follows one sent again as it was tells the same.
        const std::string left = rules::numberText(gold - price);
        ASSERT_EQ(service.sentKeys(), (Keys{"Ping", "GemsDecrease", "Ping", "ActiveSkillCast", "Ping"}))
            << gold << " taken by the service " << (taken == Taken::byTheService);
        EXPECT_EQ(service.sent[2].attributes["Gold"], left);
        EXPECT_EQ(service.sent[4].attributes["Gold"], left);
        EXPECT_DOUBLE_EQ(NetworkHelper::reportedGold(), gold - price);
        EXPECT_TRUE(client.idle());
    }
}

TEST(EventOptionsTest, EveryEventHasOneRowAndTheOddOnesSayHowTheyDiffer)
{
    EXPECT_EQ(allEventOptions().size(), 55u);
    EXPECT_EQ(eventOptions("StartJourney").timeoutSeconds, 1);
    EXPECT_TRUE(eventOptions("ChestGetSlots").isBlocking(true));
    EXPECT_FALSE(eventOptions("ChestGetSlots").isBlocking(false));
    EXPECT_EQ(eventOptions("BuildingUpgradeFinish").guard, "UpgradeReady");
    EXPECT_TRUE(eventOptions("RuneReroll").failureOutlivesScene);
    EXPECT_THROW(eventOptions("NoSuchEvent"), std::invalid_argument);
}

// An event the game sends without a handler in the service would be refused on every try, and a
// handler without the game's row is never reached: the two tables name the same events. Store
// purchases alone come from the store's side, not from the game's queue.
TEST(EventOptionsTest, TheGameAndItsServiceKnowTheSameEvents)
{
    const server::Rulebook rules{server::ServerTables::folder(SERVER_TABLES_DIR)};
    const server::EventCatalogue catalogue{rules.limits, 4};
    for (const EventOptions& options : allEventOptions()) {
        const server::EventEntry* entry = catalogue.find(options.key);
        ASSERT_NE(entry, nullptr) << options.key;
        EXPECT_NE(entry->handler, nullptr) << options.key;
    }
    for (const server::EventEntry& entry : catalogue.events())
        if (entry.key != "StorePurchase") {
            EXPECT_NO_THROW(eventOptions(entry.key)) << entry.key;
        }
}

TEST(AnswerDecodersTest, LootItemsReadTheirKindsAndRejectUnknownOnes)
{
    using AnswerDecoders::lootItem;
    auto mana = lootItem("Mana", {{"Amount", "150"}});
    ASSERT_TRUE(mana);
    EXPECT_EQ(mana->Amount(), "150");
    EXPECT_EQ(lootItem("Rune", {{"Id", "r1"}, {"amount", 3}})->Amount(), "3");
    EXPECT_EQ(lootItem("Rune", {{"Id", "r1"}, {"Amount", "2"}})->Amount(), "2");
    EXPECT_EQ(
        lootItem("Relics", {{"HeroType", "Arthur"}, {"Item", {{"Rarity", "rare"}, {"Amount", 4}}}})->Amount(),
        "4");
    EXPECT_FALSE(lootItem("Gems", nullptr));
    EXPECT_THROW(lootItem("Pebbles", {{"Amount", "1"}}), std::runtime_error);
    EXPECT_THROW(lootItem("Gold", {{"Amount", 5}}), std::runtime_error) << "an amount travels as text";
}

TEST(AnswerDecodersTest, AChestKeepsItsKnownSlotsInOrder)
{
    platform::Record record = {{"Rarity", "epic"},
                               {"Slots",
                                {{{"Dust", {{"Amount", "5"}}}},
                                 {{"Gold", {{"Amount", "7"}}}, {"Gems", {{"Amount", "1"}}}},
                                 {{"Pebbles", {}}}}}};
    auto chest = AnswerDecoders::chest(record);
    ASSERT_EQ(chest->Slots.size(), 2u);
    EXPECT_EQ(chest->Slots[0]->type(), OfflineBonusesData::LootKind::Dust);
    EXPECT_EQ(chest->Slots[1]->type(), OfflineBonusesData::LootKind::Gold);
    EXPECT_THROW(AnswerDecoders::chest({{"Rarity", "epic"}}), std::runtime_error);
}

} // namespace
