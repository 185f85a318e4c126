#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "toolkit/screens/GUIScreen.h"

// The one way screens are shown and hidden in a scene (a scene may hold several managers). A state is a
// name with an ordered list of screens; names are compared exactly and mean nothing to the manager.
// Setting a state leaves the screens both states list alone, hides at once the old state's other
// screens, and shows the new state's other screens one per frame at the earliest, after the longest wait
// a hidden screen asks for and each screen's own show delay. A later change ends the shows still due
// of an earlier one; a screen it left unshown that the new state lists too is shown with the new state.
class GUIStateManager : public Engine::Component {
    ENGINE_COMPONENT(GUIStateManager)
public:
    using StateChangedHandler = std::function<void()>;
    using StateChangeHandler = std::function<void(std::string newState, std::string previousState)>;
    using ScreenActivatedHandler = std::function<void()>;

    // Screens are scene objects of their own; one screen may be listed by several states.
    struct GUIState {
        std::string name;
        std::vector<Engine::Ref<Tarvel::OrinUI::GUIScreen>> screens;
    };

    // Enabling selects the start state (only the name: no screen changes, no event).
    bool autoStart = true;
    std::string activeState;
    std::string previousState;
    // (new state, previous state); raised only when the new name is a known state.
    Engine::Event<std::string, std::string> onStateChange;
    // After each screen a change shows.
    Engine::Event<> OnScreenActivated;
    // At every change of the name, known state or not, before anything else happens.
    Engine::Event<> OnStateChanged;
    // Names are unique; lookups take the first state with a name.
    std::vector<GUIState> states;
    // Absent at the first enabling: the first state's name.
    std::optional<std::string> startState;

    // Switches to the named state; returns at once, the screens follow over the next frames.
    void SetState(std::string name);
    // Screens of the active state still waiting to be shown.
    bool HasScreensToShow() const { return !screensToShow_.empty(); }
    // Only the name goes back: no event, no screen changes, `previousState` is kept.
    void SetToPreviousState();
    // Appends to the first state with this name; an unknown name or an empty screen is ignored.
    void AddScreen(std::string_view stateName, Engine::Ref<Tarvel::OrinUI::GUIScreen> screen);
    void ClearScreens(std::string_view stateName);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    using ScreenList = std::vector<Engine::Ref<Tarvel::OrinUI::GUIScreen>>;
    struct ScreenDelta {
        ScreenList screensToHide;
        ScreenList screensToShow;
    };

    int IndexOfState(std::string_view name) const;
    ScreenDelta DiffScreens(int previousIndex, int newIndex) const;
    float HideScreens(const ScreenList& screens, const std::string& newState);
    Engine::Routine ShowScreensRoutine(ScreenList screens, float wait, std::string fromState, std::uint64_t change);
    bool StillToShow(const Tarvel::OrinUI::GUIScreen* screen) const;

    // Only rejects repeated names; nothing reads it.
    std::map<std::string, std::string, std::less<>> stateRegistry_;
    // Counts the changes of the name; a show routine of an older change stops before its next screen.
    std::uint64_t change_ = 0;
    // The screens the latest change has yet to show.
    ScreenList screensToShow_;
};
