/*
 * Moves on to the menu scene through one short coroutine, which both the component's start and the
 * save manager's sync event can launch. OnCreate subscribes before OnStart calls Sync, so the
 * listener is already in place if that call raises the event.
 */
#include "game/content/SceneLoader.h"

#include "game/content/SaveLoadManager.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace Crossword {

void SceneLoader::OnCreate() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) {
        syncComplete_ = save->OnSyncComplete.Add([this] { OnSyncCompleted(); });
    } else {
        Engine::Log::Error("[SceneLoader] the save manager is not available");
    }
}

void SceneLoader::OnStart() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->Sync(true);
    StartRoutine(LoadMenuRoutine());
}

void SceneLoader::OnSyncCompleted() { StartRoutine(LoadMenuRoutine()); }

Engine::Routine SceneLoader::LoadMenuRoutine() {
    if (Engine::World* world = GetWorld()) world->LoadSceneAsync(MenuSceneName);
    co_await Engine::Wait::NextFrame();
}

}  // namespace Crossword
