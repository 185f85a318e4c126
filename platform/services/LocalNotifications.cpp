/*
 * Keeps a list of scheduled notifications in memory and mirrors it to a JSON file. The constructor
 * loads the list through ReadSchedule, and scheduling or cancelling changes it and then calls
 * Write, which stores the whole list again. PrintSchedule works from the file in the data folder
 * and needs no instance.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"

namespace Services {

LocalNotifications::LocalNotifications(std::filesystem::path file) : file_(std::move(file)) {
    // A missing file comes back as an empty list, not as nullopt, so the rename below is reached
    // just for a damaged file.
    if (auto existing = ReadSchedule(*file_)) {
        entries_ = std::move(*existing);
        return;
    }
    // Kept aside for a look, not overwritten by the next write.
    std::error_code ec;
    // Passing ec keeps a failed rename from throwing out of the constructor; the schedule starts
    // empty either way. For example, notifications.json becomes notifications.json.damaged.
    std::filesystem::rename(*file_, file_->string() + ".damaged", ec);
}

Engine::AsyncOp<NotificationSettings> LocalNotifications::GetSettings() {
    NotificationSettings s;
    s.permissionStatus = permissionStatus;
    s.text = "Local notifications: " + std::string(PermissionStatusName(permissionStatus)) + ", " +
             std::to_string(entries_.size()) + " scheduled";
    return Engine::AsyncOp<NotificationSettings>::FromResult(std::move(s));
}

Engine::AsyncOp<NotificationPermissionResult> LocalNotifications::RequestPermission(int options, bool) {
    ++permissionRequests_;
    lastOptions_ = options;
    // Answers with the status set in the public field; asking does not change it.
    return Engine::AsyncOp<NotificationPermissionResult>::FromResult({permissionStatus, {}});
}

void LocalNotifications::CancelAllScheduled() {
    entries_.clear();
    Write();
}

Engine::AsyncOp<NotificationScheduleResult> LocalNotifications::Schedule(const NotificationRequest& request) {
    if (FailIds.count(request.identifier) != 0) {
        return Engine::AsyncOp<NotificationScheduleResult>::FromResult({false, "injected failure"});
    }
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // intervals.
    if (!(request.intervalSeconds > 0.0)) {
        return Engine::AsyncOp<NotificationScheduleResult>::FromResult({false, "trigger interval must be positive"});
    }
    const auto span = Engine::TimeSpan::FromSeconds(request.intervalSeconds);
    Entry e{request.identifier, request.body, Engine::DateTime::Now().Add(span)};
    // An identifier appears at most once among entries added here: scheduling "a" for 60 s and
    // then for 300 s leaves one entry, due in 300 s and last in the list.
    std::erase_if(entries_, [&](const Entry& x) { return x.identifier == e.identifier; });
    entries_.push_back(std::move(e));
    Write();
    return Engine::AsyncOp<NotificationScheduleResult>::FromResult({true, {}});
}

// Failure is logged and not returned, so entries_ keeps the change even when the file does not.
void LocalNotifications::Write() {
    if (!file_) return;
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& e : entries_) {
        list.push_back({{"id", e.identifier}, {"body", e.body}, {"time", e.time.ToIsoString()}});
    }
    const std::string text = nlohmann::json{{"notifications", list}}.dump(2);
    // The folder has to exist before the file can be written; if creating it fails, the write is
    // not tried.
    if (!Engine::Files::CreateFolder(file_->parent_path()) || !Engine::Files::WriteAtomic(*file_, text)) {
        Engine::Log::Warning("Could not write the notification schedule: " + file_->string());
    }
}

std::optional<std::vector<LocalNotifications::Entry>> LocalNotifications::ReadSchedule(
    const std::filesystem::path& file) {
    std::vector<Entry> entries;
    const std::optional<std::string> text = Engine::Files::ReadText(file);
    if (!text) return entries;
    // The at and get calls throw on a missing key or a wrong type, so one bad item rejects the
    // whole file rather than giving a partial schedule.
    try {
        const std::optional<nlohmann::json> doc = Json::Reader::ParseSavedFile(*text);
        if (!doc) throw std::runtime_error("does not parse");
        for (const auto& item : doc->at("notifications")) {
            auto time = Engine::DateTime::ParseIso(item.at("time").get<std::string>());
            if (!time) throw std::runtime_error("bad time");
            entries.push_back({item.at("id").get<std::string>(), item.at("body").get<std::string>(), *time});
        }
    } catch (const std::exception&) {
        Engine::Log::Warning("Notification schedule is damaged and is ignored: " + file.string());
        return std::nullopt;
    }
    return entries;
}

bool LocalNotifications::PrintSchedule(std::ostream& out) {
    const auto file = Engine::Application::PersistentDataPath() / std::string(FileName);
    auto entries = ReadSchedule(file);
    if (!entries) {
        out << "The notification schedule cannot be read: " << file.string() << "\n";
        return false;
    }
    // The file is in scheduling order; a stable sort keeps that order among notifications due at
    // the same time.
    std::stable_sort(entries->begin(), entries->end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (const Entry& e : *entries) {
        out << e.time.Format("yyyy-MM-dd HH:mm:ss") << "  " << e.identifier << "  " << e.body << "\n";
    }
    if (entries->empty()) out << "No notifications scheduled.\n";
    return true;
}

}  // namespace Services
