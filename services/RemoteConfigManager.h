#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOp.h"
#include "platform/engine/Event.h"
#include "platform/services/Backend.h"
#include "platform/services/ConfigValue.h"
#include "platform/services/RemoteConfig.h"
#include "toolkit/tavtools/SingletonPersistent.h"

using RemoteConfigInitializedHandler = std::function<void()>;

// The game's one way to its back-end (`Services::Backend::Current()`): when its scene starts it checks
// the back-end's dependencies, registers the built-in defaults of every remote key, listens for live
// updates and fetches the remote values once, bypassing any cache. Each activated set of values
// (the start-up fetch, then every live update) raises `onRemoteConfigInitialized` on the main thread.
// Every failure is logged and ends its chain; the defaults then hold. Readers use `GetValue`.
class RemoteConfigManager : public Tarvel::TavTools::SingletonPersistent<RemoteConfigManager> {
    ENGINE_COMPONENT(RemoteConfigManager)
public:
    // No replay: a listener added after a raise misses it, and may be called several times a run.
    Engine::Event<> onRemoteConfigInitialized;

    // The client once the first fetch has come back (also when its status was not success), else none.
    const std::shared_ptr<Services::RemoteConfig>& RemoteConfig() const { return remoteConfig_; }

    // Fetches with a minimum cache age of zero; the result is done once `OnFetchCompleted` has run
    // (already done when there is no client).
    Engine::AsyncOp<bool> FetchDataAsync();

    // Sends one analytics event; gives "Event logged: <eventName> <parameterName> <parameterValue>".
    std::string LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue);

    // The value readers get: the client's (activated value, else its default) once `RemoteConfig()` is
    // set, else the built-in default; also without a manager.
    static Services::ConfigValue GetValue(std::string_view key);
    // The 30 keys with their built-in defaults, in registration order.
    static Services::ConfigDefaults Defaults();
    static Services::ConfigValue DefaultValue(std::string_view key);

protected:
    void OnStart() override;

private:
    void InitializeServices();
    void OnDependenciesChecked(const Engine::AsyncOp<Services::DependencyStatus>& task);
    void SetRemoteConfigDefaults();
    void ListenForConfigUpdates();
    void OnDefaultsSet(const Engine::AsyncOp<bool>& task);
    void OnFetchCompleted(const Engine::AsyncOp<bool>& task);
    void OnFetchActivated(const Engine::AsyncOp<bool>& task, const Services::ConfigInfo& fetchInfo);
    void OnConfigUpdated(const Services::ConfigUpdateEventArgs& args);
    void OnUpdateActivated(const Engine::AsyncOp<bool>& task);

    std::shared_ptr<Services::Backend::App> app_;
    std::shared_ptr<Services::RemoteConfig> remoteConfig_;
    // Removes `OnConfigUpdated` from the client when the manager is destroyed.
    Engine::ScopedSubscription configUpdateSubscription_;
};
