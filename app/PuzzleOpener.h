#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace Engine {
class World;
}
namespace Crossword {
class GameManager;
}

namespace App {

// Opens a puzzle the way a tap in the menu does (`--open ID`, and the continue puzzle while the menu is a
// placeholder): once the "Menu" scene's game manager has started, it makes the calls of the puzzle
// list's click for a pack puzzle, or selects the date and calls ActivateGameFromDailyPuzzles with the
// kind for a daily one. It also tells when the "Game" scene has run its first frame, where a script
// given with --open starts.
class PuzzleOpener {
public:
    struct Request {
        std::string puzzleId;
        std::string packId;
        // Daily puzzles only.
        std::optional<Engine::DateTime> date;
        int kind = -1;
        bool IsDaily() const { return date.has_value(); }
    };

    // "tr_pp_1-7" (a pack identifier, "-" and a number) or "tr_dp2308-15_ds" (a daily puzzle: "tr_dp",
    // year and month, "-", day, "_" and "ds", "dm" or "db"); none for anything else or a day that does
    // not exist.
    static std::optional<Request> Parse(std::string_view id);

    // Watches the world: the request (if any) is opened at the first start of the menu.
    static void Install(Engine::World& world, std::optional<Request> request);
    // The next start of the menu opens the continue puzzle, unless the --open request is still waiting.
    static void OpenContinueOnNextMenuStart();
    // True from the second frame of the "Game" scene that followed an opening.
    static bool GameStarted(const Engine::World& world);

    // The calls a tap on that puzzle makes.
    static void Open(Crossword::GameManager& manager, const Request& request);
};

}  // namespace App
