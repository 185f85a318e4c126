/*
 * Plays the feedback and reports which pointer event the chosen trigger needs.
 */
#include "toolkit/widgets/UIFxPlayer.h"

void UIFxPlayer::Play() {
    if (hapticPlayer) hapticPlayer->PlayFeedbacks();
}

std::uint32_t UIFxPlayer::HandledPointerEvents() const {
    switch (eventType) {
        case FxTrigger::OnClicked:
            return UI::PointerClick;
        case FxTrigger::OnPressedDown:
            return UI::PointerDown;
        case FxTrigger::OnPressedUp:
            return UI::PointerUp;
        // These two moments arrive through OnEnable and OnDisable, so no pointer event is claimed
        // for them.
        case FxTrigger::OnActivated:
        case FxTrigger::OnDeactivated:
            return 0;
    }
    return 0;
}
