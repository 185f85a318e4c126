/*
 * Plays the remote configuration service from preset fields. Each operation counts its call, then
 * passes its outcome to Finish as a function, which runs at once or waits in held_ for
 * CompleteHeld. Faults, status and values are therefore read at completion, so a test may still
 * change them while an operation is held.
 */
#include "platform/services/FakeRemoteConfig.h"

namespace Services {

Engine::AsyncOp<bool> FakeRemoteConfig::Finish(std::function<void(Engine::AsyncOp<bool>&)> complete) {
    Engine::AsyncOp<bool> op;
    if (holdOperations) {
        held_.push_back([op, complete = std::move(complete)]() mutable { complete(op); });
    } else {
        complete(op);
    }
    return op;
}

void FakeRemoteConfig::CompleteHeld() {
    // The list is emptied before running, so an operation held during the run waits for the next
    // CompleteHeld.
    auto run = std::move(held_);
    held_.clear();
    for (auto& f : run) f();
}

Engine::AsyncOp<bool> FakeRemoteConfig::SetDefaultsAsync(const ConfigDefaults& defaults) {
    ++setDefaultsCalls;
    registeredDefaults = defaults;
    // defaults is captured by value, because the caller's object may be gone when a held operation
    // completes.
    return Finish([this, defaults](Engine::AsyncOp<bool>& op) {
        if (setDefaultsFault) {
            op.SetException(*setDefaultsFault);
            return;
        }
        StoreDefaults(defaults);
        op.SetResult(true);
    });
}

Engine::AsyncOp<bool> FakeRemoteConfig::FetchAsync(Engine::TimeSpan minimumCacheAge) {
    ++fetchCalls;
    lastCacheAge = minimumCacheAge;
    return Finish([this](Engine::AsyncOp<bool>& op) {
        if (fetchFault) {
            StoreFailedFetch(fetchTime);
            op.SetException(*fetchFault);
            return;
        }
        if (fetchStatus == LastFetchStatus::Success) {
            StoreFetch(ValueMap(remoteValues.begin(), remoteValues.end()), fetchStatus, fetchTime);
        } else {
            // An unsuccessful status passes the already fetched values back in, so remoteValues is
            // not brought over; the operation then ends with false, not with an exception.
            StoreFetch(Fetched(), fetchStatus, fetchTime);
        }
        op.SetResult(fetchStatus == LastFetchStatus::Success);
    });
}

Engine::AsyncOp<bool> FakeRemoteConfig::ActivateAsync() {
    ++activateCalls;
    return Finish([this](Engine::AsyncOp<bool>& op) {
        if (activateFault) {
            op.SetException(*activateFault);
            return;
        }
        op.SetResult(ActivateFetched());
    });
}

void FakeRemoteConfig::RaiseUpdate(const std::map<std::string, std::string, std::less<>>& changes) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : changes) {
        // Changes are merged, so remote values under other keys stay.
        remoteValues[k] = v;
        keys.push_back(k);
    }
    // Stored before the event is raised, so a listener that activates at once gets the new values.
    StoreFetch(ValueMap(remoteValues.begin(), remoteValues.end()), LastFetchStatus::Success, fetchTime);
    OnConfigUpdateListener.Raise(ConfigUpdateEventArgs{std::move(keys), RemoteConfigError::None});
}

void FakeRemoteConfig::RaiseUpdateError(RemoteConfigError error) {
    OnConfigUpdateListener.Raise(ConfigUpdateEventArgs{{}, error});
}

}  // namespace Services
