/*
 * Polls registered configurations at a fixed interval from the world's input step.
 */
#include "platform/services/RemoteConfigPoller.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/services/LocalRemoteConfig.h"

namespace Services {

RemoteConfigPoller::RemoteConfigPoller(Engine::World& world) {
    nextPollTicks_ = world.Ticks() + Engine::SecondsToTicks(LocalRemoteConfig::PollSeconds);
    // The callback captures this, so the poller must stay at the same address while the world can
    // run it.
    world.AddSystem(Engine::FrameStep::Input, [this](Engine::World& w) { Step(w); });
}

void RemoteConfigPoller::Watch(std::weak_ptr<LocalRemoteConfig> config) { watched_.push_back(std::move(config)); }

void RemoteConfigPoller::Step(Engine::World& world) {
    if (world.Ticks() < nextPollTicks_) return;
    // Counted from now, so a long frame causes one poll and not a burst.
    nextPollTicks_ = world.Ticks() + Engine::SecondsToTicks(LocalRemoteConfig::PollSeconds);
    std::erase_if(watched_, [](const std::weak_ptr<LocalRemoteConfig>& w) { return w.expired(); });
    // Poll can run listeners, and one that calls Watch would otherwise grow the vector being
    // looped over.
    const auto snapshot = watched_;
    for (const auto& w : snapshot)
        if (auto config = w.lock()) config->Poll();
}

}  // namespace Services
