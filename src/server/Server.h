#pragma once
// The embedded game server: it owns the account, plays the other side of every event it has a
// handler for, and keeps its save. Records in, records out; the caller decides when answers are
// delivered (always on a later frame of the game).

#include "Account.h"
#include "Record.h"
#include "ServerClock.h"
#include "ServerTables.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class ErrorReportLog;
class EventCatalogue;
class Store;
struct Rulebook;

struct ServerOptions
{
    // The per-user data folder the save lives in.
    std::filesystem::path folder;
    ServerTables::Source tables;
    ServerClock::WallClock wallClock;
    // Chance of a new account starts here; an existing account carries its own.
    std::uint64_t seed = 0;
    // Preview builds accept the developer events.
    bool preview = false;
    // Caps the save's size as a full disk would; 0 for none. For tests.
    long long pageLimit = 0;
    std::uintmax_t errorLogCapBytes = 256 * 1024;
};

struct Answer
{
    // The service's error record: null unless the service itself failed.
    Record error;
    // The answer's script data; a refused event carries {"GameError": {"Code", "Message"}}.
    Record scriptData = Record::object();
    // The account's balances, on the account download only.
    Record balances = Record::object();
    // True on the login that made the account, and only then.
    bool newPlayer = false;
    // On the login: the highest request id the store holds an answer for.
    std::uint64_t lastRequestId = 0;
    // On the account download: the highest request id of a state report the server took, or of the
    // end of an eclipse run, which empties the gold: so that the game can tell whether the gold it
    // held after a given id has reached the account, or gone with the run.
    std::optional<std::uint64_t> lastReportId;

    bool failed() const { return !error.is_null() || scriptData.contains("GameError"); }
};

class Server
{
public:
    // Opens the save; throws StorageError when it is locked, unreadable without a good copy, or newer.
    explicit Server(ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Makes the account on the first login ever, which alone answers as a new player.
    // A returning player's login also carries the report of the time away, credited then.
    Answer login();
    Answer accountDetails();
    // One event. A request id already served gets its stored answer and changes nothing.
    Answer handle(std::uint64_t requestId, std::string_view eventKey, const Record& attributes);
    // A completed store purchase, under a request of its own. A transaction pays once; delivered
    // again before the next account download, it lists once more what it granted, since the
    // game may never have heard the first answer. After a download, which shows those goods, a
    // repeat lists nothing.
    Answer purchase(const Record& attributes);

    // Makes the account if there is none, hands it to `edit` with the server's rules, and keeps
    // what it did: for tools that start the game from a prepared save.
    void prepareAccount(const std::function<void(Account&, const Rulebook&)>& edit);

    // Upgrade rolls all succeed (true), all fail (false), or follow chance (none), until changed.
    void setUpgradeLuck(std::optional<bool> luck) { upgradeLuck_ = luck; }

    // A request id no earlier start of the game has given out.
    std::uint64_t nextRequestId();

    bool hasAccount() const { return account_.has_value(); }
    std::string userId() const;
    // The server's view of the account; null before the first login.
    Record view() const;
    // The same view of the account as a start would read it from the save in `folder`; null
    // before the first login. Only while no server holds that save open.
    static Record savedView(const std::filesystem::path& folder);
    // What opening the save had to mend, for the player; empty when nothing.
    const std::string& notice() const;
    const EventCatalogue& catalogue() const { return *catalogue_; }

private:
    Record creditAway();
    // One request; an event of the store side only when `fromStore`, and only then.
    Answer play(std::uint64_t requestId, std::string_view eventKey, const Record& attributes, bool fromStore);
    ServerOptions options_;
    std::unique_ptr<Rulebook> rules_;
    std::unique_ptr<EventCatalogue> catalogue_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<ErrorReportLog> errorLog_;
    ServerClock clock_;
    std::optional<Account> account_;
    std::uint64_t run_ = 0;
    std::uint32_t requestSerial_ = 0;
    std::optional<bool> upgradeLuck_;
    // The goods of each transaction granted since the last account download, by transaction.
    std::map<std::string, Record> undownloadedGrants_;
};

} // namespace server
