#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// Flips the image on its own object through `spriteArray` at `targetFPS`, pausing
// `waitSecondsAtTheEnd` after the last frame of each cycle. Without looping it plays `playCount` cycles
// and stays on the last frame. Each play starts from the first frame and replaces a play that is running.
// The animation ends when its object is deactivated; `IsPlaying` stays true until `Stop`.
class UISpriteAnimation : public Engine::Component {
    ENGINE_COMPONENT(UISpriteAnimation)
public:
    std::vector<std::shared_ptr<const Render::Sprite>> spriteArray;
    float targetFPS = 60.0f;
    float waitSecondsAtTheEnd = 1.0f;
    bool autoPlay = false;
    bool isLoop = true;
    int playCount = 1;

    void Play();
    // The animation shows one more frame at its next step, then ends.
    void Stop() { isPlaying_ = false; }
    bool IsPlaying() const { return isPlaying_; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Show(std::size_t frame);
    Engine::Routine FrameRoutine();

    int cyclesPlayed_ = 0;
    Engine::Ref<UI::Image> image_;
    std::size_t framePosition_ = 0;
    bool isPlaying_ = false;
    Engine::RoutineHandle routine_;
};
