/*
 * Draws one pack on the card and, on a tap, records that pack in the shared GameState before
 * switching the UI state. The card starts with the continue pack; PuzzlePackSelectionButton can
 * replace `puzzlePackData` and must then call UpdateButton, since nothing here watches the field.
 */
#include "menus/PuzzlePackButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/RectTransform.h"
#include "platform/log/Log.h"
#include "toolkit/theme/SpriteResource.h"

namespace Crossword {

namespace {

// A damaged value is held at a wide range instead of overflowing the conversion.
long long FloorPercent(float progress) {
    const double percent = std::floor(static_cast<double>(progress * 100.0f));
    // The negated test also turns NaN into 0, because NaN fails every comparison.
    if (!(percent > -1e12)) return 0;
    return static_cast<long long>(std::min(percent, 1e12));
}

}  // namespace

void PuzzlePackButton::OnStart() {
    // Replaces a pack that was assigned before start; without a gameState the assigned one stays.
    if (gameState) puzzlePackData = gameState->continuePackData;
    UpdateButton();
}

void PuzzlePackButton::UpdateButton() {
    if (!puzzlePackData) {
        Engine::Log::Warning("[PuzzlePackButton] No pack to show");
        return;
    }
    const PuzzlePackData& pack = *puzzlePackData;
    if (auto* t = titleText.Get()) t->SetText("Paket " + pack.packName);
    if (auto* t = puzzleCompleteRatioText.Get()) {
        t->SetText("% " + std::to_string(FloorPercent(pack.packProgress)));
    }
    if (auto* t = puzzleStatusText.Get())
        t->SetText(std::to_string(pack.puzzleCompletedCount) + " / " + std::to_string(pack.puzzleCount));
    if (auto* i = titleBackground.Get()) i->SetColor(pack.titleColor);
    if (auto* i = iconImage.Get()) {
        // A pack without an icon name clears the sprite, so the icon of the pack shown before does
        // not linger.
        i->SetSprite(pack.packIcon.empty() ? nullptr : TavTools::TavTheme::SpriteResource::Load(pack.packIcon));
        i->Transform().SetAnchoredX(pack.iconOffsetX);
    }
}

void PuzzlePackButton::OnClick() {
    if (!gameState) {
        Engine::Log::Error("[PuzzlePackButton] gameState is not set");
        return;
    }
    // The pack the card shows; the continue pack until a selection button puts another one on it.
    const std::shared_ptr<PuzzlePackData> pack = puzzlePackData ? puzzlePackData : gameState->continuePackData;
    if (!pack) {
        Engine::Log::Error("[PuzzlePackButton] no pack to open");
        return;
    }
    const bool isContinuePack = pack->id == gameState->continuePack;
    gameState->selectedPackData = pack;
    gameState->selectedPack = pack->id;
    // The continue pack resumes at its stored puzzle; another pack opens at its first. Puzzle ids
    // are the pack id, a dash and a number from 1, so pack "p7" gives "p7-1", the same form
    // PuzzleScrollerController builds.
    gameState->selectedPuzzleId = isContinuePack ? gameState->continuePuzzleId : pack->id + "-1";
    // Comes last so that whatever reacts to the new UI state already finds the selected pack and
    // puzzle in gameState.
    if (selectedUIState) selectedUIState->SetValue("puzzle_select");
}

}  // namespace Crossword
