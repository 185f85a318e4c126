/*
 * Checks the command line parser on accepted options and on four faulty lines. A fault comes back
 * as text in `error`, so each result is examined as a plain value.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLineTest, OptionsAndErrors) {
    const auto c = App::CommandLine::Parse({"--headless", "--frames", "30", "--size", "540x960", "--safe-area",
                                            "0,40,540,880", "--data-dir", "/tmp/x", "--script", "s.txt"});
    EXPECT_TRUE(c.error.empty()) << c.error;
    EXPECT_TRUE(c.run.headless);
    EXPECT_EQ(c.run.frames, 30);
    // Ends the test if the size is absent, because the next line reads through it.
    ASSERT_TRUE(c.run.size);
    EXPECT_EQ(c.run.size->first, 540);
    ASSERT_TRUE(c.run.safeArea);
    EXPECT_EQ(c.run.safeArea->y, 40.0f);
    EXPECT_EQ(c.dataDir, "/tmp/x");
    EXPECT_EQ(c.run.script, "s.txt");
    EXPECT_FALSE(c.testAds);
    EXPECT_TRUE(App::CommandLine::Parse({"--test-ads"}).testAds);

    struct Bad {
        std::vector<std::string> args;
        const char* part;
    };
    // Only a telling part of each message is matched, so the wording around it can change without
    // breaking the test.
    for (const Bad& b : {Bad{{"--frames"}, "needs a value"}, Bad{{"--frames", "ten"}, "whole number"},
                         Bad{{"--size", "big"}, "WIDTHxHEIGHT"}, Bad{{"--fly"}, "unknown option"}}) {
        const auto e = App::CommandLine::Parse(b.args);
        EXPECT_NE(e.error.find(b.part), std::string::npos) << e.error;
    }
}

}  // namespace
