/*
 * Keeps the account, the answers already given and a run counter in one SQLite file, with a second
 * file as the copy to fall back on. Opening takes the lock, then checks and loads the save,
 * restores the copy or creates an empty save, and last sets the journal mode and prepares the
 * statements that later calls reuse. From then on commit writes the changed parts of the account
 * together with the request's answer in one transaction, while recordAnswer writes an answer
 * alone. A failed transaction rolls back and reaches the caller as a StorageError.
 */
#include "Store.h"

#include "SaveLock.h"
#include "StorageError.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace server {

namespace fs = std::filesystem;

namespace {

// "BRMK" in the file header tells our saves from any other SQLite file.
constexpr int applicationId = 0x42524d4b;
constexpr const char* saveName = "account.db";
constexpr const char* goodCopyName = "account.good.db";
constexpr const char* lockName = "account.lock";
// Files are built under this suffix and renamed when complete, so a half-written one never carries
// the real name.
constexpr const char* newFileSuffix = ".new";
// Enough answers to serve any request the game can still hold from an earlier start.
constexpr int keptRequests = 4096;
// Pruning runs on every 256th request written, not on each, so the table can exceed keptRequests
// by up to 255 rows in between.
constexpr int pruneEvery = 256;
constexpr const char* runKey = "run";

// A save whose contents cannot be read; the opening mends it from the good copy.
class DamagedSave : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

bool isDamage(const SQLite::Exception& e)
{
    // The low byte is the primary result code; extended codes add detail above it. For example 267
    // & 0xff is 11, SQLITE_CORRUPT.
    int code = e.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT || code == SQLITE_EMPTY;
}

StorageError writeFailure(const SQLite::Exception& e)
{
    if ((e.getErrorCode() & 0xff) == SQLITE_FULL)
        return StorageError(StorageError::Kind::Full, "The disk is full; nothing was saved.");
    return StorageError(StorageError::Kind::Failure,
                        fmt::format("The save could not be written ({}).", e.what()));
}

fs::path withSuffix(fs::path file, std::string_view suffix)
{
    file += std::string(suffix);
    return file;
}

// A file with its journal companions, which belong to it wherever it goes.
void moveSave(const fs::path& from, const fs::path& to)
{
    // The main file must move, so a failure here throws. The companions may not exist, so their
    // errors are ignored; one left behind would sit beside the restored save under the name SQLite
    // looks for.
    fs::rename(from, to);
    for (std::string_view companion : {"-wal", "-shm"}) {
        std::error_code missing;
        fs::rename(withSuffix(from, companion), withSuffix(to, companion), missing);
    }
}

// Counts up to the first unused number, so earlier damaged files are never overwritten: with 1 and
// 2 present it gives 3.
fs::path freeDamagedName(const fs::path& folder)
{
    for (int n = 1;; ++n) {
        fs::path candidate = folder / fmt::format("account.damaged-{}.db", n);
        if (!fs::exists(candidate)) return candidate;
    }
}

// Runs `step` with a statement and always leaves the statement ready for its next use.
template <class F>
auto withStatement(SQLite::Statement& statement, F&& step)
{
    // The destructor also runs when the step throws, so a failed write does not leave bindings or
    // an open cursor for the next user. The step's result is built before the reset, so it must
    // hold copies of column data.
    struct Reset
    {
        SQLite::Statement& s;
        ~Reset()
        {
            s.tryReset();
            s.clearBindings();
        }
    } reset{statement};
    return step(statement);
}

} // namespace

Store::Store(Options options) : options_(std::move(options))
{
    open();
}

Store::~Store() = default;

fs::path Store::saveFile() const
{
    return options_.folder / saveName;
}

fs::path Store::goodCopyFile() const
{
    return options_.folder / goodCopyName;
}

