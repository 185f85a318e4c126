#pragma once

#include "menus/HideCompletedToggle.h"
#include "menus/PacksBackButton.h"
#include "menus/PuzzleScrollerController.h"
#include "menus/ScrollGradient.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/ui/ListView.h"

namespace MenuScreens {

// The puzzle list of the selected pack: the back button to the pack list, the pack's name, its own
// hide-completed switch, the puzzles three to a row and the notice shown when none is left.
class PuzzlesScreen {
public:
    struct Parts {
        Engine::Ref<Engine::Object> root;
        Engine::Ref<Crossword::UI::PuzzleScrollerController> controller;
        Engine::Ref<::UI::ListView> scroller;
        Engine::Ref<HideCompletedToggle> hideCompleted;
        Engine::Ref<PacksBackButton> backButton;
        // The button's own object, for the scene's tap and its activation before a slide-in.
        Engine::Ref<Engine::Object> backButtonObject;
    };
    static Parts Build(Engine::World& world, Engine::Object& parent);

private:
    static void BuildRowTemplate(Engine::Object& holder, Crossword::UI::PuzzleScrollerController& controller);
};

}  // namespace MenuScreens
