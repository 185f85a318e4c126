/*
 * Forwards each query to the current World and answers zero when there is none, so callers need no
 * check first.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace Engine {

float Time::DeltaTime() {
    const World* w = World::Current();
    return w ? w->DeltaTime() : 0.0f;
}

double Time::TimeSinceStart() {
    const World* w = World::Current();
    return w ? w->TimeSinceStart() : 0.0;
}

std::uint64_t Time::FrameCount() {
    const World* w = World::Current();
    return w ? w->FrameCount() : 0;
}

}  // namespace Engine
