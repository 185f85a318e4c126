#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneEvent.h"
#include "platform/input/InputAction.h"
#include "toolkit/screens/GUIStateManager.h"

// Ties the device's back action to a screen-state manager: back returns the manager to `baseState`, and
// in the base state (or with no manager) runs `runOnBase` instead.
class BackButtonHandler : public Engine::Component {
    ENGINE_COMPONENT(BackButtonHandler)
public:
    // Non-owning; its binding belongs to the input settings. Left empty, enabling takes the back action of
    // the world's input system, which outlives the scene's objects. Enabled and disabled with this handler.
    Input::InputAction* backAction = nullptr;
    Engine::Ref<GUIStateManager> guiStateManager;
    std::string baseState;
    Engine::SceneEvent runOnBase;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackPerformed();
    void HandleBack();

    Engine::ScopedSubscription performed_;
};
