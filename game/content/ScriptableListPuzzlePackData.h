#pragma once

#include <string_view>

#include "game/content/PuzzlePackData.h"
#include "platform/variables/SharedList.h"

namespace Crossword {

// The shared list of pack descriptions that `PackManager` fills at start-up. No game logic reads it:
// the game state keeps its own list.
class ScriptableListPuzzlePackData : public Variables::SharedList<PuzzlePackData> {
public:
    // Logs "Found pack with id: " + id at the first match, else "Pack with id: " + id + " not found".
    void LogPackLookup(std::string_view packId) const;
};

}  // namespace Crossword
