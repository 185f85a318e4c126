/*
 * Checks that an operation's continuations wait for the main thread's next frame, whether it is
 * completed later by a worker or is already finished when they are added.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/engine/AsyncOp.h"
#include "tests/support/Harness.h"

namespace {

TEST(AsyncOpTest, ContinuationsRunOnTheMainThreadInTheNextFrame) {
    TestSupport::Harness h;
    Engine::AsyncOp<int> op;
    int seen = 0;
    op.ContinueOnMain([&](const Engine::AsyncOp<int>& o) { seen = o.Result(); });
    // The worker completes its own copy of op, so this passes only if copies share one state.
    // Joining before the checks orders the worker's writes ahead of them.
    std::thread worker([op]() mutable { op.SetResult(7); });
    worker.join();
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(seen, 0) << "not inside the producer's thread";
    h.Frame();
    EXPECT_EQ(seen, 7);
}

TEST(AsyncOpTest, AlreadyCompletedAndFaultedOperations) {
    TestSupport::Harness h;
    auto ok = Engine::AsyncOp<std::string>::FromResult("tamam");
    auto bad = Engine::AsyncOp<std::string>::FromException("fetch failed");
    std::string got;
    ok.ContinueOnMain([&](const auto& o) { got += o.Result(); });
    bad.ContinueOnMain([&](const auto& o) { got += o.IsFaulted() ? "|" + o.ExceptionText() : "?"; });
    h.Frame();
    EXPECT_EQ(got, "tamam|fetch failed");
    EXPECT_TRUE(ok.IsCompletedSuccessfully());
    // Reading the result of a faulted operation gives an empty string and does not throw.
    EXPECT_EQ(bad.Result(), "");
}

}  // namespace
