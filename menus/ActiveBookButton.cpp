/*
 * Fills the active book's card from the continue pack. Enabling starts a routine that waits for
 * the end of the frame and then calls DecorateButton, which compares the pack's name with the last
 * one drawn and, if it differs, sets texts, colours, sprites and layout on whichever UI links are
 * present.
 */
#include "menus/ActiveBookButton.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/RectTransform.h"
#include "platform/log/Log.h"
#include "toolkit/theme/SpriteResource.h"

namespace {

// Fractions such as 0.3f come out a hair above the whole per cent once multiplied in floats; without
// the allowance they would round up to one more.
constexpr double PercentAllowance = 1e-4;

std::shared_ptr<const Render::Sprite> LoadSprite(const std::string& path) {
    return path.empty() ? nullptr : TavTools::TavTheme::SpriteResource::Load(path);
}

}  // namespace

std::string ActiveBookButton::ProgressText(float packProgress) {
    // 0.301 becomes 30.1 and shows as 31, while 0 becomes -0.0001 and still rounds up to 0. NaN
    // fails the comparison below and shows as 0.
    const double percent = std::ceil(static_cast<double>(packProgress * 100.0f) - PercentAllowance);
    // A damaged value is held at a wide range instead of overflowing the conversion.
    const long long shown = percent > -1e12 ? static_cast<long long>(std::min(percent, 1e12)) : 0;
    return "% " + std::to_string(shown);
}

void ActiveBookButton::OnEnable() { StartRoutine(DecorateRoutine()); }

Engine::Routine ActiveBookButton::DecorateRoutine() {
    co_await Engine::Wait::EndOfFrame();
    DecorateButton();
}

void ActiveBookButton::DecorateButton() {
    Crossword::GameState* state = gameManager ? gameManager->gameState : nullptr;
    const std::shared_ptr<Crossword::PuzzlePackData> pack = state ? state->continuePackData : nullptr;
    if (!pack) {
        Engine::Log::Error("[ERROR] pack not found!");
        return;
    }
    // The drawn name survives disabling, so enabling the card again with the same pack leaves it
    // untouched.
    if (pack->packName == decoratedPackName_) return;
    decoratedPackName_ = pack->packName;

    if (auto* label = bookProgress.Get()) label->SetText(ProgressText(pack->packProgress));
    if (auto* label = bookTitle.Get()) label->SetText("Paket " + pack->packName);
    if (auto* image = sliderBackImage.Get()) image->SetColor(pack->titleColor);
    if (auto* image = buttonBack.Get()) image->SetColor(pack->darkColor);
    if (auto* image = bookImage.Get()) {
        image->SetSprite(LoadSprite(pack->packIcon));
        image->Transform().SetAnchoredPosition({pack->activePosX, pack->activePosY});
        image->Transform().SetSize({pack->activeWidth, pack->activeHeight});
    }
    if (auto* slider = progressSlider.Get()) slider->SetValue(pack->packProgress);
    if (auto* image = pattern.Get()) {
        image->SetSprite(LoadSprite(pack->pattern));
        image->SetColor(pack->patternColor);
        // A scale of 0 is drawn as 1; other values pass unchanged.
        image->SetPixelsPerUnitMultiplier(pack->patternScale == 0.0f ? 1.0f : pack->patternScale);
    }
}
