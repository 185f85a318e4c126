#pragma once

namespace Engine {
class World;
}

namespace App {

// Creates the long-lived services (the persistent singletons) and registers the scenes "Intro",
// "Menu" and "Game" with their builders. `headless` puts the advert stand-in in its instant mode;
// `testAds` lets it serve its test adverts (without it there is no fill).
void RegisterScenes(Engine::World& world, bool headless, bool testAds = false);
// Loads the first scene.
void StartFirstScene(Engine::World& world);

}  // namespace App
