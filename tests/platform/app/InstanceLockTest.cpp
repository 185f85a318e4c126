/*
 * Checks that a folder's lock has one holder at a time, is free again once the holder goes out of
 * scope or its process is killed, and reports a missing folder as failed, not as held elsewhere.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/app/InstanceLock.h"
#include "tests/platform/app/TempFolder.h"

namespace {

using Engine::InstanceLock;

TEST(InstanceLockTest, OneHolderPerFolderUntilItEndsOrDies) {
    TempFolder tmp;
    InstanceLock::Outcome outcome{};
    std::string error;
    {
        auto first = InstanceLock::Acquire(tmp.path, outcome, error);
        ASSERT_TRUE(first) << error;
        EXPECT_FALSE(InstanceLock::Acquire(tmp.path, outcome, error));
        EXPECT_EQ(outcome, InstanceLock::Outcome::HeldElsewhere);
    }
    // The returned holder is a temporary that ends with the statement, so the lock is free for the
    // child below.
    EXPECT_TRUE(InstanceLock::Acquire(tmp.path, outcome, error));

    // A process killed while it holds the lock leaves it free.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        InstanceLock::Outcome o{};
        std::string e;
        auto held = InstanceLock::Acquire(tmp.path, o, e);
        const char ready = held ? 'y' : 'n';
        if (::write(fds[1], &ready, 1) != 1) ::_exit(2);
        // Keeps the lock until the kill; the child must not return into the test runner.
        for (;;) ::pause();
    }
    ::close(fds[1]);
    char ready = 0;
    // Waits until the child has tried the lock. As the parent's write end is closed, a child that
    // dies early gives end of file here instead of a hang.
    ASSERT_EQ(::read(fds[0], &ready, 1), 1);
    ::close(fds[0]);
    EXPECT_EQ(ready, 'y');
    EXPECT_FALSE(InstanceLock::Acquire(tmp.path, outcome, error));
    EXPECT_EQ(outcome, InstanceLock::Outcome::HeldElsewhere);
    ::kill(child, SIGKILL);
    // `kill` only sends the signal; waiting makes sure the child is gone before the lock is tried
    // again.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(InstanceLock::Acquire(tmp.path, outcome, error)) << error;
    EXPECT_EQ(outcome, InstanceLock::Outcome::Acquired);
}

TEST(InstanceLockTest, AFolderThatIsNotThereFails) {
    TempFolder tmp;
    InstanceLock::Outcome outcome{};
    std::string error;
    EXPECT_FALSE(InstanceLock::Acquire(tmp.path / "missing", outcome, error));
    EXPECT_EQ(outcome, InstanceLock::Outcome::Failed);
    EXPECT_FALSE(error.empty());
}

}  // namespace
