/*
 * Handles the back action while enabled: it returns the state manager to baseState, or invokes
 * runOnBase when that state is already active or there is no manager.
 */
#include "toolkit/screens/BackButtonHandler.h"

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"

void BackButtonHandler::OnEnable() {
    // An action set beforehand is kept; the input system's is only the fallback.
    if (!backAction && GetWorld())
        if (Input::InputSystem* input = Input::InputSystem::Of(*GetWorld())) backAction = &input->BackAction();
    // Without an action the handler stays idle until it is enabled again, when it repeats the
    // search.
    if (!backAction) {
        Engine::Log::Warning("[BackButtonHandler] no back action on " + GetObject().Path());
        return;
    }
    backAction->Enable();
    performed_ = backAction->OnPerformed.Add([this] { OnBackPerformed(); });
}

void BackButtonHandler::OnDisable() {
    performed_.Remove();
    if (backAction) backAction->Disable();
}

void BackButtonHandler::OnBackPerformed() { HandleBack(); }

void BackButtonHandler::HandleBack() {
    GUIStateManager* manager = guiStateManager.Get();
    if (manager && manager->activeState != baseState) {
        manager->SetState(baseState);
        return;
    }
    runOnBase.Invoke();
}
