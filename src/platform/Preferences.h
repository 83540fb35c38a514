#pragma once
// The key-value preference store: named int, float and text values that outlive the game.
// One small SQLite file, read once into memory; changes are written together by flush(), which the
// game calls at the end of every frame that changed something.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace SQLite {
class Database;
}

namespace platform {

// A storage problem that the player must be told about; its message says what and where.
class StorageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Preferences
{
public:
    using Value = std::variant<int, float, std::string>;

    // Opens or creates the file. A file that is not a readable preference store is left untouched
    // and reported as a StorageError.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    bool has(const std::string& key) const;
    // Each getter reads a value of its own kind; a value of another kind reads as absent.
    std::optional<int> getInt(const std::string& key) const;
    std::optional<float> getFloat(const std::string& key) const;
    std::optional<std::string> getText(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setText(const std::string& key, std::string value);
    void remove(const std::string& key);
    void deleteAll();

    bool dirty() const { return dirty_; }
    // Writes every change since the last flush in one transaction.
    void flush();
    // Forgets the changes since the last flush, so that closing the store writes nothing: what a
    // killed process leaves on disk. The values read in memory stay as they are.
    void discardChanges();

private:
    void set(const std::string& key, Value value);

    std::filesystem::path file_;
    std::unique_ptr<SQLite::Database> db_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool cleared_ = false;
    std::map<std::string, std::optional<Value>> pending_;
};

} // namespace platform
