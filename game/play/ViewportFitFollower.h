#pragma once

#include "game/play/OrthoSizeFitter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Rect.h"
#include "platform/ui/Camera.h"

namespace Crossword {

// Fits the camera's size again whenever its viewport changed (a layout of the in-game manager, a new
// screen size), before the frame is drawn, so the safe-area fitter and the size fitter stay the one way
// the grid camera is fitted.
class ViewportFitFollower : public Engine::Component {
    ENGINE_COMPONENT(ViewportFitFollower)
public:
    Engine::Ref<UI::Camera> camera;
    Engine::Ref<OrthoSizeFitter> sizeFitter;

protected:
    void OnLateUpdate() override;

private:
    bool seen_ = false;
    Engine::Rect last_{};
};

}  // namespace Crossword
