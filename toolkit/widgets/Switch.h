#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneEvent.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"

namespace Tarvel::TavUI {

// An on/off switch that fades between its off and on images (each with a canvas group) and slides its
// handle's anchored x to +50 or -50. Each time it is enabled it jumps to its state without events; when
// clickable, a tap toggles it.
class Switch : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(Switch)
public:
    bool isOn = false;
    bool isClickable = false;
    float toggleDuration = 0.2f;
    Engine::Ref<UI::Image> offImage;
    Engine::Ref<UI::Image> onImage;
    Engine::Ref<UI::Image> handleImage;
    Engine::SceneEvent onToggle;
    Engine::SceneEvent onOn;
    Engine::SceneEvent onOff;

    // Instant: no animation and no events. Otherwise `onOn` or `onOff`, then `onToggle`, then the animation.
    void UpdateSwitch(bool instant);
    void ToggleSwitch();

    std::uint32_t HandledPointerEvents() const override { return UI::PointerClick; }
    void OnPointerClick(const UI::PointerEventData&) override;

protected:
    void OnEnable() override;
};

}  // namespace Tarvel::TavUI
