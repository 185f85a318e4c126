/*
 * Leaves the update popup by switching the state manager to "lobby"; the background tap shares the
 * button's path.
 */
#include "services/UpdateController.h"

#include "services/RemoteConfigManager.h"

void UpdateController::OnStart() {
    if (RemoteConfigManager* config = RemoteConfigManager::Instance()) {
        remoteConfigSubscription_ = config->onRemoteConfigInitialized.Add([] {});
    }
}

void UpdateController::OnClickLater() {
    if (GUIStateManager* states = guiStateManager.Get()) states->SetState("lobby");
}

void UpdateController::TryToCloseFromBg() { OnClickLater(); }
