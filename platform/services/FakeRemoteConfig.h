#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/RemoteConfig.h"

namespace Services {

// A programmable remote configuration for tests. Each operation completes at once (its continuation
// then runs in the next frame) unless `holdOperations` is set, in which case it waits for
// `CompleteHeld`. Faults and the fetch status are chosen beforehand; `RaiseUpdate` stands for a live
// update from the service.
class FakeRemoteConfig : public RemoteConfig {
public:
    std::optional<std::string> setDefaultsFault;
    std::optional<std::string> fetchFault;
    LastFetchStatus fetchStatus = LastFetchStatus::Success;
    std::optional<std::string> activateFault;
    // What the service holds: a successful fetch brings these.
    std::map<std::string, std::string, std::less<>> remoteValues;
    Engine::DateTime fetchTime;
    bool holdOperations = false;

    int setDefaultsCalls = 0;
    int fetchCalls = 0;
    int activateCalls = 0;
    std::optional<Engine::TimeSpan> lastCacheAge;
    ConfigDefaults registeredDefaults;

    Engine::AsyncOp<bool> SetDefaultsAsync(const ConfigDefaults& defaults) override;
    Engine::AsyncOp<bool> FetchAsync(Engine::TimeSpan minimumCacheAge) override;
    Engine::AsyncOp<bool> ActivateAsync() override;

    // Completes the held operations in the order they were asked for.
    void CompleteHeld();
    std::size_t HeldCount() const { return held_.size(); }

    // The service changed these values: they become the fetched values and the keys are reported.
    void RaiseUpdate(const std::map<std::string, std::string, std::less<>>& changes);
    void RaiseUpdateError(RemoteConfigError error);

private:
    Engine::AsyncOp<bool> Finish(std::function<void(Engine::AsyncOp<bool>&)> complete);
    std::vector<std::function<void()>> held_;
};

}  // namespace Services
