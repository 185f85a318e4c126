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
    if (!(percent > -1e12)) return 0;
    return static_cast<long long>(std::min(percent, 1e12));
}

}  // namespace

void PuzzlePackButton::OnStart() {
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
        i->SetSprite(pack.packIcon.empty() ? nullptr : TavTools::TavTheme::SpriteResource::Load(pack.packIcon));
        i->Transform().SetAnchoredX(pack.iconOffsetX);
    }
}

void PuzzlePackButton::OnClick() {
    if (!gameState) {
        Engine::Log::Error("[PuzzlePackButton] gameState is not set");
        return;
    }
    gameState->selectedPackData = gameState->continuePackData;
    gameState->selectedPack = gameState->continuePack;
    gameState->selectedPuzzleId = gameState->continuePuzzleId;
    if (selectedUIState) selectedUIState->SetValue("puzzle_select");
}

}  // namespace Crossword
