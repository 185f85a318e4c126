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
    const Engine::Vec3 target{position.x, position.y, mainCamera_->Position().z};
    if (instantMove) {
        mainCamera_->SetPosition(target);
        return;
    }
    Tween::MoveTo(mainCamera_->GetObject(), target, MoveDuration).SetEase(Tween::Ease::OutSine);
}
