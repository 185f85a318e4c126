#pragma once

#include "platform/time/Clock.h"

namespace Engine {

// Local time of the process's zone (TZ respected).
class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

}  // namespace Engine
