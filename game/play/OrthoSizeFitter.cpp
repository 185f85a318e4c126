#include "game/play/OrthoSizeFitter.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Tween.h"
#include "platform/ui/Screen.h"

float OrthoSizeFitter::CalculateOrthographicSize(float width, float height, float aspect) {
    return std::max(width / (aspect + aspect), height * 0.5f);
}

void OrthoSizeFitter::OnStart() { Fit(); }

void OrthoSizeFitter::Fit() {
    if (!pinchPlane) return;
    // The camera's own viewport, which the safe-area fitter has confined: the screen's shape would cut
    // the grid off wherever the viewport is shaped otherwise.
    float aspect = 0.0f;
    if (mainCamera && mainCamera->PixelHeight() > 0.0f) {
        aspect = mainCamera->Aspect();
    } else if (UI::Screen::Height() > 0) {
        aspect = static_cast<float>(UI::Screen::Width()) / static_cast<float>(UI::Screen::Height());
    }
    const Gestures::DragLimitPlane& plane = *pinchPlane;
    const float width = plane.MaxX() - plane.MinX();
    const float height = plane.MaxY() - plane.MinY();
    const float size = aspect > 0.0f ? CalculateOrthographicSize(width, height, aspect) : 0.0f;
    // No grid (a puzzle that did not load) or no viewport gives no usable size: a zero-sized camera
    // would show nothing and could never zoom back out.
    if (!std::isfinite(size) || size <= 0.0f) return;
    if (pinchCamera) pinchCamera->SetMaxSize(size);
    if (UI::Camera* camera = mainCamera.Get()) {
        // A move that began for the view before this fit (the first selection is made before the size
        // fitter starts) would carry the camera off the fitted view.
        Tween::Kill(&camera->GetObject());
        camera->SetOrthographicSize(size);
        const Engine::Vec3 p = camera->Position();
        camera->SetPosition({(plane.MinX() + plane.MaxX()) * 0.5f, (plane.MinY() + plane.MaxY()) * 0.5f, p.z});
    }
}
