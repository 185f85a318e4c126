#pragma once

#include <memory>
#include <vector>

#include "game/content/PuzzlePackData.h"
#include "game/content/ScriptableListPuzzlePackData.h"
#include "platform/engine/Component.h"

namespace Crossword {

// Refills the shared list of pack descriptions from the resource folder "Packs" (manifest order).
class PackManager : public Engine::Component {
    ENGINE_COMPONENT(PackManager)

public:
    // Not owned; set by the scene builder.
    ScriptableListPuzzlePackData* puzzlePackDataList = nullptr;

    void UpdateList();

private:
    // The list holds plain pointers: the descriptions it was last filled with are kept alive for the
    // run here, like any loaded content asset, whatever happens to this component.
    static std::vector<std::shared_ptr<PuzzlePackData>>& Loaded();
};

}  // namespace Crossword
