/*
 * Steps the image through the sprites with a routine that keeps its position and cycle count in
 * members. Play stops the previous routine and resets those members before it starts a new one.
 * Stop just lowers a flag that the routine reads between frames.
 */
#include "toolkit/widgets/UISpriteAnimation.h"

#include <string>

#include "platform/engine/Object.h"
#include "platform/log/Log.h"

void UISpriteAnimation::OnCreate() { image_ = GetObject().GetComponent<UI::Image>(); }

void UISpriteAnimation::OnEnable() {
    Show(0);
    if (autoPlay) Play();
}

void UISpriteAnimation::Show(std::size_t frame) {
    if (image_ && frame < spriteArray.size()) image_->SetSprite(spriteArray[frame]);
}

void UISpriteAnimation::Play() {
    StopRoutine(routine_);
    // Without frames or with no frame rate there is nothing to step through (and no finite wait).
    if (spriteArray.empty() || !(targetFPS > 0.0f)) {
        Engine::Log::Warning("[UISpriteAnimation] " + GetObject().Path() + " has no frames or no frame rate");
        return;
    }
    // Set before the routine starts, because the routine returns at once while this is false.
    isPlaying_ = true;
    cyclesPlayed_ = 0;
    framePosition_ = 0;
    routine_ = StartRoutine(FrameRoutine());
}

Engine::Routine UISpriteAnimation::FrameRoutine() {
    if (!isPlaying_) co_return;
    const float frameTime = 1.0f / targetFPS;
    co_await Engine::Wait::Seconds(frameTime);
    for (;;) {
        if (framePosition_ < spriteArray.size()) {
            Show(framePosition_);
            ++framePosition_;
        } else {
            ++cyclesPlayed_;
            // With playCount 2, the first pass counts 1 and goes on; the second counts 2 and ends
            // with the last frame still shown.
            if (!isLoop && cyclesPlayed_ >= playCount) co_return;
            co_await Engine::Wait::Seconds(waitSecondsAtTheEnd);
            framePosition_ = 0;
            // The first frame appears straight after the pause, so stepping continues from 1.
            Show(0);
            framePosition_ = 1;
        }
        if (!isPlaying_) co_return;
        co_await Engine::Wait::Seconds(frameTime);
    }
}
