#include "platform/input/InputSystem.h"

#include <algorithm>
#include <map>

#include "platform/engine/Barrier.h"
#include "platform/engine/World.h"

namespace Input {

namespace {
std::map<const Engine::World*, std::weak_ptr<InputSystem>>& Registry() {
    static std::map<const Engine::World*, std::weak_ptr<InputSystem>> r;
    return r;
}
}  // namespace

std::shared_ptr<InputSystem> InputSystem::Install(Engine::World& world) {
    if (auto existing = Registry()[&world].lock()) return existing;
    auto self = std::make_shared<InputSystem>(world);
    Registry()[&world] = self;
    world.AddSystem(Engine::FrameStep::Input, [self](Engine::World&) { self->Step(); });
    return self;
}

InputSystem* InputSystem::Of(const Engine::World& world) {
    auto it = Registry().find(&world);
    return it == Registry().end() ? nullptr : it->second.lock().get();
}

InputSystem* InputSystem::Current() {
    const Engine::World* w = Engine::World::Current();
    return w ? Of(*w) : nullptr;
}

void InputSystem::FingerDown(int finger, Engine::Vec2 p) { Push({RawEvent::Kind::FingerDown, finger, p, {}, true, {}}); }
void InputSystem::FingerMove(int finger, Engine::Vec2 p) { Push({RawEvent::Kind::FingerMove, finger, p, {}, true, {}}); }
void InputSystem::FingerUp(int finger, Engine::Vec2 p, bool leaves) {
    Push({RawEvent::Kind::FingerUp, finger, p, {}, leaves, {}});
}
void InputSystem::Wheel(Engine::Vec2 p, Engine::Vec2 steps) { Push({RawEvent::Kind::Wheel, 0, p, steps, true, {}}); }
void InputSystem::Key(std::string key) { Push({RawEvent::Kind::Key, 0, {}, {}, true, std::move(key)}); }
void InputSystem::Back() { Push({RawEvent::Kind::Back, 0, {}, {}, true, {}}); }

void InputSystem::Step() {
    for (Slot& s : slots_) {
        s.began = s.moved = s.ended = s.canceled = false;
        if (s.pendingEnd) {
            s.pendingEnd = false;
            s.ended = true;
        }
    }
    keysThisFrame_.clear();

    std::vector<RawEvent> batch;
    batch.swap(queue_);
    for (const RawEvent& e : batch) {
        Slot* slot = e.finger >= 0 && e.finger < 2 ? &slots_[static_cast<std::size_t>(e.finger)] : nullptr;
        switch (e.kind) {
            case RawEvent::Kind::FingerDown:
                if (slot) {
                    slot->down = slot->began = true;
                    slot->position = e.position;
                }
                events_.PointerDown(e.finger, e.position);
                break;
            case RawEvent::Kind::FingerMove:
                if (slot && slot->down) {
                    slot->moved = slot->moved || slot->position != e.position;
                    slot->position = e.position;
                }
                events_.PointerMove(e.finger, e.position);
                break;
            case RawEvent::Kind::FingerUp:
                if (slot && slot->down) {
                    slot->down = false;
                    slot->position = e.position;
                    // A touch that began this frame shows Began now and Ended in the next frame.
                    (slot->began ? slot->pendingEnd : slot->ended) = true;
                }
                events_.PointerUp(e.finger, e.position, e.leaves);
                break;
            case RawEvent::Kind::FingerCancel:
                if (slot && slot->down) {
                    slot->down = false;
                    slot->canceled = true;
                }
                events_.CancelAll();
                break;
            case RawEvent::Kind::Wheel: events_.Scroll(e.position, e.wheel); break;
            case RawEvent::Kind::Key:
                keysThisFrame_.push_back(e.key);
                Engine::Barrier::Run(nullptr, "key hook", [&] { OnKey.Raise(e.key); });
                break;
            case RawEvent::Kind::Back:
                if (back_.Enabled()) Engine::Barrier::Run(nullptr, "back action", [&] { back_.OnPerformed.Raise(); });
                break;
        }
    }
}

InputSystem::TouchState InputSystem::Touch(int index) const {
    if (index < 0 || index > 1) return {};
    const Slot& s = slots_[static_cast<std::size_t>(index)];
    TouchState t{s.position, TouchPhase::None};
    if (s.began) {
        t.phase = TouchPhase::Began;
    } else if (s.canceled) {
        t.phase = TouchPhase::Canceled;
    } else if (s.ended) {
        t.phase = TouchPhase::Ended;
    } else if (s.down) {
        t.phase = s.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    return t;
}

int InputSystem::ActiveFingerCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.down || s.pendingEnd; }));
}

bool InputSystem::KeyDownThisFrame(std::string_view key) const {
    return debugKeys_ && std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

}  // namespace Input
