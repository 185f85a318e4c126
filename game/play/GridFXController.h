#pragma once

#include <string_view>

#include "game/play/GridManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace Crossword {

class GameState;

// Plays a feedback for the grid manager's play events while it is enabled: a tap that selects a cell,
// a right letter, a wrong letter (clearing a cell counts) and a solved word. What each feedback does
// (sound, vibration, motion) is set in the scene. The players belong to the scene.
class GridFXController : public Engine::Component {
    ENGINE_COMPONENT(GridFXController)
public:
    Engine::Ref<GridManager> gridManager;
    Engine::Ref<Feedback::FeedbackPlayer> clickedGridFx;
    Engine::Ref<Feedback::FeedbackPlayer> correctLetterFx;
    Engine::Ref<Feedback::FeedbackPlayer> wrongLetterFx;
    Engine::Ref<Feedback::FeedbackPlayer> correctWordFx;
    Engine::Ref<Feedback::FeedbackPlayer> puzzleSolvedFx;
    // The run's shared state; set by the scene, not used here.
    GameState* gameState = nullptr;

    // Not tied to the grid's OnPuzzleSolved, which is raised again each time a solved grid is checked
    // (opening a solved puzzle for review among them); available to scene bindings.
    void PlayPuzzleSolvedFx();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A player that is missing is a fault of the scene: logged, nothing plays.
    static void Play(const Engine::Ref<Feedback::FeedbackPlayer>& player, std::string_view field);

    Engine::ScopedSubscription tileClick_;
    Engine::ScopedSubscription correctLetter_;
    Engine::ScopedSubscription wrongLetter_;
    Engine::ScopedSubscription correctWord_;
};

}  // namespace Crossword