void Store::open()
{
    std::error_code error;
    fs::create_directories(options_.folder, error);
    // Taken before the save is looked at, because what follows may move, copy or create files in
    // the folder.
    lock_ = std::make_unique<SaveLock>(options_.folder / lockName);
    // Only DamagedSave leads to recovery. A StorageError from the steps below matches neither
    // outer handler and so leaves with its own kind, Newer included.
    try {
        if (fs::exists(saveFile())) {
            try {
                openChecked(saveFile());
            } catch (const DamagedSave& damage) {
                recover(damage.what());
            }
        } else if (fs::exists(goodCopyFile())) {
            // A vanished save is not a new player while a copy of it remains.
            fs::copy_file(goodCopyFile(), saveFile());
            openChecked(saveFile());
            notice_ = "Your save was missing. The copy made when the game last started has been restored.";
        } else {
            // The new save has no sections, so loaded_ stays empty until an account has been
            // created and the save is opened again.
            createSchema();
            openChecked(saveFile());
        }
        // Both work on the db_ that is finally kept; recovery may have opened and closed others
        // before it.
        configure();
        prepare();
    } catch (const fs::filesystem_error& e) {
        throw StorageError(StorageError::Kind::Failure,
                           fmt::format("The save folder cannot be used ({}).", e.what()));
    } catch (const SQLite::Exception& e) {
        throw StorageError(StorageError::Kind::Failure,
                           fmt::format("The save cannot be opened ({}).", e.what()));
    }
    // Reached only after the save has passed its checks, so a damaged file never replaces the good
    // copy. A save without an account is not copied either.
    if (loaded_) makeGoodCopy();
}

// On success db_ is open and loaded_ holds the account, if there is one. On failure db_ is closed,
// so the file can be moved, and the error leaves as DamagedSave when the copy may help or as
// StorageError when it must not be tried.
void Store::openChecked(const fs::path& file)
{
    db_.reset();
    loaded_.reset();
    try {
        db_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
        int id = db_->execAndGet("PRAGMA application_id").getInt();
        int version = db_->execAndGet("PRAGMA user_version").getInt();
        // SQLite opens an empty file as a valid database with both values 0, so a save cut to
        // nothing is caught here as damage.
        if (id != applicationId || version < 1) throw DamagedSave("it is not a Brindlemark save");
        // Tested before the contents are read: a newer layout could fail to load, and would then
        // be taken for damage and moved aside.
        if (version > schemaVersion)
            throw StorageError(
                StorageError::Kind::Newer,
                fmt::format("Your save {} was written by a newer version of Brindlemark. It has been "
                            "left as it is; update the game to go on playing.",
                            file.string()));
        // quick_check gives the single word ok, or a description of the first problem, which
        // becomes the reason shown to the player.
        std::string check = db_->execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") throw DamagedSave(check);
        loadAccount();
    } catch (const DamagedSave&) {
        db_.reset();
        throw;
    } catch (const StorageError&) {
        // DamagedSave and StorageError both derive from std::exception, so their handlers must
        // stand before the last one, which turns whatever reaches it into damage.
        db_.reset();
        throw;
    } catch (const SQLite::Exception& e) {
        db_.reset();
        if (isDamage(e)) throw DamagedSave(e.what());
        throw StorageError(StorageError::Kind::Failure,
                           fmt::format("The save cannot be opened ({}).", e.what()));
    } catch (const std::exception& e) {
        // A section that no longer parses: the file is sound but its account is not.
        db_.reset();
        throw DamagedSave(e.what());
    }
}

void Store::recover(const std::string& reason)
{
    auto unreadable = [&](std::string_view why) {
        return StorageError(StorageError::Kind::Unreadable,
                            fmt::format("Your save {} cannot be read ({}), {}. It has been left as it is.",
                                        saveFile().string(), reason, why));
    };
    if (!fs::exists(goodCopyFile())) throw unreadable("and there is no earlier copy of it");
    try {
        // The copy is proved readable before the damaged save is touched; if it fails, both files
        // stay where they are.
        openChecked(goodCopyFile());
    } catch (const DamagedSave&) {
        throw unreadable("and neither can its earlier copy");
    } catch (const StorageError&) {
        throw unreadable("and its earlier copy cannot be used either");
    }
    // Closes the copy before it is duplicated. The account just loaded is dropped, as it is read
    // again from the restored file.
    db_.reset();
    loaded_.reset();
    fs::path aside = freeDamagedName(options_.folder);
    // The move comes first because copy_file refuses an existing target. If the copying then fails
    // with no file made, the next start finds the save missing and the good copy present, and
    // restores it from there.
    moveSave(saveFile(), aside);
    fs::copy_file(goodCopyFile(), saveFile());
    openChecked(saveFile());
    notice_ =
        fmt::format("Your save could not be read ({}). The copy made when the game last started has been "
                    "restored; the damaged file was kept as {}.",
                    reason, aside.filename().string());
}

