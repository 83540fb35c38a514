#pragma once
// Keeps a second running copy of the game away from the save. The lock is the operating system's
// own on an open file, so it ends with the process, however the process ends.

#include <filesystem>

namespace server {

class SaveLock
{
public:
    // Throws StorageError (Locked) when another process holds it.
    explicit SaveLock(const std::filesystem::path& file);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace server
