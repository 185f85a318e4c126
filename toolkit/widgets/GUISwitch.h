#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneEvent.h"
#include "platform/ui/Image.h"

namespace Tarvel::OrinUI {

// An on/off switch driven by code and scene events: it fades between its off and on images (each with
// a canvas group) and slides its handle's local x to +50 or -50. It applies `value` when the scene
// starts, events included.
class GUISwitch : public Engine::Component {
    ENGINE_COMPONENT(GUISwitch)
public:
    bool value = false;
    bool isOn = false;
    float toggleDuration = 0.4f;
    Engine::Ref<UI::Image> offImage;
    Engine::Ref<UI::Image> onImage;
    Engine::Ref<UI::Image> handleImage;
    Engine::SceneEvent onToggle;
    Engine::SceneEvent onOn;
    Engine::SceneEvent onOff;

    // Animates to `isOn`: `onOn` or `onOff`, then the animation starts, then `onToggle`.
    void UpdateSwitch();
    void ToggleSetting();

protected:
    void OnStart() override;
};

}  // namespace Tarvel::OrinUI
