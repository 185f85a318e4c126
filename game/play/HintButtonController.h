#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/variables/Variable.h"
#include "toolkit/screens/GUIStateManager.h"

namespace Crossword {

// The play screen's hint button: opens the hint popup, or closes it when it is shown. It only names the
// state to show in the shared variable; the scene turns a change of that variable into the state.
class HintButtonController : public Engine::Component {
    ENGINE_COMPONENT(HintButtonController)
public:
    // The shared name of the screen state to show; owned by the variable registry.
    Variables::StringVariable* activeUIState = nullptr;
    Engine::Ref<GUIStateManager> guiStateManager;

    // Writes "game" while the popup is the active state, "popup_hint" otherwise.
    void ToggleHintButton();
};

}  // namespace Crossword
