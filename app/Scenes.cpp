#include "app/Scenes.h"

#include "platform/engine/World.h"

namespace App {

void RegisterScenes(Engine::World& world) {
    for (const char* name : {"Intro", "Menu", "Game"}) world.RegisterScene(name, [](Engine::World&) {});
}

void StartFirstScene(Engine::World& world) { world.LoadSceneNow("Intro"); }

}  // namespace App
