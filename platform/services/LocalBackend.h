#pragma once

#include <memory>

#include "platform/services/Backend.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalRemoteConfig.h"

namespace Services {

// The back-end of this build: dependencies are always there, the remote configuration is the local
// file of `LocalRemoteConfig` and analytics go to `LocalAnalytics`' file, both in the data folder.
class LocalBackend : public Backend {
public:
    LocalBackend();

    Engine::AsyncOp<DependencyStatus> CheckAndFixDependenciesAsync() override;
    std::shared_ptr<App> DefaultApp() override { return app_; }
    std::shared_ptr<RemoteConfig> DefaultRemoteConfig() override { return remoteConfig_; }
    Analytics& GetAnalytics() override { return analytics_; }

private:
    std::shared_ptr<App> app_;
    std::shared_ptr<LocalRemoteConfig> remoteConfig_;
    LocalAnalytics analytics_{true};
};

}  // namespace Services
