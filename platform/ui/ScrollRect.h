#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace UI {

// Scrolls a content rect inside a viewport (its own object unless set; give the viewport a RectMask) by
// dragging and by the wheel, horizontally and/or vertically, clamped so the content never leaves the
// viewport's edges, with inertia after a drag. Raises `OnValueChanged` with the normalised position
// (0 = left / bottom, 1 = right / top) whenever the content moved.
class ScrollRect : public Engine::Component, public PointerHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    void SetContent(Engine::Object* content) { content_ = content; }
    Engine::Object* Content() const { return content_.Get(); }
    void SetViewport(Engine::Object* viewport) { viewport_ = viewport; }
    Engine::Object& Viewport() const;
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Canvas units moved per wheel step.
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float s) { sensitivity_ = s; }

    Engine::Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Engine::Vec2 p);
    Engine::Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    Engine::Event<Engine::Vec2> OnValueChanged;

    std::uint32_t HandledPointerEvents() const override { return BeginDrag | Drag | EndDrag | Scroll; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

protected:
    void OnLateUpdate() override;

private:
    struct Bounds {
        Engine::Vec2 min;
        Engine::Vec2 max;
    };
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    // Moves the content by `delta` (viewport units) on the enabled axes, clamped; true when it moved.
    bool MoveContent(Engine::Vec2 delta);
    Engine::Vec2 ClampOffset() const;
    Engine::Vec2 PointerLocal(const PointerEventData& e) const;

    Engine::Ref<Engine::Object> content_;
    Engine::Ref<Engine::Object> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool inertia_ = true;
    float sensitivity_ = 60.0f;
    float decelerationRate_ = 0.135f;
    bool dragging_ = false;
    Engine::Vec2 lastPointer_{};
    Engine::Vec2 velocity_{};
    Engine::Vec2 dragMoved_{};
};

}  // namespace UI
