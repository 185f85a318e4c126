#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/time/DateTime.h"

namespace Services {

// Analytics kept in memory (what tests read) and, when a file is given, appended to it as one JSON
// object per line: {"time": local ISO time, "event": name, "parameters": {name: value}}. Text that is
// not valid UTF-8 is written with replacement characters rather than dropped.
class LocalAnalytics : public Analytics {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    struct Event {
        Engine::DateTime time;
        std::string name;
        std::string parameterName;
        std::string parameterValue;
    };

    LocalAnalytics() = default;
    // With `inDataFolder`, events go to `FileName` in the persistent data folder as it is at each event.
    explicit LocalAnalytics(bool inDataFolder) : inDataFolder_(inDataFolder) {}
    explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue) override;

    const std::vector<Event>& Events() const { return events_; }
    void Clear() { events_.clear(); }
    std::optional<std::filesystem::path> FilePath() const;

    static std::string ToJsonLine(const Event& e);

private:
    std::optional<std::filesystem::path> file_;
    bool inDataFolder_ = false;
    bool writeFailed_ = false;
    std::vector<Event> events_;
};

}  // namespace Services
