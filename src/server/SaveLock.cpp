/*
 * Holds an exclusive lock on a file for as long as the object lives.
 */
#include "SaveLock.h"

#include "StorageError.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace server {

SaveLock::SaveLock(const std::filesystem::path& file)
{
    // Close-on-exec keeps a started program from inheriting the descriptor, and the lock with it.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw StorageError(
            StorageError::Kind::Failure,
            fmt::format("The save folder cannot be used ({}: {}).", file.string(), std::strerror(errno)));
    // Non-blocking, so a second copy fails at once instead of waiting.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
        throw StorageError(StorageError::Kind::Locked,
                           "Brindlemark is already running. Close the other window and try again.");
    }
}

SaveLock::~SaveLock()
{
    if (fd_ >= 0) ::close(fd_);
}

} // namespace server
