/*
 * Checks the analytics that keep events in memory and append each one to a file as a line of JSON.
 * The tests log events, then read the list and the file back. Logging must not disturb the caller:
 * text that is not valid UTF-8 and a file that cannot be written are both tolerated.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/LocalAnalytics.h"
#include "platform/time/FakeClock.h"
#include "tests/support/Harness.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& p) {
    std::vector<std::string> out;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(LocalAnalytics, EventsAreKeptInMemoryAndAppendedAsJsonLines) {
    TestSupport::Harness h;
    // The clock is shared by the whole process, so it is fixed here to make the time in the file
    // predictable.
    Engine::Clock::SetCurrent(std::make_shared<Engine::FakeClock>(*Engine::DateTime::FromParts(2024, 1, 2, 3, 4, 5)));
    Services::LocalAnalytics analytics(true);
    analytics.LogEvent("error_no_puzzle_data", "puzzle_id", "tr_pp_1-1");
    analytics.LogEvent("seçim", "ad", "İğdır");
    // Reset before the first ASSERT, which leaves the test on failure and would otherwise pass the
    // fake clock on to later tests.
    Engine::Clock::SetCurrent(nullptr);

    ASSERT_EQ(analytics.Events().size(), 2u);
    EXPECT_EQ(analytics.Events()[0].name, "error_no_puzzle_data");
    EXPECT_EQ(analytics.Events()[0].parameterValue, "tr_pp_1-1");

    // Read while the analytics object is still alive, so the lines must reach the file with each
    // event and not when it is destroyed.
    const auto lines = Lines(h.DataDir() / Services::LocalAnalytics::FileName);
    ASSERT_EQ(lines.size(), 2u);
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["event"], "error_no_puzzle_data");
    EXPECT_EQ(first["parameters"]["puzzle_id"], "tr_pp_1-1");
    EXPECT_EQ(first["time"], "2024-01-02T03:04:05.0000000");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["parameters"]["ad"], "İğdır");
}

TEST(LocalAnalytics, InvalidUtf8AndAnUnwritableFileNeverThrow) {
    TestSupport::Harness h;
    Services::LocalAnalytics analytics(h.DataDir() / "missing-folder" / "a.jsonl");
    // The byte ff never occurs in UTF-8, and c3 opens a sequence that is cut short here.
    EXPECT_NO_THROW(analytics.LogEvent("bad\xff", "p", "\xc3"));
    EXPECT_NO_THROW(analytics.LogEvent("again", "p", "v"));
    EXPECT_EQ(analytics.Events().size(), 2u);
    // Two events failed to reach the file, but the failure is logged once.
    EXPECT_EQ(h.Log().Count("[Analytics] cannot append to " + (h.DataDir() / "missing-folder" / "a.jsonl").string()),
              1u);

    const std::string line = Services::LocalAnalytics::ToJsonLine({{}, "bad\xff", "p", "v"});
    EXPECT_TRUE(nlohmann::json::accept(line));
}

}  // namespace
