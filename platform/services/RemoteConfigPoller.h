#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class World;
}

namespace Services {

class LocalRemoteConfig;

// Per-world extension that polls the watched local configurations from the input step, once every
// `LocalRemoteConfig::PollSeconds` of game time. Holds them weakly.
class RemoteConfigPoller {
public:
    explicit RemoteConfigPoller(Engine::World& world);

    void Watch(std::weak_ptr<LocalRemoteConfig> config);

private:
    void Step(Engine::World& world);

    std::vector<std::weak_ptr<LocalRemoteConfig>> watched_;
    std::int64_t nextPollTicks_ = 0;
};

}  // namespace Services
