/*
 * Two calendar events drive this code while the component is enabled. A day click stores the date
 * in the shared game state and switches the screen, and the selection screen reads that date when
 * it is enabled. A calendar update loads the visible month's progress into the same state and
 * counts completed puzzles for each day.
 */
#include "menus/ArchiveController.h"

#include "game/content/Completion.h"
#include "platform/log/Log.h"

namespace Crossword::UI {

void ArchiveController::OnEnable() {
    if (!calendar) return;
    // Both handlers capture `this`, so OnDisable has to remove them.
    dayClick_ = calendar->OnDayClickEvent.Add([this](Engine::DateTime date) { OnDayClick(date); });
    calendarUpdated_ = calendar->OnCalendarUpdatedEvent.Add([this] { UpdateCalendarProgress(); });
}

void ArchiveController::OnDisable() {
    dayClick_.Remove();
    calendarUpdated_.Remove();
}

void ArchiveController::OnDayClick(Engine::DateTime date) {
    GameState* state = gameManager ? gameManager->gameState : nullptr;
    if (!state) {
        Engine::Log::Error("[ArchiveController] no game state");
        return;
    }
    // The date must be stored before the state changes, because the selection screen reads it on
    // enabling and falls back to today without one.
    state->selectedCalendarDate = date;
    if (gameManager->guiStateManager) gameManager->guiStateManager->SetState("daily_puzzle_select");
}

void ArchiveController::UpdateCalendarProgress() {
    GameState* state = gameManager ? gameManager->gameState : nullptr;
    if (!state || !calendar) {
        Engine::Log::Error("[ArchiveController] no game state or calendar");
        return;
    }
    // This call fills the list that is searched below, so it comes before the loop.
    state->LoadMonthDailyProgress(calendar->ActiveMonth());
    const auto& month = state->puzzleDailyProgressListSelectedMonth;
    for (auto& day : calendar->calendarDays) {
        if (!day) continue;
        int count = 0;
        for (int kind = 0; kind < 3; ++kind) {
            // The key is built exactly as on the selection screen. A puzzle with no entry adds
            // nothing: kinds 0 and 2 completed and kind 1 absent give two stars.
            const auto found = month.find(GameState::GetShortPuzzleId(GameState::DailyPuzzleId(day->DayDate(), kind)));
            if (found != month.end() && Completion::IsCompleted(found->second)) ++count;
        }
        day->UpdateStars(count);
    }
}

}  // namespace Crossword::UI
