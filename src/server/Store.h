#pragma once
// The save: one SQLite file holding the account and the answers to the requests it has served. One
// event is one transaction holding the request's id, its effect and its answer.
//
// A save that cannot be read is never replaced and never taken for a new player: it is moved aside
// and the last good copy (made at every clean start) is put in its place, or, without a good copy,
// the failure is reported and both files stay as they are. A save from a newer game is reported and
// left alone. A second running game is turned away by a lock file.

#include "Account.h"
#include "Record.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace server {

class SaveLock;

struct StoredAnswer
{
    std::string event;
    std::uint64_t digest = 0;
    Record answer;
};

struct RequestEntry
{
    std::uint64_t id = 0;
    std::string event;
    // Tells a repeated delivery from a different request that reuses the id.
    std::uint64_t digest = 0;
    std::int64_t atMs = 0;
};

class Store
{
public:
    static constexpr int schemaVersion = 1;

    struct Options
    {
        std::filesystem::path folder;
        // Caps the file at this many pages, as a full disk would; 0 for no cap. For tests.
        long long pageLimit = 0;
    };

    // Throws StorageError when the save is locked, unreadable without a good copy, or newer.
    explicit Store(Options options);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The account read when the save was opened, or none before the first login.
    std::optional<Account> takeAccount() { return std::exchange(loaded_, std::nullopt); }

    // What the opening had to mend, in words for the player; empty when the save opened as it was.
    const std::string& notice() const { return notice_; }

    // Numbers this start of the game; request ids of different starts never meet.
    std::uint32_t beginRun();

    void createAccount(const Account& account);
    std::optional<StoredAnswer> storedAnswer(std::uint64_t requestId);
    // The highest request id with a stored answer, among events other than `ownEntries`; 0 when
    // there is none.
    std::uint64_t lastRequestId(std::initializer_list<std::string_view> ownEntries);
    // The highest request id of an event of these kinds that was carried out, not refused; 0 when
    // none of the answers kept is one.
    std::uint64_t lastCarriedOutId(std::initializer_list<std::string_view> events);
    // Writes the changed sections and runes of the draft with the request and its answer, as one
    // transaction. Throws StorageError (Full or Failure); then nothing of it is written.
    void commit(const Account& draft, const RequestEntry& request, const Record& answer, bool fullSync);
    // Keeps the answer to a refused request, which changes nothing else.
    void recordAnswer(const RequestEntry& request, const Record& answer);

    std::filesystem::path saveFile() const;
    std::filesystem::path goodCopyFile() const;

private:
    void open();
    void openChecked(const std::filesystem::path& file);
    void recover(const std::string& reason);
    void createSchema();
    void configure();
    void loadAccount();
    void makeGoodCopy();
    void prepare();
    void writeRequest(const RequestEntry& request, const Record& answer);
    void writeSections(const Account& account, bool all);

    Options options_;
    std::unique_ptr<SaveLock> lock_;
    std::unique_ptr<SQLite::Database> db_;
    std::optional<Account> loaded_;
    std::string notice_;
    std::unique_ptr<SQLite::Statement> upsertSection_;
    std::unique_ptr<SQLite::Statement> upsertRune_;
    std::unique_ptr<SQLite::Statement> deleteRune_;
    std::unique_ptr<SQLite::Statement> insertRequest_;
    std::unique_ptr<SQLite::Statement> findRequest_;
    int requestsSincePrune_ = 0;
};

} // namespace server
