/*
 * Checks which local notifications get scheduled, on which days and under which switches. The
 * fixture replaces the backend, the notification service, the clock and the shared random
 * generator with controlled ones, and Start then brings up the config manager and the notification
 * manager in that order. Tests read the scheduled entries straight from the service and compare
 * them with days counted from the fake clock. Work that follows a change is spread over frames, so
 * most checks come after a few harness steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/math/Random.h"
#include "platform/services/FakeBackend.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Notifications.h"
#include "platform/time/FakeClock.h"
#include "platform/variables/Registry.h"
#include "services/NotificationManager.h"
#include "services/RemoteConfigManager.h"
#include "tests/support/Harness.h"

namespace {

using Engine::DateTime;

struct NotificationFixture : ::testing::Test {
    NotificationFixture() {
        Services::Backend::SetCurrent(backend);
        Services::Notifications::SetCurrent(service);
        Engine::Clock::SetCurrent(clock);
        // A fixed seed makes the random hours and the order of the texts the same on each run.
        Engine::Random::SetShared(std::make_shared<Engine::Random>(7));
    }
    // All of these are global, so each one is taken out again to keep it from reaching the next
    // test.
    ~NotificationFixture() override {
        Services::Backend::SetCurrent(nullptr);
        Services::Notifications::SetCurrent(nullptr);
        Engine::Clock::SetCurrent(nullptr);
        Engine::Random::SetShared(nullptr);
        Variables::Registry::Reset();
    }

    // The config manager starts first so that its event exists when the notification manager starts.
    void Start(bool asked, bool enabled) {
        Engine::Object& o = h.World().CreateObject("Services");
        config = &o.AddComponent<RemoteConfigManager>();
        manager = &o.AddComponent<NotificationManager>();
        // The values are set before the manager gets the variables, so it meets them as starting
        // state and not as a change of the switch.
        askedVar.SetValue(asked);
        enabledVar.SetValue(enabled);
        manager->userIsAskedForNotificationPermission = &askedVar;
        manager->notificationsEnabled = &enabledVar;
        h.Frames(6);
    }

    TestSupport::Harness h{0.01};
    std::shared_ptr<Services::FakeBackend> backend = std::make_shared<Services::FakeBackend>();
    std::shared_ptr<Services::LocalNotifications> service = std::make_shared<Services::LocalNotifications>();
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(DateTime(2024, 3, 5, 10, 30, 0));
    Variables::BoolVariable& askedVar = Variables::Registry::Bool("asked");
    Variables::BoolVariable& enabledVar = Variables::Registry::Bool("enabled");
    RemoteConfigManager* config = nullptr;
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationFixture, FirstStartAsksOnceAndDefaultsGiveTheDocumentedDays) {
    Start(false, true);
    EXPECT_TRUE(askedVar.Value());
    EXPECT_EQ(service->PermissionRequests(), 1);
    EXPECT_EQ(service->LastPermissionOptions(), 7);
    EXPECT_TRUE(h.Log().Contains("Request for access finished."));
    EXPECT_TRUE(h.Log().Contains("Notification access status: Authorized"));
    EXPECT_TRUE(h.Log().Contains("Permission status : Authorized"));

    const auto& entries = service->Entries();
    // 11 short reminders and 7 long ones. The short ones come first, so index 11 is where the long
    // ones begin.
    ASSERT_EQ(entries.size(), 18u);
    std::multiset<std::string> bodies;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool isLong = i >= 11;
        const int n = isLong ? static_cast<int>(i) - 11 : static_cast<int>(i);
        EXPECT_EQ(entries[i].identifier, (isLong ? "long_notification-" : "notification-") + std::to_string(n));
        // Days count from 5 March. Index 10 is notification-10 on day 2 + 2 * 10 = 22, 27 March;
        // index 12 is long_notification-1 on day 30 + 8 = 38, 12 April.
        const int day = isLong ? 30 + 8 * n : 2 + 2 * n;
        const DateTime expectedDay = DateTime(2024, 3, 5).AddDays(day);
        EXPECT_EQ(entries[i].time.Date(), expectedDay) << entries[i].identifier;
        // The hour is random within 9 to 20, so the test checks the range and not a value.
        EXPECT_GE(entries[i].time.Hour(), 9);
        EXPECT_LT(entries[i].time.Hour(), 21);
        // Short texts come in random order and are compared as a multiset below: each must be used
        // as often as it is listed. Long texts keep their list order and are checked by index.
        if (!isLong) bodies.insert(entries[i].body);
        if (isLong) {
            EXPECT_EQ(entries[i].body, NotificationManager::LongReminderTexts()[n]);
        }
    }
    const auto& daily = NotificationManager::DailyReminderTexts();
    EXPECT_EQ(bodies, std::multiset<std::string>(daily.begin(), daily.end()));
    EXPECT_EQ(h.Log().Count("Scheduled long notification: long_notification-6 at " +
                            service->Entries().back().time.Format("dd.MM.yyyy HH:mm:ss")),
              1u);
}

TEST_F(NotificationFixture, AlreadyAskedIsNotAskedAgainAndDisabledSchedulesNothing) {
    Start(true, false);
    EXPECT_EQ(service->PermissionRequests(), 0);
    EXPECT_TRUE(service->Entries().empty());
}

TEST_F(NotificationFixture, WindowMovesToTomorrowOnlyAfterNine) {
    struct Case {
        DateTime now;
        DateTime firstDay;
    };
    // The limit is strict: at 21:00:00 the count still starts today, 5 + 2 = 7 March, while one
    // second later it starts tomorrow, 6 + 2 = 8 March.
    const Case cases[] = {
        {DateTime(2024, 3, 5, 20, 59, 59), DateTime(2024, 3, 7)},
        {DateTime(2024, 3, 5, 21, 0, 0), DateTime(2024, 3, 7)},
        {DateTime(2024, 3, 5, 21, 0, 1), DateTime(2024, 3, 8)},
    };
    // With the switch off, starting schedules nothing, so the entries below come from the direct
    // SetNotifications calls, which don't look at the switch.
    Start(true, false);
    for (const Case& c : cases) {
        clock->Set(c.now);
        manager->SetNotifications();
        h.Frames(2);
        // Still 18 on each pass, because a new set replaces the last one instead of adding to it.
        ASSERT_EQ(service->Entries().size(), 18u);
        EXPECT_EQ(service->Entries()[0].time.Date(), c.firstDay);
    }
}

TEST_F(NotificationFixture, SwitchOffCancelsAndOnAsksAndRebuildsWithTheSameIds) {
    Start(true, true);
    ASSERT_EQ(service->Entries().size(), 18u);
    enabledVar.SetValue(false);
    // Cancelling takes effect at once, without a frame, while rebuilding below is given two.
    EXPECT_TRUE(service->Entries().empty());
    enabledVar.SetValue(true);
    h.Frames(2);
    EXPECT_EQ(service->PermissionRequests(), 1);
    ASSERT_EQ(service->Entries().size(), 18u);
    // A second raise of the config event neither adds a second switch listener nor a second set.
    config->onRemoteConfigInitialized.Raise();
    // Setting true again counts as a switch-on, though the value is the same. The request count
    // tells how many listeners there are: it goes from 1 to 2, and a second listener would make it
    // 3.
    enabledVar.SetValue(true);
    h.Frames(2);
    EXPECT_EQ(service->PermissionRequests(), 2);
    EXPECT_EQ(service->Entries().size(), 18u);
}

TEST_F(NotificationFixture, RemoteValuesAndInjectedFailures) {
    // Remote values are strings and must be in place before Start, which reads them into the
    // manager's integer fields.
    backend->remoteConfig->remoteValues["android_notifications_day_offset"] = "1";
    backend->remoteConfig->remoteValues["android_notifications_day_interval"] = "3";
    backend->remoteConfig->remoteValues["android_long_notifications_day_offset"] = "40";
    service->FailIds.insert("notification-3");
    Start(true, true);
    EXPECT_EQ(manager->dayOffset, 1);
    EXPECT_EQ(manager->dayInterval, 3);
    EXPECT_EQ(manager->longDayOffset, 40);
    // One failed entry is left out and logged, and the rest still get scheduled: 18 - 1 = 17. With
    // an offset of 1 the first falls on 5 + 1 = 6 March.
    ASSERT_EQ(service->Entries().size(), 17u);
    EXPECT_EQ(service->Entries()[0].time.Date(), DateTime(2024, 3, 6));
    EXPECT_TRUE(h.Log().Contains("Failed to schedule notification: notification-3, Error: injected failure"));
}

}  // namespace
