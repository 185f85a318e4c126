#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window/ScriptCommandRegistry.h"

namespace Crossword {

class GridManager;

// The script line `tap-cell COL ROW [top|bottom]`: the grid cell at that column and row (from 0 at the
// top-left, the description's cell order), in its upper or lower half when asked. It runs frames, at
// most `StillFrames`, until the grid camera is still; drags the grid with one finger until the point is
// inside the camera's viewport; then presses and releases there in one frame. It fails when the point
// stays outside or when something in front of the grid would take the tap.
class GridScriptCommands {
public:
    static constexpr int StillFrames = 120;
    static constexpr int MaxDrags = 20;

    static void Register();
    static std::optional<std::string> TapCell(Window::ScriptCommandRegistry::Context& context,
                                              const std::vector<std::string>& args);
    // The built grid of the scene; none without one.
    static GridManager* GridOnScreen(Engine::World& world);
};

}  // namespace Crossword
