/*
 * Looks for a pack id in the shared list, front to back, and reports the outcome to the log only;
 * null entries are skipped.
 */
#include "game/content/ScriptableListPuzzlePackData.h"

#include <string>

#include "platform/log/Log.h"

namespace Crossword {

void ScriptableListPuzzlePackData::LogPackLookup(std::string_view packId) const {
    for (const PuzzlePackData* pack : *this) {
        if (pack && pack->id == packId) {
            Engine::Log::Info("Found pack with id: " + std::string(packId));
            return;
        }
    }
    Engine::Log::Info("Pack with id: " + std::string(packId) + " not found");
}

}  // namespace Crossword
