#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/TweenBase.h"

namespace Engine {
class World;
}

namespace Tween {

// The world's running tweens, stepped once a frame in creation order at the tween step; callbacks run
// there. A tween whose target is destroyed ends quietly, without its callback.
class Manager {
public:
    explicit Manager(Engine::World& world);
    static Manager& Current();

    void Add(std::shared_ptr<TweenBase> t);
    void Step(std::int64_t deltaTicks);

    void Kill(TweenBase& t, bool complete);
    // Every tween whose target is `target`; returns how many.
    int KillTarget(const void* target, bool complete);
    void KillAll(bool complete = false);
    int ActiveCount() const;
    bool IsTweening(const void* target) const;

private:
    void Finish(TweenBase& t);
    std::vector<std::shared_ptr<TweenBase>> tweens_;
};

}  // namespace Tween
