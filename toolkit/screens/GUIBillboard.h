#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Camera.h"

namespace Tarvel::OrinUI {

// Keeps its element turned to the camera every frame, after all updates. Our cameras turn only about the
// view axis, so facing the viewer means taking the camera's rotation.
class GUIBillboard : public Engine::Component {
    ENGINE_COMPONENT(GUIBillboard)
public:
    // Replaced by the main camera when the component is created.
    Engine::Ref<UI::Camera> targetCamera;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
};

}  // namespace Tarvel::OrinUI
