#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerHandler.h"

namespace UI {

// A value between a minimum and a maximum (0 and 1 by default), shown by a fill rect that stretches from
// the left (or bottom) to the value and a handle placed at it; dragging or pressing on the slider sets it.
// A new value, from the pointer or from code, raises `OnValueChanged` (SetValueWithoutNotify does not).
class Slider : public Engine::Component, public PointerHandler {
    ENGINE_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, BottomToTop };

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    float NormalizedValue() const;
    void SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * v); }
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    void SetFillRect(Engine::Object* fill);
    void SetHandleRect(Engine::Object* handle);

    Engine::Event<float> OnValueChanged;

    std::uint32_t HandledPointerEvents() const override { return PointerDown | BeginDrag | Drag; }
    void OnPointerDown(const PointerEventData& e) override { SetFromPointer(e); }
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& e) override { SetFromPointer(e); }

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Direction direction_ = Direction::LeftToRight;
    Engine::Ref<Engine::Object> fill_;
    Engine::Ref<Engine::Object> handle_;
};

}  // namespace UI
