#pragma once

#include <string>

#include "menus/PuzzleCellData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListCellView.h"
#include "platform/ui/Slider.h"
#include "toolkit/widgets/FeedbackPlayer.h"
#include "toolkit/widgets/UIFxPlayer.h"

namespace Crossword::UI {

class PuzzleScrollerController;

// One numbered puzzle cell with its progress bar, percentage and completed mark.
class PuzzleCellViewItem : public ::UI::ListCellView {
    ENGINE_COMPONENT(PuzzleCellViewItem)
public:
    Engine::Ref<Engine::Object> container;
    Engine::Ref<::UI::Label> text;
    Engine::Ref<::UI::Slider> progressSlider;
    Engine::Ref<Engine::Object> completedObj;
    PuzzleScrollerController* controller = nullptr;
    std::string packId;
    std::string puzzleId;
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;
    Engine::Ref<UIFxPlayer> uiFxPlayer;
    Engine::Ref<::UI::Label> progressText;

    // None hides the cell's container.
    void SetData(const PuzzleCellData* data);
    // Bound to the cell's tap.
    void OnClickPuzzleButton();
};

}  // namespace Crossword::UI
