/*
 * Ties the grid's play events to feedback players: each handler passes its player to one shared
 * routine that plays it or logs the missing field by name.
 */
#include "game/play/GridFXController.h"

#include "platform/log/Log.h"
#include "platform/text/Format.h"

namespace Crossword {

void GridFXController::OnEnable() {
    GridManager* grid = gridManager.Get();
    if (!grid) {
        Engine::Log::Error("GridFXController has no grid manager; no grid feedback plays.");
        return;
    }
    // The handler reads the player field when the event comes, so a player set after enabling is
    // still used.
    tileClick_ = grid->OnRunTileClickFx.Add([this] { Play(clickedGridFx, "clickedGridFx"); });
    correctLetter_ = grid->OnCorrectLetter.Add([this] { Play(correctLetterFx, "correctLetterFx"); });
    wrongLetter_ = grid->OnWrongLetter.Add([this] { Play(wrongLetterFx, "wrongLetterFx"); });
    correctWord_ = grid->OnCorrectWord.Add([this] { Play(correctWordFx, "correctWordFx"); });
}

void GridFXController::OnDisable() {
    // Dropping the subscriptions here keeps a later enable from adding a second set that would
    // play each feedback twice.
    tileClick_.Remove();
    correctLetter_.Remove();
    wrongLetter_.Remove();
    correctWord_.Remove();
}

void GridFXController::PlayPuzzleSolvedFx() { Play(puzzleSolvedFx, "puzzleSolvedFx"); }

void GridFXController::Play(const Engine::Ref<Feedback::FeedbackPlayer>& player, std::string_view field) {
    if (Feedback::FeedbackPlayer* p = player.Get()) {
        p->PlayFeedbacks();
    } else {
        Engine::Log::Error(Text::Format("GridFXController: {0} is not set.", field));
    }
}

}  // namespace Crossword
