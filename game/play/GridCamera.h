#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/input/InputAction.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/ui/Camera.h"

// A self-contained touch camera for the grid: one finger pans, two fingers zoom, the camera follows its
// target smoothly and stays over the grid. It reads touches 0 and 1 through its own input actions and
// switches the input system's finger tracking on from its start until it is destroyed.
class GridCamera : public Engine::Component {
    ENGINE_COMPONENT(GridCamera)
public:
    // The camera on the same object when not set.
    Engine::Ref<UI::Camera> mainCamera;
    // Its position is the grid's centre.
    Engine::Ref<Engine::Object> gridTransform;
    // World units.
    Engine::Vec2 gridSize{};
    float smoothTime = 0.3f;
    // Narrows the allowed camera area on every side, world units.
    float elasticEffect = 0.2f;
    float minZoom = 1.0f;
    float maxZoom = 5.0f;
    // Size change per pixel of pinch distance.
    float zoomSpeed = 0.1f;

    // Moves the camera toward the point, kept over the grid.
    void TargetCell(Engine::Vec3 worldPosition);
    Engine::Vec3 TargetPosition() const { return targetPosition_; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void HandlePan();
    void HandlePinch();
    void FollowTarget();
    Engine::Vec3 ClampToGrid(Engine::Vec3 p) const;

    Engine::Vec3 targetPosition_{};
    Engine::Vec3 velocity_{};
    Engine::Vec2 pinchStartVector_{};
    Engine::Vec2 lastTouchPosition_{};
    // Set by a pan or a pinch, so that lifting the finger afterwards is not taken for a tap.
    bool skipTapRecentre_ = false;
    float baseZoom_ = 0.0f;
    Input::InputAction touch0Position_;
    Input::InputAction touch0Phase_;
    Input::InputAction touch1Position_;
    Input::InputAction touch1Phase_;
    bool isDragging_ = false;
};
