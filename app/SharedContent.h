#pragma once

#include <memory>

#include "game/content/GameState.h"
#include "game/content/ScriptableListPuzzlePackData.h"

namespace App {

// The content assets every scene shares: they live for the whole run.
struct SharedContent {
    std::shared_ptr<Crossword::GameState> gameState;
    Crossword::ScriptableListPuzzlePackData packList;

    // The run's one instance; the game state is read from the resources on first use.
    static SharedContent& Get();
    // Forgets the run's content, so the next `Get` reads it anew (tests that start the game again).
    static void Reset();
};

}  // namespace App
