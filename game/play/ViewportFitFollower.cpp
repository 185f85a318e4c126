#include "game/play/ViewportFitFollower.h"

namespace Crossword {

void ViewportFitFollower::OnLateUpdate() {
    const UI::Camera* cam = camera.Get();
    OrthoSizeFitter* fitter = sizeFitter.Get();
    // The size fitter's start makes the first fit.
    if (!cam || !fitter || !fitter->IsStarted()) return;
    const Engine::Rect viewport = cam->Viewport();
    if (seen_ && viewport == last_) return;
    const bool first = !seen_;
    seen_ = true;
    last_ = viewport;
    if (!first) fitter->Fit();
}

}  // namespace Crossword
