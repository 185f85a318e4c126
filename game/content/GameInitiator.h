#pragma once

#include "game/content/PackManager.h"
#include "platform/engine/AsyncOp.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Crossword {

// Refreshes the shared list of pack descriptions from "Packs" when its scene starts, then swaps its
// pack manager for the one of a copy of the manager's object. Keep the `PackManager` on an object
// without a `GameInitiator`: a copy carrying one would start and copy again.
class GameInitiator : public Engine::Component {
    ENGINE_COMPONENT(GameInitiator)

public:
    Engine::Ref<PackManager> packManager;

    // Done from the start; does nothing.
    Engine::AsyncOp<bool> CompletedStep();
    // Copies the pack manager's object (at the scene root) and takes the copy's manager; done at once.
    Engine::AsyncOp<bool> ClonePackManager();

protected:
    // Both awaited steps are done when they return, so the whole start runs within this call.
    void OnStart() override;
};

}  // namespace Crossword
