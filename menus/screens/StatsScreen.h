#pragma once

#include "game/content/GameState.h"
#include "menus/StatsScrollerController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/ui/ListView.h"

namespace Crossword::UI {

// The statistics page: the list of the two groups of figures, with its header, row and spacer
// templates and the six icons. With a game state the figures are read from the save as the page is
// built (the menu scene is built anew after every game); without one `controller->stats` is the scene's.
struct StatsScreen {
    struct Parts {
        Engine::Ref<StatsScrollerController> controller;
        Engine::Ref<::UI::ListView> scroller;
    };

    // Fills `parent` below its title and above the dock; call it between the world's BeginBuild and
    // EndBuild.
    static Parts Build(Engine::World& world, Engine::Object& parent, const GameState* gameState = nullptr);
};

}  // namespace Crossword::UI
