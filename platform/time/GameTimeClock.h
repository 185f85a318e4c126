#pragma once

#include <functional>

#include "platform/time/Clock.h"

namespace Engine {

// A clock set to a given local time at start that then advances with the game's own time (`--now`), so
// a run shows and saves the same dates whatever the day it runs on.
class GameTimeClock : public Clock {
public:
    // `elapsedSeconds` gives the game time since the start; it is read at every `Now`.
    GameTimeClock(DateTime start, std::function<double()> elapsedSeconds)
        : start_(start), elapsed_(std::move(elapsedSeconds)) {}

    DateTime Now() const override;

private:
    DateTime start_;
    std::function<double()> elapsed_;
};

}  // namespace Engine
