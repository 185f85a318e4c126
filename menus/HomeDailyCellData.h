#pragma once

#include "platform/engine/Ref.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace Crossword::UI {

// One entry of the home daily strip; the kind of entry picks its cell template and size.
struct HomeDailyCellData {
    virtual ~HomeDailyCellData() = default;
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;
};

}  // namespace Crossword::UI
