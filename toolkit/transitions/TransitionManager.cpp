/*
 * Covers and uncovers the screen by resizing two nested masks, and changes scenes while it is
 * covered. Growing the inner mask from zero spreads the cover, and growing the outer one from zero
 * opens a hole in it. The public calls only start routines, which wait out the delay and then
 * start the tweens. Growth relies on maxSize and halfTime, which OnStart works out, so that has to
 * come first.
 */
#include "toolkit/transitions/TransitionManager.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/tween/Shortcuts.h"

namespace MaskTransitions {

namespace {
constexpr Tween::Ease GrowEase = Tween::Ease::InOutQuad;
constexpr float TurnAngle = 180.0f;
}  // namespace

void TransitionManager::OnCreate() {
    if (!instance_) {
        instance_ = this;
    } else {
        Engine::Destroy(&GetObject());
    }
    GetObject().MarkPersistent();
}

void TransitionManager::OnStart() {
    // A discarded duplicate would measure its own canvas into the shared size.
    if (Instance() != this) return;
    if (parentMaskImage) parentMaskImage->SetSprite(transitionImage);
    if (cutoutMask) {
        cutoutMask->SetSprite(transitionImage);
        cutoutMask->SetColor(transitionColor);
    }
    // The default length of one phase: a transitionTime of 1 gives 0.5 seconds to cover and 0.5 to
    // reveal.
    halfTime = transitionTime * 0.5f;
    MeasureCanvas();
}

void TransitionManager::MeasureCanvas() {
    if (!transitionCanvas) return;
    canvasWidth = transitionCanvas->Transform().Width();
    canvasHeight = transitionCanvas->Transform().Height();
    const float m = std::max(canvasWidth, canvasHeight);
    // A quarter more than the longer side, so the grown square exceeds the canvas both ways: 1920
    // by 1080 gives 1920 + 480 = 2400.
    maxSize = m + m * 0.25f;
}

Tween::TweenOf<Engine::Vec2> TransitionManager::Grow(Engine::Object& rect, float duration) const {
    return Tween::SizeTo(rect, {maxSize, maxSize}, duration).SetEase(GrowEase);
}

void TransitionManager::GrowInnerMask(std::optional<float> duration) {
    if (!maskRect || !parentMaskRect) return;
    // Only an absent duration falls back to halfTime; an explicit zero is used as given.
    const float d = duration.value_or(halfTime);
    maskRect->Transform().SetSizeDelta({0.0f, 0.0f});
    // An earlier reveal leaves the outer mask at full size, and that hole has to close before a
    // new cover can show.
    parentMaskRect->Transform().SetSizeDelta({0.0f, 0.0f});
    static_cast<void>(Grow(*maskRect, d));
    if (rotation) {
        static_cast<void>(Tween::RotateZ(*maskRect, TurnAngle, d, Tween::RotateMode::FastBeyond360).SetEase(GrowEase));
    }
}

// Grows the inner mask like GrowInnerMask but returns the tweens as one sequence, so that
// LoadLevelRoutine can wait for their end. Without the two rects the sequence is empty.
Tween::Sequence TransitionManager::GrowInnerMaskSequence(std::optional<float> duration) {
    Tween::Sequence sequence;
    if (!maskRect || !parentMaskRect) return sequence;
    const float d = duration.value_or(halfTime);
    maskRect->Transform().SetSizeDelta({0.0f, 0.0f});
    parentMaskRect->Transform().SetSizeDelta({0.0f, 0.0f});
    // Starts each run from the same angle instead of where the last turn ended.
    maskRect->Transform().SetLocalRotationZ(0.0f);
    sequence.Join(Grow(*maskRect, d));
    if (rotation) sequence.Join(Tween::RotateZ(*maskRect, TurnAngle, d, Tween::RotateMode::Fast).SetEase(GrowEase));
    return sequence;
}

void TransitionManager::GrowOuterMask(std::optional<float> duration) {
    if (!maskRect || !parentMaskRect) return;
    const float d = duration.value_or(halfTime);
    // Puts the cover at full size at once, so a reveal also works when no cover was played before
    // it.
    maskRect->Transform().SetSizeDelta({maxSize, maxSize});
    parentMaskRect->Transform().SetSizeDelta({0.0f, 0.0f});
    parentMaskRect->Transform().SetLocalRotationZ(0.0f);
    static_cast<void>(Grow(*parentMaskRect, d));
    if (rotation) {
        static_cast<void>(Tween::RotateZ(*parentMaskRect, TurnAngle, d, Tween::RotateMode::Fast).SetEase(GrowEase));
    }
}

void TransitionManager::LoadLevel(std::string_view sceneName, float delay) {
    // The name is copied because the routine goes on after this call returns, when the caller's
    // text may be gone.
    StartRoutine(LoadLevelRoutine(std::string(sceneName), delay));
}

void TransitionManager::PlayTransition(float time, float startDelay) {
    StartRoutine(FullTransitionRoutine(time, startDelay));
}

void TransitionManager::PlayStartHalfTransition(float time, float startDelay) {
    StartRoutine(StartHalfRoutine(time, startDelay));
}

void TransitionManager::PlayEndHalfTransition(float time, float startDelay) {
    StartRoutine(EndHalfRoutine(time, startDelay));
}

Engine::Routine TransitionManager::FullTransitionRoutine(float time, float delay) {
    // A time of 3 gives 1 second to cover and 1 to reveal, so the growth ends about 2 seconds
    // after the delay.
    const float dividedTime = time / 3.0f;
    co_await Engine::Wait::Seconds(delay);
    GrowInnerMask(dividedTime);
    // GrowInnerMask only starts its tweens, so this wait lets them finish; without it
    // GrowOuterMask would set the inner mask to full size straight away.
    co_await Engine::Wait::Seconds(dividedTime);
    GrowOuterMask(dividedTime);
}

Engine::Routine TransitionManager::StartHalfRoutine(float time, float delay) {
    co_await Engine::Wait::Seconds(delay);
    GrowInnerMask(time);
}

Engine::Routine TransitionManager::EndHalfRoutine(float time, float delay) {
    co_await Engine::Wait::Seconds(delay);
    GrowOuterMask(time);
}

Engine::Routine TransitionManager::LoadLevelRoutine(std::string sceneName, float delay) {
    co_await Engine::Wait::Seconds(delay);
    // Holds the load back until the cover has finished growing, so the scene change is not seen.
    co_await Engine::Wait::For(GrowInnerMaskSequence());
    const auto load = GetWorld()->LoadSceneAsync(sceneName);
    if (!load) {
        // The engine has logged the unknown scene; uncover the current one rather than leave the
        // player in front of a coloured screen.
        GrowOuterMask();
        co_return;
    }
    while (!load->IsDone()) co_await Engine::Wait::NextFrame();
    GrowOuterMask();
}

}  // namespace MaskTransitions
