#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace Crossword::UI {

class PuzzleScrollerController;

// One puzzle of the list: its number, identifiers and progress (0 to 1).
struct PuzzleCellData {
    std::string label;
    std::string packId;
    std::string puzzleId;
    float progress = 0.0f;
    PuzzleScrollerController* controller = nullptr;
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;
};

}  // namespace Crossword::UI
