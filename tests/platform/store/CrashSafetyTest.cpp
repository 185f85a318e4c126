/*
 * Kills a process in the middle of saving, 200 times over, and checks that the store on disk is
 * always a complete state. A forked child saves without end and reports each finished save through
 * a pipe; the parent kills it at a random moment and opens the folder with a new store. The folder
 * is shared by all rounds, so each child goes on from what the last one left.
 */
#include <csignal>
#include <random>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/store/FileStore.h"
#include "tests/platform/app/TempFolder.h"

namespace {

using Store::FileStore;
using Store::Location;
using Store::Settings;

// Everything a state writes follows from its counter, so a reload shows whether it is whole.
Store::FloatMap MapFor(int n) {
    Store::FloatMap map;
    // Neighbouring counters give different maps, so a mixture of two saves is noticed. For n = 7,
    // key "1" holds 0.007 and key "50" holds (7 + 49) / 1000 = 0.056.
    for (int i = 0; i < 50; ++i) map[std::to_string(i + 1)] = static_cast<float>((n + i) % 1000) / 1000.0f;
    return map;
}

[[noreturn]] void WriteForever(const std::filesystem::path& folder, int ackFd) {
    Engine::Log::SetStderr(false);
    FileStore store(folder);
    const Settings s("userdata", Location::Cache);
    int n = store.GetInt("counter", 0, s);
    for (;;) {
        ++n;
        store.SetInt("counter", n, s);
        store.SetFloatMap("pr;tr_pp_1", MapFor(n), s);
        store.SetString("continuePuzzleId", "tr_pp_1-" + std::to_string(n), s);
        // The counter goes into the pipe only after the save has returned, so a number the parent
        // receives stands for a finished save. The child leaves through _exit, which skips the
        // exit handlers and buffers it copied from the test process.
        if (!store.StoreCachedFile("userdata")) ::_exit(3);
        if (::write(ackFd, &n, sizeof n) != sizeof n) ::_exit(4);
    }
}

TEST(FileStoreCrashSafety, AWriterKilledAtAnyMomentLeavesAnOldOrANewState) {
    TempFolder tmp;
    std::mt19937 random(20230801);
    for (int round = 0; round < 200; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // Does not return, so the child cannot run on into the parent's half of the test.
            WriteForever(tmp.path, fds[1]);
        }
        ::close(fds[1]);
        // The parent has just closed its own writing end. With that still open, the draining loop
        // below would wait forever instead of reaching the end of the pipe.
        int acknowledged = 0;
        const int saves = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < saves; ++i) ASSERT_EQ(::read(fds[0], &acknowledged, sizeof acknowledged), sizeof acknowledged);
        // A busy while of random length, so the kill lands anywhere in the next save.
        volatile unsigned spin = 0;
        for (unsigned i = 0, n = random() % 400000; i < n; ++i) spin = spin + i;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that stopped with exit code 3 or 4 could not save or report, which is a failure
        // of its own and not the kill under test.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer failed on its own, status " << status;
        // Reports sent between the last read and the kill are still in the pipe; the newest of
        // them is the one that counts.
        int later = 0;
        while (::read(fds[0], &later, sizeof later) == sizeof later) acknowledged = later;
        ::close(fds[0]);

        Engine::Log::Capture log;
        FileStore reader(tmp.path);
        const Settings s("userdata", Location::File);
        const int counter = reader.GetInt("counter", -1, s);
        // The kill may fall after a save but before its report. With 12 as the last report, the
        // disk may hold 12 or 13; 11 would be a lost save.
        ASSERT_TRUE(counter == acknowledged || counter == acknowledged + 1)
            << "round " << round << ": counter " << counter << ", acknowledged " << acknowledged;
        ASSERT_EQ(reader.GetFloatMap("pr;tr_pp_1", {}, s), MapFor(counter));
        ASSERT_EQ(reader.GetString("continuePuzzleId", "", s), "tr_pp_1-" + std::to_string(counter));
        // An error in the log would mean that the reader met a damaged file, even if it recovered
        // the values.
        ASSERT_TRUE(log.Texts(Engine::LogLevel::Error).empty()) << "round " << round;
    }
}

}  // namespace
