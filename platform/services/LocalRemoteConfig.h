#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/services/RemoteConfig.h"

namespace Services {

// The remote configuration served from a JSON object in a local file (key -> text, number or yes/no).
// No file means no remote values: the fetch succeeds empty (an info line) and the defaults hold. A
// file that does not parse is
// logged, the fetch reports `Failure` and the values fetched before stay. Once fetched, the file is
// watched: when its modification time or size changes it is read again and the changed keys go out
// through `OnConfigUpdateListener` (on the main thread, from the world's input step).
class LocalRemoteConfig : public RemoteConfig, public std::enable_shared_from_this<LocalRemoteConfig> {
public:
    static constexpr std::string_view FileName = "remote_config.json";
    static constexpr double PollSeconds = 1.0;

    // Without a path the file is `FileName` in the persistent data folder, looked up at each read.
    explicit LocalRemoteConfig(std::optional<std::filesystem::path> file = std::nullopt) : file_(std::move(file)) {}

    Engine::AsyncOp<bool> SetDefaultsAsync(const ConfigDefaults& defaults) override;
    Engine::AsyncOp<bool> FetchAsync(Engine::TimeSpan minimumCacheAge) override;
    Engine::AsyncOp<bool> ActivateAsync() override;

    // Looks at the file now and reports what changed since it was last read; the world's poller calls
    // it every `PollSeconds` after the first fetch.
    void Poll();
    std::filesystem::path FilePath() const;

private:
    enum class ReadStatus { Missing, Invalid, Ok };
    struct Stamp {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Snapshot {
        ReadStatus status = ReadStatus::Missing;
        ValueMap values;
    };

    Snapshot Read();
    void Watch();

    std::optional<std::filesystem::path> file_;
    std::optional<Stamp> stamp_;
    bool watching_ = false;
};

}  // namespace Services
