#pragma once

#include "platform/window/RunOptions.h"

namespace Engine {
class World;
}

namespace Window {

// Runs a world until it is done: headless (fixed step, the frames and script asked for, then the
// screenshot) or in the game window (real time, paced to the target frame rate, until the window closes
// or the application quits). Installs the world's input system and its renderer (Cairo into the window
// surface, or into an offscreen image headless). Returns the process exit code: 0, 1 when a script
// expectation failed or a screenshot could not be written, 2 when no window could be opened.
class GameLoop {
public:
    static int Run(Engine::World& world, const RunOptions& options);

private:
    static int RunHeadless(Engine::World& world, const RunOptions& options);
    static int RunWindowed(Engine::World& world, const RunOptions& options);
};

}  // namespace Window
