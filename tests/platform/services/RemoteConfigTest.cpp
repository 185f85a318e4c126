/*
 * Checks a remote configuration that is read from a local JSON file. Values pass through two
 * stages: a fetch, or a poll that runs with the frames, reads the file, and only activation lets
 * GetValue see what was read. Where no remote value can be used, the default set by the program
 * answers, and after that a static zero value. Changes found by polling arrive through
 * OnConfigUpdateListener, which the fixture collects in a list, and the fake clock decides fetch
 * times and cache age.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ConfigValue.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/time/FakeClock.h"
#include "tests/support/Harness.h"

namespace {

using Services::ConfigUpdateEventArgs;
using Services::LastFetchStatus;
using Services::LocalRemoteConfig;
using Services::RemoteConfigError;
using Services::ValueSource;

// Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end of
// the statement, and the text is complete on disk before the next fetch or poll.
void Write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Sets up one configuration per test, with its own data folder and clock. Members are built in the
// order they are declared, so the harness exists before the configuration does, and the
// constructor body then installs the clock and the listener. The listener holds a bare pointer to
// the fixture, so it must not be called once the fixture is gone.
struct RemoteConfigFixture : ::testing::Test {
    RemoteConfigFixture() {
        Engine::Clock::SetCurrent(clock);
        config->OnConfigUpdateListener.Add([this](const ConfigUpdateEventArgs& a) { updates.push_back(a); });
    }
    // The current clock is global; without this the next test would inherit the fake one.
    ~RemoteConfigFixture() override { Engine::Clock::SetCurrent(nullptr); }

    std::filesystem::path File() const { return h.DataDir() / LocalRemoteConfig::FileName; }
    // Fetches and activates as the game does, running the frames the continuations need.
    Engine::AsyncOp<bool> Fetch(Engine::TimeSpan cacheAge = {}) {
        // Activation is requested before the frame runs, so a single frame has to carry both steps
        // through. The default age of zero asks for a fresh read; a longer one may be answered by
        // the last successful fetch.
        auto op = config->FetchAsync(cacheAge);
        static_cast<void>(config->ActivateAsync());
        h.Frame();
        return op;
    }

    TestSupport::Harness h{0.01};
    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(*Engine::DateTime::FromParts(2024, 3, 5, 10, 30, 0));
    std::shared_ptr<LocalRemoteConfig> config = std::make_shared<LocalRemoteConfig>();
    std::vector<ConfigUpdateEventArgs> updates;
};

TEST_F(RemoteConfigFixture, NoFileMeansNoRemoteValuesAndTheDefaults) {
    ASSERT_TRUE(config->SetDefaultsAsync({{"android_rate_interval_with_popup", 6}}).IsCompletedSuccessfully());
    auto op = Fetch();
    EXPECT_TRUE(op.IsCompletedSuccessfully());
    // A missing file is a normal state: the fetch succeeds with no values, and the log gets
    // neither a warning nor an error.
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Success);
    const auto v = config->GetValue("android_rate_interval_with_popup");
    EXPECT_EQ(v.LongValue(), 6);
    EXPECT_EQ(v.Source(), ValueSource::Default);
    EXPECT_TRUE(h.Log().ContainsPart("[RemoteConfig] no remote_config.json in "));
    EXPECT_TRUE(h.Log().Texts(Engine::LogLevel::Error).empty());
    EXPECT_TRUE(h.Log().Texts(Engine::LogLevel::Warning).empty());

    // A file written later is a live update.
    Write(File(), R"({"android_rate_interval_with_popup": 9})");
    // Slightly more than one polling interval, so that a poll surely falls within it.
    h.Seconds(LocalRemoteConfig::PollSeconds + 0.1);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].updatedKeys, (std::vector<std::string>{"android_rate_interval_with_popup"}));
}

TEST_F(RemoteConfigFixture, FetchedValuesReachReadersOnlyOnceActivated) {
    static_cast<void>(config->SetDefaultsAsync({{"share_text", std::string("varsayılan")}, {"n", 2}}));
    Write(File(), R"({"share_text": "Bulmaca çöz!", "n": 5, "on": true, "ratio": 0.5, "list": [1, 2]})");
    auto op = config->FetchAsync({});
    h.Frame();
    EXPECT_TRUE(op.IsCompletedSuccessfully());
    // The fetch has finished and the file says 5, yet readers still get the default of 2 until
    // activation.
    EXPECT_EQ(config->GetValue("n").LongValue(), 2);

    static_cast<void>(config->ActivateAsync());
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config->Info().fetchTime, clock->Now());
    EXPECT_EQ(config->GetValue("share_text").StringValue(), "Bulmaca çöz!");
    EXPECT_EQ(config->GetValue("n").LongValue(), 5);
    EXPECT_EQ(config->GetValue("n").Source(), ValueSource::Remote);
    // Booleans and numbers are readable as text too, in the form they have in JSON.
    EXPECT_EQ(config->GetValue("on").StringValue(), "true");
    EXPECT_EQ(config->GetValue("ratio").StringValue(), "0.5");
    // The list is skipped with a log line while the other keys of the file are kept. It has no
    // default either, so the source is Static.
    EXPECT_EQ(config->GetValue("list").Source(), ValueSource::Static);
    EXPECT_TRUE(h.Log().ContainsPart("\"list\" is not a text or a number"));
}

TEST_F(RemoteConfigFixture, DamagedFileIsLoggedAndKeepsTheValuesFetchedBefore) {
    Write(File(), R"({"n": 5})");
    Fetch();
    Write(File(), R"({"n": 7,)");
    auto op = Fetch();
    // A file that does not parse is no exception for the caller: the operation is not faulted, and
    // the failure shows in the fetch status. The 5 fetched earlier stays active.
    EXPECT_FALSE(op.IsFaulted());
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config->GetValue("n").LongValue(), 5);
    EXPECT_FALSE(h.Log().Texts(Engine::LogLevel::Error).empty());

    // This text is valid JSON, but only an object at the top level can supply keys.
    Write(File(), R"(["not", "an", "object"])");
    Fetch();
    EXPECT_TRUE(h.Log().Contains("[RemoteConfig] remote_config.json is not a JSON object"));
}

TEST_F(RemoteConfigFixture, ValueThatIsNotAWholeNumberReadsAsTheDefault) {
    static_cast<void>(config->SetDefaultsAsync({{"n", 16}}));
    Write(File(), R"({"n": "on alti", "m": "x"})");
    Fetch();
    // The text "on alti" cannot be read as a number, so the default of 16 answers and the log says
    // so. The key "m" below is just as unreadable but has no default, which leaves 0.
    EXPECT_EQ(config->GetValue("n").LongValue(), 16);
    EXPECT_TRUE(h.Log().Contains("[RemoteConfig] \"n\" is not a whole number: \"on alti\"; using 16"));
    EXPECT_EQ(config->GetValue("m").LongValue(), 0);
}

TEST(ConfigValue, ParseLongAcceptsOnlyWholeNumbers) {
    // Blanks around the number and a leading plus are accepted, but any other leftover character
    // refuses the whole text, so "12abc" is not 12. The largest 64-bit value passes and the next
    // one up gives nothing, rather than being clamped or wrapping round.
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases = {
        {"0", 0},
        {"16", 16},
        {"-3", -3},
        {"+4", 4},
        {" 30 ", 30},
        {"9223372036854775807", INT64_MAX},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"12abc", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Services::ConfigValue::ParseLong(text), expected) << text;
}

TEST_F(RemoteConfigFixture, ChangedFileIsReportedAsALiveUpdateAfterTheFirstFetch) {
    Write(File(), R"({"a": "1", "b": "2"})");
    Fetch();
    // The file has not changed since the fetch, so polling over this time must stay quiet.
    h.Seconds(1.5);
    EXPECT_TRUE(updates.empty());

    Write(File(), R"({"a": "1", "b": "3", "c": "4"})");
    // Moving the clock makes the time of the poll differ from that of the first fetch, so the
    // fetchTime check below proves that the poll renewed it.
    clock->AdvanceSeconds(60);
    h.Seconds(1.0);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].error, RemoteConfigError::None);
    // Against the first file, "a" is the same, "b" went from 2 to 3 and "c" is new, so only the
    // last two are named.
    EXPECT_EQ(updates[0].updatedKeys, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(config->GetValue("b").StringValue(), "2");  // fetched, not yet activated
    EXPECT_EQ(config->Info().fetchTime, clock->Now());
    static_cast<void>(config->ActivateAsync());
    EXPECT_EQ(config->GetValue("b").StringValue(), "3");

    // Written again with the same values: nothing to report.
    Write(File(), R"({"c": "4", "b": "3", "a": "1"})");
    // The keys are in another order, so the bytes differ while the values do not; the comparison
    // has to be made on the values.
    h.Seconds(1.0);
    EXPECT_EQ(updates.size(), 1u);

    Write(File(), "{broken");
    h.Seconds(1.0);
    ASSERT_EQ(updates.size(), 2u);
    // A poll that meets a broken file also calls the listener, with an error instead of a change.
    EXPECT_EQ(updates[1].error, RemoteConfigError::MessageInvalid);
}

TEST_F(RemoteConfigFixture, FileThatAppearsLaterIsReportedWhole) {
    // This fetch finds no file, yet it still sets the state that later polls are compared with: an
    // empty one, against which "x" counts as new.
    Fetch();
    Write(File(), R"({"x": 1})");
    h.Seconds(1.0);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].updatedKeys, std::vector<std::string>{"x"});
}

TEST_F(RemoteConfigFixture, MinimumCacheAgeServesTheLastSuccessfulFetch) {
    Write(File(), R"({"n": 1})");
    Fetch();
    Write(File(), R"({"n": 2})");
    clock->AdvanceSeconds(60);
    // The last fetch is 60 seconds old, well under the 12 hours allowed, so the file is not read
    // again and the value stays 1. The next call allows no age and gets 2.
    Fetch(Engine::TimeSpan::FromHours(12));
    EXPECT_EQ(config->GetValue("n").LongValue(), 1);
    Fetch();
    EXPECT_EQ(config->GetValue("n").LongValue(), 2);
}

}  // namespace
