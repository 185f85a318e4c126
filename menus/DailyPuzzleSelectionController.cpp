/*
 * Each enabling subscribes to the buttons, fixes the date shown and fills every button from that
 * month's progress in the shared game state. A button's click comes back as its kind index, or as
 * -1 when locked, and leads either to a popup or to the game scene. The subscriptions last until
 * the component is disabled.
 */
#include "menus/DailyPuzzleSelectionController.h"

#include <string>

#include "game/content/Completion.h"
#include "platform/log/Log.h"

namespace Crossword::UI {

void DailyPuzzleSelectionController::OnEnable() {
    // Starting from an empty list keeps one click from being handled twice.
    buttonClicks_.clear();
    for (auto& button : buttons) {
        if (button) buttonClicks_.emplace_back(button->OnClickEvent.Add([this](int i) { OnPuzzleButtonClicked(i); }));
    }
    // This must precede the refresh, which takes its date from `activeDate`.
    activeDate = SelectedDate();
    if (dateText) dateText->SetText(activeDate.FormatTr("dd MMMM yyyy"));
    if (dayText) dayText->SetText(activeDate.FormatTr("dddd"));
    RefreshPuzzleButtons();
}

void DailyPuzzleSelectionController::OnDisable() { buttonClicks_.clear(); }

GameState* DailyPuzzleSelectionController::State() const {
    GameState* state = gameManager ? gameManager->gameState : nullptr;
    if (!state) Engine::Log::Error("[DailyPuzzleSelectionController] no game state");
    return state;
}

Engine::DateTime DailyPuzzleSelectionController::SelectedDate() const {
    const GameState* state = State();
    if (state && state->selectedCalendarDate) return *state->selectedCalendarDate;
    Engine::Log::Warning("[DailyPuzzleSelectionController] no selected calendar date; showing today");
    return Engine::DateTime::Now();
}

void DailyPuzzleSelectionController::RefreshPuzzleButtons() {
    GameState* state = State();
    // Set from the selected date by this enabling.
    const Engine::DateTime date = activeDate;
    // Without a state the buttons are still reset and drawn, with no progress and the third one
    // locked.
    if (state) state->LoadMonthDailyProgress(date);
    int completed = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        DailyPuzzleButton* button = buttons[i].Get();
        if (!button) continue;
        // The position in `buttons` is the puzzle's kind, so the order of the list matters. An
        // empty slot is skipped and its puzzle is not counted as completed.
        const int kind = static_cast<int>(i);
        button->index = kind;
        button->isCompleted = false;
        button->progress = 0.0f;
        if (state) {
            const std::string key = GameState::GetShortPuzzleId(GameState::DailyPuzzleId(date, kind));
            const auto& month = state->puzzleDailyProgressListSelectedMonth;
            // A missing entry means the puzzle has no progress, so the values reset above stand.
            if (auto found = month.find(key); found != month.end()) {
                button->progress = found->second;
                if (Completion::IsCompleted(found->second)) {
                    button->isCompleted = true;
                    ++completed;
                }
            }
        }
        // The lock relies on the first two buttons having been counted already. With both
        // completed the count is 2 and the third opens; with one completed and the third
        // unfinished it stays locked.
        button->isLocked = kind == 2 && completed < 2;
        button->UpdateButton();
    }
}

void DailyPuzzleSelectionController::OnPuzzleButtonClicked(int index) {
    if (!gameManager) {
        Engine::Log::Error("[DailyPuzzleSelectionController] gameManager is null");
        return;
    }
    // -1 is what a locked button sends in place of its index, so it must not reach the game
    // manager as a kind.
    if (index == -1) {
        if (gameManager->guiStateManager) gameManager->guiStateManager->SetState("popup_locked_daily_puzzle");
        return;
    }
    gameManager->ActivateGameFromDailyPuzzles(SelectedDate(), index);
}

}  // namespace Crossword::UI
