#pragma once

#include "game/play/GridManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/gestures/DragLimitPlane.h"
#include "platform/math/Vec3.h"
#include "platform/ui/Camera.h"

// On the grid manager's object: once a grid is built it limits where the pinch-zoom camera may be
// dragged to the grid's extent, and it brings each selected tile into view: while the view shows the
// whole drag area it stays put, zoomed in it centres the tile as far as the view stays inside the area.
// The camera and the grid manager are found when the component is created; it listens to the grid
// while enabled.
class GridCameraController : public Engine::Component {
    ENGINE_COMPONENT(GridCameraController)
public:
    bool isActive = true;
    bool instantMove = false;
    Engine::Ref<Gestures::DragLimitPlane> dragPlane;

    static constexpr float MoveDuration = 0.5f;

    // From half a tile before the first tile to the far edge of the border beyond the last one.
    void UpdateGridSize();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveToTile(Engine::Vec3 position);

    Engine::Ref<UI::Camera> mainCamera_;
    Engine::Ref<Crossword::GridManager> gridManager_;
    Engine::ScopedSubscription gridGenerated_;
    Engine::ScopedSubscription tileClicked_;
};
