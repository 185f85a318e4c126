#pragma once

#include "menus/DailyPuzzleSelectionController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace MenuScreens {

// The daily puzzle selection ("daily_puzzle_select"): over the dimmed lobby, a card with the day's date
// and name and its three puzzles (mini, medium, big), and a close control.
class DailyScreen {
public:
    struct Parts {
        Engine::Ref<Engine::Object> root;
        Engine::Ref<Crossword::UI::DailyPuzzleSelectionController> controller;
        // The close button and the dimmed background; the scene wires both back to "lobby".
        Engine::Ref<Engine::Object> close;
        Engine::Ref<Engine::Object> background;
    };
    static Parts Build(Engine::World& world, Engine::Object& parent);

private:
    static void BuildButton(Engine::Object& card, int index, Crossword::UI::DailyPuzzleSelectionController& controller);
};

}  // namespace MenuScreens
