/*
 * Keeps typed settings in a map that is filled from a SQLite table on opening, so reads never
 * touch the disk. Setters and removals change the map at once and note the same change in a
 * pending list, and flush() carries that list to the table in one transaction. The destructor
 * flushes too, so changes reach the disk on closing unless discardChanges() has dropped them
 * first.
 */
#include "Preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace platform {

namespace {

constexpr int schemaVersion = 1;

// The stored kind numbers equal the positions of int, float and string in the Value variant,
// because flush() writes index() straight into the kind column. Reordering either one would
// misread existing files.
enum Kind
{
    IntKind = 0,
    FloatKind = 1,
    TextKind = 2
};

} // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file))
{
    try {
        db_ =
            std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db_->exec("PRAGMA journal_mode=WAL");
        // In WAL mode NORMAL survives a crash of the game, as the server's save does, without a
        // sync of the disk in every frame that changed a setting.
        db_->exec("PRAGMA synchronous=NORMAL");
        // SQLite reports 0 for a file that never had a version set, so a new file passes this
        // check and is stamped with version 1 below.
        int version = db_->execAndGet("PRAGMA user_version").getInt();
        if (version > schemaVersion)
            throw StorageError(
                fmt::format("The settings file {} comes from a newer version of the game.", file_.string()));
        db_->exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
        db_->exec(fmt::format("PRAGMA user_version={}", schemaVersion));
        SQLite::Statement query(*db_, "SELECT key, kind, value FROM prefs");
        while (query.executeStep()) {
            std::string key = query.getColumn(0).getString();
            switch (query.getColumn(1).getInt()) {
            case IntKind:
                values_[key] = query.getColumn(2).getInt();
                break;
            case FloatKind:
                values_[key] = static_cast<float>(query.getColumn(2).getDouble());
                break;
            default:
                values_[key] = query.getColumn(2).getString();
                break;
            }
        }
    } catch (const StorageError&) {
        // StorageError is itself a std::exception, so without this clause the newer-version
        // message would be wrapped in the "cannot be read" one.
        throw;
    } catch (const std::exception& e) {
        throw StorageError(fmt::format("The settings file {} cannot be read ({}). It has been left as it is.",
                                       file_.string(), e.what()));
    }
}

Preferences::~Preferences()
{
    try {
        flush();
    } catch (...) {
        // Nothing can be reported this late; the last flushed state stays on disk.
    }
}

bool Preferences::has(const std::string& key) const
{
    return values_.contains(key);
}

std::optional<int> Preferences::getInt(const std::string& key) const
{
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<float> Preferences::getFloat(const std::string& key) const
{
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return std::nullopt;
    return std::get<float>(it->second);
}

std::optional<std::string> Preferences::getText(const std::string& key) const
{
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

void Preferences::setInt(const std::string& key, int value)
{
    set(key, value);
}
void Preferences::setFloat(const std::string& key, float value)
{
    set(key, value);
}
void Preferences::setText(const std::string& key, std::string value)
{
    set(key, std::move(value));
}

void Preferences::set(const std::string& key, Value value)
{
    auto it = values_.find(key);
    // Variants of different kinds are unequal, so int 1 over float 1.0 still counts as a change,
    // while setting int 1 twice leaves the store clean.
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    pending_[key] = std::move(value);
    dirty_ = true;
}

void Preferences::remove(const std::string& key)
{
    if (values_.erase(key) == 0) return;
    // An empty optional marks the key for deletion. A later set() of the same key overwrites the
    // mark, so only the last change to a key is written.
    pending_[key] = std::nullopt;
    dirty_ = true;
}

void Preferences::deleteAll()
{
    values_.clear();
    // Earlier pending changes are moot once the table is emptied; those made after this call
    // gather anew and are written after the DELETE.
    pending_.clear();
    cleared_ = true;
    dirty_ = true;
}

void Preferences::discardChanges()
{
    pending_.clear();
    cleared_ = false;
    dirty_ = false;
}

void Preferences::flush()
{
    if (!dirty_) return;
    try {
        SQLite::Transaction transaction(*db_);
        // This must come before the pending rows, or it would delete values set since deleteAll().
        if (cleared_) db_->exec("DELETE FROM prefs");
        SQLite::Statement upsert(*db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)");
        SQLite::Statement erase(*db_, "DELETE FROM prefs WHERE key = ?");
        for (const auto& [key, value] : pending_) {
            if (!value) {
                erase.bind(1, key);
                erase.exec();
                // SQLite refuses new bindings on a statement that has been stepped until it is
                // reset.
                erase.reset();
                continue;
            }
            upsert.bind(1, key);
            upsert.bind(2, static_cast<int>(value->index()));
            if (auto* i = std::get_if<int>(&*value))
                upsert.bind(3, *i);
            else if (auto* f = std::get_if<float>(&*value))
                upsert.bind(3, static_cast<double>(*f));
            else
                upsert.bind(3, std::get<std::string>(*value));
            upsert.exec();
            upsert.reset();
        }
        transaction.commit();
    } catch (const std::exception& e) {
        throw StorageError(
            fmt::format("The settings could not be saved to {} ({}).", file_.string(), e.what()));
    }
    // Reached only after a successful commit. When anything throws, the transaction rolls back and
    // the pending changes stay, so the next flush() tries them again.
    pending_.clear();
    cleared_ = false;
    dirty_ = false;
}

} // namespace platform
