/*
 * Moves a picture's placement between a UI image and a pack description: loading goes from pack to
 * image, saving from image to pack. Both links must be set, otherwise a warning is logged and
 * nothing is copied. Saving changes the shared description in memory and writes no file.
 */
#include "menus/ActiveBookButtonPosRecorder.h"

#include "platform/engine/RectTransform.h"
#include "platform/log/Log.h"
#include "toolkit/theme/SpriteResource.h"

void ActiveBookButtonPosRecorder::LoadIcon() {
    if (!puzzlePackData || !iconImage) {
        Engine::Log::Warning("[ActiveBookButtonPosRecorder] puzzlePackData or iconImage is not set");
        return;
    }
    iconImage->SetSprite(puzzlePackData->packIcon.empty()
                             ? nullptr
                             : TavTools::TavTheme::SpriteResource::Load(puzzlePackData->packIcon));
}

void ActiveBookButtonPosRecorder::LoadIconAndPosition() {
    LoadIcon();
    // LoadIcon has already warned about an unset link but reports nothing back, so the test is
    // repeated before the links are used.
    if (!puzzlePackData || !iconImage) return;
    iconImage->Transform().SetAnchoredPosition({puzzlePackData->activePosX, puzzlePackData->activePosY});
    iconImage->Transform().SetSize({puzzlePackData->activeWidth, puzzlePackData->activeHeight});
}

void ActiveBookButtonPosRecorder::SavePosition() {
    if (!puzzlePackData || !iconImage) {
        Engine::Log::Warning("[ActiveBookButtonPosRecorder] puzzlePackData or iconImage is not set");
        return;
    }
    // Fills the same four fields that LoadIconAndPosition reads; the picture's path is not saved.
    const Engine::Vec2 position = iconImage->Transform().AnchoredPosition();
    const Engine::Vec2 size = iconImage->Transform().Size();
    puzzlePackData->activePosX = position.x;
    puzzlePackData->activePosY = position.y;
    puzzlePackData->activeWidth = size.x;
    puzzlePackData->activeHeight = size.y;
}
