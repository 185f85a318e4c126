#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOp.h"
#include "platform/engine/Event.h"
#include "platform/services/ConfigValue.h"
#include "platform/services/RemoteConfigTypes.h"
#include "platform/time/TimeSpan.h"

namespace Services {

// The remote-configuration client the game talks to. It keeps three layers of values: the registered
// defaults, the last fetched values and the activated ones; readers get the activated value of a key,
// else its default. The asynchronous operations are the implementation's; their continuations reach
// game code on the main thread (`Engine::AsyncOp`). Main thread only.
class RemoteConfig {
public:
    RemoteConfig() = default;
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;
    virtual ~RemoteConfig() = default;

    // Registers the defaults (whole numbers are kept as their text); may fault.
    virtual Engine::AsyncOp<bool> SetDefaultsAsync(const ConfigDefaults& defaults) = 0;
    // Fetches the remote values unless a successful fetch is younger than `minimumCacheAge`; a fault
    // means the service was not reached. The outcome is also in `Info()`.
    virtual Engine::AsyncOp<bool> FetchAsync(Engine::TimeSpan minimumCacheAge) = 0;
    // Makes the fetched values the ones readers get; the flag says whether any value changed.
    virtual Engine::AsyncOp<bool> ActivateAsync() = 0;

    ConfigInfo Info() const { return info_; }
    ConfigValue GetValue(std::string_view key) const;
    bool HasDefault(std::string_view key) const { return defaults_.find(key) != defaults_.end(); }

    // Live updates: the keys whose fetched values changed since the last fetch, or an error. Listeners
    // keep a ScopedSubscription; the client may raise it from its own thread.
    Engine::Event<const ConfigUpdateEventArgs&> OnConfigUpdateListener;

protected:
    using ValueMap = std::map<std::string, std::string, std::less<>>;

    void StoreDefaults(const ConfigDefaults& defaults);
    void StoreFetch(ValueMap values, LastFetchStatus status, Engine::DateTime time);
    void StoreFailedFetch(Engine::DateTime time);
    // Copies the fetched values over the active ones; true when that changed any value.
    bool ActivateFetched();
    // Keys that differ between the fetched values and these.
    std::vector<std::string> ChangedKeys(const ValueMap& next) const;
    const ValueMap& Fetched() const { return fetched_; }

private:
    ValueMap defaults_;
    ValueMap fetched_;
    ValueMap active_;
    ConfigInfo info_;
};

}  // namespace Services
