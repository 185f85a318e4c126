/*
 * Follows two events of the grid manager: a finished grid sets the limits of the drag plane, and a
 * tile position moves the camera there, at once or by a tween. Both handlers read the grid's size
 * or the camera at the time of the event.
 */
#include "game/play/GridCameraController.h"

#include "platform/engine/Object.h"
#include "platform/tween/Shortcuts.h"

void GridCameraController::OnCreate() {
    mainCamera_ = UI::Camera::Main();
    gridManager_ = GetObject().GetComponent<Crossword::GridManager>();
}

void GridCameraController::OnEnable() {
    if (!gridManager_) return;
    gridGenerated_ = gridManager_->OnGridGenerated.Add([this] { UpdateGridSize(); });
    tileClicked_ = gridManager_->OnClickedTilePosition.Add([this](Engine::Vec3 p) { MoveToTile(p); });
}

void GridCameraController::OnDisable() {
    gridGenerated_.Remove();
    tileClicked_.Remove();
}

void GridCameraController::UpdateGridSize() {
    if (!dragPlane || !gridManager_) return;
    // With 10 columns and a border of 1 the limits are -0.5 and 11.5, one unit beyond the tiles,
    // which span 0.5 to 10.5, on either side.
    const float border = 2.0f * gridManager_->gridBorder;
    dragPlane->SetClampX(true);
    dragPlane->SetClampY(true);
    dragPlane->SetMinX(-0.5f);
    dragPlane->SetMinY(-0.5f);
    dragPlane->SetMaxX(static_cast<float>(gridManager_->gridCols) - 0.5f + border);
    dragPlane->SetMaxY(static_cast<float>(gridManager_->gridRows) - 0.5f + border);
}

void GridCameraController::MoveToTile(Engine::Vec3 position) {
    if (!isActive || !mainCamera_) return;
    const Engine::Vec3 current = mainCamera_->Position();
    Engine::Vec3 target{position.x, position.y, current.z};
    if (const Gestures::DragLimitPlane* plane = dragPlane.Get()) {
        const float halfHeight = mainCamera_->OrthographicSize();
        const Engine::Vec2 half{halfHeight * mainCamera_->Aspect(), halfHeight};
        // With the whole area in view on an axis there is nothing to bring closer on it.
        if (plane->CoversX(half.x)) target.x = current.x;
        if (plane->CoversY(half.y)) target.y = current.y;
        // Nothing to move on either axis, so no tween is started.
        if (target.x == current.x && target.y == current.y) return;
        const Engine::Vec2 kept = plane->ClampView({target.x, target.y}, half);
        // The clamped value is taken only on an axis that can move; a covered one keeps the
        // camera's own coordinate.
        if (!plane->CoversX(half.x)) target.x = kept.x;
        if (!plane->CoversY(half.y)) target.y = kept.y;
    }
    if (instantMove) {
        mainCamera_->SetPosition(target);
        return;
    }
    Tween::MoveTo(mainCamera_->GetObject(), target, MoveDuration).SetEase(Tween::Ease::OutSine);
}
