#include "toolkit/screens/GUIStateManager.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/log/Log.h"

using Tarvel::OrinUI::GUIScreen;

namespace {

bool Contains(const std::vector<Engine::Ref<GUIScreen>>& list, const GUIScreen* screen) {
    return std::any_of(list.begin(), list.end(), [screen](const auto& r) { return r.Get() == screen; });
}

// The entries of `from` that `other` lacks, each once, in the order of `from`.
std::vector<Engine::Ref<GUIScreen>> Difference(const std::vector<Engine::Ref<GUIScreen>>& from,
                                               const std::vector<Engine::Ref<GUIScreen>>& other) {
    std::vector<Engine::Ref<GUIScreen>> out;
    for (const auto& r : from)
        if (!Contains(other, r.Get()) && !Contains(out, r.Get())) out.push_back(r);
    return out;
}

}  // namespace

void GUIStateManager::OnCreate() {
    for (const GUIState& state : states)
        if (!stateRegistry_.emplace(state.name, std::string()).second)
            Engine::Log::Error("[GUIStateManager] An item with the same key has already been added. Key: " +
                               state.name);
}

void GUIStateManager::OnEnable() {
    if (!autoStart || states.empty()) return;
    if (!startState) startState = states.front().name;
    activeState = *startState;
}

void GUIStateManager::OnStart() {
    if (previousState.empty()) previousState = activeState;
}

void GUIStateManager::SetState(std::string name) {
    if (name == activeState) return;
    OnStateChanged.Raise();
    previousState = std::exchange(activeState, name);
    // From here on the earlier change shows nothing more.
    const std::uint64_t change = ++change_;
    const ScreenList unshown = std::exchange(screensToShow_, {});
    // Kept apart from the fields, which listeners and screen events may change by setting a state.
    const std::string fromState = previousState;
    const int newIndex = IndexOfState(name);
    if (newIndex < 0) return;
    const int previousIndex = IndexOfState(fromState);
    onStateChange.Raise(name, fromState);

    ScreenDelta delta;
    if (previousIndex < 0) {
        delta.screensToShow = states[static_cast<std::size_t>(newIndex)].screens;
    } else {
        delta = DiffScreens(previousIndex, newIndex);
        // Shared with the old state but never shown by it: the new state shows them, in its own order.
        ScreenList show;
        for (const auto& r : states[static_cast<std::size_t>(newIndex)].screens) {
            if (Contains(show, r.Get())) continue;
            if (Contains(delta.screensToShow, r.Get()) || Contains(unshown, r.Get())) show.push_back(r);
        }
        delta.screensToShow = std::move(show);
        // A screen that was never shown has nothing to hide.
        ScreenList hide;
        for (const auto& r : delta.screensToHide)
            if (!(Contains(unshown, r.Get()) && r && !r->GetObject().ActiveSelf())) hide.push_back(r);
        delta.screensToHide = std::move(hide);
    }
    const float wait = delta.screensToHide.empty() ? 0.0f : HideScreens(delta.screensToHide, name);
    // A listener or a hide event may have set another state meanwhile; that change shows its screens.
    if (change != change_) return;
    screensToShow_ = delta.screensToShow;
    StartRoutine(ShowScreensRoutine(std::move(delta.screensToShow), wait, fromState, change));
}

void GUIStateManager::SetToPreviousState() { activeState = previousState; }

void GUIStateManager::AddScreen(std::string_view stateName, Engine::Ref<GUIScreen> screen) {
    if (!screen) return;
    const int index = IndexOfState(stateName);
    if (index < 0) return;
    states[static_cast<std::size_t>(index)].screens.push_back(std::move(screen));
}

void GUIStateManager::ClearScreens(std::string_view stateName) {
    const int index = IndexOfState(stateName);
    if (index < 0) return;
    states[static_cast<std::size_t>(index)].screens.clear();
}

int GUIStateManager::IndexOfState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

GUIStateManager::ScreenDelta GUIStateManager::DiffScreens(int previousIndex, int newIndex) const {
    const ScreenList previous = states[static_cast<std::size_t>(previousIndex)].screens;
    const ScreenList next = states[static_cast<std::size_t>(newIndex)].screens;
    return {Difference(previous, next), Difference(next, previous)};
}

float GUIStateManager::HideScreens(const ScreenList& screens, const std::string& newState) {
    float wait = 0.0f;
    for (const auto& ref : screens) {
        GUIScreen* screen = ref.Get();
        if (!screen) continue;
        screen->Hide(newState);
        if (screen->makeNextStateWait) wait = std::max(wait, screen->delayBeforeNextState);
    }
    return wait;
}

// Walks its own copy of the list and skips screens destroyed meanwhile: the states may be edited, and
// screens destroyed, while it waits.
// A later change of state ends it before its next screen.
Engine::Routine GUIStateManager::ShowScreensRoutine(ScreenList screens, float wait, std::string fromState,
                                                    std::uint64_t change) {
    if (wait > 0.0f) co_await Engine::Wait::Seconds(wait);
    for (const auto& ref : screens) {
        if (change != change_) co_return;
        if (!ref) continue;
        co_await Engine::Wait::Seconds(ref->showDelay);
        if (change != change_) co_return;
        GUIScreen* screen = ref.Get();
        std::erase_if(screensToShow_, [screen](const auto& r) { return !r || r.Get() == screen; });
        if (!screen) continue;
        screen->Show(fromState);
        OnScreenActivated.Raise();
    }
    if (change == change_) screensToShow_.clear();
}
