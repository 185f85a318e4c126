#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Keeps a second running program off a data folder: an exclusive lock on a file in the folder, held
// while the object lives. The system drops it when the process ends, a crash included, so a stale
// lock file never keeps the game from starting.
class InstanceLock {
public:
    static constexpr std::string_view FileName = "bulmaca.lock";

    enum class Outcome { Acquired, HeldElsewhere, Failed };

    // Takes the lock of `folder` (which must exist). Without the lock the result is empty, `outcome`
    // says why and `error` has the system's reason.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& folder, Outcome& outcome,
                                                 std::string& error);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace Engine
