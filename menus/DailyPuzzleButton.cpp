/*
 * Turns the fields set by the selection controller into icons, colours and a fill, and reports
 * clicks through an event. The fields do not refresh the view themselves, so UpdateButton must
 * follow any change.
 */
#include "menus/DailyPuzzleButton.h"

namespace Crossword::UI {

void DailyPuzzleButton::UpdateButton() {
    if (lockIcon) lockIcon->SetActive(isLocked);
    if (faceImage) faceImage->SetColor(isLocked ? lockedFaceColor : buttonFaceColor);
    if (backImage) backImage->SetColor(isLocked ? lockedBgColor : buttonBgColor);
    if (starIcon) starIcon->SetActive(isCompleted);
    // A locked or completed button hides its progress, so the fill keeps its old amount until it
    // is needed again.
    if (isLocked || isCompleted) {
        if (progressIcon) progressIcon->SetActive(false);
        return;
    }
    if (progressIcon) progressIcon->SetActive(true);
    if (progressFill) progressFill->SetFillAmount(progress);
}

void DailyPuzzleButton::OnClick() { OnClickEvent.Raise(isLocked ? -1 : index); }

}  // namespace Crossword::UI
