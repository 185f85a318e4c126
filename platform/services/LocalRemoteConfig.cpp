/*
 * Serves configuration values from a local JSON file through the fetch and activate steps of
 * RemoteConfig. FetchAsync reads the file and stores the result as fetched; readers see it after
 * ActivateAsync. The first fetch made while a world exists also registers this object for polling.
 * Poll compares the file's stamp with the one Read left in stamp_ and, on a difference, reads
 * again and tells the listeners.
 */
#include "platform/services/LocalRemoteConfig.h"

#include <string>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/engine/World.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"
#include "platform/services/RemoteConfigPoller.h"
#include "platform/time/Clock.h"

namespace Services {

std::filesystem::path LocalRemoteConfig::FilePath() const {
    return file_ ? *file_ : Engine::Application::PersistentDataPath() / FileName;
}

LocalRemoteConfig::Snapshot LocalRemoteConfig::Read() {
    const std::filesystem::path path = FilePath();
    std::error_code ec;
    // The stamp is taken before the text, so a write landing in between leaves an older stamp and
    // the next Poll reads the file again.
    const auto modified = std::filesystem::last_write_time(path, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
    const std::optional<std::string> text = ec ? std::nullopt : Engine::Files::ReadText(path);
    if (!text) {
        // An empty stamp stands for an absent file, which lets Poll treat "still absent" as no
        // change.
        stamp_.reset();
        return {};
    }
    // Set before parsing, so a broken file is reported once per change and not at every poll.
    stamp_ = Stamp{modified, size};

    const std::string what = path.filename().string();
    const std::optional<nlohmann::json> doc = Json::Reader::Parse(*text, what);
    if (!doc) return {ReadStatus::Invalid, {}};
    if (!doc->is_object()) {
        Engine::Log::Error("[RemoteConfig] " + what + " is not a JSON object");
        return {ReadStatus::Invalid, {}};
    }
    Snapshot out{ReadStatus::Ok, {}};
    for (const auto& [key, value] : doc->items()) {
        if (value.is_string()) {
            out.values[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            out.values[key] = value.get<bool>() ? "true" : "false";
        } else if (value.is_number()) {
            // Numbers keep their JSON text: 5 becomes "5" and 1.5 becomes "1.5".
            out.values[key] = value.dump();
        } else {
            Engine::Log::Warning("[RemoteConfig] " + what + ": \"" + key + "\" is not a text or a number; ignored");
        }
    }
    return out;
}

void LocalRemoteConfig::Watch() {
    if (watching_) return;
    Engine::World* world = Engine::World::Current();
    // Without a world watching_ stays false, so a later fetch tries again.
    if (!world) return;
    watching_ = true;
    // weak_from_this gives an empty pointer unless a shared_ptr owns this object, and the poller
    // drops such entries.
    world->Extension<RemoteConfigPoller>().Watch(weak_from_this());
}

Engine::AsyncOp<bool> LocalRemoteConfig::SetDefaultsAsync(const ConfigDefaults& defaults) {
    StoreDefaults(defaults);
    return Engine::AsyncOp<bool>::FromResult(true);
}

Engine::AsyncOp<bool> LocalRemoteConfig::FetchAsync(Engine::TimeSpan minimumCacheAge) {
    Watch();
    const Engine::DateTime now = Engine::Clock::Current().Now();
    const ConfigInfo last = Info();
    // With a minimum age of one hour, a success ten minutes ago answers true without touching the
    // file. A zero age, or a last fetch that failed, always reads.
    if (minimumCacheAge > Engine::TimeSpan{} && last.lastFetchStatus == LastFetchStatus::Success &&
        Engine::DateTime::Elapsed(last.fetchTime, now) < minimumCacheAge)
        return Engine::AsyncOp<bool>::FromResult(true);

    Snapshot snap = Read();
    switch (snap.status) {
        case ReadStatus::Missing:
            // No file is a service with nothing to say: no remote values, every default holds.
            Engine::Log::Info("[RemoteConfig] no " + std::string(FileName) + " in " +
                              FilePath().parent_path().string() + ": no remote values, using the built-in defaults");
            break;
        case ReadStatus::Invalid:
            // Records status and time but leaves the fetched values alone.
            StoreFailedFetch(now);
            return Engine::AsyncOp<bool>::FromResult(false);
        case ReadStatus::Ok:
            break;
    }
    // A missing file arrives here with an empty map, which clears the values fetched earlier.
    StoreFetch(std::move(snap.values), LastFetchStatus::Success, now);
    return Engine::AsyncOp<bool>::FromResult(true);
}

Engine::AsyncOp<bool> LocalRemoteConfig::ActivateAsync() {
    return Engine::AsyncOp<bool>::FromResult(ActivateFetched());
}

void LocalRemoteConfig::Poll() {
    std::error_code ec;
    const std::filesystem::path path = FilePath();
    const auto modified = std::filesystem::last_write_time(path, ec);
    std::optional<Stamp> now;
    if (!ec) {
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec) now = Stamp{modified, size};
    }
    if (now == stamp_) return;

    Snapshot snap = Read();
    // A deleted file raises no event; the fetched values stay until the next FetchAsync reads the
    // file.
    if (snap.status == ReadStatus::Missing) return;
    if (snap.status == ReadStatus::Invalid) {
        OnConfigUpdateListener.Raise(ConfigUpdateEventArgs{{}, RemoteConfigError::MessageInvalid});
        return;
    }
    std::vector<std::string> keys = ChangedKeys(snap.values);
    // A file that was touched or reformatted without a change of value ends here silently.
    if (keys.empty()) return;
    // Stored before the event is raised, so a listener that activates at once gets the new values.
    StoreFetch(std::move(snap.values), LastFetchStatus::Success, Engine::Clock::Current().Now());
    OnConfigUpdateListener.Raise(ConfigUpdateEventArgs{std::move(keys), RemoteConfigError::None});
}

}  // namespace Services
