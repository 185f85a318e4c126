#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "toolkit/transitions/CutoutMaskUI.h"

namespace MaskTransitions {

// Covers the screen with a growing coloured shape and reveals it through a growing hole of the same
// shape, alone, together, or around a background scene load. One instance survives scene changes, so
// a load's routine outlives the scene it started in. The overlay is built in the scene: `maskRect`
// holds `cutoutMask` and is a child of `parentMaskRect`, which holds `parentMaskImage` and masks its
// children; both grow about the centre of `transitionCanvas`. Transitions started while one runs do
// not cancel it; both drive the same rectangles.
class TransitionManager : public Engine::Component {
    ENGINE_COMPONENT(TransitionManager)
public:
    static TransitionManager* Instance() { return instance_.Get(); }

    // The size of a fully grown shape: the larger side of the canvas and a quarter more. Shared by all.
    static inline float maxSize = 0.0f;

    float canvasWidth = 0.0f;
    float canvasHeight = 0.0f;
    float halfTime = 0.0f;

    std::shared_ptr<const Render::Sprite> transitionImage;
    Engine::Color transitionColor = Engine::Color::Black();
    bool rotation = false;
    float transitionTime = 1.0f;
    Engine::Ref<Engine::Object> parentMaskRect;
    Engine::Ref<Engine::Object> maskRect;
    Engine::Ref<Engine::Object> transitionCanvas;
    Engine::Ref<UI::Image> parentMaskImage;
    Engine::Ref<CutoutMaskUI> cutoutMask;

    // Each starts a routine on the manager and returns at once; times in seconds.
    void LoadLevel(std::string_view sceneName, float delay);
    void PlayTransition(float transitionTime, float startDelay);
    void PlayStartHalfTransition(float transitionTime, float startDelay);
    void PlayEndHalfTransition(float transitionTime, float startDelay);

    void MeasureCanvas();
    // The cover: `maskRect` grows over `duration` (none: `halfTime`) and, with `rotation`, turns from
    // its current angle to 180 degrees by the raw angle.
    void GrowInnerMask(std::optional<float> duration = std::nullopt);
    // The cover of scene loads: the turn starts from 0 and goes the shortest way; the sequence can be
    // waited for.
    Tween::Sequence GrowInnerMaskSequence(std::optional<float> duration = std::nullopt);
    // The reveal: from a covered screen the hole in `parentMaskRect` grows.
    void GrowOuterMask(std::optional<float> duration = std::nullopt);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Routine FullTransitionRoutine(float transitionTime, float delay);
    Engine::Routine StartHalfRoutine(float transitionTime, float delay);
    Engine::Routine EndHalfRoutine(float transitionTime, float delay);
    Engine::Routine LoadLevelRoutine(std::string sceneName, float delay);

    Tween::TweenOf<Engine::Vec2> Grow(Engine::Object& rect, float duration) const;

    static inline Engine::Ref<TransitionManager> instance_;
};

}  // namespace MaskTransitions
