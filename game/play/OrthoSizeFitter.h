#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/gestures/DragLimitPlane.h"
#include "platform/gestures/PinchZoomCamera.h"
#include "platform/ui/Camera.h"

// Starts the grid camera fully zoomed out, centred on the drag area with all of it in view inside the
// camera's viewport, and makes that the largest zoom-out of the pinch-zoom camera. It reads the drag
// plane and the viewport when it starts, so it must start after the grid was built, the plane set and
// the viewport fitted (the play scene starts it after the in-game manager); `Fit` does it again after
// the viewport changed.
class OrthoSizeFitter : public Engine::Component {
    ENGINE_COMPONENT(OrthoSizeFitter)
public:
    Engine::Ref<UI::Camera> mainCamera;
    Engine::Ref<Gestures::PinchZoomCamera> pinchCamera;
    Engine::Ref<Gestures::DragLimitPlane> pinchPlane;

    // The half-height that shows an area of this width and height whole in a view of this aspect
    // (width / height): the larger of width / (2 aspect) and height / 2.
    static float CalculateOrthographicSize(float width, float height, float aspect);

    // What the start does, again: after the viewport changed.
    void Fit();

protected:
    void OnStart() override;
};
