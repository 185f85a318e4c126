#pragma once

#include <cstdint>

#include "platform/ui/PointerHandler.h"

namespace Engine {
class Object;
}

namespace Input {

// Finding and calling pointer handlers.
class PointerDispatch {
public:
    // The nearest object from `start` upward with an enabled handler for one of the events in `mask`.
    static Engine::Object* FindHandler(Engine::Object* start, std::uint32_t mask);
    // Calls the event on every enabled handler component of the object that takes it, behind the barrier.
    static void Send(Engine::Object* object, UI::PointerEvents event, const UI::PointerEventData& data);
};

}  // namespace Input
