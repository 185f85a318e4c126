/*
 * Records each analytics event in memory and, if there is a path to write to, appends it to a
 * file. LogEvent stores the event first and formats the stored copy, so a failed write still
 * leaves the event readable in memory.
 */
#include "platform/services/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace Services {

std::optional<std::filesystem::path> LocalAnalytics::FilePath() const {
    // An explicit file wins over the data folder; with neither, events stay in memory.
    if (file_) return file_;
    if (inDataFolder_) return Engine::Application::PersistentDataPath() / FileName;
    return std::nullopt;
}

std::string LocalAnalytics::ToJsonLine(const Event& e) {
    nlohmann::json j;
    j["time"] = e.time.ToIsoString();
    j["event"] = e.name;
    j["parameters"] = nlohmann::json::object();
    j["parameters"][e.parameterName] = e.parameterValue;
    // An indent of -1 keeps the object on one line, and line breaks inside values come out
    // escaped, so one line stays one event.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LocalAnalytics::LogEvent(std::string_view eventName, std::string_view parameterName,
                              std::string_view parameterValue) {
    events_.push_back({Engine::Clock::Current().Now(), std::string(eventName), std::string(parameterName),
                       std::string(parameterValue)});
    const auto path = FilePath();
    if (!path) return;
    std::ofstream out(*path, std::ios::app | std::ios::binary);
    if (out) out << ToJsonLine(events_.back()) << '\n';
    // A failed open leaves the stream in a failed state too, so it is reported here as well.
    if (!out) {
        // Once per client, so a full disk does not flood the log.
        if (!writeFailed_) Engine::Log::Warning("[Analytics] cannot append to " + path->string());
        writeFailed_ = true;
    }
}

}  // namespace Services
