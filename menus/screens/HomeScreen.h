#pragma once

#include <string>
#include <vector>

#include "menus/screens/HomeCards.h"
#include "menus/screens/HomeDailyStrip.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace MenuScreens {

// The home page of the lobby: the game's name, the update banner, the daily strip with its countdown,
// the streak, the continue button, the active book and the pack card.
class HomeScreen {
public:
    struct Parts {
        Engine::Ref<Engine::Object> root;
        HomeDailyStrip::Parts daily;
        HomeCards::Parts cards;
        // Hidden until the update check shows it; the scene wires its tap.
        Engine::Ref<Engine::Object> updateBanner;
    };
    // `packIds`: the packs that get a selection button on the pack card, in order.
    static Parts Build(Engine::World& world, Engine::Object& parent, const std::vector<std::string>& packIds);
};

}  // namespace MenuScreens
