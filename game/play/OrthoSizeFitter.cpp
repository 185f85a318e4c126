#include "game/play/OrthoSizeFitter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Screen.h"

float OrthoSizeFitter::CalculateOrthographicSize(float width, float height, float aspect) {
    return std::min(width / (aspect + aspect), height * 0.5f);
}

void OrthoSizeFitter::OnStart() { Fit(); }

void OrthoSizeFitter::Fit() {
    if (!pinchPlane || UI::Screen::Height() <= 0) return;
    const float width = pinchPlane->MaxX() - pinchPlane->MinX();
    const float height = pinchPlane->MaxY() - pinchPlane->MinY();
    const float aspect = static_cast<float>(UI::Screen::Width()) / static_cast<float>(UI::Screen::Height());
    const float size = CalculateOrthographicSize(width, height, aspect);
    // No grid (a puzzle that did not load) or no screen gives no usable size: a zero-sized camera
    // would show nothing and could never zoom back out.
    if (!std::isfinite(size) || size <= 0.0f) return;
    if (pinchCamera) pinchCamera->SetMaxSize(size);
    if (mainCamera) mainCamera->SetOrthographicSize(size);
}
