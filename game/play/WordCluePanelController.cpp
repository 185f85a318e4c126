/*
 * Redraws the clue row after selection changes and plays the staggered pop of a solved word. While
 * enabled, the controller holds two subscriptions to the grid manager. A selection change starts a
 * routine that waits for the end of the frame and then reads clue, letters, cursor and colours
 * from the grid manager's state at that moment. A correct word starts a pop on each listed box and
 * a timer that raises OnFxDone. Two flags keep either routine from being started again while it is
 * pending.
 */
#include "game/play/WordCluePanelController.h"

#include "platform/engine/World.h"
#include "platform/tween/Tween.h"

namespace Crossword {

// Copies the links and the delay only. Subscriptions, routine handles, OnFxDone and both busy
// flags start fresh, so a copy made in mid-effect is not busy and has none of the original's
// listeners.
WordCluePanelController::WordCluePanelController(const WordCluePanelController& other)
    : Engine::Component(other),
      gridManager(other.gridManager),
      wordPanel(other.wordPanel),
      clueText(other.clueText),
      wordCluePanelCanvasGroup(other.wordCluePanelCanvasGroup),
      wordPanelCells(other.wordPanelCells),
      fxDelay(other.fxDelay) {}

void WordCluePanelController::OnEnable() {
    if (!gridManager) return;
    // The index that comes with the event is ignored because the redraw looks up the selection
    // itself: three changes in one frame give one redraw, showing the last.
    selectionChanged_ = gridManager->OnSelectedCellChanged.Add([this](int) {
        if (awaitingUpdate) return;
        awaitingUpdate = true;
        updateRoutine_ = StartRoutine(UpdateAtEndOfFrame());
    });
    correctWord_ = gridManager->OnCorrectWord.Add([this] { RunCorrectWordFX(); });
}

void WordCluePanelController::OnDisable() {
    selectionChanged_.Remove();
    correctWord_.Remove();
    // A panel switched off in the middle of a wait must not stay "busy" for ever: the grid manager
    // checks completion itself while no panel is live, and a later enable starts afresh.
    StopRoutine(updateRoutine_);
    StopRoutine(fxRoutine_);
    awaitingUpdate = false;
    isCorrectWordFXRunning = false;
}

Engine::Routine WordCluePanelController::UpdateAtEndOfFrame() {
    co_await Engine::Wait::EndOfFrame();
    // The flag falls only after the redraw, so a selection change raised during it starts no
    // second routine.
    UpdateWordPanel();
    awaitingUpdate = false;
}

void WordCluePanelController::UpdateWordPanel() {
    if (!gridManager) return;
    const std::vector<GridCell*> word = gridManager->GetSelectedWord();
    if (word.empty()) return;
    if (clueText)
        clueText->SetText(gridManager->GetClueText(gridManager->selectedCellIndex, gridManager->selectedDirection));

    if (wordPanel && wordPanel->ChildCount() > 0) {
        Engine::World& world = *GetWorld();
        // Each copy goes under wordPanel and to the end of the list, which keeps the list in child
        // order.
        while (wordPanel->ChildCount() < word.size()) {
            Engine::Object* copy = world.Instantiate(*wordPanel->Child(0), wordPanel.Get());
            if (!copy) break;
            // The first box may be in the middle of its pop, which belongs to it alone.
            copy->Transform().SetLocalScale(1.0f);
            WordPanelCell* box = copy->GetComponent<WordPanelCell>();
            if (!box) break;
            box->panelController = this;
            wordPanelCells.emplace_back(box);
        }
    }

    // Surplus boxes are switched off, not destroyed: with 7 boxes and a 4-cell word, boxes 0 to 3
    // are on and 4 to 6 wait for a longer word.
    for (std::size_t k = 0; k < wordPanelCells.size(); ++k)
        if (wordPanelCells[k]) wordPanelCells[k]->GetObject().SetActive(k < word.size());

    // Boxes beyond the list (a scene that filled it short) have nothing to show the cells on.
    const std::size_t shown = std::min(word.size(), wordPanelCells.size());
    for (std::size_t k = 0; k < shown; ++k) {
        WordPanelCell* box = wordPanelCells[k].Get();
        const GridCell* cell = word[k];
        if (!box || !cell) continue;
        const std::string letter = cell->userValue.value_or("");
        box->cellIndex = cell->index;
        box->SetLetterValue(letter);
        if (box->cursor) {
            box->cursor->SetActive(false);
            // A cell that is already correct shows no cursor, even when it is the selected one.
            if (cell->index == gridManager->selectedCellIndex && !cell->IsCorrect()) box->cursor->SetActive(true);
        }
        if (TavTools::TavTheme::UIColorLink* back = box->colorLinkBg.Get()) {
            // Blank is tested first, so a cell without a letter is never coloured as a wrong one.
            if (letter.empty()) {
                back->SetActiveStyleKey("word_cells_cell_back_blank");
            } else if (cell->IsCorrect()) {
                back->SetActiveStyleKey("word_cells_cell_back_correct");
            } else {
                back->SetActiveStyleKey("word_cells_cell_back_wrong");
            }
        }
    }
}

void WordCluePanelController::RunCorrectWordFX() {
    if (isCorrectWordFXRunning) return;
    isCorrectWordFXRunning = true;
    for (std::size_t k = 0; k < wordPanelCells.size(); ++k)
        if (wordPanelCells[k]) wordPanelCells[k]->RunCorrectWordFX(fxDelay * static_cast<float>(k));
    // With 0.05 s and 5 listed boxes the pops start at 0, 0.05, 0.1, 0.15 and 0.2 s, and the timer
    // ends at 0.25 s.
    fxRoutine_ = StartRoutine(RaiseFxDoneAfter(fxDelay * static_cast<float>(wordPanelCells.size())));
}

Engine::Routine WordCluePanelController::RaiseFxDoneAfter(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    // Raised while the flag is still set, so a listener that calls RunCorrectWordFX from here is
    // ignored.
    OnFxDone.Raise();
    isCorrectWordFXRunning = false;
}

void WordCluePanelController::OnClickBox(int cellIndex) {
    if (cellIndex < 0 || !gridManager) return;
    gridManager->ClickTile(cellIndex, false, true, false);
}

void WordCluePanelController::ShowWordCluePanel() {
    if (!wordCluePanelCanvasGroup) return;
    Engine::Ref<UI::CanvasGroup> group = wordCluePanelCanvasGroup;
    // Fades from the current alpha. The callbacks hold their own reference to the group and check
    // it, since it may be gone before the 0.2 s are over.
    Tween::To<float>([group] { return group ? group->Alpha() : 1.0f; },
                     [group](float a) {
                         if (group) group->SetAlpha(a);
                     },
                     1.0f, 0.2f, group.Get());
}

void WordCluePanelController::HideWordCluePanel() {
    if (wordCluePanelCanvasGroup) wordCluePanelCanvasGroup->SetAlpha(0.0f);
}

void WordCluePanelController::FillWordPanelCells() {
    // Emptied first, so a second call does not list the boxes twice and an unset panel leaves an
    // empty list.
    wordPanelCells.clear();
    if (!wordPanel) return;
    for (WordPanelCell* box : wordPanel->GetComponentsInChildren<WordPanelCell>(false))
        wordPanelCells.emplace_back(box);
}

}  // namespace Crossword
