/*
 * Draws a pack's name, colour and icon, and on a tap hands that pack to the home card. It changes
 * only the card: the selection in GameState is written when the card itself is tapped.
 */
#include "menus/PuzzlePackSelectionButton.h"

#include <string>

#include "platform/log/Log.h"
#include "toolkit/theme/SpriteResource.h"

namespace Crossword {

void PuzzlePackSelectionButton::UpdateButton() {
    if (!puzzlePackData) {
        Engine::Log::Warning("[PuzzlePackSelectionButton] No pack to show");
        return;
    }
    const PuzzlePackData& pack = *puzzlePackData;
    if (auto* t = titleText.Get()) t->SetText("Paket " + pack.packName);
    if (auto* i = titleBackground.Get()) i->SetColor(pack.titleColor);
    if (auto* i = iconImage.Get())
        i->SetSprite(pack.packIcon.empty() ? nullptr : TavTools::TavTheme::SpriteResource::Load(pack.packIcon));
}

void PuzzlePackSelectionButton::OnClick() {
    PuzzlePackButton* card = puzzlePackButton.Get();
    if (!card) return;
    // Both buttons now share one pack object. The card redraws only through the UpdateButton call
    // that follows.
    card->puzzlePackData = puzzlePackData;
    card->UpdateButton();
}

}  // namespace Crossword
