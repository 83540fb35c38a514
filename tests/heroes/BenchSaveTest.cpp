// Saves from before the bench of swapped-out heroes open with an empty bench.

#include "server/ServerFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace servertest {
namespace {

TEST_F(ServerTest, ASaveWithoutABenchOpensWithAnEmptyOne)
{
    {
        auto s = openLoggedIn();
    }
    {
        SQLite::Database db((folder.path() / "account.db").string(), SQLite::OPEN_READWRITE);
        ASSERT_EQ(db.exec("DELETE FROM sections WHERE name = 'bench'"), 1);
    }
    auto s = openLoggedIn();
    server::Answer swap = send(*s, "HeroSwap", {{"Hero", "Arthur"}});
    ASSERT_FALSE(swap.failed()) << swap.scriptData.dump();
    EXPECT_EQ(swap.scriptData["Hero"]["Type"], "Atlas");
}

} // namespace
} // namespace servertest
