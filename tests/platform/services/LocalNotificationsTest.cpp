/*
 * Checks that scheduled notifications reach a JSON file and can be read and printed from it.
 * Schedule turns a delay in seconds into a time of day by the current clock, and the static
 * ReadSchedule and PrintSchedule work from the disk without an instance. A file that does not
 * parse gives no schedule at all, rather than an empty one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/app/Application.h"
#include "platform/services/LocalNotifications.h"
#include "platform/time/FakeClock.h"
#include "tests/support/Harness.h"

namespace {

using Engine::DateTime;

TEST(LocalNotificationsTest, ScheduleFileRoundTripsAndPrints) {
    TestSupport::Harness h;
    Engine::Clock::SetCurrent(std::make_shared<Engine::FakeClock>(DateTime(2024, 3, 5, 10, 0, 0)));
    const auto file = h.DataDir() / "notifications.json";
    {
        Services::LocalNotifications local(file);
        EXPECT_TRUE(local.Schedule({"a", "ğüşİ body", 3600.0}).Result().success);
        // A delay has to be above zero. These two fail through their result and leave nothing in
        // the file, which is why exactly one entry is read back below.
        EXPECT_FALSE(local.Schedule({"b", "x", 0.0}).Result().success);
        EXPECT_FALSE(local.Schedule({"c", "x", -5.0}).Result().success);
    }
    auto read = Services::LocalNotifications::ReadSchedule(file);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0].body, "ğüşİ body");
    // The clock stands at 10:00:00 and the delay was 3600 seconds, so the stored time is 11:00:00.
    EXPECT_EQ((*read)[0].time, DateTime(2024, 3, 5, 11, 0, 0));
    // PrintSchedule is given no path and finds the file through the persistent data folder.
    Engine::Application::SetPersistentDataPath(h.DataDir());
    std::ostringstream listing;
    EXPECT_TRUE(Services::LocalNotifications::PrintSchedule(listing));
    EXPECT_EQ(listing.str(), "2024-03-05 11:00:00  a  ğüşİ body\n");
    Engine::Clock::SetCurrent(nullptr);
}

TEST(LocalNotificationsTest, TheScheduleIsWrittenLikeTheSave) {
    TestSupport::Harness h;
    const auto file = h.DataDir() / "notifications.json";
    // A temporary of the same name as another writer's, left behind, does not stop the write.
    std::filesystem::create_directories(file.string() + ".tmp/x");
    Services::LocalNotifications local(file);
    EXPECT_TRUE(local.Schedule({"a", "gövde", 60.0}).Result().success);
    EXPECT_FALSE(h.Log().ContainsPart("Could not write the notification schedule"));
    ASSERT_TRUE(Services::LocalNotifications::ReadSchedule(file));
    EXPECT_EQ(Services::LocalNotifications::ReadSchedule(file)->size(), 1U);

    // Nested too deep is damaged, not a crash.
    { std::ofstream(file) << "{\"notifications\":" << std::string(1000000, '[') << std::string(1000000, ']') << "}"; }
    // The brackets are balanced, so it is the depth of a million levels that gets the file
    // rejected, not its syntax.
    EXPECT_FALSE(Services::LocalNotifications::ReadSchedule(file).has_value());
}

TEST(LocalNotificationsTest, DamagedFileIsReportedNotOverwritten) {
    TestSupport::Harness h;
    const auto file = h.DataDir() / "notifications.json";
    { std::ofstream(file) << "{not json"; }
    EXPECT_FALSE(Services::LocalNotifications::ReadSchedule(file).has_value());
    EXPECT_TRUE(h.Log().ContainsPart("Notification schedule is damaged"));
    // Building an instance on a damaged file must leave its content under the name with ".damaged"
    // added, so that a later write cannot destroy it.
    Services::LocalNotifications local(file);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

}  // namespace
