/*
 * Runs RemoteConfigManager's start-up chain against a fake back end: dependency check, registering
 * defaults, fetch, activation, then the initialized event. Each step continues on a later frame,
 * so tests run frames by hand and can hold or break a single step. Outcomes are judged by call
 * counts, log lines and what the static GetValue returns, which falls back to built-in defaults
 * when no remote value is active. Later tests cover live updates, duplicates and a manager
 * destroyed halfway through the chain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services/FakeBackend.h"
#include "platform/time/FakeClock.h"
#include "services/RemoteConfigManager.h"
#include "tests/support/Harness.h"

namespace {

using Services::FakeBackend;
using Services::LastFetchStatus;

struct ManagerFixture : ::testing::Test {
    ManagerFixture() {
        Services::Backend::SetCurrent(backend);
        Engine::Clock::SetCurrent(
            std::make_shared<Engine::FakeClock>(*Engine::DateTime::FromParts(2024, 3, 5, 10, 30, 0)));
        // Two seconds before the fake clock's time. The log tests expect it day first, as
        // 05.03.2024 10:29:58.
        backend->remoteConfig->fetchTime = *Engine::DateTime::FromParts(2024, 3, 5, 10, 29, 58);
    }
    ~ManagerFixture() override {
        Services::Backend::SetCurrent(nullptr);
        Engine::Clock::SetCurrent(nullptr);
    }

    // The listener is added before the first frame, so the start-up event is counted too. Six
    // frames let the whole chain finish; tests that hold operations pass fewer to stop partway.
    RemoteConfigManager& Start(int frames = 6) {
        Engine::Object& o = h.World().CreateObject("Services");
        manager = &o.AddComponent<RemoteConfigManager>();
        manager->onRemoteConfigInitialized.Add([this] { ++raised; });
        h.Frames(frames);
        return *manager;
    }
    Services::FakeRemoteConfig& Client() { return *backend->remoteConfig; }

    TestSupport::Harness h;
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
    RemoteConfigManager* manager = nullptr;
    int raised = 0;
};

// What every reader sees when the service was never reached.
void ExpectBuiltInDefaults() {
    EXPECT_EQ(RemoteConfigManager::GetValue("android_rate_interval_with_popup").LongValue(), 6);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_rate_second_try_with_popup_on_no").LongValue(), 16);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_rate_interval_without_popup").LongValue(), 16);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_rate_reset_index").LongValue(), 0);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_notifications_day_offset").LongValue(), 2);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_notifications_day_interval").LongValue(), 2);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_long_notifications_day_offset").LongValue(), 30);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_long_notifications_day_interval").LongValue(), 8);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_latest_version").StringValue(), "1.0.0");
    EXPECT_EQ(RemoteConfigManager::GetValue("android_latest_version_notify").LongValue(), 0);
}

TEST(RemoteConfigDefaults, ThirtyDistinctKeysInTheirOrder) {
    const auto defaults = RemoteConfigManager::Defaults();
    ASSERT_EQ(defaults.size(), 30u);
    std::set<std::string> keys;
    // A set drops repeated keys, so reaching 30 here as well proves that none occurs twice. The
    // vector's order is checked separately by index.
    for (const auto& [k, v] : defaults) keys.insert(k);
    EXPECT_EQ(keys.size(), 30u);
    EXPECT_EQ(defaults[0].first, "ios_localads_app_id");
    EXPECT_EQ(defaults[5].first, "android_localads_interstitial_id");
    EXPECT_EQ(defaults[6].first, "android_latest_version");
    // Compares the whole variant, so a text "0" would not match the number 0.
    EXPECT_EQ(defaults[7].second, Services::ConfigDefault(0));
    EXPECT_EQ(defaults[28].first, "share_app_url");
    EXPECT_EQ(defaults[29].second,
              Services::ConfigDefault(
                  std::string("Her gün 3 adet Dorlan Bulmaca! Hem de gazete bulmacası kalitesinde. Hemen indir:")));
    for (const auto& [k, v] : defaults) {
        if (k.find("_url") != std::string::npos) {
            // rfind with position 0 can only match at the start, so this is a prefix test.
            // std::get throws if a key containing _url holds anything but a string, which also
            // fails the test.
            EXPECT_EQ(std::get<std::string>(v).rfind("https://", 0), 0u) << k;
        }
    }
}

TEST(RemoteConfigDefaults, ReadersGetDefaultsWithoutAManager) {
    TestSupport::Harness h;
    ExpectBuiltInDefaults();
    // An unknown key is no error: it reads as a Static value, and as a number it gives 0.
    EXPECT_EQ(RemoteConfigManager::GetValue("no_such_key").Source(), Services::ValueSource::Static);
    EXPECT_EQ(RemoteConfigManager::GetValue("no_such_key").LongValue(), 0);
}

TEST_F(ManagerFixture, StartUpRegistersFetchesActivatesAndRaisesOnce) {
    // Remote values are text and are converted on reading, so "9" comes back as 9. Keys not listed
    // here keep their defaults, which is why the interval without popup is still 16 below.
    Client().remoteValues = {{"android_rate_interval_with_popup", "9"}, {"share_text", "Gel bulmaca çöz"}};
    Start();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Client().setDefaultsCalls, 1);
    EXPECT_EQ(Client().registeredDefaults.size(), 30u);
    EXPECT_EQ(Client().fetchCalls, 1);
    // A zero cache age asks for fresh values instead of accepting ones fetched earlier.
    EXPECT_EQ(Client().lastCacheAge, Engine::TimeSpan{});
    EXPECT_EQ(Client().activateCalls, 1);
    EXPECT_EQ(manager->RemoteConfig(), backend->remoteConfig);
    EXPECT_EQ(Client().OnConfigUpdateListener.ListenerCount(), 1u);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_rate_interval_with_popup").LongValue(), 9);
    EXPECT_EQ(RemoteConfigManager::GetValue("share_text").StringValue(), "Gel bulmaca çöz");
    EXPECT_EQ(RemoteConfigManager::GetValue("android_rate_interval_without_popup").LongValue(), 16);
    // The complete list is compared, so an extra line or a changed order fails as well as a
    // missing one.
    EXPECT_EQ(h.Log().Texts(Engine::LogLevel::Info),
              (std::vector<std::string>{
                  "Initializing back-end services...", "Back-end services initialized. Initializing remote config...",
                  "Fetching data...", "Remote data loaded and ready. Last fetch time: 05.03.2024 10:29:58"}));
    // More frames without new input must not raise the event a second time.
    h.Frames(10);
    EXPECT_EQ(raised, 1);
}

// One way to break the start-up chain and the traces it must leave. arrange spoils a single step;
// fetches tells whether the chain got as far as fetching; remoteConfigSet tells whether the
// manager holds the client afterwards. That is true once a fetch has come back without a fault,
// even if its status is Failure or the activation after it fails.
struct FailureCase {
    const char* name;
    std::function<void(FakeBackend&)> arrange;
    std::string errorLine;
    int fetches;
    bool remoteConfigSet;
};

TEST_F(ManagerFixture, EveryFailureIsLoggedEndsTheChainAndLeavesTheDefaults) {
    const std::vector<FailureCase> cases = {
        {"dependencies", [](FakeBackend& b) { b.dependencyStatus = Services::DependencyStatus::UnavailableMissing; },
         "Could not resolve all back-end dependencies: UnavailableMissing", 0, false},
        {"dependency check faulted", [](FakeBackend& b) { b.dependencyFault = "no services"; },
         "Could not resolve all back-end dependencies: no services", 0, false},
        {"no client", [](FakeBackend& b) { b.remoteConfig.reset(); },
         "Remote config default instance is null; live updates are off.", 0, false},
        {"defaults", [](FakeBackend& b) { b.remoteConfig->setDefaultsFault = "disk full"; },
         "Error setting defaults: disk full", 0, false},
        {"fetch faulted", [](FakeBackend& b) { b.remoteConfig->fetchFault = "no network"; }, "Retrieval failed.", 1,
         false},
        {"fetch unsuccessful", [](FakeBackend& b) { b.remoteConfig->fetchStatus = LastFetchStatus::Failure; },
         "FetchComplete was unsuccessful: Failure", 1, true},
        {"activation", [](FakeBackend& b) { b.remoteConfig->activateFault = "x"; }, "Activation failed.", 1, true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::Harness local;
        auto b = std::make_shared<FakeBackend>();
        // If a broken chain still activated, readers would get 99 instead of the default 6, and
        // ExpectBuiltInDefaults would notice.
        b->remoteConfig->remoteValues = {{"android_rate_interval_with_popup", "99"}};
        // Comes after the remote values are filled in, because one case resets the client pointer,
        // and before the manager exists, so that the fault is in place when the chain begins.
        c.arrange(*b);
        Services::Backend::SetCurrent(b);
        Engine::Object& o = local.World().CreateObject("Services");
        auto& m = o.AddComponent<RemoteConfigManager>();
        int count = 0;
        m.onRemoteConfigInitialized.Add([&] { ++count; });
        local.Frames(8);
        EXPECT_EQ(count, 0);
        // Exactly one error line: the failing step reports itself and no later step adds another.
        EXPECT_EQ(local.Log().Texts(Engine::LogLevel::Error), std::vector<std::string>{c.errorLine});
        // The "no client" case has no fake left to ask for its count.
        if (b->remoteConfig) {
            EXPECT_EQ(b->remoteConfig->fetchCalls, c.fetches);
        }
        EXPECT_EQ(static_cast<bool>(m.RemoteConfig()), c.remoteConfigSet);
        ExpectBuiltInDefaults();
    }
}

TEST_F(ManagerFixture, LiveUpdatesActivateAndRaiseAgainEvenWhenNothingChanged) {
    Start();
    h.Log().Clear();
    // Start-up has already raised the event once, so this update brings the count to 2.
    Client().RaiseUpdate({{"android_latest_version", "1.2.0"}, {"android_latest_version_notify", "2"}});
    h.Frames(2);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_latest_version").StringValue(), "1.2.0");
    EXPECT_EQ(h.Log().Texts(Engine::LogLevel::Info),
              (std::vector<std::string>{"Updated keys: android_latest_version, android_latest_version_notify",
                                        "Remote data updated (last fetch time: 05.03.2024 10:29:58)."}));

    // Same key and same value as before, yet the event is raised again. Code listening to it must
    // cope with being called when nothing has changed.
    Client().RaiseUpdate({{"android_latest_version", "1.2.0"}});
    h.Frames(2);
    EXPECT_EQ(raised, 3);

    // An error from the listener is only logged. The update after it reaches activation, which
    // fails, so the count stays at 3 and the two error lines appear in this order.
    Client().RaiseUpdateError(Services::RemoteConfigError::StreamError);
    Client().activateFault = "x";
    Client().RaiseUpdate({{"share_text", "t"}});
    h.Frames(2);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(
        h.Log().Texts(Engine::LogLevel::Error),
        (std::vector<std::string>{"Error occurred while listening: StreamError", "Activation in listener failed."}));
}

TEST_F(ManagerFixture, UpdateBeforeTheStartUpFetchCameBackIsLoggedNotActivated) {
    // Operations now stay pending until CompleteHeld. Three frames bring the chain to registering
    // the defaults; completing that step lets it go on to the fetch, which is held in turn.
    Client().holdOperations = true;
    Start(3);
    Client().CompleteHeld();  // defaults registered; the fetch is now held
    h.Frames(2);
    ASSERT_EQ(Client().fetchCalls, 1);
    // Arrives while the fetch is still out. The keys are logged, but activation is left alone, so
    // no half-started state is announced to listeners.
    Client().RaiseUpdate({{"share_text", "t"}});
    h.Frames(2);
    EXPECT_TRUE(h.Log().Contains("Updated keys: share_text"));
    EXPECT_EQ(Client().activateCalls, 0);
    EXPECT_EQ(raised, 0);
}

TEST_F(ManagerFixture, UnsuccessfulFetchStillLetsALaterLiveUpdateThrough) {
    Client().fetchStatus = LastFetchStatus::Failure;
    Start();
    EXPECT_EQ(raised, 0);
    // The unsuccessful fetch raised nothing but left the client set, so the manager can still act
    // on the update below, which raises the event for the first time.
    ASSERT_TRUE(manager->RemoteConfig());
    Client().RaiseUpdate({{"android_rate_reset_index", "1"}});
    h.Frames(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(RemoteConfigManager::GetValue("android_rate_reset_index").LongValue(), 1);
}

TEST_F(ManagerFixture, FetchDataAsyncIsDoneAfterItsContinuation) {
    Start();
    // A repeated fetch goes through activation again, so the count rises from 1 to 2. The
    // operation is pending at first and done only when that follow-up has run, so whoever waits
    // for it finds the new values active.
    auto op = manager->FetchDataAsync();
    EXPECT_FALSE(op.IsDone());
    h.Frames(3);
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(raised, 2);

    backend->remoteConfig.reset();
    // Without a client there is nothing to wait for, and the operation comes back already done
    // instead of pending forever.
    EXPECT_TRUE(manager->FetchDataAsync().IsDone());
}

TEST_F(ManagerFixture, LogEventSendsOneEventAndDescribesIt) {
    Start();
    // The returned text joins the event name, parameter name and value with spaces, while the back
    // end receives them as separate fields.
    EXPECT_EQ(manager->LogEvent("error_no_puzzle_data", "puzzle_id", "tr_pp_1-1"),
              "Event logged: error_no_puzzle_data puzzle_id tr_pp_1-1");
    ASSERT_EQ(backend->analytics.Events().size(), 1u);
    EXPECT_EQ(backend->analytics.Events()[0].name, "error_no_puzzle_data");
    EXPECT_EQ(backend->analytics.Events()[0].parameterName, "puzzle_id");
    EXPECT_EQ(backend->analytics.Events()[0].parameterValue, "tr_pp_1-1");
}

TEST_F(ManagerFixture, DuplicateIsDiscardedWithoutStartingTheBackEndAgain) {
    Start();
    Engine::Object& copy = h.World().CreateObject("Services again");
    copy.AddComponent<RemoteConfigManager>();
    h.Frames(6);
    EXPECT_EQ(RemoteConfigManager::Instance(), manager);
    EXPECT_EQ(h.World().FindObjectsOfType<RemoteConfigManager>().size(), 1u);
    // Still 1: the copy was dropped before it could start its own dependency check, and it raised
    // no second event.
    EXPECT_EQ(backend->dependencyChecks, 1);
    EXPECT_EQ(raised, 1);
}

TEST_F(ManagerFixture, DestroyedManagerLeavesTheClientAndItsPendingSteps) {
    Client().holdOperations = true;
    Start(3);
    // The manager subscribes to live updates before the defaults are registered, since that step
    // is still held here. Destruction therefore has to undo the subscription even in the middle of
    // start-up.
    EXPECT_EQ(Client().OnConfigUpdateListener.ListenerCount(), 1u);
    h.World().Destroy(manager->GetObject());
    h.Frame();
    EXPECT_EQ(Client().OnConfigUpdateListener.ListenerCount(), 0u);
    // The held step completes after its manager is gone. Its continuation must not run on the dead
    // object, and zero fetches show that the chain ended there.
    Client().CompleteHeld();
    h.Frames(3);
    EXPECT_EQ(Client().fetchCalls, 0);
}

}  // namespace
