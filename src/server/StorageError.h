#pragma once
// A save that cannot be used: its message tells the player what happened and where the files are.

#include <stdexcept>
#include <string>

namespace server {

class StorageError : public std::runtime_error
{
public:
    enum class Kind
    {
        // Another running copy of the game holds the save.
        Locked,
        // The save and its last good copy cannot be read; both are kept as they are.
        Unreadable,
        // The save was written by a newer version of the game; it is kept as it is.
        Newer,
        // The disk refused to write (full, or failing).
        Full,
        Failure
    };

    StorageError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace server
