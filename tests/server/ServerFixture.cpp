/*
 * Opens servers on the fixture's folder and wall clock and sends them events for the tests.
 * Servers opened one after another share that folder, so a later one finds the account an earlier
 * one saved. Request ids and store transactions draw on one counter kept in the fixture, not in
 * the server, so a reopen does not start the ids again.
 */
#include "ServerFixture.h"

#include "WireNumbers.h"

#include <fmt/format.h>

namespace servertest {

server::ServerOptions ServerTest::options(std::uint64_t seed) const
{
    server::ServerOptions o;
    o.folder = folder.path();
    o.tables = server::ServerTables::folder(SERVER_TABLES_DIR);
    // Reads wallMs at each call, so moving it moves the time of a server already running. The
    // server must not outlive the fixture.
    o.wallClock = [this] { return wallMs; };
    o.seed = seed;
    return o;
}

std::unique_ptr<server::Server> ServerTest::open(std::uint64_t seed)
{
    return std::make_unique<server::Server>(options(seed));
}

std::unique_ptr<server::Server> ServerTest::openLoggedIn(std::uint64_t seed)
{
    auto s = open(seed);
    s->login();
    return s;
}

server::Answer ServerTest::send(server::Server& s, std::string_view key, const Record& attributes)
{
    return s.handle(nextId++, key, attributes);
}

server::Answer ServerTest::sendWithId(server::Server& s, std::uint64_t id, std::string_view key,
                                      const Record& attributes)
{
    return s.handle(id, key, attributes);
}

Record ServerTest::ok(server::Server& s, std::string_view key, const Record& attributes)
{
    server::Answer answer = send(s, key, attributes);
    // EXPECT only records the failure, so the caller still gets the script data and runs on.
    EXPECT_FALSE(answer.failed()) << key << ": " << answer.scriptData.dump() << answer.error.dump();
    return answer.scriptData;
}

Record ServerTest::storePurchase(server::Server& s, const std::string& product)
{
    const Record attributes{
        {"ProductId", product}, {"TransactionId", "t" + std::to_string(nextId++)}, {"Receipt", "r"}};
    server::Answer answer = s.purchase(attributes);
    EXPECT_FALSE(answer.failed()) << product << ": " << answer.error.dump();
    // A refusal can arrive as a GameError inside the script data, so the code is checked as well
    // as failed().
    EXPECT_EQ(errorCode(answer), "") << product << ": " << answer.scriptData.dump();
    return answer.scriptData;
}

Record ServerTest::pingOf(const server::Server& s, double gold, int stage, int wave) const
{
    Record heroes = Record::array();
    Record view = s.view();
    // Skill levels are copied from the server's own view, so the report agrees with the account.
    for (const Record& hero : view["heroes"]) {
        Record skills = Record::array();
        for (int k = 0; k < server::skillCount; ++k)
            skills.push_back(Record{{"Id", k},
                                    {"Level", hero["Levels"][static_cast<std::size_t>(k)]},
                                    {"Countdown", 1.0},
                                    {"Slots", Record::array({true})}});
        heroes.push_back(Record{{"Type", hero["Type"]}, {"Skills", skills}});
    }
    return Record{
        {"Gold", rules::numberText(gold)}, {"Stage", stage}, {"WaveOnStage", wave}, {"Heroes", heroes}};
}

void ServerTest::reach(server::Server& s, int stage)
{
    // Sends back the gold the account already has, so reaching a stage does not change it.
    server::Answer answer = send(s, "Ping", pingOf(s, s.view()["gold"].get<double>(), stage));
    ASSERT_FALSE(answer.failed()) << answer.scriptData.dump();
}

std::string ServerTest::errorCode(const server::Answer& answer)
{
    // Looks in error first, then under GameError; an answer with neither gives "", which tests
    // read as accepted.
    if (!answer.error.is_null()) return answer.error.value("Code", "");
    if (answer.scriptData.contains("GameError")) return answer.scriptData["GameError"].value("Code", "");
    return "";
}

} // namespace servertest
