/*
 * Shows one letter, passes a tap to the panel controller with the cell's index, and plays the pop
 * as two chained tweens.
 */
#include "game/play/WordPanelCell.h"

#include "game/play/WordCluePanelController.h"
#include "platform/tween/Shortcuts.h"

namespace Crossword {

void WordPanelCell::SetLetterValue(std::string_view letter) {
    if (letterValueText) letterValueText->SetText(letter);
}

void WordPanelCell::OnClick() {
    if (panelController) panelController->OnClickBox(cellIndex);
}

void WordPanelCell::RunCorrectWordFX(float delay) {
    Engine::Ref<Engine::Object> box = &GetObject();
    // The callback checks its own reference, as the box may be destroyed in mid-pop.
    Tween::ScaleTo(GetObject(), 1.35f, 0.1f).SetDelay(delay).OnComplete([box] {
        if (box) Tween::ScaleTo(*box, 1.0f, 0.1f);
    });
}

}  // namespace Crossword
