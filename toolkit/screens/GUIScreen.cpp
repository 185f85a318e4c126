#include "toolkit/screens/GUIScreen.h"

#include <algorithm>

#include "platform/engine/Object.h"

namespace Tarvel::OrinUI {
namespace {

// By index: a callback may add entries to the list being walked.
void RunMatching(const std::vector<GUIScreen::ConditionalEvent>& entries, std::optional<std::string_view> state) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& names = entries[i].ifTransitionStates;
        if (names.empty() || (state && std::find(names.begin(), names.end(), *state) != names.end()))
            entries[i].events.Invoke();
    }
}

}  // namespace

void GUIScreen::Show(std::optional<std::string_view> fromState) {
    ++showCount_;
    GetObject().SetActive(true);
    RunMatching(showEvents, fromState);
}

void GUIScreen::Hide(std::optional<std::string_view> toState) {
    RunMatching(hideEvents, toState);
    Engine::Object& o = GetObject();
    if (!o.ActiveSelf()) return;
    // Under an inactive parent nothing is seen and no routine can run: deactivate at once.
    if (!o.ActiveInHierarchy()) {
        o.SetActive(false);
        return;
    }
    StartRoutine(HideRoutine(showCount_));
}

Engine::Routine GUIScreen::HideRoutine(std::uint64_t showsAtHide) {
    co_await Engine::Wait::Seconds(std::max(hideDelay, 0.0f));
    // Shown again while the hide was pending: the newer request wins.
    if (showCount_ != showsAtHide) co_return;
    GetObject().SetActive(false);
}

}  // namespace Tarvel::OrinUI
