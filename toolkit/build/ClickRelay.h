#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneEvent.h"
#include "platform/ui/PointerHandler.h"

namespace Build {

// A tap area that calls one operation of a component, then its `onClick`. The target is a reference, so a copy of a
// cell template calls its own copy of the component; `call` is a plain function, copied as it is.
class ClickRelay : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(ClickRelay)
public:
    using Call = void (*)(Engine::Component&);

    Engine::Ref<Engine::Component> target;
    Call call = nullptr;
    // Run after `call`; configured entries are copied with the object as they are.
    Engine::SceneEvent onClick;
    // The object shrinks a little while pressed.
    float pressedScale = 0.97f;

    std::uint32_t HandledPointerEvents() const override { return UI::PointerDown | UI::PointerUp | UI::PointerClick; }
    void OnPointerDown(const UI::PointerEventData&) override;
    void OnPointerUp(const UI::PointerEventData&) override;
    void OnPointerClick(const UI::PointerEventData&) override;

protected:
    void OnDisable() override;
};

}  // namespace Build
