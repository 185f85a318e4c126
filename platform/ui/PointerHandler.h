#pragma once

#include <cstdint>

#include "platform/ui/PointerEventData.h"

namespace UI {

enum PointerEvents : std::uint32_t {
    PointerEnter = 1u << 0,
    PointerExit = 1u << 1,
    PointerDown = 1u << 2,
    PointerUp = 1u << 3,
    PointerClick = 1u << 4,
    BeginDrag = 1u << 5,
    Drag = 1u << 6,
    EndDrag = 1u << 7,
    Scroll = 1u << 8,
    AllPointerEvents = 0x1ff,
};

// Mixed into a component that reacts to pointers. An event goes to the nearest object, from the one hit
// upward, that has a handler for that event, and there to every such handler in component order.
// `HandledPointerEvents` says which events the component takes.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual std::uint32_t HandledPointerEvents() const = 0;

    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace UI
