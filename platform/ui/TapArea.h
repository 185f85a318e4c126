#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/math/Rect.h"
#include "platform/ui/PointerHandler.h"

namespace UI {

// A rectangle of the world (in its object's local units, around `Center`) that turns a tap into `OnTap`.
// A tap is a press and a release over the same area; a press that turns into a pan or a pinch is none.
// It is hit through the camera, inside the camera's viewport, only when no interface target is in front.
class TapArea final : public Engine::Component, public PointerHandler {
    ENGINE_COMPONENT(TapArea)
public:
    Engine::Vec2 Center() const { return center_; }
    Engine::Vec2 Size() const { return size_; }
    void SetArea(Engine::Vec2 center, Engine::Vec2 size) {
        center_ = center;
        size_ = size;
    }
    Engine::Rect LocalArea() const { return {center_.x - size_.x * 0.5f, center_.y - size_.y * 0.5f, size_.x, size_.y}; }
    bool HitWorld(Engine::Vec2 worldPoint) const;

    Engine::Event<> OnTap;

    std::uint32_t HandledPointerEvents() const override { return PointerClick; }
    void OnPointerClick(const PointerEventData&) override { OnTap.Raise(); }

private:
    Engine::Vec2 center_{};
    Engine::Vec2 size_{1.0f, 1.0f};
};

}  // namespace UI
