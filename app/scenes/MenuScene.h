#pragma once

namespace Engine {
class World;
}

namespace App {

// The menu scene "Menu": the lobby (home, packs, archive, statistics, settings) with its dock, the
// daily selection, the popups and the loading screen, over the shared game state.
class MenuScene {
public:
    static void Build(Engine::World& world);
};

}  // namespace App
