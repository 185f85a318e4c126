#pragma once

#include <cstdint>

namespace Engine {

// The current world's frame time.
class Time {
public:
    static float DeltaTime();
    static double TimeSinceStart();
    static std::uint64_t FrameCount();
};

}  // namespace Engine
