#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/gestures/DragLimitPlane.h"
#include "platform/gestures/PinchZoomCamera.h"
#include "platform/ui/Camera.h"

// Starts the grid camera fully zoomed out, with the whole drag area in view, and makes that the largest
// zoom-out of the pinch-zoom camera. It reads the drag plane when it starts, so it must start after the
// grid was built and the plane set (the play scene starts it after the in-game manager).
class OrthoSizeFitter : public Engine::Component {
    ENGINE_COMPONENT(OrthoSizeFitter)
public:
    Engine::Ref<UI::Camera> mainCamera;
    Engine::Ref<Gestures::PinchZoomCamera> pinchCamera;
    Engine::Ref<Gestures::DragLimitPlane> pinchPlane;

    // The smaller of width / (2 aspect) and height / 2: the half-height that shows the whole area.
    static float CalculateOrthographicSize(float width, float height, float aspect);

    // What the start does, again: after the viewport changed.
    void Fit();

protected:
    void OnStart() override;
};
