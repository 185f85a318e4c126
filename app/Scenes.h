#pragma once

namespace Engine {
class World;
}

namespace App {

// Registers the scenes "Intro", "Menu" and "Game" with their builders.
void RegisterScenes(Engine::World& world);
// Loads the first scene.
void StartFirstScene(Engine::World& world);

}  // namespace App
