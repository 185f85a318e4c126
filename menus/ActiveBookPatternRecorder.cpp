/*
 * Carries pattern and colours between the card's images and a pack description. Loading skips
 * unset images and remembers the pattern sprite with its path; saving needs all three images
 * before it writes anything, and uses the remembered pair to turn the sprite back into a path.
 */
#include "menus/ActiveBookPatternRecorder.h"

#include "platform/log/Log.h"
#include "toolkit/theme/SpriteResource.h"

void ActiveBookPatternRecorder::LoadPattern() {
    if (!puzzlePackData) {
        Engine::Log::Warning("[ActiveBookPatternRecorder] puzzlePackData is not set");
        return;
    }
    const Crossword::PuzzlePackData& pack = *puzzlePackData;
    if (auto* image = pattern.Get()) {
        loadedPatternPath_ = pack.pattern;
        loadedPattern_ = pack.pattern.empty() ? nullptr : TavTools::TavTheme::SpriteResource::Load(pack.pattern);
        image->SetSprite(loadedPattern_);
        image->SetColor(pack.patternColor);
        image->SetPixelsPerUnitMultiplier(pack.patternScale == 0.0f ? 1.0f : pack.patternScale);
    }
    if (auto* image = buttonBack.Get()) image->SetColor(pack.darkColor);
    if (auto* image = sliderBack.Get()) image->SetColor(pack.titleColor);
    if (auto* recorder = activeBookButtonPosRecorder.Get()) {
        // Must be set before the call below, which reads the recorder's own description. Both
        // recorders then share one pack, so their saves land in the same object.
        recorder->puzzlePackData = puzzlePackData;
        recorder->LoadIconAndPosition();
    }
}

void ActiveBookPatternRecorder::SavePattern() {
    if (!puzzlePackData || !pattern || !buttonBack || !sliderBack) {
        Engine::Log::Warning("[ActiveBookPatternRecorder] puzzlePackData or an image is not set");
        return;
    }
    Crossword::PuzzlePackData& pack = *puzzlePackData;
    // No sprite clears the path, and the very sprite loaded last gets its remembered path back.
    // With another sprite the pack keeps its old path, while colours and scale are still saved.
    if (!pattern->Sprite()) {
        pack.pattern.clear();
    } else if (pattern->Sprite() == loadedPattern_) {
        pack.pattern = loadedPatternPath_;
    } else {
        Engine::Log::Warning("[ActiveBookPatternRecorder] the pattern sprite has no known path; the pattern is kept");
    }
    pack.patternColor = pattern->Color();
    pack.patternScale = pattern->PixelsPerUnitMultiplier();
    pack.darkColor = buttonBack->Color();
    pack.titleColor = sliderBack->Color();
}
