// The client against the embedded server: a new account loads, a merge delivered twice pays once,
// and the client's balances agree with the server's view.

#include "../TempFolder.h"
#include "EmbeddedService.h"
#include "GameLoop.h"
#include "GameServices.h"
#include "Globals.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "TestClock.h"
#include "frame/TempPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class ServiceIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::instance().resetForTests();
        NetworkClient::instance().resetForTests();
        EmbeddedService::Options o;
        o.server.folder = folder;
        o.server.tables = server::ServerTables::folder(SERVER_TABLES_DIR);
        o.server.wallClock = [] { return testClock().wallMilliseconds(); };
        o.server.seed = 5;
        o.post = [](std::function<void()> step) { engine::Loop::instance().post(std::move(step)); };
        o.monotonic = [] { return testClock().monotonicSeconds(); };
        service = std::make_unique<EmbeddedService>(std::move(o));
        GameServices::install({nullptr, &prefs.prefs(), service.get()});
    }
    void TearDown() override
    {
        NetworkClient::instance().resetForTests();
        GameServices::install({});
        service.reset();
    }

    // Logs in as the loading scene does: a new account's first login only makes it.
    void load()
    {
        bool loggedIn = false, loaded = false;
        std::string error;
        for (int attempt = 0; attempt < 2 && !loggedIn; ++attempt) {
            NetworkHelper::Connect([&] { loggedIn = true; }, [&](const std::string& e) { error = e; });
            playFrames(2);
        }
        ASSERT_TRUE(loggedIn) << error;
        NetworkHelper::GetAccountDetails([&] { loaded = true; }, [&](const std::string& e) { error = e; });
        playFrames(2);
        ASSERT_TRUE(loaded) << error;
    }

    // What `expect agreed` checks once the queue is empty.
    void expectAgreed()
    {
        const platform::Record view = service->serverView();
        EXPECT_DOUBLE_EQ(Globals::gold(), view.at("gold").get<double>());
        EXPECT_DOUBLE_EQ(Globals::mana(), view.at("mana").get<double>());
        EXPECT_DOUBLE_EQ(Globals::dust(), view.at("dust").get<double>());
        EXPECT_EQ(Globals::gem(), view.at("gems").get<int>());
        EXPECT_EQ(Globals::stage(), view.at("stage").get<int>());
    }

    TempFolder temp;
    fs::path folder = temp.path();
    TempPreferences prefs;
    std::unique_ptr<EmbeddedService> service;
};

TEST_F(ServiceIntegrationTest, ANewAccountLoadsAndAgrees)
{
    load();
    EXPECT_EQ(Globals::stage(), 1);
    EXPECT_DOUBLE_EQ(Globals::gold(), 120);
    EXPECT_EQ(Globals::slots().Chests, 4);
    expectAgreed();

    bool slotsRead = false;
    NetworkHelper::ChestGetSlots([&] { slotsRead = true; });
    NetworkHelper::Ping();
    settleQueue();
    EXPECT_TRUE(slotsRead);
    expectAgreed();
}

TEST_F(ServiceIntegrationTest, AMergeDeliveredTwicePaysOnce)
{
    load();
    NetworkHelper::GetEnemyStageLoot();
    settleQueue();
    ASSERT_FALSE(Globals::enemyStageLoot.isEmpty("Mana"));
    const double offered =
        std::stod(std::get<OfflineBonusesData::Item>(Globals::enemyStageLoot["Mana"])->Amount());
    const double before = service->serverView().at("mana").get<double>();

    // The merge reaches the server, but the connection drops before its answer is heard: the
    // request goes out again under its id after the next login.
    service->setFault(EmbeddedService::Fault::Slow);
    NetworkHelper::MergeEnemyDropLoot("Mana", false);
    playSeconds(0.6);
    ASSERT_EQ(NetworkClient::instance().out(), 1u);
    NetworkHelper::Disconnect();
    service->setFault(EmbeddedService::Fault::Up);
    EXPECT_FALSE(NetworkClient::instance().blocked()) << "a disconnect releases the hold";
    playFrames(2);
    EXPECT_EQ(GameLoop::GameStateProperty(), GameLoop::GameState::wait)
        << "the lost answer let nothing fight";
    load();
    settleQueue();
    // The slow answer of the first delivery arrives too, and is not heard twice.
    playSeconds(7);
    EXPECT_TRUE(NetworkClient::instance().idle());
    EXPECT_DOUBLE_EQ(service->serverView().at("mana").get<double>(), before + offered);
}

// A device that lost its preferences, with its clock an hour back, would give out ids the server has
// already answered, and be told what it did then; the login tells it where the server's ids end.
TEST_F(ServiceIntegrationTest, AfterALostCountOfIdsTheNextIdIsAboveEveryAnsweredOne)
{
    load();
    NetworkHelper::Ping();
    settleQueue();
    auto lastGiven = [] { return std::stoull(SavingSystem::LoadString(NetworkClient::lastIdKey, "0")); };
    const std::uint64_t answered = lastGiven();
    ASSERT_GT(answered, 0u);

    SavingSystem::DeleteAll();
    NetworkClient::instance().resetForTests();
    testClock().setWall(testClock().wallMilliseconds() - 3'600'000);
    load();
    bool pinged = false;
    NetworkHelper::Ping([&] { pinged = true; });
    settleQueue();
    EXPECT_TRUE(pinged);
    EXPECT_GT(lastGiven(), answered);
}

TEST_F(ServiceIntegrationTest, ARefusedEventEndsInItsFailureWithTheCode)
{
    load();
    std::string error;
    NetworkHelper::HeroRankUp("Atlas", 0, nullptr, [&](const std::string& e) { error = e; });
    settleQueue();
    EXPECT_EQ(error, "HeroNotOwned");
    EXPECT_EQ(GameLoop::GameStateProperty(), GameLoop::GameState::fight);
}

} // namespace
