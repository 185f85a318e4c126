#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputAction.h"
#include "platform/input/RawEvent.h"
#include "platform/input/TouchPhase.h"

namespace Engine {
class World;
}

namespace Input {

// A world's input. Devices and scripts queue raw events at any time; the world's input step applies them
// in order: pointer events through the event system, the per-frame touch states of fingers 0 and 1, key
// presses to the key hook, and the back action. Installed once per world.
class InputSystem {
public:
    struct TouchState {
        Engine::Vec2 position{};
        TouchPhase phase = TouchPhase::None;
    };

    explicit InputSystem(Engine::World& world) : events_(world) {}

    static std::shared_ptr<InputSystem> Install(Engine::World& world);
    static InputSystem* Of(const Engine::World& world);
    // The current world's input system; none when it has none.
    static InputSystem* Current();

    void Push(RawEvent e) { queue_.push_back(std::move(e)); }
    void FingerDown(int finger, Engine::Vec2 p);
    void FingerMove(int finger, Engine::Vec2 p);
    void FingerUp(int finger, Engine::Vec2 p, bool leaves = true);
    void Wheel(Engine::Vec2 p, Engine::Vec2 steps);
    void Key(std::string key);
    void Back();

    // Applies the queued events; the world's input step calls it.
    void Step();

    // Touch 0 or 1 in this frame.
    TouchState Touch(int index) const;
    int ActiveFingerCount() const;
    void EnableFingerTracking() { tracking_ = true; }
    void DisableFingerTracking() { tracking_ = false; }
    bool FingerTracking() const { return tracking_; }

    // The back action (Escape in the window); raises OnPerformed while enabled.
    InputAction& BackAction() { return back_; }

    // The key hook: the on-screen keyboard listens and presses its key of the same value, so a disabled
    // key stays disabled. Listeners should hold a ScopedSubscription.
    Engine::Event<std::string> OnKey;
    // "Key went down this frame", for debug hotkeys only: false unless debug keys are switched on.
    bool KeyDownThisFrame(std::string_view key) const;
    void SetDebugKeysEnabled(bool on) { debugKeys_ = on; }

    EventSystem& Events() { return events_; }
    std::size_t Pending() const { return queue_.size(); }

private:
    struct Slot {
        bool down = false;
        bool began = false;
        bool moved = false;
        bool ended = false;
        bool canceled = false;
        bool pendingEnd = false;
        Engine::Vec2 position{};
    };

    EventSystem events_;
    std::vector<RawEvent> queue_;
    std::array<Slot, 2> slots_{};
    std::vector<std::string> keysThisFrame_;
    InputAction back_{"back"};
    bool tracking_ = false;
    bool debugKeys_ = false;
};

}  // namespace Input
