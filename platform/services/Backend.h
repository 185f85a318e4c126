#pragma once

#include <memory>
#include <string>

#include "platform/engine/AsyncOp.h"
#include "platform/services/Analytics.h"
#include "platform/services/DependencyStatus.h"
#include "platform/services/RemoteConfig.h"

namespace Services {

// The mobile back-end as the game reaches it: a dependency check, the application object, the default
// remote-configuration client (none when the client is unavailable) and the analytics client.
// `Current()` is the process's back-end: the local one unless a test or the program set another.
class Backend {
public:
    struct App {
        std::string name;
    };

    virtual ~Backend() = default;

    virtual Engine::AsyncOp<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual std::shared_ptr<App> DefaultApp() = 0;
    virtual std::shared_ptr<RemoteConfig> DefaultRemoteConfig() = 0;
    virtual Analytics& GetAnalytics() = 0;

    // Main thread only; the reference stays valid until the next `SetCurrent`.
    static Backend& Current();
    // None puts a fresh local back-end back (on next use).
    static void SetCurrent(std::shared_ptr<Backend> backend);
};

}  // namespace Services
