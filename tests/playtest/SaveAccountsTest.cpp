// The saves' accounts, as the server keeps them.

#include "SaveAccounts.h"

#include "../TempFolder.h"

#include "Account.h"
#include "Rulebook.h"
#include "Server.h"
#include "ServerTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

constexpr std::uint64_t seed = 935;
constexpr std::size_t runeIdDigits = 24;
// Far more draws than a long game of the saves makes.
constexpr int drawsAhead = 100000;

// The account of a save as a server made and filled it, in a folder of its own.
server::Account savedAccount(const std::string& name)
{
    const TempFolder folder;
    server::Account filled;
    {
        server::ServerOptions options;
        options.folder = folder.path();
        options.tables = server::ServerTables::folder(SERVER_TABLES_DIR);
        options.wallClock = [] { return std::int64_t{1'700'000'000'000}; };
        options.seed = seed;
        server::Server server(options);
        server.prepareAccount([&](server::Account& account, const server::Rulebook& rules) {
            SaveAccounts::fill(name, account, rules, seed);
            filled = account;
        });
    }
    return filled;
}

// A rune the server draws later, from wherever its chance stands, never takes the id of one the
// save holds: the server keeps one rune an id, while the game would hold both.
TEST(SaveAccounts, TheServersLaterRunesNeverTakeTheIdOfASavedRune)
{
    for (const char* name : {"mid", "late", "runes"}) {
        SCOPED_TRACE(name);
        const server::Account account = savedAccount(name);
        std::set<std::string> saved;
        for (const auto& rune : account.runes->runes)
            saved.insert(rune->id);
        ASSERT_FALSE(saved.empty());
        server::Chance chance(account.counters->chance);
        for (int k = 0; k < drawsAhead; ++k) {
            server::Chance from = chance;
            ASSERT_FALSE(saved.contains(from.hexId(runeIdDigits))) << k << " draws on";
            chance.next();
        }
    }
}

} // namespace
