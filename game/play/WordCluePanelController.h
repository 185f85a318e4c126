#pragma once

#include <vector>

#include "game/play/GridManager.h"
#include "game/play/IWordCluePanel.h"
#include "game/play/WordPanelCell.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"

namespace Crossword {

// The panel below the grid: the clue of the selected word and one letter box per cell of it. It follows
// the grid manager's selection (one update at the end of a frame, however many changes the frame had),
// moves the grid's cursor to a tapped box, and plays the boxes' part of a solved word's effect, after
// which it raises OnFxDone. It listens to the grid manager while it is enabled.
class WordCluePanelController : public Engine::Component, public IWordCluePanel {
    ENGINE_COMPONENT(WordCluePanelController)
public:
    Engine::Ref<GridManager> gridManager;
    // Its children are the letter boxes; more are copied from its first child when a word needs them.
    Engine::Ref<Engine::Object> wordPanel;
    Engine::Ref<UI::Label> clueText;
    bool awaitingUpdate = false;
    Engine::Ref<UI::CanvasGroup> wordCluePanelCanvasGroup;
    // In the order of wordPanel's children.
    std::vector<Engine::Ref<WordPanelCell>> wordPanelCells;
    // The stagger between the boxes' pops, in seconds.
    float fxDelay = 0.05f;
    bool isCorrectWordFXRunning = false;
    // Raised when the correct-word effect ends. The grid manager adds itself when it starts and removes
    // itself when it is destroyed.
    Engine::Event<> OnFxDone;

    WordCluePanelController() = default;
    WordCluePanelController(const WordCluePanelController& other);

    Engine::Event<>& FxDoneEvent() override { return OnFxDone; }

    // The clue and the boxes from the selected word; an empty selection leaves the panel as it is.
    void UpdateWordPanel();
    // The boxes pop one after another; OnFxDone follows after fxDelay per box of the list. Ignored while
    // an effect runs.
    void RunCorrectWordFX();
    // Moves the grid's cursor to the cell without changing the direction; a negative index is ignored.
    void OnClickBox(int cellIndex);
    void ShowWordCluePanel();
    void HideWordCluePanel();
    // The boxes found on wordPanel and its active descendants, in hierarchy order.
    void FillWordPanelCells();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine UpdateAtEndOfFrame();
    Engine::Routine RaiseFxDoneAfter(float seconds);

    Engine::ScopedSubscription selectionChanged_;
    Engine::ScopedSubscription correctWord_;
    Engine::RoutineHandle updateRoutine_;
    Engine::RoutineHandle fxRoutine_;
};

}  // namespace Crossword
