/*
 * Takes a non-blocking flock on a file in the folder and ties it to the descriptor that the
 * returned object owns.
 */
#include "platform/app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder, Outcome& outcome,
                                                    std::string& error) {
    const std::filesystem::path path = folder / std::string(FileName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        outcome = Outcome::Failed;
        error = std::error_code(errno, std::generic_category()).message();
        return nullptr;
    }
    int result = 0;
    do {
        // The lock belongs to this opening of the file, so a second `Acquire` in the same process
        // is refused as well.
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        outcome = errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Failed;
        error = std::error_code(errno, std::generic_category()).message();
        ::close(fd);
        return nullptr;
    }
    outcome = Outcome::Acquired;
    error.clear();
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

// Closing the descriptor releases the lock; the file itself stays in the folder.
InstanceLock::~InstanceLock() { ::close(fd_); }

}  // namespace Engine
