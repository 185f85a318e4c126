#pragma once

namespace Engine {
class World;
}

namespace App {

// The start-up scene "Intro".
class IntroScene {
public:
    static void Build(Engine::World& world);
};

}  // namespace App
