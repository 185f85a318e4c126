#pragma once

#include "game/play/GridManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Camera.h"
#include "platform/ui/SpriteRenderer.h"

namespace Crossword {

// Once a grid is built: sizes the frame under the tiles to the grid, spreads the backdrop far around
// it, and centres the main camera on the grid (the fitters then size the view). Listens while enabled.
class GridBackdrop : public Engine::Component {
    ENGINE_COMPONENT(GridBackdrop)
public:
    // The grid's frame around its outer tiles, in world units (one cell is one unit).
    static constexpr float Frame = 0.08f;
    // How far the backdrop reaches on every side of the grid, in cells.
    static constexpr float BackdropReach = 100.0f;

    Engine::Ref<GridManager> gridManager;
    Engine::Ref<UI::Camera> camera;
    Engine::Ref<UI::SpriteRenderer> gridBack;
    Engine::Ref<UI::SpriteRenderer> backdrop;

    void FitToGrid();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ScopedSubscription generated_;
};

}  // namespace Crossword
