#pragma once

#include "game/play/GridManager.h"
#include "game/play/IHintCooldown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toolkit/screens/GUIStateManager.h"

namespace Crossword {

// The three hints of the hint popup, carried out on the grid: the selected letter, the selected word,
// and five letters anywhere. Each request first closes the popup (state "game"); the hint then runs
// unless the in-game manager's pause after the previous hint is still on, and starts that pause.
class HintController : public Engine::Component {
    ENGINE_COMPONENT(HintController)
public:
    Engine::Ref<GUIStateManager> guiStateManager;
    Engine::Ref<GridManager> gridManager;

    void OnRevealLetterRequested();
    void OnRevealWordRequested();
    void OnReveal5LettersRequested();

private:
    bool TryRevealLetter();
    bool TryRevealWord();
    // Empty cells first; wrong ones, drawn at random, make up the five when too few are empty.
    bool RevealFiveLetters();

    void CloseHintPopup();
    // The in-game manager of this world when a hint may be used now; none otherwise (logged when the
    // manager or the grid is missing).
    IHintCooldown* CooldownAllowingHint() const;
};

}  // namespace Crossword
