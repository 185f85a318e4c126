/*
 * Fills one puzzle cell from a PuzzleCellData, or hides it when given null. The ids and the
 * controller are copied out of the data, so a later tap can be passed to the controller without
 * the entry the cell was filled from.
 */
#include "menus/PuzzleCellViewItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/content/Completion.h"
#include "menus/PuzzleScrollerController.h"

namespace Crossword::UI {

namespace {

// Per cent truncated toward zero; a damaged save's huge value is held at a wide range instead of
// overflowing the conversion.
long long Percent(float progress) {
    const double percent = std::trunc(static_cast<double>(progress * 100.0f));
    // Written as a negated comparison so that NaN, which fails every comparison, also ends up as
    // 0.
    if (!(percent > -1e12)) return 0;
    return static_cast<long long>(std::min(percent, 1e12));
}

}  // namespace

void PuzzleCellViewItem::SetData(const PuzzleCellData* data) {
    if (Engine::Object* o = container.Get()) o->SetActive(data != nullptr);
    if (data) {
        if (auto* t = text.Get()) t->SetText(data->label);
        if (Engine::Object* o = completedObj.Get()) o->SetActive(Completion::ReachesThreshold(data->progress));
        if (auto* s = progressSlider.Get()) s->SetValue(data->progress);
        controller = data->controller;
        packId = data->packId;
        puzzleId = data->puzzleId;
        clickFeedback = data->clickFeedback;
    }
    // Runs for null data too, and then hands over the feedback kept from the last entry. It has to
    // follow the assignment above, or the player would get the previous entry's feedback.
    if (auto* fx = uiFxPlayer.Get()) fx->hapticPlayer = clickFeedback;
    if (data) {
        if (auto* t = progressText.Get()) t->SetText("% " + std::to_string(Percent(data->progress)));
    }
}

void PuzzleCellViewItem::OnClickPuzzleButton() {
    if (controller) controller->OnClickPuzzleButton(packId, puzzleId);
}

}  // namespace Crossword::UI
