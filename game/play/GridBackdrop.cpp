/*
 * Once a grid is built, lays the frame and the backdrop around the tiles and puts the camera over
 * their middle, all from the grid manager's size and border.
 */
#include "game/play/GridBackdrop.h"

namespace Crossword {

void GridBackdrop::OnEnable() {
    if (GridManager* grid = gridManager.Get()) generated_ = grid->OnGridGenerated.Add([this] { FitToGrid(); });
}

void GridBackdrop::OnDisable() { generated_.Remove(); }

void GridBackdrop::FitToGrid() {
    const GridManager* grid = gridManager.Get();
    if (!grid) return;
    // Tiles are one unit wide, centred from gridBorder on.
    const float width = static_cast<float>(grid->gridCols) + 2.0f * Frame;
    const float height = static_cast<float>(grid->gridRows) + 2.0f * Frame;
    // With gridBorder 1 and 10 columns the tiles span 0.5 to 10.5; the frame widens that to 10.16,
    // so the centre is 1 - 0.5 - 0.08 + 5.08 = 5.5.
    const float centreX = grid->gridBorder - 0.5f - Frame + width * 0.5f;
    const float centreY = grid->gridBorder - 0.5f - Frame + height * 0.5f;
    if (UI::SpriteRenderer* back = gridBack.Get()) {
        back->GetObject().Transform().SetLocalPosition({centreX, centreY, 0.0f});
        back->SetSize({width, height});
    }
    if (UI::SpriteRenderer* back = backdrop.Get()) {
        back->GetObject().Transform().SetLocalPosition({centreX, centreY, 0.0f});
        back->SetSize({width + 2.0f * BackdropReach, height + 2.0f * BackdropReach});
    }
    if (UI::Camera* cam = camera.Get()) cam->SetPosition({centreX, centreY, cam->Position().z});
}

}  // namespace Crossword
