#pragma once

#include "menus/HideCompletedToggle.h"
#include "menus/PackScrollerController.h"
#include "menus/ScrollGradient.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/ui/ListView.h"

namespace MenuScreens {

// The pack list: a title, the hide-completed switch and the packs as cards, three to a row, with edge
// gradients while the list runs on beyond an edge.
class PacksScreen {
public:
    struct Parts {
        Engine::Ref<Engine::Object> root;
        Engine::Ref<Crossword::UI::PackScrollerController> controller;
        Engine::Ref<::UI::ListView> scroller;
        Engine::Ref<HideCompletedToggle> hideCompleted;
        Engine::Ref<Crossword::UI::ScrollGradient> gradients;
    };
    // Fills `parent`; the scene sets the controller's game manager and state.
    static Parts Build(Engine::World& world, Engine::Object& parent);

    // The hide-completed switch of a list page, at the right of the title row (shared with the puzzle
    // list).
    static HideCompletedToggle& BuildHideCompleted(Engine::Object& parent, float top);
    // Gradients at both ends of a vertical list filling `list`'s place in `parent`.
    static Crossword::UI::ScrollGradient& BuildGradients(Engine::Object& parent, Engine::Object& list,
                                                         ::UI::ListView& scroller);

private:
    static void BuildTemplates(Engine::Object& holder, Crossword::UI::PackScrollerController& controller);
    static Crossword::UI::PackCellViewItem& BuildCard(Engine::Object& row, int index);
};

}  // namespace MenuScreens
