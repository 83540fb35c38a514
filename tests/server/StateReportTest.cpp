// The state report is the truth for gold, stage, wave and skill levels, also when they go down; the
// error report goes to a local log of bounded size.

#include "ServerFixture.h"

#include <fstream>

namespace servertest {
namespace {

// Sends state and error reports to a server, then judges them by what it kept: the account
// details, the last report id or the log file on disk. The state cases take a record from pingOf
// and alter single fields before sending it. Order matters throughout, since later reports are
// checked against what earlier ones left behind.
TEST_F(ServerTest, TheStateReportIsTheTruthAlsoDownwards)
{
    auto s = openLoggedIn();
    Record up = pingOf(*s, 500, 12, 4);
    up["Heroes"][0]["Skills"][0]["Level"] = 9;
    server::Answer first = send(*s, "Ping", up);
    ASSERT_FALSE(first.failed()) << first.scriptData.dump() << up.dump();

    Record down = pingOf(*s, 100, 3, 2);
    down["Heroes"].erase(1);
    down["Heroes"][0]["Skills"][0]["Level"] = -1;
    // A fraction shows the rounding direction: 3.2 must come back as 4, where rounding to nearest
    // would give 3.
    down["Heroes"][0]["Skills"][2]["Countdown"] = 3.2;
    down["Heroes"][0]["Skills"][2]["Slots"] = Record::array({false});
    // Taken after the first report and before the second, so the comparison at the end sees only
    // what the second one did to the hero it leaves out.
    Record arthurBefore = details(*s)["Heroes"][1];
    ASSERT_FALSE(send(*s, "Ping", down).failed());

    Record d = details(*s);
    EXPECT_EQ(d["Gold"], "100");
    EXPECT_EQ(d["Stage"], 3);
    EXPECT_EQ(d["Wave"], 2);
    EXPECT_EQ(d["CollectedGold"], "500") << "gold collected only grows";
    EXPECT_EQ(d["Heroes"][0]["Skills"][0]["Level"], -1);
    EXPECT_EQ(d["Heroes"][0]["Skills"][2]["Countdown"], 4) << "stored whole, never shorter";
    EXPECT_EQ(d["Heroes"][0]["Skills"][2]["Slots"], Record::array({false}));
    EXPECT_EQ(d["Heroes"][1], arthurBefore) << "a hero absent from the report stays as it was";
}

TEST_F(ServerTest, ANegativeCountdownOrGoldIsStoredAsZero)
{
    auto s = openLoggedIn();
    Record ping = pingOf(*s, -3, 1);
    ping["Heroes"][0]["Skills"][2]["Countdown"] = -12.5;
    ASSERT_FALSE(send(*s, "Ping", ping).failed());
    Record d = details(*s);
    EXPECT_EQ(d["Gold"], "0");
    EXPECT_EQ(d["Heroes"][0]["Skills"][2]["Countdown"], 0);
}

TEST_F(ServerTest, ErrorReportsGoToACappedLogOnce)
{
    server::ServerOptions o = options();
    o.errorLogCapBytes = 4000;
    server::Server s(o);
    s.login();
    std::filesystem::path log = folder.path() / "errors.log";

    sendWithId(s, 1, "NotifyError", {{"Message", "first"}, {"StackTrace", "trace"}});
    // The same id 1 marks this as a repeat of the delivery above, not as a second error with equal
    // text.
    sendWithId(s, 1, "NotifyError", {{"Message", "first"}, {"StackTrace", "trace"}});
    std::ifstream in(log);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        EXPECT_EQ(Record::parse(line)["message"], "first");
    }
    EXPECT_EQ(lines, 1) << "a repeated delivery is not logged again";

    // Each report carries 21,000 characters, more than the 13,000 bytes allowed below, so the
    // bounds hold only if long texts are cut as well as the file being rolled over.
    for (int i = 0; i < 50; ++i)
        send(s, "NotifyError",
             {{"Message", std::string(1000, 'x')}, {"StackTrace", std::string(20000, 'y')}});
    EXPECT_LE(std::filesystem::file_size(log), 4000u + 9000u);
    std::filesystem::path older = log;
    // Appends to the file name itself, giving errors.log.1 beside the log; the /= operator would
    // name a child path instead.
    older += ".1";
    EXPECT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(older), 4000u + 9000u);
}

TEST_F(ServerTest, TheDownloadTellsTheLatestStateReportTaken)
{
    auto s = openLoggedIn();
    EXPECT_EQ(s->accountDetails().lastReportId, 0u) << "no report yet";

    ASSERT_FALSE(sendWithId(*s, 500, "Ping", pingOf(*s, 100, 1)).failed());
    // Neither another event nor a report the server refused counts, though both keep their answers.
    ASSERT_FALSE(sendWithId(*s, 600, "NotifyError", {{"Message", "m"}, {"StackTrace", "t"}}).failed());
    Record unowned = pingOf(*s, 200, 1);
    unowned["Heroes"][0]["Type"] = "Balrog";
    ASSERT_EQ(errorCode(sendWithId(*s, 700, "Ping", unowned)), "HeroNotOwned");
    // Ids 600 and 700 came later and are higher, yet 500 is the last state report accepted.
    EXPECT_EQ(s->accountDetails().lastReportId, 500u);

    // Destroys the first server before the next opens, so the id can't come from its memory.
    s.reset();
    EXPECT_EQ(openLoggedIn()->accountDetails().lastReportId, 500u) << "kept with the save";
}

} // namespace
} // namespace servertest
