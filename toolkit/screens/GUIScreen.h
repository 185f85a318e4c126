#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"

namespace Tarvel::OrinUI {

// A panel of a screen state. Only GUIStateManager shows and hides screens in a scene; it calls Show and
// Hide with the name of the state the change comes from or goes to, so that each entry of the show and
// hide events can be limited to some transitions.
class GUIScreen : public Engine::Component {
    ENGINE_COMPONENT(GUIScreen)
public:
    // Scene events run on a transition; an empty `ifTransitionStates` applies to every transition.
    struct ConditionalEvent {
        std::vector<std::string> ifTransitionStates;
        Engine::SceneEvent events;
    };

    float showDelay = 0.0f;
    // Between the hide request and the deactivation of the object; negative counts as 0.
    float hideDelay = 0.0f;
    // When set, the manager waits `delayBeforeNextState` after hiding this screen before showing others.
    bool makeNextStateWait = false;
    float delayBeforeNextState = 0.0f;
    std::vector<ConditionalEvent> showEvents;
    std::vector<ConditionalEvent> hideEvents;

    // Activates the object, then runs the show events that match `fromState`; with no name only the
    // entries without a transition list run. A hide still pending on this screen no longer deactivates it.
    void Show(std::optional<std::string_view> fromState = std::nullopt);
    // Runs the matching hide events at once, then deactivates the object after the hide delay (no earlier
    // than the next frame).
    void Hide(std::optional<std::string_view> toState = std::nullopt);

private:
    Engine::Routine HideRoutine(std::uint64_t showsAtHide);

    // Counts the calls of Show, so a pending hide can tell that the screen was shown again.
    std::uint64_t showCount_ = 0;
};

}  // namespace Tarvel::OrinUI
