#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Notifications.h"
#include "platform/time/DateTime.h"

namespace Services {

// Notifications kept as a schedule: in memory and, with a file, in a JSON file rewritten atomically on
// every change, as the save is ({"notifications": [{"id", "body", "time"}]}, times local ISO). Nothing is ever shown.
// A trigger interval of zero or less fails, as do the identifiers in `FailIds`.
class LocalNotifications : public Notifications {
public:
    static constexpr std::string_view FileName = "notifications.json";

    struct Entry {
        std::string identifier;
        std::string body;
        Engine::DateTime time;
    };

    LocalNotifications() = default;
    explicit LocalNotifications(std::filesystem::path file);

    Engine::AsyncOp<NotificationSettings> GetSettings() override;
    Engine::AsyncOp<NotificationPermissionResult> RequestPermission(int options, bool prePermissionDialog) override;
    void CancelAllScheduled() override;
    Engine::AsyncOp<NotificationScheduleResult> Schedule(const NotificationRequest& request) override;

    const std::vector<Entry>& Entries() const { return entries_; }
    int PermissionRequests() const { return permissionRequests_; }
    int LastPermissionOptions() const { return lastOptions_; }

    NotificationPermissionStatus permissionStatus = NotificationPermissionStatus::Authorized;
    std::set<std::string> FailIds;

    // Reads a schedule file; a missing file is an empty schedule, a damaged one gives none (logged).
    static std::optional<std::vector<Entry>> ReadSchedule(const std::filesystem::path& file);
    // Lists the schedule file of the data folder, one "time  id  body" line per notification, by time;
    // returns false (with a line on `out`) when the file cannot be read.
    static bool PrintSchedule(std::ostream& out);

private:
    void Write();

    std::optional<std::filesystem::path> file_;
    std::vector<Entry> entries_;
    int permissionRequests_ = 0;
    int lastOptions_ = 0;
};

}  // namespace Services
