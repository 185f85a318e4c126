#pragma once

#include <string_view>

#include "game/content/GameState.h"
#include "game/play/GridManager.h"
#include "game/play/InGameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toolkit/screens/GUIStateManager.h"

namespace Crossword {

// Offers the zoom tutorial when a puzzle to solve has opened, for as long as it has been shown fewer
// times than the game state asks; each showing is counted and saved. Starts after the in-game manager.
class ZoomTutorialOffer : public Engine::Component {
    ENGINE_COMPONENT(ZoomTutorialOffer)
public:
    static constexpr std::string_view ShownState = "zoom_tutorial";
    static constexpr std::string_view HiddenState = "game";

    GameState* gameState = nullptr;
    Engine::Ref<GridManager> gridManager;
    Engine::Ref<InGameManager> inGameManager;
    // The tutorial's own manager, with the states "game" (nothing) and "zoom_tutorial".
    Engine::Ref<GUIStateManager> tutorialStates;

protected:
    void OnStart() override;
};

}  // namespace Crossword
