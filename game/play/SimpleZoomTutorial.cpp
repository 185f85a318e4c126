/*
 * Slides the gesture icon in, starts its animation when the slide ends, and counts the camera's
 * enabled time until the tutorial completes. Disabling stops the slide and hides the icon again
 * for the next enabling.
 */
#include "game/play/SimpleZoomTutorial.h"

#include "platform/engine/Time.h"
#include "platform/tween/Shortcuts.h"

namespace Crossword {

void SimpleZoomTutorial::OnEnable() {
    isActive = true;
    conditionTimer = 0.0f;
    if (!gestureIcon) return;
    slideIn_ = Tween::AnchorPosX(*gestureIcon, ShownX, SlideDuration).OnComplete([animation = gestureIconAnimation] {
        if (animation) animation->Play();
    });
}

void SimpleZoomTutorial::OnDisable() {
    // A slide still running would carry the icon off its resting place.
    if (slideIn_.IsActive()) slideIn_.Kill();
    slideIn_ = {};
    if (gestureIcon) gestureIcon->Transform().SetAnchoredPosition(HiddenPosition);
}

void SimpleZoomTutorial::OnUpdate() {
    if (!isActive) return;
    if (pinchCamera && pinchCamera->Enabled()) conditionTimer += Engine::Time::DeltaTime();
    if (conditionTimer > neededConditionTime) {
        // Cleared before completing, so later updates cannot raise the event again until OnEnable
        // sets it.
        isActive = false;
        CompleteTutorial();
    }
}

void SimpleZoomTutorial::CompleteTutorial() {
    OnCompleteEvent.Raise();
    if (selectedUIState) selectedUIState->SetValue("game");
}

}  // namespace Crossword
