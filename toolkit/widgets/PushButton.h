#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandler.h"

namespace Tarvel::TavUI::Components {

// A button whose face sinks by `pressDownDepth` while pressed (the optional shadow rises by half of it),
// over 0.15 s with InOutQuad. While a face animation runs, a new press is refused together with its
// release and its click. With `clickDelay` above 0, `onDelayedClick` follows the click after that time.
class PushButton : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(PushButton)
public:
    static constexpr float PressDuration = 0.15f;

    bool isAnimated = true;
    Engine::Ref<Engine::Object> face;
    Engine::Ref<Engine::Object> shadow;
    float pressDownDepth = 12.0f;
    float clickDelay = 0.0f;
    Engine::SceneEvent onClick;
    Engine::SceneEvent onDelayedClick;
    Engine::SceneEvent onPointerUp;
    Engine::SceneEvent onPointerDown;

    std::uint32_t HandledPointerEvents() const override { return UI::PointerDown | UI::PointerUp | UI::PointerClick; }
    void OnPointerDown(const UI::PointerEventData&) override;
    void OnPointerUp(const UI::PointerEventData&) override;
    void OnPointerClick(const UI::PointerEventData&) override;

protected:
    void OnCreate() override;

private:
    void AnimatePress(bool pressed, float duration);
    void SetPressed(bool pressed, bool animate, float duration);
    Engine::Routine DelayedClickRoutine();

    bool isPressed_ = false;
    float faceRestY_ = 0.0f;
    float shadowRestY_ = 0.0f;
    Tween::Handle faceTween_;
    Tween::Handle shadowTween_;
    bool isAnimating_ = false;
    bool acceptsInput_ = true;
    bool hasShadow_ = false;
};

}  // namespace Tarvel::TavUI::Components
