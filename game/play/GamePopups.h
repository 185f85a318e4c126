#pragma once

#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "toolkit/screens/GUIScreen.h"

namespace Crossword {

// The play screen's popups and full-screen panels, each a screen of the main screen-state manager,
// built inactive under `parent` (a canvas that covers the screen). Their buttons call the actions
// given; the scene wires those to the in-game manager and the hints.
class GamePopups {
public:
    struct Actions {
        std::function<void()> revealLetter;
        std::function<void()> revealWord;
        std::function<void()> revealFiveLetters;
        std::function<void()> closeHint;
        std::function<void()> continueToNext;
        std::function<void()> reviewPuzzle;
        std::function<void()> reviewFullScreen;
        std::function<void()> backToMenu;
        std::function<void()> backToMenuOnError;
        std::function<void()> rateYes;
        std::function<void()> rateNo;
    };

    struct Screens {
        Engine::Ref<Tarvel::OrinUI::GUIScreen> hint;
        Engine::Ref<Tarvel::OrinUI::GUIScreen> completed;
        Engine::Ref<Tarvel::OrinUI::GUIScreen> gameCompleted;
        Engine::Ref<Tarvel::OrinUI::GUIScreen> error;
        Engine::Ref<Tarvel::OrinUI::GUIScreen> rate;
        Engine::Ref<Tarvel::OrinUI::GUIScreen> loading;
    };

    static Screens Build(Engine::Object& parent, const Actions& actions);
};

}  // namespace Crossword
