/*
 * Updates the pack list through the assigned manager before copying it, and from then on refers to
 * the copy.
 */
#include "game/content/GameInitiator.h"

#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace Crossword {

void GameInitiator::OnStart() {
    PackManager* manager = packManager.Get();
    if (!manager) {
        Engine::Log::Error("[GameInitiator] no pack manager to refresh the pack list with");
        return;
    }
    manager->UpdateList();
    if (!CompletedStep().IsCompletedSuccessfully()) return;
    ClonePackManager();
}

Engine::AsyncOp<bool> GameInitiator::CompletedStep() { return Engine::AsyncOp<bool>::FromResult(true); }

Engine::AsyncOp<bool> GameInitiator::ClonePackManager() {
    PackManager* manager = packManager.Get();
    if (!manager) return Engine::AsyncOp<bool>::FromException("no pack manager to copy");
    Engine::Object* copy = Engine::Instantiate(manager->GetObject(), nullptr);
    // When the copy fails or carries no manager, the reference ends up empty and the operation
    // completes with false, not with an exception. The original object is not destroyed here.
    packManager = copy ? copy->GetComponent<PackManager>() : nullptr;
    return Engine::AsyncOp<bool>::FromResult(packManager.IsAlive());
}

}  // namespace Crossword
