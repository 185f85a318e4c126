#pragma once

#include <memory>
#include <optional>

#include "platform/services/Backend.h"
#include "platform/services/FakeRemoteConfig.h"
#include "platform/services/LocalAnalytics.h"

namespace Services {

// A programmable back-end for tests: the dependency status it reports (held until
// `CompleteDependencyCheck` when `holdDependencyCheck` is set, faulted when `dependencyFault` is set),
// a fake remote configuration that may be taken away (`remoteConfig` = none) and in-memory analytics.
class FakeBackend : public Backend {
public:
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    std::optional<std::string> dependencyFault;
    bool holdDependencyCheck = false;
    std::shared_ptr<FakeRemoteConfig> remoteConfig = std::make_shared<FakeRemoteConfig>();
    LocalAnalytics analytics;
    int dependencyChecks = 0;

    Engine::AsyncOp<DependencyStatus> CheckAndFixDependenciesAsync() override;
    void CompleteDependencyCheck();
    std::shared_ptr<App> DefaultApp() override { return app_; }
    std::shared_ptr<RemoteConfig> DefaultRemoteConfig() override { return remoteConfig; }
    Analytics& GetAnalytics() override { return analytics; }

private:
    std::shared_ptr<App> app_ = std::make_shared<App>(App{"fake"});
    std::optional<Engine::AsyncOp<DependencyStatus>> held_;
};

}  // namespace Services
