#pragma once

namespace Engine {
class World;
}
namespace Crossword {
class GameState;
}

namespace App {

// Builds the "Game" scene: the play screen of the game state's active puzzle with its popups, wired to
// the run's services. `gameState` lives for the whole run.
void BuildGameScene(Engine::World& world, Crossword::GameState& gameState);

}  // namespace App
