#pragma once

#include <memory>

#include "game/content/PuzzlePackData.h"
#include "platform/engine/Ref.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace Crossword::UI {

// One card of a pack row.
struct PackRowEntry {
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;
    std::shared_ptr<PuzzlePackData> packData;
};

}  // namespace Crossword::UI
