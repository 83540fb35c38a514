#pragma once
// A server on a save of its own in a fresh temporary folder, with a wall clock the test moves and
// the tables the game ships.

#include "../TempFolder.h"
#include "Server.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace servertest {

using server::Record;

// Spans of the wall clock that the tests move, in milliseconds.
constexpr std::int64_t second = 1000;
constexpr std::int64_t hour = 3600 * second;
constexpr std::int64_t day = 24 * hour;

class ServerTest : public ::testing::Test
{
protected:
    static constexpr std::int64_t startMs = 1'700'000'000'000;

    server::ServerOptions options(std::uint64_t seed = 7) const;
    std::unique_ptr<server::Server> open(std::uint64_t seed = 7);
    // Opens the save and logs in, so the account exists.
    std::unique_ptr<server::Server> openLoggedIn(std::uint64_t seed = 7);

    // One event under a request id of its own.
    server::Answer send(server::Server& s, std::string_view key, const Record& attributes = Record::object());
    server::Answer sendWithId(server::Server& s, std::uint64_t id, std::string_view key,
                              const Record& attributes = Record::object());
    // A store purchase of the product under a transaction of its own, handed over as the store
    // does: its answer's script data; a failure fails the test.
    Record storePurchase(server::Server& s, const std::string& product);
    // An event that the server must answer: its answer's script data; a refusal fails the test.
    Record ok(server::Server& s, std::string_view key, const Record& attributes = Record::object());

    // A valid state report of every hero the account owns, at the given gold, stage and wave.
    Record pingOf(const server::Server& s, double gold, int stage, int wave = 1) const;
    // Reports a stage reached, so that its loot is no longer held back.
    void reach(server::Server& s, int stage);

    static std::string errorCode(const server::Answer& answer);
    static Record details(server::Server& s) { return s.accountDetails().scriptData; }

    TempFolder folder;
    std::int64_t wallMs = startMs;
    std::uint64_t nextId = 1;
};

} // namespace servertest
