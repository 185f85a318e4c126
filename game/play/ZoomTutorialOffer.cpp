/*
 * Decides once, at start, whether to show the zoom tutorial; an unset link, an ungenerated grid or
 * a solved puzzle ends it with nothing counted.
 */
#include "game/play/ZoomTutorialOffer.h"

#include <string>

#include "game/content/SaveLoadManager.h"

namespace Crossword {

void ZoomTutorialOffer::OnStart() {
    const GridManager* grid = gridManager.Get();
    const InGameManager* manager = inGameManager.Get();
    GUIStateManager* states = tutorialStates.Get();
    if (!gameState || !grid || !manager || !states || !grid->isGridGenerated || manager->PuzzleSolved()) return;
    // With a limit of 3, counts 0, 1 and 2 still show it.
    if (gameState->zoomTutorialDisplayedCount >= gameState->zoomTutorialShouldDisplayFor) return;
    gameState->zoomTutorialDisplayedCount += 1;
    if (SaveLoadManager* store = SaveLoadManager::Instance())
        store->SaveZoomTutorialDisplayedCount(gameState->zoomTutorialDisplayedCount);
    states->SetState(std::string(ShownState));
}

}  // namespace Crossword
