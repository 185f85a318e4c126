#include "game/content/PackManager.h"

#include "platform/log/Log.h"

namespace Crossword {

std::vector<std::shared_ptr<PuzzlePackData>>& PackManager::Loaded() {
    static std::vector<std::shared_ptr<PuzzlePackData>> loaded;
    return loaded;
}

void PackManager::UpdateList() {
    std::vector<std::shared_ptr<PuzzlePackData>> packs = PuzzlePackData::LoadFolder();
    if (!puzzlePackDataList) {
        Engine::Log::Error("[PackManager] no pack list to fill");
        return;
    }
    puzzlePackDataList->Clear();
    for (const auto& pack : packs) puzzlePackDataList->Add(pack.get());
    // Descriptions of an earlier fill stay alive: another list may still point at them.
    auto& loaded = Loaded();
    loaded.insert(loaded.end(), packs.begin(), packs.end());
}

}  // namespace Crossword