void Store::createSchema()
{
    // Built beside and moved into place, so a save either has its whole schema or does not exist.
    fs::path fresh = withSuffix(saveFile(), newFileSuffix);
    // Clears what an interrupted creation left; its tables would make the statements below fail.
    // Removing a file that is not there is no error.
    fs::remove(fresh);
    {
        // The inner block closes the database before the rename.
        SQLite::Database db(fresh.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Transaction transaction(db);
        db.exec("CREATE TABLE sections (name TEXT PRIMARY KEY, body TEXT NOT NULL)");
        db.exec("CREATE TABLE runes (id TEXT PRIMARY KEY, serial INTEGER NOT NULL, body TEXT NOT NULL)");
        // seq records the order of arrival and is what pruning goes by; id is the request's own
        // number, and UNIQUE makes a second row for it fail.
        db.exec("CREATE TABLE requests (seq INTEGER PRIMARY KEY AUTOINCREMENT, id INTEGER NOT NULL UNIQUE, "
                "event TEXT NOT NULL, digest INTEGER NOT NULL, answer TEXT NOT NULL, at INTEGER NOT NULL)");
        db.exec("CREATE TABLE meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
        // Both numbers live in the file header and are written in the same transaction as the
        // tables; openChecked refuses a file without them.
        db.exec(fmt::format("PRAGMA application_id = {}", applicationId));
        db.exec(fmt::format("PRAGMA user_version = {}", schemaVersion));
        transaction.commit();
    }
    fs::rename(fresh, saveFile());
}

void Store::configure()
{
    db_->exec("PRAGMA journal_mode = WAL");
    // In WAL mode NORMAL survives a crash of the game; only store purchases also pay for a sync.
    db_->exec("PRAGMA synchronous = NORMAL");
    // Growth past the cap fails with SQLITE_FULL, which writeFailure reports as a full disk.
    if (options_.pageLimit > 0) db_->exec(fmt::format("PRAGMA max_page_count = {}", options_.pageLimit));
}

void Store::loadAccount()
{
    Account account;
    std::set<std::string, std::less<>> seen;
    SQLite::Statement sections(*db_, "SELECT name, body FROM sections");
    while (sections.executeStep()) {
        std::string name = sections.getColumn(0).getString();
        loadSection(account, name, Record::parse(sections.getColumn(1).getString()));
        seen.insert(name);
    }
    // No sections at all means that no account has been made yet, which is not damage; loaded_
    // stays empty.
    if (seen.empty()) return;
    // Once any section exists, the others must too. One that sectionIsNewerThanSaves names may be
    // absent, and then keeps what a default Account holds.
    for (std::string_view name : accountSectionNames())
        if (!seen.contains(name) && !sectionIsNewerThanSaves(name))
            throw DamagedSave(fmt::format("the account has lost its {}", name));

    RuneBook book;
    SQLite::Statement runes(*db_, "SELECT serial, body FROM runes ORDER BY serial");
    while (runes.executeStep())
        book.runes.push_back(std::make_shared<const RuneRecord>(
            runeFromJson(Record::parse(runes.getColumn(1).getString()),
                         static_cast<std::uint64_t>(runes.getColumn(0).getInt64()))));
    account.runes = Section<RuneBook>(std::move(book));
    // Set last, so an error while parsing leaves loaded_ empty rather than half filled.
    loaded_ = std::move(account);
}

void Store::makeGoodCopy()
{
    // A copy that cannot be made leaves the previous one; the game plays on either way.
    try {
        fs::path fresh = withSuffix(goodCopyFile(), newFileSuffix);
        // VACUUM INTO refuses a target that already has content, so a leftover from an interrupted
        // copy has to go first.
        fs::remove(fresh);
        // SQLite writes the copy itself, so it includes changes that are still only in the -wal
        // file, which a plain file copy of the save would miss.
        SQLite::Statement vacuum(*db_, "VACUUM INTO ?");
        vacuum.bind(1, fresh.string());
        vacuum.exec();
        // The previous copy is replaced only now, once the new one is complete.
        fs::rename(fresh, goodCopyFile());
    } catch (const std::exception&) {
    }
}

void Store::prepare()
{
    upsertSection_ =
        std::make_unique<SQLite::Statement>(*db_, "INSERT INTO sections (name, body) VALUES (?, ?) ON "
                                                  "CONFLICT (name) DO UPDATE SET body = excluded.body");
    upsertRune_ = std::make_unique<SQLite::Statement>(
        *db_, "INSERT INTO runes (id, serial, body) VALUES (?, ?, ?) "
              "ON CONFLICT (id) DO UPDATE SET serial = excluded.serial, body = excluded.body");
    deleteRune_ = std::make_unique<SQLite::Statement>(*db_, "DELETE FROM runes WHERE id = ?");
    insertRequest_ = std::make_unique<SQLite::Statement>(
        *db_, "INSERT INTO requests (id, event, digest, answer, at) VALUES (?, ?, ?, ?, ?)");
    findRequest_ =
        std::make_unique<SQLite::Statement>(*db_, "SELECT event, digest, answer FROM requests WHERE id = ?");
}

// The first call on a save returns 1, the next 2. The new value is committed before it is
// returned, so a later crash of the game does not make the number come up again.
std::uint32_t Store::beginRun()
{
    try {
        SQLite::Transaction transaction(*db_);
        db_->exec(fmt::format("INSERT INTO meta (key, value) VALUES ('{}', 1) "
                              "ON CONFLICT (key) DO UPDATE SET value = value + 1",
                              runKey));
        // Read inside the same transaction, so it sees the value just written.
        SQLite::Statement read(*db_, "SELECT value FROM meta WHERE key = ?");
        read.bind(1, runKey);
        read.executeStep();
        auto run = static_cast<std::uint32_t>(read.getColumn(0).getInt64());
        transaction.commit();
        return run;
    } catch (const SQLite::Exception& e) {
        throw writeFailure(e);
    }
}

void Store::createAccount(const Account& account)
{
    try {
        SQLite::Transaction transaction(*db_);
        // Writes every section and rune whether or not it is marked as changed, since the save has
        // none yet.
        writeSections(account, true);
        transaction.commit();
    } catch (const SQLite::Exception& e) {
        throw writeFailure(e);
    }
    // An account's first run of the game needs a copy to fall back on, too.
    makeGoodCopy();
}

std::optional<StoredAnswer> Store::storedAnswer(std::uint64_t requestId)
{
    return withStatement(*findRequest_, [&](SQLite::Statement& find) -> std::optional<StoredAnswer> {
        find.bind(1, static_cast<std::int64_t>(requestId));
        if (!find.executeStep()) return std::nullopt;
        // Ids and digests are unsigned but SQLite integers are signed; the casts keep the bits, so
        // a digest of 2^64 - 1 is stored as -1 and comes back unchanged.
        return StoredAnswer{find.getColumn(0).getString(),
                            static_cast<std::uint64_t>(find.getColumn(1).getInt64()),
                            Record::parse(find.getColumn(2).getString())};
    });
}

// Gives the highest id among the kept requests, leaving out those whose event is listed. Two
// entries produce NOT IN (?, ?); the names are bound, not pasted into the query. No entries means
// no filter.
std::uint64_t Store::lastRequestId(std::initializer_list<std::string_view> ownEntries)
{
    std::string query = "SELECT MAX(id) FROM requests";
    for (std::size_t i = 0; i < ownEntries.size(); ++i)
        query += i == 0 ? " WHERE event NOT IN (?" : ", ?";
    if (ownEntries.size() > 0) query += ")";
    SQLite::Statement highest(*db_, query);
    int index = 0;
    for (std::string_view entry : ownEntries)
        highest.bind(++index, std::string(entry));
    // MAX over no rows still yields one row, holding NULL, so both tests are needed for an empty
    // table to give 0.
    if (!highest.executeStep() || highest.getColumn(0).isNull()) return 0;
    return static_cast<std::uint64_t>(std::max<std::int64_t>(0, highest.getColumn(0).getInt64()));
}

// Gives the highest id among the listed events that were not refused, or 0 when there is none. An
// empty list matches nothing, as SQLite accepts IN ().
std::uint64_t Store::lastCarriedOutId(std::initializer_list<std::string_view> events)
{
    std::string query = "SELECT id FROM requests WHERE event IN (";
    for (std::size_t i = 0; i < events.size(); ++i)
        query += i == 0 ? "?" : ", ?";
    // A refusal is kept under its id as well, as a record that holds only "GameError".
    query += ") AND answer NOT LIKE '{\"GameError\":%' ORDER BY id DESC LIMIT 1";
    // The pattern compares the start of the stored text, so it depends on writeRequest storing
    // dump() without indentation; added spaces would let refusals through.
    SQLite::Statement highest(*db_, query);
    int index = 0;
    for (std::string_view event : events)
        highest.bind(++index, std::string(event));
    if (!highest.executeStep()) return 0;
    return static_cast<std::uint64_t>(std::max<std::int64_t>(0, highest.getColumn(0).getInt64()));
}

// Must run inside the caller's transaction. With all set it writes everything but deletes nothing,
// so it suits a save without runes; otherwise it writes only changed sections and touched runes.
void Store::writeSections(const Account& account, bool all)
{
    for (std::string_view name : accountSectionNames()) {
        if (!all && !sectionChanged(account, name)) continue;
        withStatement(*upsertSection_, [&](SQLite::Statement& upsert) {
            upsert.bind(1, std::string(name));
            upsert.bind(2, sectionJson(account, name).dump());
            upsert.exec();
        });
    }
    auto writeRune = [&](const RuneRecord& rune) {
        withStatement(*upsertRune_, [&](SQLite::Statement& upsert) {
            upsert.bind(1, rune.id);
            upsert.bind(2, static_cast<std::int64_t>(rune.serial));
            upsert.bind(3, runeJson(rune).dump());
            upsert.exec();
        });
    };
    if (all) {
        for (const auto& rune : account.runes->runes)
            writeRune(*rune);
        return;
    }
    // A touched id covers both outcomes: a rune the account still has is written, and one it no
    // longer has is deleted from the table.
    for (const std::string& id : account.touchedRunes) {
        if (const RuneRecord* rune = account.rune(id))
            writeRune(*rune);
        else
            withStatement(*deleteRune_, [&](SQLite::Statement& remove) {
                remove.bind(1, id);
                remove.exec();
            });
    }
}

// Must run inside the caller's transaction. It is a plain insert, so an id that already has an
// answer fails and rolls back everything written with it.
void Store::writeRequest(const RequestEntry& request, const Record& answer)
{
    withStatement(*insertRequest_, [&](SQLite::Statement& insert) {
        insert.bind(1, static_cast<std::int64_t>(request.id));
        insert.bind(2, request.event);
        insert.bind(3, static_cast<std::int64_t>(request.digest));
        insert.bind(4, answer.dump());
        insert.bind(5, request.atMs);
        insert.exec();
    });
    if (++requestsSincePrune_ >= pruneEvery) {
        requestsSincePrune_ = 0;
        // With a highest seq of 5000, rows up to 904 go and 905 to 5000 stay, 4096 at most. The
        // deletion belongs to the same transaction as the insert.
        db_->exec(fmt::format("DELETE FROM requests WHERE seq <= (SELECT MAX(seq) FROM requests) - {}",
                              keptRequests));
    }
}

// Account changes and answer are saved together or not at all. After a failure the request has
// left no trace and can be carried out again; after success its id finds the stored answer.
void Store::commit(const Account& draft, const RequestEntry& request, const Record& answer, bool fullSync)
{
    // Store purchases cost real money, so their commit waits until the disk has it.
    struct SyncMode
    {
        SQLite::Database& db;
        bool full;
        // Set up before the transaction begins and undone after it ends, because SQLite does not
        // change the synchronous level inside one.
        SyncMode(SQLite::Database& d, bool f) : db(d), full(f)
        {
            if (full) db.exec("PRAGMA synchronous = FULL");
        }
        ~SyncMode()
        {
            // tryExec reports failure by its result instead of throwing, which matters as this may
            // run while a write error is already on its way out.
            if (full) db.tryExec("PRAGMA synchronous = NORMAL");
        }
    } sync(*db_, fullSync);
    try {
        SQLite::Transaction transaction(*db_);
        writeSections(draft, false);
        writeRequest(request, answer);
        transaction.commit();
    } catch (const SQLite::Exception& e) {
        throw writeFailure(e);
    }
}

// For an answer that comes with no change to the account: sections and runes are not written, but
// the id counts as answered from then on.
void Store::recordAnswer(const RequestEntry& request, const Record& answer)
{
    try {
        SQLite::Transaction transaction(*db_);
        writeRequest(request, answer);
        transaction.commit();
    } catch (const SQLite::Exception& e) {
        throw writeFailure(e);
    }
}

} // namespace server
