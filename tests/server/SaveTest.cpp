// The save keeps the player's account through damage: a truncated or garbled save is kept aside and
// the last good copy takes its place, a save from a newer game is left alone and reported, and
// neither is ever taken for a new player. A second running game is turned away, and a full disk
// refuses the event and leaves the save whole.

#include "ServerFixture.h"

#include "StorageError.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <iterator>

namespace servertest {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class SaveTest : public ServerTest
{
protected:
    fs::path save() const { return folder.path() / "account.db"; }
    fs::path goodCopy() const { return folder.path() / "account.good.db"; }

    // An account with some progress, closed cleanly and opened once more, so the good copy has it.
    Record playAndRestart()
    {
        {
            auto s = openLoggedIn();
            reach(*s, 9);
        }
        auto s = openLoggedIn();
        return s->view();
    }

    void expectRefusedToOpen(server::StorageError::Kind kind)
    {
        try {
            open();
            ADD_FAILURE() << "the save opened";
        } catch (const server::StorageError& e) {
            EXPECT_EQ(e.kind(), kind) << e.what();
        }
    }
};

void truncateHalf(const fs::path& file)
{
    fs::resize_file(file, fs::file_size(file) / 2);
}

void garble(const fs::path& file)
{
    std::string bytes = readFile(file);
    for (std::size_t i = 0; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    writeFile(file, bytes);
}

void empty(const fs::path& file)
{
    fs::resize_file(file, 0);
}

class DamagedSaveTest : public SaveTest, public ::testing::WithParamInterface<void (*)(const fs::path&)>
{};

TEST_P(DamagedSaveTest, IsKeptAsideAndTheGoodCopyRestored)
{
    Record played = playAndRestart();
    GetParam()(save());
    std::string damaged = readFile(save());

    auto s = open();
    EXPECT_FALSE(s->notice().empty());
    EXPECT_FALSE(s->login().newPlayer);
    EXPECT_EQ(s->view(), played);
    EXPECT_EQ(readFile(folder.path() / "account.damaged-1.db"), damaged);
}

TEST_P(DamagedSaveTest, WithoutAGoodCopyIsReportedAndLeftAlone)
{
    playAndRestart();
    fs::remove(goodCopy());
    GetParam()(save());
    std::string damaged = readFile(save());

    expectRefusedToOpen(server::StorageError::Kind::Unreadable);
    EXPECT_EQ(readFile(save()), damaged);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedSaveTest, ::testing::Values(&truncateHalf, &garble, &empty));

TEST_F(SaveTest, ASaveFromANewerGameIsReportedAndLeftAlone)
{
    playAndRestart();
    {
        SQLite::Database db(save().string(), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA user_version = 99");
    }
    std::string newer = readFile(save());
    expectRefusedToOpen(server::StorageError::Kind::Newer);
    EXPECT_EQ(readFile(save()), newer);
}

TEST_F(SaveTest, AMissingSaveComesBackFromItsCopy)
{
    Record played = playAndRestart();
    fs::remove(save());
    auto s = open();
    EXPECT_FALSE(s->notice().empty());
    EXPECT_FALSE(s->login().newPlayer);
    EXPECT_EQ(s->view(), played);
}

TEST_F(SaveTest, TheFirstRunHasACopyToFallBackOn)
{
    Record played;
    {
        auto s = openLoggedIn();
        played = s->view();
    }
    garble(save());
    auto s = open();
    EXPECT_FALSE(s->login().newPlayer);
    EXPECT_EQ(s->view()["gold"], played["gold"]);
}

TEST_F(SaveTest, ASecondRunningGameIsTurnedAway)
{
    auto first = openLoggedIn();
    expectRefusedToOpen(server::StorageError::Kind::Locked);
    first.reset();
    EXPECT_NO_THROW(open());
}

TEST_F(SaveTest, AFullDiskRefusesTheEventAndKeepsTheSaveWhole)
{
    {
        auto s = openLoggedIn();
    }
    server::ServerOptions limited = options();
    limited.pageLimit = static_cast<long long>(fs::file_size(save()) / 4096) + 1;
    double savedGold = 0;
    std::uint64_t refusedId = 0;
    {
        server::Server s(limited);
        s.login();
        for (int i = 1; i <= 5000 && refusedId == 0; ++i) {
            double gold = 1000 + i;
            std::uint64_t id = nextId++;
            server::Answer answer = sendWithId(s, id, "Ping", pingOf(s, gold, 2));
            if (errorCode(answer) == "StorageFull") {
                refusedId = id;
                EXPECT_EQ(s.view()["gold"].get<double>(), savedGold)
                    << "the refused report changed the account";
            } else {
                ASSERT_FALSE(answer.failed()) << answer.scriptData.dump();
                savedGold = gold;
            }
        }
    }
    ASSERT_NE(refusedId, 0u) << "the disk never filled";
    auto s = openLoggedIn();
    EXPECT_EQ(s->view()["gold"].get<double>(), savedGold);
    // The refused report was not kept, so it can be delivered again once there is room.
    EXPECT_FALSE(sendWithId(*s, refusedId, "Ping", pingOf(*s, 42, 2)).failed());
    EXPECT_EQ(s->view()["gold"].get<double>(), 42);
}

} // namespace
} // namespace servertest
